#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// How the preview shows a file, by its lower-cased extension.
enum class PreviewKind {
    Nothing,    // "Aperçu non visible"
    GifPicture, // the GIF decoder, with a progress bar
    Picture,    // .jpg .png .bmp through the picture library
    Sequencer,  // .mid in the media player
    WaveAudio,  // .wav in the media player
    Page,       // an editable file in the page viewer
};
PreviewKind PreviewKindOf(std::string_view path);

std::string_view NoPreviewText();
// The extension followed by " au format invalide", for a picture that could
// not be decoded.
std::string InvalidPictureText(std::string_view path);

// The size at which a picture is shown: scaled down, keeping its ratio, when
// it is larger than the view; never scaled up.
std::array<int, 2> FitPictureInView(int width, int height, int viewWidth, int viewHeight);

// Which file the preview shows. The same file is not previewed twice in a
// row, and a slow decoding started for one selection stops as soon as the
// selection changes.
class PreviewState {
  public:
    // A new selection (empty path for none). Returns the generation to
    // preview it under, or nothing when it is already shown.
    std::optional<int> Select(const std::string& path);
    // False once another selection was made: the decoding should stop.
    bool IsCurrent(int generation) const { return generation == generation_; }
    // Forgets what is shown (after a deletion, or when the preview is hidden).
    void Clear();

  private:
    std::optional<std::string> shown_;
    int generation_ = 0;
};

} // namespace qm
