#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Prompt;

// The entries of the list-based script effects (URL menu, image selection,
// rotating advertisements): what the preview list shows (a text or an image
// reference) and, at the same position in a hidden list, what goes with it
// (an address or an image reference). Every operation acts on both lists at
// the same index, so they always have the same length.
class PairedEntries {
  public:
    std::size_t Size() const { return shown_.size(); }
    bool Empty() const { return shown_.empty(); }
    const std::vector<std::string>& Shown() const { return shown_; }
    const std::vector<std::string>& Hidden() const { return hidden_; }

    void Append(std::string shown, std::string hidden);
    // The operations below do nothing for an index outside the lists.
    void Replace(std::size_t index, std::string shown, std::string hidden);
    void SetShown(std::size_t index, std::string shown); // in-place edit of the visible text
    void Remove(std::size_t index);
    // Moves entry `from` to position `to` (both lists); false when either is outside.
    bool Move(std::size_t from, std::size_t to);

    bool operator==(const PairedEntries&) const = default;

  private:
    std::vector<std::string> shown_;
    std::vector<std::string> hidden_;
};

// The two property fields under the list of the URL menu and the rotating
// advertisements, and the buttons that move them into and out of the list.
// `selected` is the preview's selected row, -1 for none. Each check shows
// its message in an information box and changes nothing.
struct EntryFields {
    std::string shown;
    std::string hidden;
    bool operator==(const EntryFields&) const = default;
};

inline constexpr std::string_view kFillEveryFieldMessage =
    "Veuillez remplir tous les champs des propri\xe9t\xe9s de l'item.";
inline constexpr std::string_view kSelectEntryFirstMessage =
    "Veuillez auparavant s\xe9lectionner un item de la liste dans l'esquisse.";

// "Aj&outer": appends the fields; false after the message when one is empty.
bool AddEntryFromFields(PairedEntries& entries, const EntryFields& fields, Prompt& prompt);
// "&Modifier": replaces the selected entry with the fields.
bool ModifyEntryFromFields(PairedEntries& entries, int selected, const EntryFields& fields,
                           Prompt& prompt);
// "&Copier": the selected entry, to be put back into the fields.
std::optional<EntryFields> CopyEntryToFields(const PairedEntries& entries, int selected,
                                             Prompt& prompt);
// "&Effacer": deletes the selected entry.
bool DeleteSelectedEntry(PairedEntries& entries, int selected, Prompt& prompt);

} // namespace qm
