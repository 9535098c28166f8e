/*
 * Shows picture files in a fixed-size label. ShowPicture reads only the file header for the size,
 * picks a target size, shrinks it to fit inside the frame, and decodes at that size. HoverPicture
 * swaps between two files on pointer enter and leave. ShowPictureAtBoxes shows the picture once to
 * learn its own size, then shows it again at the final values of the width and height boxes.
 */
#include "scripting/generators/picture_preview.h"

#include "platform/qt_text.h"
#include "generators/picture_size_fields.h"
#include "widgets/spin_text_box.h"

#include <QImageReader>
#include <QPixmap>

namespace qm::ui {

PicturePreview::PicturePreview(QSize area, QWidget* parent) : QLabel(parent), area_(area) {
    setObjectName(QStringLiteral("Preview"));
    setFixedSize(area);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
}

void PicturePreview::ShowPicture(const QString& path, QSize size) {
    clear();
    // ownSize_ is reset before any early return, so OwnSize() is invalid whenever nothing ends up
    // shown.
    ownSize_ = QSize();
    if (path.isEmpty())
        return;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize own = reader.size();
    if (!own.isValid() || own.isEmpty())
        return;
    QSize shown = size.isValid() && !size.isEmpty() ? size : own;
    // The room is the area minus the frame on each side. For example, a 200x150 area with a
    // 1-pixel frame leaves 198x148, so a 400x100 picture is scaled to 198x49.
    const QSize room = area_ - QSize(2 * frameWidth(), 2 * frameWidth());
    if (shown.width() > room.width() || shown.height() > room.height())
        shown = shown.scaled(room, Qt::KeepAspectRatio);
    reader.setScaledSize(shown);
    const QImage image = reader.read();
    if (image.isNull())
        return;
    ownSize_ = own;
    setPixmap(QPixmap::fromImage(image));
}

void HoverPicture::SetPictures(QString out, QString over) {
    out_ = std::move(out);
    over_ = std::move(over);
    ShowPicture(out_);
    // outSize_ records the normal picture's own size right after it is shown. It stays invalid if
    // that file could not be read, and enterEvent then keeps the normal picture.
    outSize_ = OwnSize();
}

void HoverPicture::enterEvent(QEnterEvent*) {
    if (!over_.isEmpty() && outSize_.isValid())
        ShowPicture(over_, outSize_);
}

void HoverPicture::leaveEvent(QEvent*) {
    ShowPicture(out_);
}

void ShowPictureAtBoxes(PicturePreview& preview, const QString& path, SpinTextBox& width,
                        SpinTextBox& height) {
    width.SetText(ToQ(PictureSideText(FromQ(width.Text()), kDefaultPictureWidth)));
    height.SetText(ToQ(PictureSideText(FromQ(height.Text()), kDefaultPictureHeight)));
    preview.ShowPicture(path);
    const QSize own = preview.OwnSize();
    if (!own.isValid())
        return;
    // The first ShowPicture only serves to learn the file's own size. ShownPictureSide combines it
    // with each box's text, and the picture is then shown at the resulting box values.
    width.SetText(ToQ(ShownPictureSide(FromQ(width.Text()), std::to_string(own.width()))));
    height.SetText(ToQ(ShownPictureSide(FromQ(height.Text()), std::to_string(own.height()))));
    preview.ShowPicture(path, QSize(width.Text().toInt(), height.Text().toInt()));
}

std::string PictureSizeOf(const QString& path) {
    const QSize size = QImageReader(path).size();
    // An empty path or an unreadable header gives an empty string rather than a size such as
    // "0x0".
    if (path.isEmpty() || !size.isValid())
        return {};
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

} // namespace qm::ui
