#include "base/line_ends.h"

namespace qm {

bool HasNormalLineEnds(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0') return false;
        if (c == '\r') {
            if (i + 1 >= text.size() || text[i + 1] != '\n') return false;
            ++i;
        } else if (c == '\n') {
            return false;
        }
    }
    return true;
}

std::string NormaliseLineEnds(std::string_view text) {
    if (HasNormalLineEnds(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0') continue;
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

void NormaliseLineEndsInPlace(std::string& text) {
    if (!HasNormalLineEnds(text)) text = NormaliseLineEnds(text);
}

} // namespace qm
