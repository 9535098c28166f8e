#pragma once

#include "filechooser/chooser_preview.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class QProgressBar;
class QStackedWidget;

namespace qm::ui {

class MediaPlayer;
class PageRenderer;

// The chooser's preview: pictures scaled to fit (GIF pictures decoded with
// a progress bar), sounds with play controls, editable pages in the page
// viewer, otherwise "Aperçu non visible".
class ChooserPreviewPane : public QWidget {
    Q_OBJECT
  public:
    explicit ChooserPreviewPane(QWidget* parent = nullptr);
    ~ChooserPreviewPane() override;

    // Previews the file (empty for no selection). The same file twice in a
    // row is left as it is; a new selection stops the sound and any GIF
    // decoding under way.
    void Show(const QString& path);
    // Forgets what is shown and shows nothing (after a deletion, or when
    // the preview is hidden).
    void Clear();
    void StopSound();

    // "WxH" of the picture shown, empty when none.
    QString DimensionText() const { return dimension_; }
    // The text shown instead of a preview ("Aperçu non visible", ...).
    QString MessageText() const;

  Q_SIGNALS:
    // A picture was decoded: its natural size.
    void PictureDecoded(int width, int height);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ShowMessage(const QString& text);
    void ShowPicture(const QString& path, int generation, bool withProgress);
    void ShowSound(const QString& path);
    void ShowPage(const QString& path);
    void FitPicture();
    QSize ViewSize() const;

    PreviewState state_;
    QString dimension_;
    QPixmap picture_;
    QStackedWidget* pages_;
    QLabel* message_;
    QWidget* picturePage_;
    QLabel* pictureLabel_;
    QProgressBar* gifProgress_;
    QWidget* soundPage_;
    QLabel* soundName_;
    MediaPlayer* player_ = nullptr;
    PageRenderer* page_;
};

} // namespace qm::ui
