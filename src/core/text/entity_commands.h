#pragma once

#include "text/menu_entry.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class EditorDocument;
class Progress;
class ProjectState;
class Prompt;

enum class EntityDirection {
    ToEntities,   // "Convertir caractères spéciaux"
    FromEntities, // "Retour vers caractères normaux"
};

// The menu items of the special-character commands.
const std::array<MenuEntry, 6>& EntityMenuEntries();

// Converts one document. When anything was converted, the whole text is
// replaced as one undo step and the document is marked modified; otherwise
// the document, its history and its modified flag stay as they were. The
// progress shows "  N octets." and is stepped every few kilobytes. The
// number of conversions, or nothing when the progress asked to stop (the
// document is then left untouched).
std::optional<int> ConvertDocumentEntities(EditorDocument& doc, EntityDirection direction,
                                           Progress* progress);

// An open document window: its path (its caption) and its editor.
struct DocumentRef {
    std::string path;
    EditorDocument* document = nullptr;
};

struct EntityCommandResult {
    bool confirmed = false; // false when the user declined the conversion
    bool stopped = false;   // the progress asked to stop part way
    int total = 0;
    std::vector<EditorDocument*> changed; // documents whose text was replaced
};

// The whole command: the confirmation question, the question whether to
// convert every open document of the project (asked only when more than
// one document is open and a project is open), the conversion of the chosen
// documents and the report of the total. The caller keeps the window busy
// meanwhile and afterwards marks the changed project documents' tabs.
EntityCommandResult RunEntityCommand(EntityDirection direction, EditorDocument& active,
                                     std::span<const DocumentRef> openDocuments,
                                     const ProjectState& project, Prompt& prompt,
                                     Progress* progress);

// The report line shown after a conversion, e.g. "3 conversion(s) a/ont
// été effectuée(s)." (Windows-1252).
std::string EntityReport(EntityDirection direction, int total);

// Inserts a special character's entity in front of the selection, which
// keeps the same text selected afterwards (one undo step, remembered as the
// last command).
void InsertSpecialCharacter(EditorDocument& doc, std::string_view entity);

} // namespace qm
