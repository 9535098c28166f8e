/*
 * Builds the banner dialog and keeps a live sketch of it. The constructor lays out the scrolling,
 * property, alignment, colour, behaviour and direction controls, each starting from a default
 * MarqueeModel, and attaches the correction rules from media_fields. Changes to some controls call
 * UpdatePreview, which reads every field through FieldsModel and hands the model to the
 * MarqueePreview. PercentToggled switches a width or height box between percent and pixel limits.
 * On OK, AcceptFields keeps the same FieldsModel result and stops the animation.
 */
#include "dialogs/media/marquee_dialog.h"

#include "dialogs/media/marquee_preview.h"
#include "dialogs/media/media_fields.h"
#include "dialogs/media/media_numbers.h"
#include "platform/qt_text.h"
#include "scripting/events_dialog.h"
#include "widgets/dialog_fields.h"
#include "widgets/spin_text_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// Copies a fixed caption array into a QStringList in the same order, so the radio buttons follow
// the array's order.
template <std::size_t N> QStringList Captions(const std::array<std::string_view, N>& captions) {
    QStringList list;
    for (std::string_view caption : captions)
        list << ToQ(caption);
    return list;
}

// Fits PositiveNumberText to the one-argument rule shape CorrectWhileTyping takes, with
// kMediaNumberMax as the ceiling.
std::string PositiveNumber(std::string_view text) {
    return PositiveNumberText(text, kMediaNumberMax);
}

} // namespace

TMarqueeFrm::TMarqueeFrm(Services services, QString programFolder, QWidget* parent)
    : ElementDialog(QStringLiteral("Bannière"), "banniere", true, programFolder, parent),
      services_(std::move(services)), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("TMarqueeFrm"));
    OfferEvents(Events, kMarqueeEvents, kMarqueeEvents);
    auto* description = new QLabel(
        QStringLiteral("Cette commande permet la création d'une bannière de texte déroulante."),
        this);
    description->setWordWrap(true);
    Body()->addWidget(description);

    // A default model supplies the starting texts and colours, so the fields open on the values a
    // fresh MarqueeModel holds.
    const MarqueeModel defaults;
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;

    auto* scrolling = new QGroupBox(QStringLiteral("Déroulement"), this);
    auto* scrollForm = new QFormLayout(scrolling);
    AmountEdit = NewNumberBox(scrolling, "AmountEdit", 0, kMediaNumberMax, kMarqueeNumberLimit,
                              defaults.amount);
    DelayEdit = NewNumberBox(scrolling, "DelayEdit", 0, kMediaNumberMax, kMarqueeNumberLimit,
                             defaults.delay);
    AddNumberRow(scrollForm, QStringLiteral("&Total en pixels:"), AmountEdit);
    AddNumberRow(scrollForm, QStringLiteral("&Délai d'affichage:"), DelayEdit);
    left->addWidget(scrolling);

    auto* properties = new QGroupBox(QStringLiteral("Propriétés"), this);
    auto* propertiesForm = new QFormLayout(properties);
    LoopEdit = NewNumberBox(properties, "LoopEdit", -1, kMediaNumberMax, kMarqueeNumberLimit,
                            defaults.loop);
    AddNumberRow(propertiesForm, QStringLiteral("&Répétition:"), LoopEdit,
                 QStringLiteral("(-1 = INFINI)"));
    // Builds a width or height row: a box plus a % check box that starts ticked, so the box begins
    // in percent mode, 0 to kPercentMax and at most 3 characters, the same limits PercentToggled
    // sets on a tick. percentBox is a reference to the member pointer, so each call fills
    // WidthPercentBox or HeightPercentBox.
    const auto sizeRow = [this, properties, propertiesForm](const char* name, const QString& label,
                                                            QCheckBox*& percentBox) {
        SpinTextBox* box = NewNumberBox(properties, name, 0, kPercentMax, 3, {});
        percentBox = new QCheckBox(QStringLiteral("%"), properties);
        percentBox->setObjectName(QLatin1String(name) + QStringLiteral("Percent"));
        percentBox->setChecked(true);
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(percentBox);
        row->addStretch(1);
        auto* caption = new QLabel(label, properties);
        caption->setBuddy(box);
        propertiesForm->addRow(caption, row);
        // A copy of the pointer is captured rather than the reference parameter, which ends with
        // this call; the rule reads the box's ticked state on every keystroke, so typing follows
        // the current mode.
        QCheckBox* percent = percentBox;
        CorrectWhileTyping(box, [percent](std::string_view text) {
            return MarqueeSizeText(text, percent->isChecked());
        });
        connect(percentBox, &QCheckBox::toggled, this,
                [this, box](bool ticked) { PercentToggled(box, ticked); });
        return box;
    };
    WidthEdit = sizeRow("WidthEdit", QStringLiteral("&Largeur:"), WidthPercentBox);
    HeightEdit = sizeRow("HeightEdit", QStringLiteral("&Hauteur:"), HeightPercentBox);
    VSpaceEdit =
        NewNumberBox(properties, "VSpaceEdit", 0, kMediaNumberMax, kMarqueeNumberLimit, {});
    HSpaceEdit =
        NewNumberBox(properties, "HSpaceEdit", 0, kMediaNumberMax, kMarqueeNumberLimit, {});
    AddNumberRow(propertiesForm, QStringLiteral("Espace &vertical:"), VSpaceEdit);
    AddNumberRow(propertiesForm, QStringLiteral("Espace h&orizontal:"), HSpaceEdit);
    // Scrolling amount, delay and both spaces are corrected on every edit; the size boxes already
    // have their own percent-aware rule.
    for (SpinTextBox* box : {AmountEdit, DelayEdit, VSpaceEdit, HSpaceEdit})
        CorrectWhileTyping(box, PositiveNumber);
    // Repetition is corrected only on focus changes, unlike the other numbers.
    CorrectOnEnterAndLeave(LoopEdit, RepetitionText);
    left->addWidget(properties);
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    QGroupBox* alignBox =
        RadioBox(QStringLiteral("Alignement:"), Captions(kMarqueeAlignCaptions), AlignGroup, this);
    right->addWidget(alignBox);
    auto* colours = new QGroupBox(QStringLiteral("Options sur les couleurs"), this);
    auto* colourGrid = new QGridLayout(colours);
    TextColourBtn =
        NewColourButton(defaults.textColour, services_.chooseColour, "TextColourBtn", colours);
    BackgroundBtn =
        NewColourButton(defaults.background, services_.chooseColour, "BackgroundBtn", colours);
    auto* textLabel = new QLabel(QStringLiteral("Couleur du &texte:"), colours);
    textLabel->setBuddy(TextColourBtn);
    auto* backgroundLabel = new QLabel(QStringLiteral("Couleur d'&arrière-plan:"), colours);
    backgroundLabel->setBuddy(BackgroundBtn);
    colourGrid->addWidget(textLabel, 0, 0);
    colourGrid->addWidget(TextColourBtn, 0, 1);
    colourGrid->addWidget(backgroundLabel, 1, 0);
    colourGrid->addWidget(BackgroundBtn, 1, 1);
    right->addWidget(colours);
    auto* choices = new QHBoxLayout;
    choices->addWidget(RadioBox(QStringLiteral("Comportement"), Captions(kMarqueeBehaviorCaptions),
                                BehaviorGroup, this));
    choices->addWidget(RadioBox(QStringLiteral("Direction"), Captions(kMarqueeDirectionCaptions),
                                DirectionGroup, this));
    right->addLayout(choices);
    right->addStretch(1);
    columns->addLayout(right);
    Body()->addLayout(columns);

    auto* sketch = new QGroupBox(QStringLiteral("Esquisse"), this);
    auto* sketchLayout = new QVBoxLayout(sketch);
    Preview = new MarqueePreview(sketch);
    sketchLayout->addWidget(Preview);
    Body()->addWidget(sketch, 1);

    // Only these controls refresh the sketch directly; FieldsModel reads every field each time, so
    // sizes, spaces, loop and alignment reach the preview at the next refresh from one of these.
    for (SpinTextBox* box : {AmountEdit, DelayEdit})
        connect(box, &SpinTextBox::TextEdited, this, [this] { UpdatePreview(); });
    for (QButtonGroup* group : {BehaviorGroup, DirectionGroup})
        connect(group, &QButtonGroup::idClicked, this, [this] { UpdatePreview(); });
    for (TWin95ColorButton* button : {TextColourBtn, BackgroundBtn})
        connect(button, &TWin95ColorButton::ColourPicked, this, [this, button](ColourValue c) {
            button->SetColour(c);
            UpdatePreview();
        });
    connect(this, &ElementDialog::ScriptRequested, this, [this] { ScriptBtnClick(); });
    // The animation stops whenever the dialog closes, whether by OK or Cancel.
    connect(this, &QDialog::finished, Preview, &MarqueePreview::Stop);
    // Starts the sketch on the default fields before anything is edited.
    UpdatePreview();
    AmountEdit->setFocus();
}

