#include "editor/whole_text_colouring.h"

#include "editor/class_scanner.h"
#include "platform/progress.h"
#include "base/line_ends.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qm {

namespace {

// Progress is reported about this often. A scan piece ends just after a line
// feed: no token ("<!--", "-->") and no look-ahead that decides one reaches
// across a line feed, so scanning piece by piece gives the classes of one
// whole scan.
constexpr std::size_t kPieceBytes = 1 << 20;

std::size_t PieceEnd(std::string_view text, std::size_t from) {
    if (text.size() - from <= kPieceBytes) return text.size();
    const void* lf = std::memchr(text.data() + from + kPieceBytes, '\n',
                                 text.size() - from - kPieceBytes);
    return lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) + 1
              : text.size();
}

// The round trip writes no CR and writes each LF as a paragraph mark, which
// reads back as CR LF in the class of the LF.
void NormaliseLineEnds(ColouredText& coloured) {
    const std::string& text = coloured.text;
    ColouredText out;
    out.text.reserve(text.size() + text.size() / 16);
    out.classes.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') continue;
        if (text[i] == '\n') {
            out.text += '\r';
            out.classes.push_back(coloured.classes[i]);
        }
        out.text += text[i];
        out.classes.push_back(coloured.classes[i]);
    }
    coloured = std::move(out);
}

// Reading the RTF back gives a character the class its colour and style
// stand for; when two classes look alike one of them reads as the other.
// Returns whether any class changes.
bool ReadBackTable(const DisplayStyles& styles, std::array<CharClass, 3>& readBack) {
    bool changes = false;
    for (CharClass cls : {CharClass::Text, CharClass::Tag, CharClass::Comment}) {
        readBack[static_cast<std::size_t>(cls)] = styles.ClassOf(styles.ColourOf(cls), styles.StyleOf(cls));
        changes = changes || readBack[static_cast<std::size_t>(cls)] != cls;
    }
    return changes;
}

void ApplyReadBack(CharClass* classes, std::size_t count, const std::array<CharClass, 3>& readBack) {
    for (std::size_t i = 0; i < count; ++i) classes[i] = readBack[static_cast<std::size_t>(classes[i])];
}

} // namespace

std::optional<ColouredText> ColourWholeText(std::string text, const DisplayStyles& styles,
                                            Progress* progress) {
    ColouredText coloured;
    coloured.classes.resize(text.size());
    CharClass state = CharClass::Text;
    std::size_t from = 0;
    do {
        if (progress && !progress->Step(static_cast<long long>(from))) return std::nullopt;
        const std::size_t end = PieceEnd(text, from);
        state = ScanClasses(std::string_view(text).substr(from, end - from), state,
                            coloured.classes.data() + from);
        from = end;
    } while (from < text.size());
    coloured.text = std::move(text);
    if (!HasOnlyCrLfLineEnds(coloured.text)) NormaliseLineEnds(coloured);
    std::array<CharClass, 3> readBack{};
    if (ReadBackTable(styles, readBack))
        ApplyReadBack(coloured.classes.data(), coloured.classes.size(), readBack);
    return coloured;
}

bool HasOnlyCrLfLineEnds(std::string_view text) {
    return HasOnlyCrLfPairs(text, false);
}

ScannedClasses::ScannedClasses(const DisplayStyles& styles)
    : readBackChanges_(ReadBackTable(styles, readBack_)) {}

void ScannedClasses::Next(std::string_view piece, CharClass* out) {
    state_ = ScanClasses(piece, state_, out);
    if (readBackChanges_) ApplyReadBack(out, piece.size(), readBack_);
}

void StoredClasses::Next(std::string_view piece, CharClass* out) {
    const std::size_t end = std::min(classes_.size(), done_ + piece.size());
    std::copy(classes_.begin() + static_cast<std::ptrdiff_t>(done_),
              classes_.begin() + static_cast<std::ptrdiff_t>(end), out);
    std::fill(out + (end - done_), out + piece.size(), CharClass::Text);
    done_ += piece.size();
}

} // namespace qm
