/*
 * Answers three questions about files: whether a path's extension is one the program opens, which
 * file-chooser filter string belongs to a dialog id, and what text an import inserts. The
 * extension test searches a blank-separated list. The filters are a fixed table indexed by id. The
 * import splits the file on any line end and rebuilds every line with CR LF.
 */
#include "editor/file_types.h"

#include "base/path_names.h"
#include "base/ansi_case.h"

#include <array>

namespace qm {

namespace {

// The table holds one entry per id from 3000 to 3010, in id order, because FileTypeFilter picks
// the entry at id minus 3000; inserting or reordering entries shifts every id after that point.
constexpr std::array<std::string_view, kLastFileTypeFilter - kFirstFileTypeFilter + 1> kFilters = {
    // 3000: HTML documents
    "Fichiers HTML (*.html; *.htm; *.shtml) |*.html;*.htm;*.shtml|Fichiers HTML (*.html) "
    "|*.html|Fichiers HTML (*.htm) |*.htm|Fichiers SHTML (*.shtml) |*.shtml|Fichiers CSS "
    "(*.css) |*.css|Fichiers ASP (*.asp) |*.asp|Fichiers CFM (*.cfm) |*.cfm|Tous les fichiers "
    "(*.*) |*.*",
    // 3001: sounds
    "Fichiers de son (*.wav, *.mid, *.au)|*.wav;*.mid;*.au",
    // 3002: embedded media
    "Fichiers de son (*.wav, *.mid)|*.wav;*.mid|Fichiers VRML (*.wrl)|*.wrl|Fichiers video "
    "(*.avi)|*.avi|Tous les fichiers (*.*) | *.*",
    // 3003: images
    "Fichiers graphiques (*.gif; *.jpg; *.png) |*.gif;*.jpg;*.png|Fichiers GIF (*.gif) "
    "|*.gif|Fichiers JPEG (*.jpg) |*.jpg|Fichiers PNG (*.png) |*.png|Fichiers BMP (*.bmp) "
    "|*.bmp|Tous les fichiers (*.*) |*.*",
    // 3004: media
    "Fichiers m\xe9"
    "dias (*.avi, *.wrl)|*.avi;*.wrl|Fichiers video (*.avi)|*.avi|Fichiers "
    "VRML (*.wrl)|*.wrl",
    // 3005: browser programs
    "Ex\xe9"
    "cutable Netscape (netscape.exe) |netscape.exe|Ex\xe9"
    "cutable Explorer "
    "(iexplore.exe) |iexplore.exe|Ex\xe9"
    "cutables (*.exe) |*.exe",
    // 3006: text import
    "Fichiers textes (*.txt) |*.txt|Fichiers HTML (*.htm;*.html) |*.htm;*.html|Tous les "
    "fichiers (*.*) |*.*",
    // 3007: projects
    "Fichiers de projet HTML (*.proj) |*.proj",
    // 3008: Java classes
    "Fichiers JAVA (*.class)|*.class",
    // 3009: HTML documents and text
    "Fichiers HTML (*.html; *.htm; *.shtml) |*.html;*.htm;*.shtml|Fichiers HTML (*.html) "
    "|*.html|Fichiers HTML (*.htm) |*.htm|Fichiers SHTML (*.shtml) |*.shtml|Fichiers ASP "
    "(*.asp) |*.asp|Fichiers CFM (*.cfm) |*.cfm|Fichiers texte (*.txt)|*.txt",
    // 3010: style sheets
    "Fichiers CSS (*.css; *.html; *.htm) |*.css;*.html;*.htm|Fichiers CSS (*.css) "
    "|*.css|Fichiers HTML (*.html) |*.html|Fichiers HTML (*.htm) |*.htm|Fichiers ASP (*.asp) "
    "|*.asp|Tous les fichiers (*.*) |*.*",
};

} // namespace

bool HasAcceptedExtension(std::string_view path) {
    const std::string extension = ExtensionOf(path);
    // ". " and " " also occur in the list: a bare dot or no extension is not one.
    if (extension.size() < 2)
        return false;
    // The appended blank makes only a whole entry match. For example, ".ht " is not found even
    // though ".html" begins with ".ht".
    return kAcceptedExtensions.find(AnsiLowerCase(extension) + " ") != std::string_view::npos;
}

std::string_view FileTypeFilter(int id) {
    if (id < kFirstFileTypeFilter || id > kLastFileTypeFilter)
        return {};
    // Once the range check has passed, the index is id minus 3000; for example, id 3004 reads
    // entry 4.
    return kFilters[static_cast<std::size_t>(id - kFirstFileTypeFilter)];
}

bool IsTxtImport(std::string_view path) {
    return ExtensionOf(path) == ".txt";
}

std::string ImportText(std::string_view fileText, bool addBreaks) {
    std::string out;
    // This reserves an extra eighth for the added "<BR>" and line ends; the string still grows on
    // its own if that is not enough.
    out.reserve(fileText.size() + fileText.size() / 8);
    std::size_t pos = 0;
    while (pos < fileText.size()) {
        std::size_t end = fileText.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = fileText.size();
        out += fileText.substr(pos, end - pos);
        if (addBreaks)
            out += "<BR>";
        out += "\r\n";
        // A CR directly followed by LF is consumed as one line end, while a lone CR or LF ends its
        // line by itself. For example, "a\r\nb" gives "a\r\nb\r\n", and "\n\n" gives two empty
        // lines.
        if (end < fileText.size() && fileText[end] == '\r' && end + 1 < fileText.size() &&
            fileText[end + 1] == '\n')
            ++end;
        // When the last byte is a line end, pos reaches the size here and the loop stops, so no
        // extra empty line is added.
        pos = end + 1;
    }
    return out;
}

} // namespace qm
