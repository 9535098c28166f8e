#pragma once

class QListWidget;

namespace qm::ui {

// Lets a click on the list's selected entry take the choice back, as the
// link dialogs' destination lists and line views do: the entry is
// deselected instead of staying chosen.
void DeselectOnSecondClick(QListWidget* list);

} // namespace qm::ui
