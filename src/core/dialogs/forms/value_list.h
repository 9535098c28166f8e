#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Prompt;

// One value of a form control's list: its label (the VALUE and the visible
// text) and, for check boxes and radio buttons, whether it starts checked.
struct ValueEntry {
    std::string label;
    bool checked = false;
    bool operator==(const ValueEntry&) const = default;
};

// The value list of the check box, radio button, list box and drop-down
// pages, with at most one entry selected for editing. The list keeps its
// own rules: radio buttons keep at most one entry checked, check boxes and
// radio buttons take at most 40 entries.
class ValueList {
  public:
    enum class Rule { CheckBoxes, RadioButtons, Plain };
    static constexpr int kChoiceLimit = 40;

    explicit ValueList(Rule rule = Rule::Plain) : rule_(rule) {}

    const std::vector<ValueEntry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    int Size() const { return static_cast<int>(entries_.size()); }
    // The selected entry, -1 for none.
    int Selected() const { return selected_; }

    // "Aj&outer" is enabled only for a non-empty new value.
    static bool CanAdd(std::string_view newValue) { return !newValue.empty(); }
    // Appends a value checked or not ("Marqué par défaut"). A full list of
    // check boxes or radio buttons shows the limit warning and adds nothing
    // (false).
    bool Add(std::string label, bool checked, Prompt& prompt);

    // A click on an entry's box: its checked state flips; checking a radio
    // button unchecks the others.
    void ToggleChecked(int index);
    // A click on an entry's label selects it, a second click deselects it.
    void ClickLabel(int index);
    void Select(int index);

    // "E&diter" and "&Effacer" need a selected entry.
    bool CanEdit() const { return selected_ >= 0; }
    // The in-place edit kept: the selected entry takes the new label; an
    // emptied label keeps the old one, as a value cannot be blank.
    void EditSelected(std::string label);
    // Deletes the selected entry; nothing is selected afterwards.
    void DeleteSelected();

    // The arrows swap the selected entry, label and checked state, with its
    // neighbour; the selection moves with it.
    bool CanMoveUp() const { return selected_ > 0; }
    bool CanMoveDown() const { return selected_ >= 0 && selected_ + 1 < Size(); }
    void MoveUp();
    void MoveDown();

    // Replaces the entries by plain labels (the drop-down list's views
    // copying each other); nothing is selected.
    void AssignLabels(const std::vector<std::string>& labels);
    std::vector<std::string> Labels() const;

    bool operator==(const ValueList&) const = default;

  private:
    void UncheckAllBut(int index);
    void SwapSelectedWith(int other);

    Rule rule_;
    std::vector<ValueEntry> entries_;
    int selected_ = -1;
};

// The drop-down list page keeps two views of its values: the drop-down
// preview, where only adding is possible, and, with "Voir comme une liste",
// the editable list. Adding goes into both; switching copies the entries of
// the view shown to the other one. The list is what is written.
struct DropDownValues {
    std::vector<std::string> preview;
    ValueList list{ValueList::Rule::Plain};
    bool viewAsList = false;

    void Add(std::string label, Prompt& prompt);
    void SetViewAsList(bool on);

    bool operator==(const DropDownValues&) const = default;
};

// Message of a full list of check boxes or radio buttons.
extern const char* const kValueLimitReached;

} // namespace qm
