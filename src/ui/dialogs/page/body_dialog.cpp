/*
 * Runs the BODY dialog. The constructor reads the tag into model_, or uses the Netscape defaults
 * for an empty tag, then builds the fields and shows them through ShowModel. Each colour pick,
 * picture edit, scheme switch or reset rebuilds a BodyModel with FieldsModel, writes it as
 * corps.htm into a temporary folder and loads that file into the renderer. OK runs AcceptFields,
 * which checks the model against the open document through ConfirmBody before storing it as
 * Result(). showing_ keeps the preview from redrawing while ShowModel is halfway through filling
 * the fields.
 */
#include "dialogs/page/body_dialog.h"

#include "dialogs/page/body_in_document.h"
#include "display/page_renderer.h"
#include "editor/editor_document.h"
#include "platform/qt_text.h"
#include "scripting/events_dialog.h"
#include "widgets/dialog_fields.h"
#include "widgets/spin_text_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// The preview's picture: a relative reference is taken from the page's
// folder, since the preview page lies in a temporary folder.
std::string PreviewPicture(const std::string& reference, const std::string& documentName) {
    // The reference is returned unchanged when it is empty, has a URL scheme longer than one
    // letter, or is already absolute, or when the document name is not absolute; the one-letter
    // test keeps a drive letter such as C: from counting as a scheme.
    const QString path = PathToQ(reference);
    const QFileInfo document(PathToQ(documentName));
    if (reference.empty() || QUrl(path).scheme().size() > 1 || QFileInfo(path).isAbsolute() ||
        !document.isAbsolute())
        return reference;
    // Example: picture fond.gif with document /site/page.htm becomes the file URL of
    // /site/fond.gif.
    return FromQ(QUrl::fromLocalFile(document.absoluteDir().absoluteFilePath(path)).toString());
}

} // namespace

