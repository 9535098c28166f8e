/*
 * Prepares text typed in a dialog for a single-quoted JavaScript literal, one character at a time.
 */
#include "generators/script_text.h"

namespace qm {

std::string EscapeScriptText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Both quote kinds come out as \', so neither can close the literal.
        if (c == '"' || c == '\'')
            escaped += "\\'";
        else
            escaped += c;
    }
    return escaped;
}

std::string FlattenScriptText(std::string_view text) {
    std::string flat;
    flat.reserve(text.size());
    for (const char c : text) {
        if (c == '\n')
            flat += ' ';
        else if (c != '\r')
            flat += c;
    }
    return flat;
}

} // namespace qm
