/*
 * Decides how the chooser previews a file from its extension and sizes pictures to fit the view.
 * It also tracks the selection being previewed with a generation counter, so that a slow decoding
 * can see it has been replaced.
 */
#include "filechooser/chooser_preview.h"

#include "base/path_names.h"
#include "editor/file_types.h"
#include "base/ansi_case.h"
#include "base/document_encoding.h"

namespace qm {

PreviewKind PreviewKindOf(std::string_view path) {
    if (path.empty())
        return PreviewKind::Nothing;
    const std::string extension = AnsiLowerCase(ExtensionOf(path));
    if (extension == ".gif")
        return PreviewKind::GifPicture;
    if (extension == ".jpg" || extension == ".png" || extension == ".bmp") {
        return PreviewKind::Picture;
    }
    if (extension == ".mid")
        return PreviewKind::Sequencer;
    if (extension == ".wav")
        return PreviewKind::WaveAudio;
    // Any other extension the editor accepts is shown as a page; the picture and sound checks come
    // first.
    if (HasAcceptedExtension(path))
        return PreviewKind::Page;
    return PreviewKind::Nothing;
}

std::string_view NoPreviewText() {
    return "Aper\xe7u non visible";
}

std::string InvalidPictureText(std::string_view path) {
    return PathForMessage(ExtensionOf(path)) + " au format invalide";
}

std::array<int, 2> FitPictureInView(int width, int height, int viewWidth, int viewHeight) {
    if (width <= 0 || height <= 0 || (width <= viewWidth && height <= viewHeight)) {
        return {width, height};
    }
    // The smaller of the two ratios, in integers: w*vh against h*vw.
    const long long byWidth = static_cast<long long>(viewWidth) * height;
    const long long byHeight = static_cast<long long>(viewHeight) * width;
    if (byWidth <= byHeight) {
        return {viewWidth, static_cast<int>(byWidth / width)};
    }
    return {static_cast<int>(byHeight / height), viewHeight};
}

std::optional<int> PreviewState::Select(const std::string& path) {
    if (shown_ && *shown_ == path)
        return std::nullopt;
    shown_ = path;
    return ++generation_;
}

void PreviewState::Clear() {
    shown_.reset();
    ++generation_;
}

} // namespace qm
