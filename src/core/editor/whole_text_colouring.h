#pragma once

#include "editor/coloured_rtf.h"
#include "editor/display_styles.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Progress;

// The whole text coloured from class text exactly as building its coloured
// RTF and reading that back would colour it (every line end becomes CR LF, a
// lone CR is dropped, each character gets the class its attributes read back
// as), computed in one scan without writing the RTF. With a progress sink,
// steps report positions 0 .. text size; a step returning false stops the
// scan and nothing is returned.
std::optional<ColouredText> ColourWholeText(std::string text, const DisplayStyles& styles,
                                            Progress* progress);

// The classes of a whole text handed out piece by piece, in text order, for
// a buffer that fills itself in pieces. Every piece but the last ends just
// after a line feed.
class WholeTextClasses {
public:
    virtual ~WholeTextClasses() = default;
    // Writes piece.size() classes to `out`.
    virtual void Next(std::string_view piece, CharClass* out) = 0;
};

// Classes computed when asked for, for a text whose line ends are all CR LF
// (the round trip then keeps the text as it is): no class array of the whole
// text is ever held. A piece ends after a line feed, and no token or
// look-ahead reaches across one, so the pieces join without seams.
class ScannedClasses : public WholeTextClasses {
public:
    explicit ScannedClasses(const DisplayStyles& styles);
    void Next(std::string_view piece, CharClass* out) override;

private:
    CharClass state_ = CharClass::Text;
    std::array<CharClass, 3> readBack_{};
    bool readBackChanges_ = false;
};

// Classes computed beforehand.
class StoredClasses : public WholeTextClasses {
public:
    explicit StoredClasses(const std::vector<CharClass>& classes) : classes_(classes) {}
    void Next(std::string_view piece, CharClass* out) override;

private:
    const std::vector<CharClass>& classes_;
    std::size_t done_ = 0;
};

// True when every CR is followed by LF and every LF follows a CR.
bool HasOnlyCrLfLineEnds(std::string_view text);

} // namespace qm
