/*
 * A small play and stop bar for .wav and .mid files, with a label that says why playing is
 * refused. OpenFile checks the extension and the file, picks the Qt Multimedia back end and checks
 * for an audio output. Only after that does it create the QMediaPlayer, so the widget can be shown
 * with no sound system at all. Every failure goes through Refuse, which stops playback, disables
 * both buttons and shows the reason. Without QUILLMARK_HAVE_MULTIMEDIA the backend is empty and
 * every file is refused.
 */
#include "display/media_player.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#ifdef QUILLMARK_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#endif

namespace qm::ui {

#ifdef QUILLMARK_HAVE_MULTIMEDIA
// The player and its audio output are kept in one heap object, so neither exists until
// EnsureBackend makes them.
struct MediaPlayer::Backend {
    QMediaPlayer player;
    QAudioOutput output;
};
#else
struct MediaPlayer::Backend {};
#endif

MediaPlayer::MediaPlayer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MediaPlayer1"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    playButton_ = new QToolButton(this);
    playButton_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    playButton_->setToolTip(QStringLiteral("Jouer"));
    stopButton_ = new QToolButton(this);
    stopButton_->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    stopButton_->setToolTip(QStringLiteral("Arrêter"));
    reason_ = new QLabel(this);
    reason_->setWordWrap(true);
    layout->addWidget(playButton_);
    layout->addWidget(stopButton_);
    layout->addWidget(reason_, 1);
    connect(playButton_, &QToolButton::clicked, this, [this] { Play(); });
    connect(stopButton_, &QToolButton::clicked, this, [this] { Stop(); });
    // The widget starts in the closed state: both buttons disabled and no reason shown.
    CloseFile();
}

#ifdef QUILLMARK_HAVE_MULTIMEDIA
namespace {

// GStreamer plays both .wav and .mid (its MIDI element synthesises with a
// General MIDI sound font), but this Qt release crashes while making a
// player when GStreamer's playback element is missing. So GStreamer is taken
// when that element is installed, else FFmpeg (which plays .wav only),
// unless the user chose a back end himself.
bool GStreamerPlaybackInstalled() {
    // The folders in GST_PLUGIN_SYSTEM_PATH_1_0, split on colons with empty entries dropped, are
    // searched before the usual system library folders.
    QStringList folders = qEnvironmentVariable("GST_PLUGIN_SYSTEM_PATH_1_0")
                              .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders << QStringLiteral("/usr/lib/x86_64-linux-gnu/gstreamer-1.0")
            << QStringLiteral("/usr/lib/aarch64-linux-gnu/gstreamer-1.0")
            << QStringLiteral("/usr/lib64/gstreamer-1.0") << QStringLiteral("/usr/lib/gstreamer-1.0");
    for (const QString& folder : folders)
        if (QFileInfo::exists(folder + QStringLiteral("/libgstplayback.so")))
            return true;
    return false;
}

// A back end already set in QT_MEDIA_BACKEND is left alone. Otherwise gstreamer is chosen when its
// playback plugin exists, else ffmpeg when its plugin is in one of Qt's library paths; if neither
// is found, nothing is set.
void ChooseBackend() {
    if (qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        return;
    if (GStreamerPlaybackInstalled()) {
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
        return;
    }
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        if (QFileInfo::exists(folder + QStringLiteral("/multimedia/libffmpegmediaplugin.so"))) {
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
            return;
        }
    }
}

} // namespace
#endif

// The player is made on the first file to play, so that showing the
// controls never depends on the sound system.
bool MediaPlayer::EnsureBackend() {
#ifdef QUILLMARK_HAVE_MULTIMEDIA
    // Once made, the backend stays for the widget's whole life, and later calls return at once.
    if (backend_)
        return true;
    ChooseBackend();
    backend_ = new Backend;
    backend_->player.setAudioOutput(&backend_->output);
    // Errors arrive later than the opening: the controls go off then.
    connect(&backend_->player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString&) {
                // With no file open, for instance after CloseFile, a late error is ignored, so it
                // cannot disable the controls or overwrite the label.
                if (!file_.isEmpty())
                    Refuse(QStringLiteral("Ce fichier ne peut pas être joué sur ce système."));
            });
    return true;
#else
    return false;
#endif
}

MediaPlayer::~MediaPlayer() {
#ifdef QUILLMARK_HAVE_MULTIMEDIA
    // Playback is stopped before the player is deleted.
    if (backend_)
        backend_->player.stop();
#endif
    // Deleting null does nothing, which covers a player that was never made and the build without
    // multimedia.
    delete backend_;
}

void MediaPlayer::Refuse(const QString& reason) {
    Stop();
    playButton_->setEnabled(false);
    stopButton_->setEnabled(false);
    reason_->setText(reason);
}

bool MediaPlayer::OpenFile(const QString& path) {
    // Closing first means that a refused file leaves no earlier source still playable.
    CloseFile();
    const QString extension = QFileInfo(path).suffix().toLower();
    // The suffix is compared in lower case, so "SONG.WAV" is accepted, while "a.wave" or a name
    // with no suffix is refused.
    if (extension != QLatin1String("wav") && extension != QLatin1String("mid")) {
        Refuse(QStringLiteral("Seuls les fichiers .wav et .mid peuvent être joués."));
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        Refuse(QStringLiteral("Le fichier est introuvable."));
        return false;
    }
#ifdef QUILLMARK_HAVE_MULTIMEDIA
    ChooseBackend(); // before anything asks the sound system
    // With no default output device the refusal comes before any player is made.
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        Refuse(QStringLiteral("Aucune sortie audio n'est disponible."));
        return false;
    }
    EnsureBackend();
    // `file_` is set before setSource, so an error signalled for this source passes the check in
    // the errorOccurred handler.
    file_ = path;
    backend_->player.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    // Errors found at once are caught here; later ones reach the errorOccurred handler.
    if (backend_->player.error() != QMediaPlayer::NoError) {
        Refuse(QStringLiteral("Ce fichier ne peut pas être joué sur ce système."));
        return false;
    }
    playButton_->setEnabled(true);
    stopButton_->setEnabled(true);
    reason_->clear();
    return true;
#else
    Refuse(QStringLiteral("La lecture des sons n'est pas disponible dans cette version."));
    return false;
#endif
}

void MediaPlayer::Play() {
#ifdef QUILLMARK_HAVE_MULTIMEDIA
    // Playing needs both an open file and an enabled button. After Refuse the player is not
    // restarted, even though `file_` may still hold the path.
    if (!file_.isEmpty() && playButton_->isEnabled())
        backend_->player.play();
#endif
}

void MediaPlayer::Stop() {
#ifdef QUILLMARK_HAVE_MULTIMEDIA
    if (backend_)
        backend_->player.stop();
#endif
}

void MediaPlayer::CloseFile() {
    Stop();
#ifdef QUILLMARK_HAVE_MULTIMEDIA
    // An empty source releases the file that was loaded.
    if (backend_)
        backend_->player.setSource(QUrl());
#endif
    file_.clear();
    playButton_->setEnabled(false);
    stopButton_->setEnabled(false);
    reason_->clear();
}

bool MediaPlayer::ControlsEnabled() const {
    // The play button's state stands for both controls, because every path enables or disables
    // them together.
    return playButton_->isEnabled();
}

QString MediaPlayer::Reason() const {
    return reason_->text();
}

} // namespace qm::ui
