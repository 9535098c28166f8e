/*
 * Previews the file selected in a chooser on one of four stacked pages: a centred message, a
 * picture with a progress bar for GIFs, a sound with a media player, or a rendered page. Show gets
 * a generation number from state_ for each new selection and clears what the previous preview left
 * behind. It then picks a page by the file's preview kind. A GIF decode lets events run, so the
 * selection can change mid-decode, and the generation tells a stale decode to stop or be
 * discarded. The full-size picture is kept in picture_ and rescaled to the label on every resize.
 */
#include "filechooser/chooser_preview_pane.h"

#include "display/media_player.h"
#include "display/page_renderer.h"
#include "display/picture_decoder.h"
#include "platform/qt_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qm::ui {

ChooserPreviewPane::ChooserPreviewPane(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pages_ = new QStackedWidget(this);
    layout->addWidget(pages_);

    message_ = new QLabel(pages_);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    pages_->addWidget(message_);

    picturePage_ = new QWidget(pages_);
    auto* pictureLayout = new QVBoxLayout(picturePage_);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLabel_ = new QLabel(picturePage_);
    pictureLabel_->setAlignment(Qt::AlignCenter);
    pictureLabel_->setMinimumSize(1, 1);
    // Ignored policy keeps the pixmap's size from driving the layout, so the label takes its size
    // from the pane and FitPicture scales to that.
    pictureLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    gifProgress_ = new QProgressBar(picturePage_);
    gifProgress_->setRange(0, 100);
    gifProgress_->setTextVisible(false);
    gifProgress_->setMaximumHeight(10);
    gifProgress_->hide();
    pictureLayout->addWidget(pictureLabel_, 1);
    pictureLayout->addWidget(gifProgress_);
    pages_->addWidget(picturePage_);

    soundPage_ = new QWidget(pages_);
    auto* soundLayout = new QVBoxLayout(soundPage_);
    soundName_ = new QLabel(soundPage_);
    soundName_->setAlignment(Qt::AlignCenter);
    soundLayout->addStretch();
    soundLayout->addWidget(soundName_);
    soundLayout->addStretch();
    pages_->addWidget(soundPage_);

    page_ = new PageRenderer(pages_);
    pages_->addWidget(page_);

    ShowMessage(ToQ(NoPreviewText()));
}

// The player may still be playing the last sound when the pane goes.
ChooserPreviewPane::~ChooserPreviewPane() {
    StopSound();
}

QString ChooserPreviewPane::MessageText() const {
    return pages_->currentWidget() == message_ ? message_->text() : QString();
}

void ChooserPreviewPane::Show(const QString& path) {
    // With no generation from state_, nothing changes and the current preview stays as it is.
    const std::optional<int> generation = state_.Select(PathFromQ(path));
    if (!generation)
        return;
    StopSound();
    // Cleared first so a sound, page or failed picture never reports the last picture's size.
    dimension_.clear();
    picture_ = QPixmap();
    switch (PreviewKindOf(PathFromQ(path))) {
    case PreviewKind::Nothing:
        ShowMessage(ToQ(NoPreviewText()));
        break;
    case PreviewKind::GifPicture:
        ShowPicture(path, *generation, true);
        break;
    case PreviewKind::Picture:
        ShowPicture(path, *generation, false);
        break;
    case PreviewKind::Sequencer:
    case PreviewKind::WaveAudio:
        ShowSound(path);
        break;
    case PreviewKind::Page:
        ShowPage(path);
        break;
    }
}

void ChooserPreviewPane::Clear() {
    state_.Clear();
    StopSound();
    dimension_.clear();
    picture_ = QPixmap();
    pictureLabel_->clear();
    page_->Clear();
    ShowMessage(ToQ(NoPreviewText()));
}

void ChooserPreviewPane::StopSound() {
    // player_ stays null until the first sound preview creates it.
    if (player_)
        player_->CloseFile();
}

void ChooserPreviewPane::ShowMessage(const QString& text) {
    message_->setText(text);
    pages_->setCurrentWidget(message_);
}

QSize ChooserPreviewPane::ViewSize() const {
    const QSize size = pictureLabel_->size();
    // Before the label is laid out its size is empty, so pictures are fitted to 200x200 instead.
    return size.isValid() && !size.isEmpty() ? size : QSize(200, 200);
}

void ChooserPreviewPane::ShowPicture(const QString& path, int generation, bool withProgress) {
    DecodeProgress progress;
    // The callback runs processEvents, during which the pane itself may be deleted; the QPointer
    // turns null then.
    QPointer<ChooserPreviewPane> alive(this);
    if (withProgress) {
        gifProgress_->setValue(0);
        gifProgress_->show();
        pictureLabel_->clear();
        pages_->setCurrentWidget(picturePage_);
        // The user may select another file while a large GIF decodes: the
        // events are let through, and a newer selection stops this one.
        progress = [this, alive, generation](int percent) {
            if (!alive || !state_.IsCurrent(generation))
                return false;
            gifProgress_->setValue(percent);
            QCoreApplication::processEvents();
            // Checked again because the events just processed may have selected another file;
            // returning false stops the decode.
            return alive && state_.IsCurrent(generation);
        };
    }
    const DecodedPicture decoded = DecodePicture(path, progress);
    // A stopped or outdated decode leaves the screen to the newer selection.
    if (!alive || decoded.stopped || !state_.IsCurrent(generation))
        return;
    gifProgress_->hide();
    if (!decoded.Ok()) {
        ShowMessage(ToQ(InvalidPictureText(PathFromQ(path))));
        return;
    }
    picture_ = QPixmap::fromImage(decoded.image);
    // A 640 by 480 picture gives "640x480".
    dimension_ = QStringLiteral("%1x%2").arg(picture_.width()).arg(picture_.height());
    pages_->setCurrentWidget(picturePage_);
    FitPicture();
    Q_EMIT PictureDecoded(picture_.width(), picture_.height());
}

void ChooserPreviewPane::ShowSound(const QString& path) {
    // The player is made on the first sound: most choosers never play one,
    // and the system's media service is slow to start (or missing).
    if (!player_) {
        player_ = new MediaPlayer(soundPage_);
        // The sound layout holds a stretch, the name and a stretch, so index 2 puts the player
        // below the name and above the last stretch.
        static_cast<QVBoxLayout*>(soundPage_->layout())->insertWidget(2, player_);
    }
    // The controls stay, disabled with the reason, when the system cannot
    // play the file.
    player_->OpenFile(path);
    soundName_->setText(QFileInfo(path).fileName());
    pages_->setCurrentWidget(soundPage_);
}

void ChooserPreviewPane::ShowPage(const QString& path) {
    if (!page_->LoadFile(path)) {
        ShowMessage(ToQ(NoPreviewText()));
        return;
    }
    pages_->setCurrentWidget(page_);
}

void ChooserPreviewPane::FitPicture() {
    if (picture_.isNull())
        return;
    const QSize view = ViewSize();
    const auto fitted =
        FitPictureInView(picture_.width(), picture_.height(), view.width(), view.height());
    // When the fitted size equals the picture's own, the pixmap is used unscaled.
    pictureLabel_->setPixmap(
        fitted[0] == picture_.width() && fitted[1] == picture_.height()
            ? picture_
            : picture_.scaled(fitted[0], fitted[1], Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ChooserPreviewPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Each refit scales from the full-size picture_, so repeated resizes never compound scaling
    // loss.
    FitPicture();
}

} // namespace qm::ui
