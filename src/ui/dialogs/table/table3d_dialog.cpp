/*
 * Builds the "Tableau 3D" dialog. It previews the typed text in the chosen font, size and colours,
 * and on OK copies the fields into the model that `Result()` returns. The editor sits inside a
 * frame whose background shows the shadow colour. Every change of font, size or colour goes
 * through `UpdatePreview`, which reads all three colour buttons. For that reason the signals are
 * connected only after every widget exists.
 */
#include "dialogs/table/table3d_dialog.h"

#include "dialogs/table/memo_lines.h"
#include "platform/qt_text.h"
#include "widgets/installed_fonts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qm::ui {

TTable3dFrm::TTable3dFrm(TWin95ColorButton::Chooser chooser, QString programFolder,
                         QWidget* parent)
    : ElementDialog(QStringLiteral("Tableau 3D"), "tableau-3d", false, std::move(programFolder),
                    parent),
      chooser_(std::move(chooser)) {
    setObjectName(QStringLiteral("TTable3dFrm"));
    auto* description =
        new QLabel(QStringLiteral("Un tableau 3D donne l'effet d'un ombrage sur ses bordures."), this);
    description->setWordWrap(true);
    Body()->addWidget(description);

    // The shadow frame around the editor: its right and bottom edges show
    // the shadow colour, as the table's shadow cells do.
    shadow_ = new QFrame(this);
    shadow_->setAutoFillBackground(true);
    auto* shadowLayout = new QVBoxLayout(shadow_);
    // The right and bottom margins leave a 10-pixel strip on those edges. The frame's autofilled
    // Window colour shows through it as the shadow.
    shadowLayout->setContentsMargins(0, 0, 10, 10);
    Memo1 = new QPlainTextEdit(shadow_);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMinimumSize(320, 120);
    shadowLayout->addWidget(Memo1);
    Body()->addWidget(shadow_, 1);

    auto* fields = new QFormLayout;
    FontName = new QComboBox(this);
    FontName->setObjectName(QStringLiteral("FontName"));
    const std::vector<std::string> families = InstalledFamilies();
    for (const std::string& family : families)
        FontName->addItem(ToQ(family));
    FontName->setCurrentText(ToQ(Table3dDefaultFont(families)));
    fields->addRow(QStringLiteral("Police:"), FontName);
    FontSize = new QComboBox(this);
    FontSize->setObjectName(QStringLiteral("FontSize"));
    FontSize->setEditable(true);
    FontSize->setInsertPolicy(QComboBox::NoInsert);
    // The preset sizes are 1 to 7. NoInsert keeps typed values from being added to the list.
    for (char size = '1'; size <= '7'; ++size)
        FontSize->addItem(QString(QLatin1Char(size)));
    FontSize->setCurrentText(QStringLiteral("3"));
    fields->addRow(QStringLiteral("Taille:"), FontSize);

    auto* colours = new QGroupBox(QStringLiteral("Couleurs"), this);
    auto* colourForm = new QFormLayout(colours);
    // The buttons start from the model's default colours. `model_` is already constructed before
    // the constructor body runs.
    TextColourBtn = MakeColourButton(model_.textColour, "TextColourBtn");
    FaceColourBtn = MakeColourButton(model_.faceColour, "FaceColourBtn");
    ShadowColourBtn = MakeColourButton(model_.shadowColour, "ShadowColourBtn");
    colourForm->addRow(QStringLiteral("Texte:"), TextColourBtn);
    colourForm->addRow(QStringLiteral("Tableau:"), FaceColourBtn);
    colourForm->addRow(QStringLiteral("Ombrage:"), ShadowColourBtn);

    auto* row = new QHBoxLayout;
    row->addLayout(fields, 1);
    row->addWidget(colours);
    Body()->addLayout(row);

    // If this were connected before `setCurrentText` above, the change of text could call
    // `UpdatePreview` while the colour buttons were still null.
    connect(FontName, &QComboBox::currentTextChanged, this, [this] { UpdatePreview(); });
    connect(FontSize, &QComboBox::activated, this, [this] { FontSizeChosen(); });
    connect(FontSize->lineEdit(), &QLineEdit::editingFinished, this, [this] { FontSizeChosen(); });
    UpdatePreview();
    Memo1->setFocus();
}

TWin95ColorButton* TTable3dFrm::MakeColourButton(ColourValue colour, const char* name) {
    // The preview follows each colour picked.
    TWin95ColorButton* button = NewColourButton(colour, chooser_, name, this);
    connect(button, &TWin95ColorButton::ColourPicked, this, [this] { UpdatePreview(); });
    return button;
}

void TTable3dFrm::FontSizeChosen() {
    // A typed size is replaced by the core's normalised form. The text is only rewritten when it
    // differs from that form.
    const QString size = ToQ(Table3dFontSize(FromQ(FontSize->currentText())));
    if (FontSize->currentText() != size)
        FontSize->setCurrentText(size);
    UpdatePreview();
}

void TTable3dFrm::UpdatePreview() {
    QFont font(FontName->currentText());
    // The point size comes from the core's mapping of the size text. It is not read as a point
    // value directly.
    font.setPointSize(Table3dPreviewPoints(FromQ(FontSize->currentText())));
    Memo1->setFont(font);
    QPalette colours = Memo1->palette();
    colours.setColor(QPalette::Text, ToQColor(TextColourBtn->Colour()));
    colours.setColor(QPalette::Base, ToQColor(FaceColourBtn->Colour()));
    Memo1->setPalette(colours);
    QPalette frame = shadow_->palette();
    frame.setColor(QPalette::Window, ToQColor(ShadowColourBtn->Colour()));
    shadow_->setPalette(frame);
}

bool TTable3dFrm::AcceptFields() {
    model_.lines = MemoLines(FromQ(Memo1->toPlainText()));
    model_.fontName = FromQ(FontName->currentText());
    // The size goes through the same normalisation, so text still being typed when OK is pressed
    // is stored in its normalised form.
    model_.fontSize = Table3dFontSize(FromQ(FontSize->currentText()));
    model_.textColour = TextColourBtn->Colour();
    model_.faceColour = FaceColourBtn->Colour();
    model_.shadowColour = ShadowColourBtn->Colour();
    // Nothing is refused, so OK always accepts.
    return true;
}

} // namespace qm::ui
