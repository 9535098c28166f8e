/*
 * Parses the whole-number boxes of the script effects and settles what the width and height boxes
 * keep or show.
 */
#include "generators/picture_size_fields.h"

#include <charconv>

namespace qm {

std::optional<int> ScriptNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // The number must fill the whole text, so "12a" (stopped early), " 12" (failed at once) and
    // values too large for an int all give nothing.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::string PictureSideText(std::string_view text, std::string_view fallback) {
    const std::optional<int> value = ScriptNumber(text);
    return value && *value >= 0 ? std::string(text) : std::string(fallback);
}

std::string ShownPictureSide(std::string_view text, std::string_view ownSize) {
    const std::optional<int> value = ScriptNumber(text);
    return value && *value == 0 ? std::string(ownSize) : std::string(text);
}

bool TakeFirstPictureSize(bool noEntryYet, std::string_view sizeText, std::string& width,
                          std::string& height) {
    // The size splits at the first 'x': "640x480" fills the boxes with 640 and 480, while "640x"
    // or "x480" leaves them unchanged because one side is not a number.
    const std::size_t x = sizeText.find('x');
    if (!noEntryYet || x == std::string_view::npos)
        return false;
    const std::string_view w = sizeText.substr(0, x);
    const std::string_view h = sizeText.substr(x + 1);
    if (!ScriptNumber(w) || !ScriptNumber(h))
        return false;
    width = w;
    height = h;
    return true;
}

} // namespace qm
