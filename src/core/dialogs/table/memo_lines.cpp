/*
 * Splits an editor's text into lines and joins them back with LF, so a round trip turns "a\r\nb\n"
 * into "a\nb": the CR before each LF and a final break are gone.
 */
#include "dialogs/table/memo_lines.h"

namespace qm {

std::vector<std::string> MemoLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        // After the last LF, start reaches the size and the loop ends, so a trailing break adds no
        // empty line.
        start = end + 1;
    }
    return lines;
}

std::string MemoText(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines[i];
    }
    return text;
}

} // namespace qm