TBodyFrm::TBodyFrm(Services services, const std::string& tagText, QString programFolder,
                   QWidget* parent)
    : ElementDialog(QStringLiteral("Corps du document <BODY>"), "corps-du-document", true,
                    programFolder, parent),
      services_(std::move(services)), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("TBodyFrm"));
    OfferBodyEvents(Events);
    // An empty tag starts from the Netscape scheme's defaults; otherwise the given tag is read.
    model_ = tagText.empty() ? DefaultBody(BodyScheme::Netscape) : ReadBody(tagText);
    Events.entries = model_.events;

    auto* heading =
        new QLabel(QStringLiteral("Définition des propriétés du corps du document."), this);
    heading->setWordWrap(true);
    Body()->addWidget(heading);

    auto* pictureGroup = new QGroupBox(QStringLiteral("Papier peint d'arrière-plan"), this);
    auto* pictureRow = new QHBoxLayout(pictureGroup);
    ComboBox1 =
        std::make_unique<ReferenceField>(pictureGroup, 256, services_.history, services_.browse);
    ComboBox1->Box->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->BrowseBtn->setObjectName(QStringLiteral("SpeedButton6"));
    auto* pictureLabel = new QLabel(QStringLiteral("&Papier peint:"), pictureGroup);
    pictureLabel->setBuddy(ComboBox1->Box);
    pictureRow->addWidget(pictureLabel);
    pictureRow->addWidget(ComboBox1->Box, 1);
    pictureRow->addWidget(ComboBox1->BrowseBtn);
    Body()->addWidget(pictureGroup);

    auto* middle = new QHBoxLayout;
    auto* colourGroup = new QGroupBox(QStringLiteral("Options sur les couleurs"), this);
    auto* colours = new QGridLayout(colourGroup);
    const auto colourRow = [&](int row, const QString& caption, const char* name) {
        auto* label = new QLabel(caption, colourGroup);
        auto* button = NewColourButton(0, services_.chooseColour, name, colourGroup);
        label->setBuddy(button);
        colours->addWidget(label, row, 0);
        colours->addWidget(button, row, 1);
        // Each pick shows the new colour on its button at once and redraws the preview.
        connect(button, &TWin95ColorButton::ColourPicked, this, [this, button](ColourValue c) {
            button->SetColour(c);
            UpdatePreview();
        });
        return button;
    };
    ColorButton1 = colourRow(0, QStringLiteral("A&rrière-plan:"), "ColorButton1");
    ColorButton2 = colourRow(1, QStringLiteral("&Texte:"), "ColorButton2");
    ColorButton3 = colourRow(2, QStringLiteral("&Lien:"), "ColorButton3");
    ColorButton4 = colourRow(3, QStringLiteral("Lien a&ctif:"), "ColorButton4");
    ColorButton5 = colourRow(4, QStringLiteral("Lien &visité:"), "ColorButton5");
    Netscape = new QRadioButton(QStringLiteral("&Netscape"), colourGroup);
    Netscape->setObjectName(QStringLiteral("Netscape"));
    Explorer = new QRadioButton(QStringLiteral("&Explorer"), colourGroup);
    Explorer->setObjectName(QStringLiteral("Explorer"));
    // This is only the starting check; ShowModel at the end of the constructor checks the model's
    // own scheme.
    Netscape->setChecked(true);
    auto* schemes = new QHBoxLayout;
    schemes->addWidget(Netscape);
    schemes->addWidget(Explorer);
    schemes->addStretch(1);
    colours->addLayout(schemes, 5, 0, 1, 2);
    colours->setColumnStretch(2, 1);
    middle->addWidget(colourGroup);

    auto* right = new QVBoxLayout;
    auto* explorerGroup = new QGroupBox(QStringLiteral("Extensions de Microsoft Explorer"), this);
    auto* margins = new QGridLayout(explorerGroup);
    auto* leftLabel = new QLabel(QStringLiteral("Marge de &gauche:"), explorerGroup);
    Edit2 = new SpinTextBox(0, 9999, 4, explorerGroup);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    leftLabel->setBuddy(Edit2);
    auto* topLabel = new QLabel(QStringLiteral("Marge du &haut:"), explorerGroup);
    Edit1 = new SpinTextBox(0, 9999, 4, explorerGroup);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    topLabel->setBuddy(Edit1);
    margins->addWidget(leftLabel, 0, 0);
    margins->addWidget(Edit2, 0, 1);
    margins->addWidget(topLabel, 1, 0);
    margins->addWidget(Edit1, 1, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Arrière-plan &figé"), explorerGroup);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("Barre de &déroulement visible"), explorerGroup);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    margins->addWidget(CheckBox1, 2, 0, 1, 2);
    margins->addWidget(CheckBox2, 3, 0, 1, 2);
    right->addWidget(explorerGroup);
    BitBtn3 = new QPushButton(QStringLiteral("E&ffacer"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    // The button never becomes the default button when focused, so Enter still means OK rather
    // than clearing the fields.
    BitBtn3->setAutoDefault(false);
    right->addWidget(BitBtn3, 0, Qt::AlignLeft);
    right->addStretch(1);
    middle->addLayout(right);
    Body()->addLayout(middle);

    auto* previewBox = new QGroupBox(QStringLiteral("Esquisse"), this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    Preview = new PageRenderer(previewBox);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setMinimumHeight(110);
    previewLayout->addWidget(Preview);
    Body()->addWidget(previewBox, 1);

    // previewFolder_ is a member and already exists here, so this first ShowModel also writes the
    // first preview.
    ShowModel(model_);
    connect(ComboBox1->Box, &QComboBox::editTextChanged, this, [this] { UpdatePreview(); });
    connect(Netscape, &QRadioButton::clicked, this, [this] { SchemeClick(BodyScheme::Netscape); });
    connect(Explorer, &QRadioButton::clicked, this, [this] { SchemeClick(BodyScheme::Explorer); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        // Effacer resets to the defaults of the scheme the radio shows and empties the events;
        // otherAttributes survive because FieldsModel takes them from the unchanged model_.
        BodyModel defaults = DefaultBody(FieldsModel().scheme);
        Events.entries = {};
        ShowModel(defaults);
    });
    // A margin is normalised when editing ends, so the field shows the same text that FieldsModel
    // will use.
    for (SpinTextBox* box : {Edit1, Edit2})
        connect(box, &SpinTextBox::editingFinished, this,
                [box] { box->SetText(ToQ(NormalizeBodyMargin(FromQ(box->Text())))); });
    connect(this, &ElementDialog::ScriptRequested, this, [this] { ScriptBtnClick(); });
    ComboBox1->Box->setFocus();
}

TBodyFrm::~TBodyFrm() = default;

void TBodyFrm::ShowModel(const BodyModel& m) {
    // While set, the picture field's text change does not redraw a half-filled preview; a single
    // UpdatePreview runs at the end.
    showing_ = true;
    // scheme_ records whose default colours are now shown; SchemeClick converts from it.
    scheme_ = m.scheme;
    ComboBox1->SetText(m.background);
    ColorButton1->SetColour(m.backColour);
    ColorButton2->SetColour(m.textColour);
    ColorButton3->SetColour(m.linkColour);
    ColorButton4->SetColour(m.activeColour);
    ColorButton5->SetColour(m.visitedColour);
    (m.scheme == BodyScheme::Explorer ? Explorer : Netscape)->setChecked(true);
    Edit2->SetText(ToQ(m.leftMargin));
    Edit1->SetText(ToQ(m.topMargin));
    CheckBox1->setChecked(m.fixedBackground);
    CheckBox2->setChecked(m.scrollBar);
    showing_ = false;
    UpdatePreview();
}

BodyModel TBodyFrm::FieldsModel() const {
    BodyModel m;
    m.background = ComboBox1->Text();
    m.backColour = ColorButton1->Colour();
    m.textColour = ColorButton2->Colour();
    m.linkColour = ColorButton3->Colour();
    m.activeColour = ColorButton4->Colour();
    m.visitedColour = ColorButton5->Colour();
    m.leftMargin = NormalizeBodyMargin(FromQ(Edit2->Text()));
    m.topMargin = NormalizeBodyMargin(FromQ(Edit1->Text()));
    m.fixedBackground = CheckBox1->isChecked();
    m.scrollBar = CheckBox2->isChecked();
    m.scheme = Explorer->isChecked() ? BodyScheme::Explorer : BodyScheme::Netscape;
    m.events = Events.entries;
    // Attributes that have no field in the dialog are carried over from the tag read at the start.
    m.otherAttributes = model_.otherAttributes;
    return m;
}

void TBodyFrm::SchemeClick(BodyScheme scheme) {
    // The radio shows the new scheme already; the colours still follow the
    // one in effect.
    BodyModel m = FieldsModel();
    // The radio already shows the clicked scheme, so m.scheme is set back to the one in effect;
    // SwitchBodyScheme then gets the old scheme in m and the new one as its argument, and
    // ShowModel stores the new one in scheme_.
    m.scheme = scheme_;
    SwitchBodyScheme(m, scheme);
    ShowModel(m);
}

void TBodyFrm::UpdatePreview() {
    // Without a usable temporary folder, no preview is written.
    if (showing_ || !previewFolder_.isValid())
        return;
    BodyModel m = FieldsModel();
    // Only the preview's copy gets the resolved picture; the result keeps the reference as typed.
    m.background = PreviewPicture(m.background, services_.documentName);
    const QString path = previewFolder_.filePath(QStringLiteral("corps.htm"));
    QFile file(path);
    // If the file cannot be written, the previous preview stays shown.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const std::string html = BodyPreviewHtml(m);
    file.write(html.data(), static_cast<qint64>(html.size()));
    file.close();
    Preview->LoadFile(path);
}

void TBodyFrm::ScriptBtnClick() {
    // The events dialog edits Events in place, and FieldsModel copies its entries into the model.
    TEventsFrm events(Events, TEventsFrm::Mode::Event, services_.prompt, services_.document,
                      programFolder_, this);
    events.exec();
}

bool TBodyFrm::AcceptFields() {
    const BodyModel m = FieldsModel();
    // Without a document service, or when it returns no document, the check is skipped and OK
    // succeeds.
    EditorDocument* document = services_.document ? services_.document() : nullptr;
    if (document && !ConfirmBody(services_.prompt, services_.documentName, document->Memo1(), m))
        return false;
    // The picture reference enters the history only once OK is accepted.
    ComboBox1->Remember();
    model_ = m;
    return true;
}

} // namespace qm::ui
