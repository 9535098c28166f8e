#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace qm::ui {

// Progress of a slow decoding, 0 to 100; returning false stops it.
using DecodeProgress = std::function<bool(int percent)>;

struct DecodedPicture {
    QImage image;         // null when the picture could not be decoded
    bool stopped = false; // the progress callback asked to stop

    bool Ok() const { return !image.isNull(); }
    // The picture's natural size in pixels (invalid on failure).
    QSize NaturalSize() const { return image.size(); }
};

// Decodes a picture file by its lower-cased extension: ".gif" with progress
// reported to `progress` (which may stop it), ".jpg", ".png" and ".bmp"
// at once. Any other extension, a missing file or a damaged picture gives a
// null image; callers then show no picture and go on.
DecodedPicture DecodePicture(const QString& path, const DecodeProgress& progress = {});

// True for the extensions DecodePicture accepts.
bool IsDecodablePicture(const QString& path);

} // namespace qm::ui
