#include "filechooser/find_now.h"

#include "base/path_names.h"

namespace qm {

namespace {

// The folder a name leads to from the current folder: ".." and "..." go up
// one and two levels, anything else is joined to it.
std::string FolderNamed(std::string_view text, const std::string& currentFolder) {
    if (text == "..")
        return ToLongPath("..", currentFolder);
    if (text == "...")
        return ToLongPath("..", ToLongPath("..", currentFolder));
    return ToLongPath(text, currentFolder);
}

} // namespace

FindNowResult FindNow(std::string_view typedText, const std::string& currentFolder,
                      const PathProbe& probe) {
    FindNowResult result;
    const std::string text = WithSeparator(typedText, SeparatorOf(currentFolder));
    result.historyEntry = text;
    result.folder = currentFolder;
    result.nameText = text;
    if (text.empty())
        return result;

    const std::string here = ToLongPath(currentFolder, currentFolder);
    auto moveTo = [&](const std::string& folder, std::string nameText) {
        result.folderChanged = folder != here;
        result.folder = folder;
        result.nameText = std::move(nameText);
    };

    if (!IsPathSeparator(text[0]) && !IsAbsolutePath(text)) {
        // "..." names the grandparent directly: no file system knows it as
        // a folder name any more.
        const std::string folder = FolderNamed(text, currentFolder);
        if (probe.FolderExists(folder)) {
            moveTo(folder, "");
            return result;
        }
    }
    const std::string absolute = ToLongPath(text, currentFolder);
    if (probe.FolderExists(absolute)) {
        // The box is emptied too: left in it, the folder's path would become
        // the name pattern and hide every file of the folder.
        moveTo(absolute, "");
        return result;
    }
    const std::string folderPart = DirectoryOf(absolute);
    if (!DirectoryOf(text).empty() && probe.FolderExists(folderPart)) {
        moveTo(folderPart, FileNameOf(absolute));
    }
    return result;
}

NameBoxEnter EnterInNameBox(FileChooserMode mode, std::string_view text) {
    if (IsSaveMode(mode) && text.find_first_of("*?") == std::string_view::npos) {
        return NameBoxEnter::Ok;
    }
    return NameBoxEnter::FindNow;
}

} // namespace qm