// Ticking narrows the box to 0..kPercentMax with 3 characters and rewrites its text through
// MarqueeSizeOnPercentTicked; unticking only widens it to kMediaNumberMax and kMarqueeNumberLimit
// characters, leaving the text as typed.
void TMarqueeFrm::PercentToggled(SpinTextBox* box, bool percent) {
    box->SetRange(0, percent ? kPercentMax : kMediaNumberMax, percent ? 3 : kMarqueeNumberLimit);
    if (percent)
        box->SetText(ToQ(MarqueeSizeOnPercentTicked(FromQ(box->Text()))));
}

// Reads every field into a fresh model; the preview and AcceptFields both use it, so what the
// sketch shows is what OK returns.
MarqueeModel TMarqueeFrm::FieldsModel() const {
    MarqueeModel m;
    m.amount = FromQ(AmountEdit->Text());
    m.delay = FromQ(DelayEdit->Text());
    m.loop = FromQ(LoopEdit->Text());
    m.width = FromQ(WidthEdit->Text());
    m.widthPercent = WidthPercentBox->isChecked();
    m.height = FromQ(HeightEdit->Text());
    m.heightPercent = HeightPercentBox->isChecked();
    m.vspace = FromQ(VSpaceEdit->Text());
    m.hspace = FromQ(HSpaceEdit->Text());
    // Each group's checked id is cast straight to its enum, so the ids RadioBox gives must match
    // the enum values.
    m.align = static_cast<MarqueeAlign>(AlignGroup->checkedId());
    m.textColour = TextColourBtn->Colour();
    m.background = BackgroundBtn->Colour();
    m.behavior = static_cast<MarqueeBehavior>(BehaviorGroup->checkedId());
    m.direction = static_cast<MarqueeDirection>(DirectionGroup->checkedId());
    m.events = EventAttributes(Events);
    return m;
}

void TMarqueeFrm::UpdatePreview() {
    Preview->SetMarquee(FieldsModel());
}

void TMarqueeFrm::ScriptBtnClick() {
    TEventsFrm events(Events, TEventsFrm::Mode::Event, services_.prompt, services_.document,
                      programFolder_, this);
    events.exec();
}

// Never refuses: the model is taken as the fields stand, and the animation stops at once.
bool TMarqueeFrm::AcceptFields() {
    model_ = FieldsModel();
    Preview->Stop();
    return true;
}

} // namespace qm::ui
