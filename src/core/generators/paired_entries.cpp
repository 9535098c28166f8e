/*
 * Keeps two parallel string lists in PairedEntries and puts the dialog buttons on top of it.
 * Append, Replace, Remove and Move change both vectors at the same index, while SetShown edits
 * only the visible one. The button helpers check the selection and the fields first, telling the
 * user through the prompt, and only then call the list operation, so a rejected press leaves both
 * lists as they were.
 */
#include "generators/paired_entries.h"

#include "platform/prompt.h"

namespace qm {

void PairedEntries::Append(std::string shown, std::string hidden) {
    shown_.push_back(std::move(shown));
    hidden_.push_back(std::move(hidden));
}

// An index past the end is ignored without a message; the button helpers report that case through
// SelectionValid before they get here.
void PairedEntries::Replace(std::size_t index, std::string shown, std::string hidden) {
    if (index >= Size())
        return;
    shown_[index] = std::move(shown);
    hidden_[index] = std::move(hidden);
}

void PairedEntries::SetShown(std::size_t index, std::string shown) {
    if (index < Size())
        shown_[index] = std::move(shown);
}

void PairedEntries::Remove(std::size_t index) {
    if (index >= Size())
        return;
    shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(index));
    hidden_.erase(hidden_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Each list erases at from, then inserts at to. Because to was checked against the size before the
// erase, it is still a valid insert position in the shortened list: [a,b,c] with from 0 and to 2
// gives [b,c,a].
bool PairedEntries::Move(std::size_t from, std::size_t to) {
    if (from >= Size() || to >= Size())
        return false;
    auto moveIn = [from, to](std::vector<std::string>& list) {
        std::string entry = std::move(list[from]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(entry));
    };
    moveIn(shown_);
    moveIn(hidden_);
    return true;
}

namespace {

bool FieldsFilled(const EntryFields& fields, Prompt& prompt) {
    if (!fields.shown.empty() && !fields.hidden.empty())
        return true;
    prompt.Message(std::string(kFillEveryFieldMessage), MessageIcon::Information);
    return false;
}

// Rejects -1 (no row) and any row past the end before the int is cast to an index.
bool SelectionValid(const PairedEntries& entries, int selected, Prompt& prompt) {
    if (selected >= 0 && static_cast<std::size_t>(selected) < entries.Size())
        return true;
    prompt.Message(std::string(kSelectEntryFirstMessage), MessageIcon::Information);
    return false;
}

} // namespace

bool AddEntryFromFields(PairedEntries& entries, const EntryFields& fields, Prompt& prompt) {
    if (!FieldsFilled(fields, prompt))
        return false;
    entries.Append(fields.shown, fields.hidden);
    return true;
}

bool ModifyEntryFromFields(PairedEntries& entries, int selected, const EntryFields& fields,
                           Prompt& prompt) {
    // The selection is checked first: without one there is nothing to modify.
    if (!SelectionValid(entries, selected, prompt) || !FieldsFilled(fields, prompt))
        return false;
    entries.Replace(static_cast<std::size_t>(selected), fields.shown, fields.hidden);
    return true;
}

std::optional<EntryFields> CopyEntryToFields(const PairedEntries& entries, int selected,
                                             Prompt& prompt) {
    if (!SelectionValid(entries, selected, prompt))
        return std::nullopt;
    const auto index = static_cast<std::size_t>(selected);
    return EntryFields{entries.Shown()[index], entries.Hidden()[index]};
}

bool DeleteSelectedEntry(PairedEntries& entries, int selected, Prompt& prompt) {
    if (!SelectionValid(entries, selected, prompt))
        return false;
    entries.Remove(static_cast<std::size_t>(selected));
    return true;
}

} // namespace qm
