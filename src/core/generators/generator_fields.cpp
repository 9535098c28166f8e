/*
 * Shared readers for the generator pages' number, font and multi-line fields.
 */
#include "generators/generator_fields.h"

#include "dialogs/table/memo_lines.h"
#include "dialogs/table/table_number_boxes.h"

#include <algorithm>

namespace qm {

int PositiveFieldValue(std::string_view text, int fallback) {
    const std::optional<int> value = ReadBoxNumber(text);
    // Example with fallback 72: "0", or text that ReadBoxNumber cannot read, gives 72, while "40"
    // gives 40.
    return value && *value >= 1 ? *value : fallback;
}

std::string PreferredFont(const std::vector<std::string>& families) {
    static const std::string kPreferred = "Times New Roman";
    if (std::find(families.begin(), families.end(), kPreferred) != families.end())
        return kPreferred;
    // Without "Times New Roman" the first family in the given order is used; an empty list gives
    // an empty name.
    return families.empty() ? std::string() : families.front();
}

std::string TextAreaText(std::string_view plainText) {
    std::string text;
    // Every line that MemoLines yields gets CR LF, the last one included.
    for (const std::string& line : MemoLines(plainText))
        text += line + "\r\n";
    return text;
}

} // namespace qm
