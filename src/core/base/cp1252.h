#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Documents are Windows-1252 bytes; the screen and the clipboard speak
// Unicode. These conversions are exact both ways: the five bytes that
// Windows-1252 leaves undefined map to the C1 controls of the same value.
char32_t Cp1252ToUnicode(unsigned char byte);
std::optional<unsigned char> UnicodeToCp1252(char32_t code);

std::string Cp1252ToUtf8(std::string_view text);

// Characters with no Windows-1252 byte become numeric character references
// ("&#8364;" style) so that nothing typed or pasted is lost. Malformed UTF-8
// bytes are taken as Windows-1252 bytes themselves.
std::string Utf8ToCp1252(std::string_view text);

// Number of UTF-8 bytes the Windows-1252 byte takes.
int Utf8LengthOfCp1252(unsigned char byte);

} // namespace qm
