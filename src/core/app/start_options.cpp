/*
 * Turns the command line into a start request and builds the texts printed to the terminal for
 * --help, --version and the missing-data warning at start. ReadStartRequest decides which of these
 * paths runs; the text builders only assemble strings and keep nothing between calls.
 */
#include "app/start_options.h"

#include "editor/file_types.h"

namespace qm {

// These texts go to the terminal, so they are written in UTF-8 here rather
// than in the Windows-1252 of the program's window texts.

StartRequest ReadStartRequest(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        // Everything after the separator is a file name, so "--" followed by "--help" still opens
        // the editor.
        if (argument == "--")
            break;
        // The first option met decides: {"a.html", "--version", "-h"} gives ShowVersion. With no
        // option at all the loop falls through to OpenEditor.
        if (argument == "-h" || argument == "--help")
            return StartRequest::ShowHelp;
        if (argument == "--version")
            return StartRequest::ShowVersion;
    }
    return StartRequest::OpenEditor;
}

std::string StartUsageText() {
    std::string extensions(kAcceptedExtensions);
    // Trailing spaces of the extension list are trimmed so the indented usage line ends at the
    // last extension.
    while (!extensions.empty() && extensions.back() == ' ')
        extensions.pop_back();
    return "Usage : qmark [OPTION] [FICHIER...]\n"
           "Ouvre chaque FICHIER dont l'extension est l'une de\n"
           "  " +
           extensions +
           "\n"
           "dans l'éditeur HTML Quillmark ; les autres arguments sont ignorés.\n"
           "Si l'éditeur est déjà ouvert, il reçoit les fichiers et ne s'ouvre pas\n"
           "une seconde fois.\n"
           "\n"
           "Options :\n"
           "  -h, --help     affiche cette aide et quitte\n"
           "  --version      affiche la version et le dossier des données, et quitte\n"
           "  --             les arguments suivants sont des noms de fichiers\n"
           "\n"
           "Données (aide, références, scripts) : le dossier QUILLMARK_DATA_DIR, sinon\n"
           "../share/quillmark à partir du dossier du programme.\n"
           "Réglages : ~/.config/Orvanne/Quillmark.ini (ou $XDG_CONFIG_HOME/Orvanne/).\n"
           "Voir aussi : man qmark, man qmark-tool.\n";
}

std::string VersionText(std::string_view version, const std::filesystem::path& dataFolder,
                        const std::vector<std::string>& missingData) {
    std::string text = "qmark (Quillmark) " + std::string(version) + "\n";
    text += "Données : " + dataFolder.string() + "\n";
    for (const std::string& item : missingData)
        text += "  manquant : " + item + "\n";
    return text;
}

std::string MissingDataWarning(const std::filesystem::path& dataFolder,
                               const std::vector<std::string>& missingData) {
    if (missingData.empty())
        return {};
    std::string items;
    for (const std::string& item : missingData)
        items += (items.empty() ? "" : ", ") + item;
    return "qmark : données manquantes dans " + dataFolder.string() + " : " + items +
           " (voir qmark --version)\n";
}

} // namespace qm
