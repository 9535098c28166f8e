#pragma once

#include <string>
#include <string_view>

namespace qm {

// The extensions opened from the command line, a drop or another running
// copy; an extension, lower-cased and followed by a blank, must occur in it.
inline constexpr std::string_view kAcceptedExtensions = ".html .htm .shtml .asp .cfm .txt .css ";

// True when the file name has one of the accepted extensions (any letter
// case). A name without extension is not accepted.
bool HasAcceptedExtension(std::string_view path);

// The file-type filters of the file chooser and the dialogs, ids 3000 to 3010
// (description|pattern pairs); empty for another id.
inline constexpr int kFirstFileTypeFilter = 3000;
inline constexpr int kLastFileTypeFilter = 3010;
std::string_view FileTypeFilter(int id);

// Imported files get "<BR>" line ends only when their extension is exactly
// ".txt" (letter case counts: "NOTES.TXT" gets none).
bool IsTxtImport(std::string_view path);

// The text an import inserts: the file's lines (ended by CR LF, LF or a lone
// CR; a final line end starts no extra line) each followed by "<BR>" when
// asked, and by CR LF. An empty file gives nothing.
std::string ImportText(std::string_view fileText, bool addBreaks);

} // namespace qm
