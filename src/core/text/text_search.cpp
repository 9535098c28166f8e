/*
 * Plain-text search and replace-all, with optional case folding and a whole-word rule. When case
 * is ignored, TextMatcher folds the needle and one copy of the whole text when it is built. It
 * searches the folded copy and checks character boundaries and word edges in the original, which
 * works because folding keeps every length. ReplaceAllInText drives Next through the text once,
 * and SameText compares two texts with the same folding.
 */
#include "text/text_search.h"

#include "platform/progress.h"
#include "base/ansi_case.h"
#include "base/unicode_letters.h"
#include "base/utf8.h"
#include "text/word_rule.h"

namespace qm {

namespace {

// Progress is stepped only after the matches have moved at least 16 × 1024 = 16384 bytes past the
// last reported position.
constexpr std::size_t kProgressStride = 16 * 1024;

} // namespace

std::string SearchFold(std::string_view text, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? Utf8SearchFold(text) : AnsiUpperCase(text);
}

TextMatcher::TextMatcher(std::string_view text, std::string_view needle, SearchOptions options)
    : text_(text),
      needle_(options.matchCase ? std::string(needle) : SearchFold(needle, options.encoding)),
      options_(options) {
    if (!options.matchCase) upperText_ = SearchFold(text, options.encoding);
}

std::optional<std::size_t> TextMatcher::Next(std::size_t from, std::size_t limit,
                                             std::size_t startLimit) const {
    // Without this, find would return `from` itself, and ReplaceAllInText, advancing by a needle
    // length of zero, would never move on.
    if (needle_.empty()) return std::nullopt;
    const std::string_view haystack =
        options_.matchCase ? text_ : std::string_view(upperText_);
    limit = std::min(limit, haystack.size());
    // Cutting the range at `limit` makes a match end before it, while `startLimit` bounds only
    // where a match starts. With `limit` 5, an "ab" whose "a" is at 4 is not found.
    const std::string_view range = haystack.substr(0, limit);
    while (from < limit) {
        const std::size_t at = range.find(needle_, from);
        if (at == std::string_view::npos || at >= startLimit) return std::nullopt;
        // A match must not begin or end inside a character of a UTF-8 text.
        const bool whole = options_.encoding != TextEncoding::Utf8 ||
                           (IsUtf8Boundary(text_, at) && IsUtf8Boundary(text_, at + needle_.size()));
        if (whole && (!options_.wholeWord ||
                      IsWholeWordAt(text_, at, needle_.size(), options_.encoding)))
            return at;
        // A rejected candidate is retried one byte later, so a match starting inside it can still
        // count.
        from = at + 1;
    }
    return std::nullopt;
}

ReplaceAllResult ReplaceAllInText(std::string_view text, std::string_view find,
                                  std::string_view replacement, SearchOptions options,
                                  Progress* progress) {
    ReplaceAllResult result;
    result.text.reserve(text.size());
    const TextMatcher matcher(text, find, options);
    std::size_t pos = 0;
    std::size_t reported = 0;
    while (const auto at = matcher.Next(pos, text.size())) {
        result.text.append(text, pos, *at - pos);
        result.text.append(replacement);
        ++result.count;
        // Resuming after the whole match means matches never overlap: "aaaa" with "aa" replaced by
        // "b" gives "bb" and a count of 2.
        pos = *at + matcher.NeedleLength();
        if (progress && *at - reported >= kProgressStride) {
            reported = *at;
            if (!progress->Step(static_cast<long long>(*at))) {
                result.stopped = true;
                // The partly built text is returned as it stands, with `stopped` set.
                return result;
            }
        }
    }
    result.text.append(text, pos);
    // This final step's answer is not checked, so a stop asked here does not set `stopped`.
    if (progress) progress->Step(static_cast<long long>(text.size()));
    return result;
}

bool SameText(std::string_view a, std::string_view b, bool matchCase, TextEncoding encoding) {
    // Folding keeps lengths, so texts of different sizes can never be equal in any mode.
    if (a.size() != b.size()) return false;
    if (matchCase) return a == b;
    if (encoding == TextEncoding::Utf8) return Utf8SearchFold(a) == Utf8SearchFold(b);
    // For Windows-1252 the comparison goes byte by byte without building folded copies.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AnsiUpperChar(a[i]) != AnsiUpperChar(b[i])) return false;
    return true;
}

} // namespace qm
