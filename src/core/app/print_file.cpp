/*
 * Proposes the PDF file name for printing a document to a file, and words the message shown when a
 * print fails.
 */
#include "app/print_file.h"

#include "base/path_names.h"
#include "base/document_encoding.h"

namespace qm {

std::string PrintFileFor(std::string_view caption, std::string_view untitledFolder) {
    std::string folder = DirectoryOf(caption);
    if (folder.empty())
        folder = std::string(untitledFolder);
    const std::string name = FileNameOf(caption);
    // Strips the extension as ExtensionOf reports it: "a.html" gives the stem "a".
    const std::string stem = name.substr(0, name.size() - ExtensionOf(name).size());
    if (folder.empty())
        return stem + ".pdf";
    // The added separator follows the folder's own style: any backslash in the folder means
    // backslashes.
    const char separator = folder.find('\\') != std::string::npos ? '\\' : '/';
    if (!IsPathSeparator(folder.back()))
        folder += separator;
    return folder + stem + ".pdf";
}

std::string PrintFailedMessage(std::string_view caption, std::string_view outputFile) {
    if (!outputFile.empty())
        return "Impossible d'\xe9" "crire le fichier [" + PathForMessage(outputFile) +
               "]: v\xe9rifiez que son dossier existe et que vous pouvez y \xe9" "crire.";
    return "L'impression du document [" + PathForMessage(caption) + "] a \xe9" "chou\xe9.";
}

} // namespace qm
