#pragma once

#include <string>
#include <string_view>

namespace qm {

// How the generators put a text typed in their dialog into a JavaScript
// string literal written between single quotes.

// Every double quote becomes a single quote, then every single quote gets a
// backslash before it: «l'été "chaud"» becomes «l\'été \'chaud\'».
std::string EscapeScriptText(std::string_view text);

// The lines of a multi-line text joined on one line: each line feed becomes
// a blank and carriage returns go. A text area ends each line with a break,
// so the result of such a text ends with a blank.
std::string FlattenScriptText(std::string_view text);

} // namespace qm
