/*
 * Works out what pressing OK or double-clicking does in the file chooser, and builds the texts of
 * its status line and properties panel. PressOk checks a save name and completes it with the
 * list's folder and an extension. In open modes it picks the selected files that exist, falling
 * back on the typed name. It returns the chosen paths with the folders to remember and reports
 * problems through the prompt. The other helpers turn mode, path and size values into actions and
 * display texts.
 */
#include "filechooser/chooser_result.h"

#include "base/path_names.h"
#include "editor/file_types.h"
#include "filechooser/listing_filter.h"
#include "platform/prompt.h"
#include "base/document_encoding.h"

#include <cstdio>

namespace qm {

namespace {

constexpr const char* kInvalidSaveName = "Veuillez sp\xe9"
                                         "cifier un nom valide au fichier \xe0 sauvegarder.";

bool HoldsWildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

// The typed name as a full path: relative names lie in the list's folder;
// addresses such as "http://..." are left as typed.
std::string InListFolder(std::string_view name, std::string_view listFolder) {
    if (IsAbsolutePath(name) || name.find("://") != std::string_view::npos) {
        return std::string(name);
    }
    // A relative name is rewritten in the list folder's separator, so "sub/a.htm" under "C:\site"
    // becomes "C:\site\sub\a.htm".
    const char separator = SeparatorOf(listFolder);
    return FolderWithSeparator(listFolder) + WithSeparator(name, separator);
}

// The extension a save mode adds to a name that has none.
std::string SaveExtension(FileChooserMode mode, int selectedTypeIndex) {
    switch (mode) {
    case FileChooserMode::SaveDocumentAs: {
        // The selected type's own extension, so that "Fichiers CSS (*.css)"
        // gives ".css" and "Tous les fichiers (*.*)" gives none.
        const std::vector<FileType> types = FileTypesOf(mode);
        // A type index outside the list, such as -1, adds no extension.
        if (selectedTypeIndex < 0 || selectedTypeIndex >= static_cast<int>(types.size())) {
            return {};
        }
        return TypeExtension(types[static_cast<size_t>(selectedTypeIndex)].patterns);
    }
    case FileChooserMode::SaveProjectAs:
        return ".proj";
    case FileChooserMode::SaveStyleSheetAs:
        return ".css";
    default:
        return {};
    }
}

bool SetsPictureFolder(FileChooserMode mode) {
    const int m = static_cast<int>(mode);
    // Compares the mode's integer value, so the result follows the enum's numbering rather than
    // named modes.
    return m >= 5 && m <= 8;
}

bool SetsDocumentFolder(FileChooserMode mode) {
    switch (mode) {
    case FileChooserMode::OpenDocuments:
    case FileChooserMode::OpenDocument:
    case FileChooserMode::ImportText:
    case FileChooserMode::OpenProject:
    case FileChooserMode::JavaClass:
        return true;
    default:
        return false;
    }
}

} // namespace

bool IsValidSaveName(std::string_view name) {
    const std::string fileName = FileNameOf(name);
    // The name part must be longer than its extension: ".htm" alone fails and "a.htm" passes.
    return fileName.size() > ExtensionOf(fileName).size() && !HoldsWildcard(fileName);
}

std::string CompleteSaveName(FileChooserMode mode, std::string_view name,
                             std::string_view listFolder, int selectedTypeIndex) {
    std::string full = InListFolder(name, listFolder);
    // Worked example: "page" with folder "C:\site" in SaveProjectAs gives "C:\site\page.proj". A
    // name that already has an extension keeps it.
    if (ExtensionOf(full).empty())
        full += SaveExtension(mode, selectedTypeIndex);
    return full;
}

OkResult PressOk(const OkRequest& request, const PathProbe& probe, Prompt& prompt) {
    OkResult result;
    const FileChooserMode mode = request.mode;
    const std::string& folder = request.listFolder;

    if (IsSaveMode(mode)) {
        if (!IsValidSaveName(request.nameText)) {
            prompt.Message(kInvalidSaveName, MessageIcon::Warning);
            // An invalid name leaves the result at StayOpen with nothing chosen, so the window
            // stays up.
            return result;
        }
        result.nameText =
            CompleteSaveName(mode, request.nameText, folder, request.selectedTypeIndex);
        result.lastDocumentFolder = folder;
    } else if (mode != FileChooserMode::FileManager) {
        for (const std::string& path : request.selectedPaths) {
            if (!probe.FileExists(path))
                continue;
            result.chosenFiles.push_back(path);
            // Missing files are skipped, and only the multi-selection mode keeps going after the
            // first file found.
            if (mode != FileChooserMode::OpenDocuments)
                break;
        }
        if (result.chosenFiles.empty()) {
            // Nothing selected: the typed name is the choice, unless it is a
            // pattern, which names no file.
            if (request.nameText.empty() || HoldsWildcard(request.nameText))
                return result;
            result.chosenFiles.push_back(InListFolder(request.nameText, folder));
        }
        // Single-file modes hand their one path back through nameText, leaving chosenFiles empty.
        if (mode != FileChooserMode::OpenDocuments) {
            result.nameText = result.chosenFiles.front();
            result.chosenFiles.clear();
        }
        if (SetsPictureFolder(mode))
            result.lastPictureFolder = folder;
        if (SetsDocumentFolder(mode))
            result.lastDocumentFolder = folder;
    }
    // The file manager reaches this point without choosing anything and only closes.
    result.currentFolder = folder;
    result.action = OkAction::Close;
    return result;
}

DoubleClickAction DoubleClickOn(FileChooserMode mode, bool isFolder, std::string_view path) {
    if (isFolder)
        return DoubleClickAction::EnterFolder;
    if (mode != FileChooserMode::FileManager)
        return DoubleClickAction::PressOk;
    return HasAcceptedExtension(path) ? DoubleClickAction::OpenInEditor
                                      : DoubleClickAction::RunDefaultShellAction;
}

std::string NoProgramForFileMessage(std::string_view path) {
    return "Aucun programme n'est associ\xe9 au fichier [" + PathForMessage(path) + "].";
}

std::string StatusLineText(int listedCount, int selectedCount) {
    // 128 bytes holds two ints and both fixed labels with room to spare, and snprintf truncates
    // anything longer.
    char text[128];
    std::snprintf(text, sizeof text, "%d %s, %d %s", listedCount, "\xe9l\xe9ment(s) trouv\xe9(s)",
                  selectedCount, "s\xe9lectionn\xe9(s)");
    return text;
}

PropertyLine SizeLine(std::string_view shellSizeText) {
    return {"Taille:", shellSizeText.empty() ? std::string("0 Ko") : std::string(shellSizeText)};
}

std::string KilobyteText(std::uintmax_t bytes) {
    // Rounds up: 1 byte gives "1 Ko", 1025 gives "2 Ko" and 0 gives "0 Ko".
    return std::to_string((bytes + 1023) / 1024) + " Ko";
}

PropertyLine ModifiedLine(const CalendarDate& date, const Clock& clock) {
    return {"Modifi\xe9 le:", clock.ShortDate(date)};
}

PropertyLine DimensionLine(int width, int height) {
    return {"Dimension:", std::to_string(width) + "x" + std::to_string(height)};
}

} // namespace qm
