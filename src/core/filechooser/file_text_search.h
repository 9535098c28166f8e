#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qm {

// Looks for a text inside one line of a file, ignoring case, whether the file
// is written in Windows-1252 or in UTF-8. The search is built once for the
// text and then runs over many files: it walks the raw bytes with a
// Horspool skip, folding only the bytes it compares, so a file costs about a
// byte read per letter of the text instead of two folded copies of each line.
class FileTextSearcher {
public:
    explicit FileTextSearcher(std::string_view text);

    enum class Result { Found, NotFound, Unreadable };
    Result SearchFile(const std::string& path) const;

private:
    using FoldTable = std::array<unsigned char, 256>;

    // A needle already folded, with its skip table over raw bytes.
    struct Needle {
        std::string folded;
        std::array<unsigned char, 256> skip{};
        void Prepare(const FoldTable& fold);
        // Where the needle begins at or after `from`, or npos.
        std::size_t Find(std::string_view bytes, std::size_t from, const FoldTable& fold) const;
    };

    bool FoundInBlock(std::string_view bytes) const;
    bool FoundAsUtf8(std::string_view bytes) const;

    Needle ansi_;                  // Windows-1252 letters folded byte by byte
    Needle utf8_;                  // UTF-8 letters, looked for in folded text
    Needle utf8Anchor_;            // the longest ASCII run of utf8_, found unfolded
    std::size_t anchorOffset_ = 0; // where that run sits in utf8_
    bool utf8NeedsOwnPass_ = false; // false when the text is plain ASCII
    bool impossible_ = false;       // a line break in the text never fits a line
    std::size_t longest_ = 0;
};

} // namespace qm
