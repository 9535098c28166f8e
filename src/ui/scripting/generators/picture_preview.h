#pragma once

#include <QLabel>

#include <string>

namespace qm::ui {

// The "Esquisse" of the picture effects: a picture file shown in a fixed
// area, at a chosen size or at its own, scaled down (keeping its shape) when
// it does not fit. The file is read at the shown size, never whole when
// it is large.
class PicturePreview : public QLabel {
    Q_OBJECT
  public:
    PicturePreview(QSize area, QWidget* parent);

    // Shows the picture at `path` (a file name of the system), stretched to
    // `size`, or at its own size when `size` is empty; clears the area when
    // the file is not a readable picture.
    void ShowPicture(const QString& path, QSize size = {});
    // The shown picture's own size; invalid when none is shown.
    QSize OwnSize() const { return ownSize_; }

  private:
    QSize area_;
    QSize ownSize_;
};

// The alternative images' sketch: the normal picture, and the other one while the pointer is
// over it, both at the normal picture's own size.
class HoverPicture : public PicturePreview {
    Q_OBJECT
  public:
    using PicturePreview::PicturePreview;

    void SetPictures(QString out, QString over);

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QString out_;
    QString over_;
    QSize outSize_;
};

class SpinTextBox;

// The "L:" and "H:" boxes of a page and its preview: the boxes' rules are
// applied, then the picture at `path` (none when empty) is shown at their
// size; a box holding 0 shows, and then holds, the picture's own size.
void ShowPictureAtBoxes(PicturePreview& preview, const QString& path, SpinTextBox& width,
                        SpinTextBox& height);

// The own size of the picture at `path` as "WxH", empty when unreadable.
std::string PictureSizeOf(const QString& path);

} // namespace qm::ui
