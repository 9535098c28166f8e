/*
 * Runs the font dialog. When `tagText` is not empty, the constructor reads that tag into `model_`,
 * builds both pages and the sample, then copies `model_` into the widgets. Each widget signal
 * writes its part back into `model_` and calls `UpdateSample`. The sample is therefore drawn from
 * `model_` plus whatever face name is typed in the face editor. `ShowSize` and `ShowMode` copy the
 * model back into the widgets, and `ShowMode` also switches the title, heading, help topic and the
 * enabled state of the style boxes and script button between plain and base-font mode.
 * `AcceptFields` completes `model_` for `Result()`.
 */
#include "dialogs/text/font_dialog.h"

#include "dialogs/text/font_reader.h"
#include "dialogs/text/font_sample_view.h"
#include "platform/qt_text.h"
#include "scripting/events_dialog.h"
#include "widgets/face_list_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// Help topics: the constructor starts with the plain one, and `ShowMode` picks between the two
// according to `model_.baseFont`.
const char* const kFontTopic = "police";
const char* const kBaseFontTopic = "police-de-base";

} // namespace

TFontFrm::TFontFrm(Services services, const std::string& tagText, QString programFolder,
                   QWidget* parent)
    : ElementDialog(QStringLiteral("Police"), kFontTopic, true, programFolder, parent),
      services_(std::move(services)), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("TFontFrm"));
    // `Events` is set up before the tag is read, and a re-read tag then replaces only its entries.
    OfferFontEvents(Events);
    if (!tagText.empty()) {
        model_ = ReadFont(tagText);
        // The events dialog works on `Events`, not on `model_`; `AcceptFields` copies the entries
        // back.
        Events.entries = model_.events;
    }

    Heading = new QLabel(this);
    Heading->setWordWrap(true);
    Body()->addWidget(Heading);
    Pages = new QTabWidget(this);
    Pages->addTab(BuildFontPage(), QStringLiteral("Police"));
    Pages->addTab(BuildStylePage(), QStringLiteral("Attributs possibles"));
    Body()->addWidget(Pages, 1);
    auto* preview = new QGroupBox(QStringLiteral("Esquisse"), this);
    auto* previewLayout = new QVBoxLayout(preview);
    Sample = new FontSampleView(preview);
    previewLayout->addWidget(Sample);
    Body()->addWidget(preview);

    connect(this, &ElementDialog::ScriptRequested, this, [this] { ScriptBtnClick(); });
    // All widgets exist from here on, so the size, the face lists and the mode can now be copied
    // from `model_` into them.
    ShowSize();
    FaceEditor->SetFaces(model_.faces);
    ShowMode();
    UpdateSample();
    FaceEditor->FontName->setFocus();
}

// Builds the "Police" page: the size column, the text colour, the face editor and the base-font
// box. It connects each of them so that a change updates `model_` and the sample.
QWidget* TFontFrm::BuildFontPage() {
    auto* page = new QWidget(Pages);
    auto* layout = new QVBoxLayout(page);

    auto* top = new QHBoxLayout;
    auto* sizeColumn = new QVBoxLayout;
    auto* sizeLabel = new QLabel(QStringLiteral("&Taille:"), page);
    Edit1 = new QLineEdit(page);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // One digit, or a relative size read from an existing font ("+2").
    Edit1->setMaxLength(2);
    sizeLabel->setBuddy(Edit1);
    ListBox1 = new QListWidget(page);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // The sizes are one-character items "1" to "7"; `ShowSize` selects one by exact text match.
    for (char size = '1'; size <= '7'; ++size)
        ListBox1->addItem(QString(QLatin1Char(size)));
    // The list is sized to show exactly seven rows plus its frame, so it needs no scroll bar; for
    // example, rows 16 pixels high and a 1-pixel frame give 114 pixels.
    const int rowHeight = ListBox1->sizeHintForRow(0);
    ListBox1->setFixedHeight(rowHeight * 7 + 2 * ListBox1->frameWidth());
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setMaximumWidth(Edit1->sizeHint().width());
    sizeColumn->addWidget(sizeLabel);
    sizeColumn->addWidget(Edit1);
    sizeColumn->addWidget(ListBox1);
    top->addLayout(sizeColumn);

    auto* colours = new QGroupBox(QStringLiteral("Options sur les couleurs"), page);
    auto* colourLayout = new QHBoxLayout(colours);
    auto* colourLabel = new QLabel(QStringLiteral("&Couleur du texte:"), colours);
    ColorButton1 = NewColourButton(model_.colour, services_.chooseColour, "ColorButton1", colours);
    colourLabel->setBuddy(ColorButton1);
    colourLayout->addWidget(colourLabel);
    colourLayout->addWidget(ColorButton1);
    colourLayout->addStretch(1);
    top->addWidget(colours, 1, Qt::AlignTop);
    layout->addLayout(top);

    auto* faces = new QGroupBox(QStringLiteral("Options sur les polices"), page);
    auto* facesLayout = new QVBoxLayout(faces);
    FaceEditor = new FaceListEditor(services_.installedFaces, services_.prompt, faces);
    facesLayout->addWidget(FaceEditor);
    // `UpdateSample` reads this box's current text, so the sample starts in the default face
    // before anything is typed.
    FaceEditor->FontName->setCurrentText(ToQ(kDefaultFontFace));
    layout->addWidget(faces, 1);

    ChkBaseFont = new QCheckBox(QStringLiteral("Police de &base (BASEFONT)"), page);
    ChkBaseFont->setObjectName(QStringLiteral("ChkBaseFont"));
    layout->addWidget(ChkBaseFont);

    // While typing, the raw text goes into the model so the sample follows each keystroke.
    // `setText` in `ShowSize` does not emit `textEdited`, so redisplaying does not loop back here.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.size = FromQ(text);
        UpdateSample();
    });
    // On leaving the box, the size is normalized, then shown again so the list selection matches
    // it.
    connect(Edit1, &QLineEdit::editingFinished, this, [this] {
        model_.size = NormalizeFontSize(FromQ(Edit1->text()));
        ShowSize();
        UpdateSample();
    });
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 comes when the selection is cleared, for example when `ShowSize` finds no item
        // for a size such as "+2".
        if (row < 0)
            return;
        model_.size = FromQ(ListBox1->item(row)->text());
        ShowSize();
        UpdateSample();
    });
    // The button only reports the pick; this handler puts the colour on the button and into the
    // model.
    connect(ColorButton1, &TWin95ColorButton::ColourPicked, this, [this](ColourValue colour) {
        ColorButton1->SetColour(colour);
        model_.colour = colour;
        UpdateSample();
    });
    // The typed face is not kept in `model_`; `UpdateSample` reads it straight from the editor, so
    // a refresh is enough here.
    connect(FaceEditor, &FaceListEditor::TypedFaceChanged, this, [this] { UpdateSample(); });
    connect(FaceEditor, &FaceListEditor::FacesChanged, this, [this] {
        model_.faces = FaceEditor->Faces();
        UpdateSample();
    });
    connect(ChkBaseFont, &QCheckBox::toggled, this, [this](bool on) { ChkBaseFontClick(on); });
    return page;
}

