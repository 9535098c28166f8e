#include "dialogs/source_file_check.h"

#include "platform/prompt.h"
#include "text/document_encoding.h"

#include <filesystem>
#include <system_error>

namespace qm {

const char* const kMissingSourceQuestion = "Veuillez noter que le fichier source sp\xe9"
                                           "cifi\xe9 n'existe pas. Voulez-vous continuer "
                                           "quand m\xeame?";

std::string SourceFilePath(std::string_view documentName, std::string_view reference) {
    namespace fs = std::filesystem;
    // The reference is program text (Windows-1252, "&#N;" for the rest);
    // file names on disk are UTF-8, so "\xe9t\xe9.png" is the file "été.png".
    std::string name = ProgramTextIn(reference, TextEncoding::Utf8);
    // References are written with "/"; a fragment or query names no file part.
    if (const auto cut = name.find_first_of("#?"); cut != std::string::npos)
        name.erase(cut);
    if (name.empty())
        return {};
    fs::path path(name);
    if (path.is_relative()) {
        const fs::path document(documentName);
        if (document.has_parent_path())
            path = document.parent_path() / path;
    }
    return path.string();
}

bool SourceFileExists(std::string_view documentName, std::string_view reference) {
    const std::string path = SourceFilePath(documentName, reference);
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool ConfirmSourceFile(Prompt& prompt, std::string_view documentName, std::string_view reference) {
    if (reference.empty() || SourceFileExists(documentName, reference))
        return true;
    return prompt.Ask(kMissingSourceQuestion, Buttons::YesNo, MessageIcon::Question) == Answer::Yes;
}

} // namespace qm
