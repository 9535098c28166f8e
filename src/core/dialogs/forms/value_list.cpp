#include "dialogs/forms/value_list.h"

#include "platform/prompt.h"

#include <utility>

namespace qm {

const char* const kValueLimitReached = "Le nombre maximum d'\xe9l\xe9ments a \xe9t\xe9 atteint.";

bool ValueList::Add(std::string label, bool checked, Prompt& prompt) {
    if (rule_ != Rule::Plain && Size() >= kChoiceLimit) {
        prompt.Message(kValueLimitReached, MessageIcon::Warning);
        return false;
    }
    entries_.push_back({std::move(label), rule_ != Rule::Plain && checked});
    if (entries_.back().checked)
        UncheckAllBut(Size() - 1);
    return true;
}

void ValueList::ToggleChecked(int index) {
    if (rule_ == Rule::Plain || index < 0 || index >= Size())
        return;
    bool& checked = entries_[static_cast<std::size_t>(index)].checked;
    checked = !checked;
    if (checked)
        UncheckAllBut(index);
}

void ValueList::UncheckAllBut(int index) {
    if (rule_ != Rule::RadioButtons)
        return;
    for (int i = 0; i < Size(); ++i)
        if (i != index)
            entries_[static_cast<std::size_t>(i)].checked = false;
}

void ValueList::ClickLabel(int index) {
    Select(index == selected_ ? -1 : index);
}

void ValueList::Select(int index) {
    selected_ = index >= 0 && index < Size() ? index : -1;
}

void ValueList::EditSelected(std::string label) {
    if (selected_ >= 0 && !label.empty())
        entries_[static_cast<std::size_t>(selected_)].label = std::move(label);
}

void ValueList::DeleteSelected() {
    if (selected_ < 0)
        return;
    entries_.erase(entries_.begin() + selected_);
    selected_ = -1;
}

void ValueList::SwapSelectedWith(int other) {
    std::swap(entries_[static_cast<std::size_t>(selected_)],
              entries_[static_cast<std::size_t>(other)]);
    selected_ = other;
}

void ValueList::MoveUp() {
    if (CanMoveUp())
        SwapSelectedWith(selected_ - 1);
}

void ValueList::MoveDown() {
    if (CanMoveDown())
        SwapSelectedWith(selected_ + 1);
}

void ValueList::AssignLabels(const std::vector<std::string>& labels) {
    entries_.clear();
    for (const std::string& label : labels)
        entries_.push_back({label, false});
    selected_ = -1;
}

std::vector<std::string> ValueList::Labels() const {
    std::vector<std::string> labels;
    labels.reserve(entries_.size());
    for (const ValueEntry& entry : entries_)
        labels.push_back(entry.label);
    return labels;
}

void DropDownValues::Add(std::string label, Prompt& prompt) {
    preview.push_back(label);
    list.Add(std::move(label), false, prompt);
}

void DropDownValues::SetViewAsList(bool on) {
    if (on == viewAsList)
        return;
    if (on)
        list.AssignLabels(preview);
    else
        preview = list.Labels();
    viewAsList = on;
}

} // namespace qm
