/*
 * Builds the video-extension dialog in the ElementDialog body. It has a source combo with history
 * and a browse button, a repeat count, a control-panel check box and a choice of start event, each
 * filled from the VideoExtension passed in. Browsing fills the source and records it in the shared
 * history. AcceptFields checks the source, then copies every field into `video_`, which Result()
 * returns.
 */
#include "dialogs/video_extension_dialog.h"

#include "dialogs/media/media_fields.h"
#include "dialogs/media/media_numbers.h"
#include "dialogs/media/media_source_check.h"
#include "platform/qt_text.h"
#include "text/combo_history.h"
#include "widgets/history_box.h"
#include "widgets/spin_text_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm::ui {

TVideoExtFrm::TVideoExtFrm(Services services, const VideoExtension& video, QString programFolder,
                           QWidget* parent)
    : ElementDialog(QStringLiteral("Extensions vidéo et VRML"), "image", true,
                    std::move(programFolder), parent),
      services_(std::move(services)), video_(video) {
    setObjectName(QStringLiteral("TVideoExtFrm"));
    // The page has no events of its own: its "&Script" stays disabled.
    ScriptBtn->setEnabled(false);
    auto* description = new QLabel(
        QStringLiteral("Extension du navigateur Microsoft Internet Explorer 3.0."), this);
    Body()->addWidget(description);

    auto* form = new QFormLayout;
    // The history is the caller's vector, held by reference in Services, so it must outlive the
    // dialog; other users of that vector see what is added here.
    SourceBox = NewHistoryBox(this, "SourceBox", kImagePathLimit, services_.history);
    SourceBox->setCurrentText(ToQ(video.source));
    auto* browse = NewBrowseButton(this);
    browse->setObjectName(QStringLiteral("BrowseBtn"));
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(SourceBox, 1);
    sourceRow->addWidget(browse);
    auto* sourceLabel = new QLabel(QStringLiteral("&Source:"), this);
    sourceLabel->setBuddy(SourceBox);
    form->addRow(sourceLabel, sourceRow);

    // The range runs from -1 to 9999, and -1 stands for infinite, as the label beside the box
    // says.
    LoopEdit = new SpinTextBox(-1, 9999, 4, this);
    LoopEdit->setObjectName(QStringLiteral("LoopEdit"));
    LoopEdit->SetText(QString::number(video.loop));
    auto* loopRow = new QHBoxLayout;
    loopRow->addWidget(LoopEdit);
    loopRow->addWidget(new QLabel(QStringLiteral("(-1 = INFINI)"), this));
    loopRow->addStretch(1);
    auto* loopLabel = new QLabel(QStringLiteral("&Répétition:"), this);
    loopLabel->setBuddy(LoopEdit);
    form->addRow(loopLabel, loopRow);
    Body()->addLayout(form);

    ControlsBox = new QCheckBox(QStringLiteral("&Panneau de contrôle visible"), this);
    ControlsBox->setObjectName(QStringLiteral("ControlsBox"));
    ControlsBox->setChecked(video.controls);
    Body()->addWidget(ControlsBox);

    auto* startGroup = new QGroupBox(QStringLiteral("Evénement déclencheur"), this);
    auto* startLayout = new QVBoxLayout(startGroup);
    OnOpenRadio = new QRadioButton(QStringLiteral("Dès la lecture (par défaut)"), startGroup);
    MouseOverRadio = new QRadioButton(QStringLiteral("Passage de la souris au-dessus"), startGroup);
    startLayout->addWidget(OnOpenRadio);
    startLayout->addWidget(MouseOverRadio);
    (video.start == 1 ? MouseOverRadio : OnOpenRadio)->setChecked(true);
    Body()->addWidget(startGroup);

    connect(browse, &QPushButton::clicked, this, [this] { BrowseClick(); });
    CorrectOnEnterAndLeave(LoopEdit, RepetitionText);
}

void TVideoExtFrm::BrowseClick() {
    // Without a browse service the button does nothing. An empty reference from the chooser leaves
    // the source as it was.
    if (!services_.browse)
        return;
    const std::string reference = services_.browse(FileChooserMode::VideoOrVrml);
    if (reference.empty())
        return;
    SourceBox->setCurrentText(ToQ(reference));
    RememberComboText(services_.history, reference);
    // The combo's list is refreshed from the history just updated, so the new reference shows in
    // it at once.
    ShowHistory(SourceBox, services_.history);
}

bool TVideoExtFrm::AcceptFields() {
    const std::string source = FromQ(SourceBox->currentText());
    // When the source is not confirmed, AcceptFields returns false before touching `video_`, so
    // Result() still holds the values the dialog was opened with.
    if (!ConfirmVideoSource(services_.prompt, services_.documentName, source))
        return false;
    video_.source = source;
    // The repeat count is converted by VideoLoopFromText, not by a direct number conversion of the
    // spin box's text.
    video_.loop = VideoLoopFromText(FromQ(LoopEdit->Text()));
    video_.controls = ControlsBox->isChecked();
    video_.start = MouseOverRadio->isChecked() ? 1 : 0;
    // The accepted source is added to the history even when it was typed rather than browsed.
    RememberComboText(services_.history, video_.source);
    return true;
}

} // namespace qm::ui
