#include "display/picture_decoder.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace qm::ui {

namespace {

// A read-only view of a file that tells how far the reader has come and
// refuses further reads once the caller asked to stop. The GIF reader pulls
// its data in chunks, so the position read so far is its progress.
class ProgressDevice : public QIODevice {
  public:
    ProgressDevice(const QString& path, const DecodeProgress& progress)
        : file_(path), progress_(progress) {}

    bool Open() {
        if (!file_.open(QIODevice::ReadOnly))
            return false;
        total_ = file_.size();
        return open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool Stopped() const { return stopped_; }
    // Reports a percentage once; false when the caller asked to stop.
    bool Report(int percent) {
        if (stopped_)
            return false;
        if (percent == lastPercent_)
            return true;
        lastPercent_ = percent;
        if (progress_ && !progress_(percent))
            stopped_ = true;
        return !stopped_;
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return total_; }
    bool seek(qint64 pos) override { return QIODevice::seek(pos) && file_.seek(pos); }

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (stopped_)
            return -1;
        const qint64 read = file_.read(data, maxSize);
        // The last percent is kept for the end of a decoding that succeeded.
        if (read > 0 && total_ > 0)
            Report(int(std::min<qint64>(99, file_.pos() * 100 / total_)));
        return stopped_ ? -1 : read;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QFile file_;
    DecodeProgress progress_;
    qint64 total_ = 0;
    int lastPercent_ = -1;
    bool stopped_ = false;
};

QString ExtensionOf(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

DecodedPicture DecodeGif(const QString& path, const DecodeProgress& progress) {
    DecodedPicture result;
    ProgressDevice device(path, progress);
    if (!device.Open() || !device.Report(0)) {
        result.stopped = device.Stopped();
        return result;
    }
    QImageReader reader(&device, "gif");
    QImage image = reader.read();
    if (device.Stopped()) {
        result.stopped = true;
        return result; // a half-decoded picture is never shown
    }
    if (!image.isNull() && !device.Report(100)) {
        result.stopped = true;
        return result;
    }
    result.image = std::move(image);
    return result;
}

} // namespace

bool IsDecodablePicture(const QString& path) {
    const QString extension = ExtensionOf(path);
    return extension == QLatin1String("gif") || extension == QLatin1String("jpg") ||
           extension == QLatin1String("png") || extension == QLatin1String("bmp");
}

DecodedPicture DecodePicture(const QString& path, const DecodeProgress& progress) {
    if (!IsDecodablePicture(path))
        return {};
    const QString extension = ExtensionOf(path);
    if (extension == QLatin1String("gif"))
        return DecodeGif(path, progress);
    DecodedPicture result;
    // The format follows the extension, as the picture library was asked;
    // a file whose content disagrees with its name may still be read.
    QImageReader reader(path, extension == QLatin1String("jpg") ? "jpeg" : extension.toLatin1());
    reader.setDecideFormatFromContent(true);
    result.image = reader.read();
    return result;
}

} // namespace qm::ui
