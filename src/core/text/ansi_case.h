#pragma once

#include <string>
#include <string_view>

namespace qm {

// Upper and lower case of Windows-1252 text: ASCII letters, the accented
// Latin letters (à..þ / À..Þ) and the pairs š/Š, œ/Œ, ž/Ž, ÿ/Ÿ.
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);

} // namespace qm
