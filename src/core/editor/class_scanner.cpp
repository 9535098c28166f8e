#include "editor/class_scanner.h"

namespace qm {

CharClass ScanClasses(std::string_view text, CharClass start, CharClass* out) {
    CharClass state = start;
    std::size_t i = 0;
    while (i < text.size()) {
        const ScanToken token = ScanTokenAt(text, i, state);
        for (int k = 0; k < token.length && i < text.size(); ++k) out[i++] = token.cls;
        state = token.after;
    }
    return state;
}

CharClass ScanEndClass(std::string_view text, CharClass start) {
    CharClass state = start;
    std::size_t i = 0;
    while (i < text.size()) {
        const ScanToken token = ScanTokenAt(text, i, state);
        i += token.length;
        state = token.after;
    }
    return state;
}

} // namespace qm
