/*
 * Carries out three file chooser commands: making a folder with a fixed name, renaming an item
 * within its folder, and deleting a selection permanently. Each one checks its input first and
 * then makes std::filesystem calls that take an error_code, so nothing throws. Every refusal or
 * failure is reported through the Prompt, and the caller gets an empty optional or a count.
 * DeleteForGood words its question with DeleteForGoodQuestion and acts only on a Yes answer.
 */
#include "filechooser/shell_operations.h"

#include "filechooser/chooser_paths.h"
#include "platform/prompt.h"
#include "base/document_encoding.h"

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
    // is_directory with an error_code gives false on any error, so a missing or unreadable parent
    // gets the same warning as an empty one.
    if (parentFolder.empty() || !fs::is_directory(parentFolder, error)) {
        prompt.Message("Vous ne pouvez cr\xe9"
                       "er un dossier ici.",
                       MessageIcon::Warning);
        return std::nullopt;
    }
    // The same name is tried every time, so a second new folder in one parent fails while the
    // first one still exists.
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

std::optional<std::string> RenameItem(const std::string& path, std::string_view newName,
                                      Prompt& prompt) {
    const std::string name(newName);
    // The check runs before any file system call; because the target is built as parent / name, a
    // slash in the name would otherwise move the item into another folder.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("\\/:*?\"<>|") != std::string::npos) {
        prompt.Message("Le nom [" + PathForMessage(name) + "] n'est pas valide.",
                       MessageIcon::Warning);
        return std::nullopt;
    }
    const fs::path from(path);
    // An unchanged name returns the original path without touching the disk: "/a/b.txt" renamed to
    // "b.txt" gives back "/a/b.txt".
    if (from.filename() == name)
        return path;
    const fs::path to = from.parent_path() / name;
    std::error_code error;
    // symlink_status makes a dangling link under the name count as taken; this check matters
    // because std::filesystem::rename would replace an existing file without asking.
    if (fs::exists(fs::symlink_status(to, error))) {
        prompt.Message("Un \xe9l\xe9ment nomm\xe9 [" + PathForMessage(name) +
                           "] existe d\xe9j\xe0.",
                       MessageIcon::Warning);
        return std::nullopt;
    }
    fs::rename(from, to, error);
    if (error) {
        prompt.Message("Impossible de renommer " + PathForMessage(path), MessageIcon::Error);
        return std::nullopt;
    }
    return to.string();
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
        // remove_all returns how many entries it removed, so 0 means the path was already gone,
        // and that is reported as a failure too.
        const auto count = fs::remove_all(path, error);
        if (error || count == 0) {
            prompt.Message("Impossible de supprimer " + PathForMessage(path), MessageIcon::Error);
        } else {
            ++removed;
        }
    }
    // With three paths of which one is missing, one message is shown and 2 is returned.
    return removed;
}

} // namespace qm
