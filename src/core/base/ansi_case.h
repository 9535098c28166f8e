#pragma once

#include "base/document_encoding.h"

#include <string>
#include <string_view>

namespace qm {

// Upper and lower case of Windows-1252 text: ASCII letters, the accented
// Latin letters (à..þ / À..Þ) and the pairs š/Š, œ/Œ, ž/Ž, ÿ/Ÿ.
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);

// The same case change on a document's bytes: in a UTF-8 document each
// character that Windows-1252 has changes as above, whole sequences at a
// time, and every other character (and any stray byte) stays as it is.
std::string DocumentUpperCase(std::string_view text, TextEncoding encoding);
std::string DocumentLowerCase(std::string_view text, TextEncoding encoding);

} // namespace qm
