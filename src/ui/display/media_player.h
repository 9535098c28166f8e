#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace qm::ui {

// Plays a ".wav" (wave audio) or ".mid" (sequencer) file with its play and
// stop controls. When the system cannot play the file the controls stay
// disabled and a short reason is shown; nothing else happens.
class MediaPlayer : public QWidget {
    Q_OBJECT
  public:
    explicit MediaPlayer(QWidget* parent = nullptr);
    ~MediaPlayer() override;

    // Opens the file and enables the controls; false, with the reason shown,
    // when it cannot be played here.
    bool OpenFile(const QString& path);
    void Play();
    // Stops a playing sound (the file stays open).
    void Stop();
    // Stops and closes the file; the controls are disabled.
    void CloseFile();

    bool ControlsEnabled() const;
    QString Reason() const;
    QString CurrentFile() const { return file_; }

  private:
    void Refuse(const QString& reason);
    bool EnsureBackend();

    struct Backend;
    Backend* backend_ = nullptr;
    QToolButton* playButton_ = nullptr;
    QToolButton* stopButton_ = nullptr;
    QLabel* reason_ = nullptr;
    QString file_;
};

} // namespace qm::ui
