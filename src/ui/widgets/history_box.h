#pragma once

#include <QComboBox>
#include <QPushButton>

#include <string>
#include <vector>

namespace qm::ui {

// An editable list with a history (`RememberComboText`): the typed text is
// the value, the drop-down holds the remembered entries, most recent first;
// typing completes nothing from them.
QComboBox* NewHistoryBox(QWidget* parent, const char* name, int maxLength,
                         const std::vector<std::string>& history);

// The "..." browse button beside such a list, as narrow as its text.
QPushButton* NewBrowseButton(QWidget* parent);

// Refills the drop-down from `history`, keeping the text and sending no
// change of it.
void ShowHistory(QComboBox* box, const std::vector<std::string>& history);

} // namespace qm::ui
