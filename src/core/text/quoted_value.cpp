/*
 * Escapes free text into a double-quoted attribute value, writing embedded quotes and ">" as
 * entities.
 */
#include "text/quoted_value.h"

namespace qm {

std::string QuotedValue(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += "&quot;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out + '"';
}

} // namespace qm
