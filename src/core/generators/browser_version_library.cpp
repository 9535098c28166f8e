/*
 * Supplies the step that adds the browser version library and quotes text for single-quoted
 * JavaScript strings.
 */
#include "generators/browser_version_library.h"

namespace qm {

LibraryFunction VersionLibrary() {
    return {std::string(kVersionPresenceText), LibraryFile(kVersionLibraryName)};
}

std::string SingleQuotedScriptText(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        // Only the single quote gets a backslash: "l'ete.gif" becomes 'l\'ete.gif'.
        if (c == '\'')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

} // namespace qm
