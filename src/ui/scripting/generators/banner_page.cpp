/*
 * Builds the scrolling banner's settings page and keeps an animated sketch of it. The constructor
 * lays out the sample text, the behaviour and display radio groups, the width and delay boxes and
 * the sketch. It then connects each text, width, delay or radio edit to RestartPreview, which
 * restyles the sketch, rewinds the frame counter and restarts the timer. Each timer tick reads the
 * fields again through Model and draws the next frame, so the sketch follows the fields as they
 * stand. Plan reads the same Model to build the generated script.
 */
#include "scripting/generators/banner_page.h"

#include "platform/qt_text.h"
#include "generators/banner_preview.h"
#include "scripting/generators/generator_widgets.h"
#include "widgets/dialog_fields.h"
#include "widgets/spin_text_box.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// The sketch never runs faster than this, however short the delay.
constexpr int kFastestTickMs = 10;

} // namespace

BannerPage::BannerPage(const GeneratorServices&, QWidget* parent) : GeneratorPage(parent) {
    setObjectName(QStringLiteral("BannerPage"));
    // A default-constructed model supplies the starting width and delay, so the boxes open on the
    // core's own defaults.
    const BannerModel defaults;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewDescription(QStringLiteral("Fonction JavaScript permettant l'affichage "
                                                    "d'une bannière de texte déroulante."),
                                     this));

    TextEdit = AddSampleTextField(layout, this);

    auto* choices = new QHBoxLayout;
    choices->addWidget(RadioBox(QStringLiteral("Comportement"), ToQList(kBannerBehaviourCaptions),
                                BehaviourGroup, this));
    choices->addWidget(RadioBox(QStringLiteral("Apparition visuelle"),
                                ToQList(kBannerDisplayCaptions), DisplayGroup, this));
    auto* numbers = new QFormLayout;
    WidthEdit = new SpinTextBox(1, kBannerWidthMax, kBannerNumberLength, this);
    WidthEdit->setObjectName(QStringLiteral("WidthEdit"));
    WidthEdit->SetText(QString::number(defaults.width));
    DelayEdit = new SpinTextBox(1, kBannerDelayMax, kBannerNumberLength, this);
    DelayEdit->setObjectName(QStringLiteral("DelayEdit"));
    DelayEdit->SetText(QString::number(defaults.delay));
    numbers->addRow(QStringLiteral("&Largeur:"), WidthEdit);
    numbers->addRow(QStringLiteral("&Délai:"), DelayEdit);
    choices->addLayout(numbers);
    layout->addLayout(choices);
    // Browsers of today no longer show `window.status`: the user is told
    // before choosing a banner nobody would see.
    auto* statusBarNote = new QLabel(
        QStringLiteral("Sur la barre de statut : les navigateurs actuels n'affichent plus ce "
                       "texte, la bannière n'y sera pas visible."),
        this);
    statusBarNote->setObjectName(QStringLiteral("StatusBarNote"));
    statusBarNote->setWordWrap(true);
    layout->addWidget(statusBarNote);

    auto* sketchBox = new QGroupBox(QStringLiteral("Esquisse"), this);
    auto* sketchLayout = new QVBoxLayout(sketchBox);
    Sketch = new QLabel(sketchBox);
    Sketch->setObjectName(QStringLiteral("Sketch"));
    Sketch->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Sketch->setAutoFillBackground(true);
    // A wide banner is cut at the sketch's edge instead of widening the dialog.
    Sketch->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    sketchLayout->addWidget(Sketch);
    layout->addWidget(sketchBox);
    layout->addStretch(1);

    // Choosing a behaviour replaces the delay with that behaviour's own delay before restarting,
    // so the new timer already runs at it. Any delay typed earlier is lost.
    connect(BehaviourGroup, &QButtonGroup::idClicked, this, [this](int id) {
        DelayEdit->SetText(QString::number(BannerDelayFor(static_cast<BannerBehaviour>(id))));
        RestartPreview();
    });
    connect(DisplayGroup, &QButtonGroup::idClicked, this, [this] { RestartPreview(); });
    connect(TextEdit, &QLineEdit::textEdited, this, [this] { RestartPreview(); });
    for (SpinTextBox* box : {WidthEdit, DelayEdit})
        connect(box, &SpinTextBox::TextEdited, this, [this] { RestartPreview(); });
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    // The preview runs as soon as the page exists, and only StopPreview halts it.
    RestartPreview();
}

// Reads the widgets into the core model on every call. Width and delay go through the core's
// parsers instead of being converted here.
BannerModel BannerPage::Model() const {
    BannerModel model;
    model.text = FromQ(TextEdit->text());
    model.behaviour = static_cast<BannerBehaviour>(BehaviourGroup->checkedId());
    model.display = static_cast<BannerDisplay>(DisplayGroup->checkedId());
    model.width = BannerWidthValue(FromQ(WidthEdit->Text()));
    model.delay = BannerDelayValue(FromQ(DelayEdit->Text()));
    return model;
}

// The model is taken before the field is rewritten, so the plan gets the text as typed, while the
// field afterwards shows its script-escaped form.
GenerationPlan BannerPage::Plan() {
    const BannerModel model = Model();
    ShowAsScriptText(TextEdit);
    return BannerPlan(model);
}

// Runs on every change. With the status-bar display the sketch is drawn as a sunken panel in the
// window colour; the other displays use the base colour.
void BannerPage::RestartPreview() {
    const BannerModel model = Model();
    const bool statusBar = model.display == BannerDisplay::StatusBar;
    Sketch->setFrameStyle(statusBar ? QFrame::Panel | QFrame::Sunken
                                    : QFrame::StyledPanel | QFrame::Sunken);
    Sketch->setBackgroundRole(statusBar ? QPalette::Window : QPalette::Base);
    // Rewinding to frame 0 and drawing it at once shows the change without waiting a full
    // interval.
    tick_ = 0;
    // Example: a delay of 3 ms runs the timer every 10 ms, while a delay of 150 ms runs it every
    // 150 ms.
    timer_.start(std::max(model.delay, kFastestTickMs));
    Tick();
}

// Each frame is computed from the fields as they are now. tick_ counts the frames since the last
// restart and advances by one on each call.
void BannerPage::Tick() {
    const BannerModel model = Model();
    Sketch->setText(
        ToQ(BannerPreviewFrame(model.text, model.behaviour, model.width, tick_++)));
}

} // namespace qm::ui
