/*
 * Finds each opening STYLE tag without regard to case, then overwrites every "<!--" and "-->"
 * between the tag's end and the next closing tag with spaces. Because the overwrite happens in
 * place, every other byte keeps its offset.
 */
#include "display/style_comment_marks.h"

#include <algorithm>
#include <cctype>

namespace qm::ui {

namespace {

// A case-insensitive search starting at from, clamped to the text's end; npos when the word is not
// found.
std::size_t FindNoCase(const std::string& text, std::string_view word, std::size_t from) {
    const auto found = std::search(
        text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())), text.end(),
        word.begin(), word.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) ==
                   std::tolower(static_cast<unsigned char>(b));
        });
    return found == text.end() ? std::string::npos
                               : static_cast<std::size_t>(found - text.begin());
}

void Blank(std::string& text, std::size_t start, std::size_t end, std::string_view mark) {
    // Each match is replaced by the same number of spaces; for example, "<!--" becomes four
    // spaces.
    for (std::size_t at = text.find(mark, start); at != std::string::npos && at < end;
         at = text.find(mark, at + mark.size()))
        std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(at), mark.size(), ' ');
}

} // namespace

std::string WithStyleCommentMarksBlanked(std::string_view html) {
    std::string text(html);
    std::size_t at = 0;
    while ((at = FindNoCase(text, "<style", at)) != std::string::npos) {
        const std::size_t open = text.find('>', at);
        if (open == std::string::npos)
            break;
        std::size_t close = FindNoCase(text, "</style", open);
        // An unclosed STYLE element is blanked to the end of the page.
        if (close == std::string::npos)
            close = text.size();
        Blank(text, open, close, "<!--");
        Blank(text, open, close, "-->");
        // The search resumes at the closing tag, so marks outside STYLE elements stay.
        at = close;
    }
    return text;
}

} // namespace qm::ui