// Builds the style page: box i goes to row i % 8 and column i / 8, so for example i = 10 lands in
// row 2, column 1. Each box is checked from the model before it is connected, so building does not
// fire `UpdateSample`.
QWidget* TFontFrm::BuildStylePage() {
    auto* page = new QWidget(Pages);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Attributs de la police."), page));
    auto* grid = new QGridLayout;
    constexpr int kRows = 8;
    for (int i = 0; i < kFontStyleCount; ++i) {
        auto* box = new QCheckBox(ToQ(FontStyles()[static_cast<std::size_t>(i)].caption), page);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        box->setChecked(model_.styles[static_cast<std::size_t>(i)]);
        grid->addWidget(box, i % kRows, i / kRows);
        StyleBoxes[static_cast<std::size_t>(i)] = box;
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
            model_.styles[static_cast<std::size_t>(i)] = on;
            UpdateSample();
        });
    }
    layout->addLayout(grid);
    layout->addStretch(1);
    return page;
}

// The list selects the item equal to the size, or none when the size is not "1" to "7", for
// example empty or "+2".
void TFontFrm::ShowSize() {
    Edit1->setText(ToQ(model_.size));
    const QList<QListWidgetItem*> found = ListBox1->findItems(Edit1->text(), Qt::MatchExactly);
    ListBox1->setCurrentItem(found.isEmpty() ? nullptr : found.first());
}

// Copies the mode into the widgets. In base-font mode the style boxes still show `model_.styles`
// but are disabled, and the script button is disabled as well.
void TFontFrm::ShowMode() {
    const bool base = model_.baseFont;
    setWindowTitle(base ? QStringLiteral("Police de base (BASEFONT)") : QStringLiteral("Police"));
    Heading->setText(
        base ? QStringLiteral("Définition des différentes propriétés de la police de base.")
             : QStringLiteral("Définition des propriétés de la police."));
    SetHelpTopic(base ? kBaseFontTopic : kFontTopic);
    ChkBaseFont->setChecked(base);
    for (std::size_t i = 0; i < StyleBoxes.size(); ++i) {
        StyleBoxes[i]->setChecked(model_.styles[i]);
        StyleBoxes[i]->setEnabled(!base);
    }
    ScriptBtn->setEnabled(!base);
    UpdateSample();
}

void TFontFrm::UpdateSample() {
    // Returns without drawing while `Sample` has not been created yet.
    if (Sample)
        Sample->SetLook(DescribeFontSample(model_, FromQ(FaceEditor->FontName->currentText())));
}

// Returns at once when the state is unchanged, which is the case when `ShowMode` checks the box to
// match the model. `remembered_` lives as long as the dialog and is passed to each switch.
void TFontFrm::ChkBaseFontClick(bool on) {
    if (on == model_.baseFont)
        return;
    SetBaseFontMode(model_, on, remembered_);
    ShowMode();
}

// Runs the events dialog modally; what it leaves in `Events` reaches `model_` only in
// `AcceptFields`.
void TFontFrm::ScriptBtnClick() {
    TEventsFrm events(Events, TEventsFrm::Mode::Event, services_.prompt, services_.document,
                      programFolder_, this);
    events.exec();
}

// Normalizes the size again in case the box still has focus and `editingFinished` has not run. It
// never refuses.
bool TFontFrm::AcceptFields() {
    model_.size = NormalizeFontSize(FromQ(Edit1->text()));
    model_.events = Events.entries;
    return true;
}

} // namespace qm::ui
