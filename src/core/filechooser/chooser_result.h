#pragma once

#include "filechooser/chooser_modes.h"
#include "filechooser/chooser_paths.h"
#include "platform/clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Prompt;

// The window's state when OK is pressed.
struct OkRequest {
    FileChooserMode mode = FileChooserMode::OpenDocument;
    std::string listFolder; // the folder the list shows
    std::string nameText;   // the text of the name box
    int selectedTypeIndex = 0;
    std::vector<std::string> selectedPaths; // selected list items, full paths, in list order
};

enum class OkAction { StayOpen, Close };

struct OkResult {
    OkAction action = OkAction::StayOpen;
    // What the caller reads: the one chosen full path (every mode but 0 and
    // 12), or every chosen file (mode 0).
    std::string nameText;
    std::vector<std::string> chosenFiles;
    // The remembered folders that change, and the process's new current
    // folder (set only when the window closes).
    std::optional<std::string> lastDocumentFolder;
    std::optional<std::string> lastPictureFolder;
    std::string currentFolder;
};

// OK as the mode asks. Save modes complete the typed name with the list's
// folder and an extension, or warn (through `prompt`) and stay open; open
// modes take the selected files, or the typed name when nothing is selected.
OkResult PressOk(const OkRequest& request, const PathProbe& probe, Prompt& prompt);

// A save name is more than a bare extension and holds no "*" or "?".
bool IsValidSaveName(std::string_view name);

// The typed save name with the list's folder in front (when it has none) and
// the mode's extension (when it has none).
std::string CompleteSaveName(FileChooserMode mode, std::string_view name,
                             std::string_view listFolder, int selectedTypeIndex);

// A double click on a list item: a folder is entered; in the file manager a
// document the editor takes (".html .htm .shtml .asp .cfm .txt .css") opens
// in the editor and any other file with the desktop's program for it; in
// every other mode it is OK.
enum class DoubleClickAction { EnterFolder, PressOk, OpenInEditor, RunDefaultShellAction };
DoubleClickAction DoubleClickOn(FileChooserMode mode, bool isFolder, std::string_view path);

// The message when the desktop has no program for a file.
std::string NoProgramForFileMessage(std::string_view path);

// "N élément(s) trouvé(s), M sélectionné(s)".
std::string StatusLineText(int listedCount, int selectedCount);

// One line of the properties panel: its label and its value.
struct PropertyLine {
    std::string label;
    std::string value;
};

// "Taille:" with the size text the shell gives ("0 Ko" when it gives none).
PropertyLine SizeLine(std::string_view shellSizeText);
// A size text for systems whose shell gives none: kilobytes rounded up.
std::string KilobyteText(std::uintmax_t bytes);
// "Modifié le:" with the date in the user's short date form.
PropertyLine ModifiedLine(const CalendarDate& date, const Clock& clock);
// "Dimension:" with "WxH", for pictures.
PropertyLine DimensionLine(int width, int height);

} // namespace qm
