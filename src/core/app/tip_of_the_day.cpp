/*
 * Loads tip lines from a file and keeps the number of the one shown, wrapping it round at either
 * end so Next and Previous cycle through the list.
 */
#include "app/tip_of_the_day.h"

#include "editor/document_file.h"

#include <utility>

namespace qm {

std::vector<std::string> LoadTips(const std::string& path) {
    std::vector<std::string> tips;
    if (const auto content = ReadDocumentFile(path)) {
        const std::string_view text = content->text;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find("\r\n", start);
            if (end == std::string_view::npos)
                end = text.size();
            const std::string_view line = text.substr(start, end - start);
            // Lines of only spaces and tabs are dropped, so the numbering counts real tips only.
            if (line.find_first_not_of(" \t") != std::string_view::npos)
                tips.emplace_back(line);
            // Skips the two-byte CR LF; after the last line this passes the end and stops the
            // loop.
            start = end + 2;
        }
    }
    if (tips.empty())
        tips.emplace_back(kNoTipsText);
    return tips;
}

int WrapTipNumber(int number, int count) {
    if (count < 1)
        return 1;
    if (number > count)
        return 1;
    if (number < 1)
        return count;
    return number;
}

// tips_ is declared before number_, so Count() already sees the moved tips; an empty list gives
// number 1, matching the single fallback tip.
TipOfTheDay::TipOfTheDay(std::vector<std::string> tips, int storedNumber)
    : tips_(std::move(tips)), number_(WrapTipNumber(storedNumber, Count())) {
    if (tips_.empty())
        tips_.emplace_back(kNoTipsText);
}

const std::string& TipOfTheDay::Text() const {
    return tips_[static_cast<std::size_t>(number_ - 1)];
}

std::string TipOfTheDay::CounterText() const {
    return std::to_string(number_) + "/" + std::to_string(Count());
}

} // namespace qm
