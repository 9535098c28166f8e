#include "filechooser/shell_operations.h"

#include "filechooser/chooser_paths.h"
#include "platform/prompt.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace qm {

namespace fs = std::filesystem;

std::string_view NewFolderName() {
    return "Nouveau Dossier";
}

std::optional<std::string> CreateNewFolder(const std::string& parentFolder, Prompt& prompt) {
    std::error_code error;
    if (parentFolder.empty() || !fs::is_directory(parentFolder, error)) {
        prompt.Message("Vous ne pouvez cr\xe9"
                       "er un dossier ici.",
                       MessageIcon::Warning);
        return std::nullopt;
    }
    const std::string path = FolderWithSeparator(parentFolder) + std::string(NewFolderName());
    // create_directory reports success without creating when the folder
    // already exists: that is a failure here.
    if (!fs::create_directory(path, error) || error) {
        prompt.Message("Impossible de cr\xe9"
                       "er le dossier " +
                           path,
                       MessageIcon::Error);
        return std::nullopt;
    }
    return path;
}

std::string DeleteForGoodQuestion(int count) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "Voulez-vous supprimer d\xe9"
                  "finitivement %d \xe9l\xe9ment(s) sans passer par la corbeille?",
                  count);
    return text;
}

int DeleteForGood(const std::vector<std::string>& paths, Prompt& prompt) {
    if (paths.empty())
        return 0;
    const Answer answer = prompt.Ask(DeleteForGoodQuestion(static_cast<int>(paths.size())),
                                     Buttons::YesNo, MessageIcon::Question);
    if (answer != Answer::Yes)
        return 0;
    int removed = 0;
    for (const std::string& path : paths) {
        std::error_code error;
        const auto count = fs::remove_all(path, error);
        if (error || count == 0) {
            prompt.Message("Impossible de supprimer " + path, MessageIcon::Error);
        } else {
            ++removed;
        }
    }
    return removed;
}

} // namespace qm
