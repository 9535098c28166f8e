#pragma once

#include "base/document_encoding.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

class Progress;

struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
    // The encoding of the searched text (and of the text to find): it says
    // which letters have a case and which are word characters.
    TextEncoding encoding = TextEncoding::Windows1252;
};

// The text with every letter upper-cased as searches ignore case: the
// Windows-1252 letters, or in UTF-8 text the letters of Utf8SearchFold. The
// result has the text's length, so positions carry over.
std::string SearchFold(std::string_view text, TextEncoding encoding);

// Plain-text matching as Find and Replace all share it: exact, or with both
// sides folded (SearchFold) when case does not matter, and with the
// whole-word rule when asked. The text is kept by reference and must
// outlive the matcher.
class TextMatcher {
  public:
    TextMatcher(std::string_view text, std::string_view needle, SearchOptions options);

    // The start of the first counting match lying wholly inside
    // [from, limit) whose start is before `startLimit`; nothing when none.
    std::optional<std::size_t> Next(std::size_t from, std::size_t limit,
                                    std::size_t startLimit = std::string_view::npos) const;
    std::size_t NeedleLength() const { return needle_.size(); }

  private:
    std::string_view text_;
    std::string upperText_; // only when case does not matter
    std::string needle_;
    SearchOptions options_;
};

struct ReplaceAllResult {
    std::string text;
    int count = 0;
    bool stopped = false; // the progress asked to stop; `text` is unusable
};

// Replaces every match of `find` in one pass: the text between matches is
// copied once and each replacement appended, so the work grows with the
// length of the text. Progress, when given, is stepped with the position of
// the matches (at most every few kilobytes) and reaches the text's length.
ReplaceAllResult ReplaceAllInText(std::string_view text, std::string_view find,
                                  std::string_view replacement, SearchOptions options,
                                  Progress* progress = nullptr);

// True when two texts are equal, ignoring case (SearchFold) unless
// `matchCase`.
bool SameText(std::string_view a, std::string_view b, bool matchCase,
              TextEncoding encoding = TextEncoding::Windows1252);

} // namespace qm
