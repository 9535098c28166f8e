#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qm {

struct HeadFields;

// Where the import dialog puts the imported text.
enum class ImportPlace { AtCaret = 0, AtStart = 1, AtEnd = 2 };

struct ImportOptions {
    ImportPlace place = ImportPlace::AtCaret;
    bool breaksForTxt = true; // "Changer retour chariot en <BR> pour fichier .txt"
};

// The file chooser's modes used by the document commands.
enum class DocumentChooserMode { Open = 0, SaveAs = 3, Import = 9 };

// The modal dialogs the document commands open. The desktop shows its
// windows; tests script the answers.
class DocumentDialogs {
public:
    virtual ~DocumentDialogs() = default;
    // The head-properties dialog of a new document; nothing when cancelled.
    virtual std::optional<HeadFields> AskHeadFields() = 0;
    // The import dialog; nothing when cancelled.
    virtual std::optional<ImportOptions> AskImportOptions() = 0;
    // The file chooser: the chosen names (several for Open), none when
    // cancelled. `preset` is the name proposed for saving.
    virtual std::vector<std::string> ChooseFiles(DocumentChooserMode mode,
                                                 const std::string& preset) = 0;
};

} // namespace qm
