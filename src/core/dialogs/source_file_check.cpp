#include "dialogs/source_file_check.h"

#include "platform/prompt.h"
#include "base/document_encoding.h"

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

bool HasAddressScheme(std::string_view reference) {
    // A scheme is a letter, then letters, digits, "+", "-" or ".", then ":".
    // One letter before ":" is a drive ("C:\\page.htm"), not a scheme.
    const auto colon = reference.find(':');
    if (colon == std::string_view::npos || colon < 2)
        return false;
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isLetter(reference[0]))
        return false;
    for (char c : reference.substr(1, colon - 1))
        if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    return true;
}

bool ConfirmSourceFile(Prompt& prompt, std::string_view documentName, std::string_view reference) {
    // A web, mail or news address names no file on this disk to look for.
    if (reference.empty() || HasAddressScheme(reference) ||
        SourceFileExists(documentName, reference))
        return true;
    return prompt.Ask(kMissingSourceQuestion, Buttons::YesNo, MessageIcon::Question) == Answer::Yes;
}

} // namespace qm
