/*
 * Keeps an editable list's drop-down history most recent first, moving a repeated text to the top
 * instead of adding it again.
 */
#include "text/combo_history.h"

#include <algorithm>

namespace qm {

void RememberComboText(std::vector<std::string>& history, const std::string& text) {
    if (text.empty()) return;
    history.erase(std::remove(history.begin(), history.end(), text), history.end());
    history.insert(history.begin(), text);
    if (history.size() > static_cast<std::size_t>(kComboHistorySize))
        history.resize(kComboHistorySize);
}

} // namespace qm
