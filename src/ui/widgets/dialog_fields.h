#pragma once

#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPushButton;
class QWidget;

namespace qm::ui {

// Small pieces the element dialogs share.

// A titled box of radio buttons, one per caption, stacked; the group's ids
// are the captions' positions and the first is checked.
QGroupBox* RadioBox(const QString& title, const QStringList& captions, QButtonGroup*& group,
                    QWidget* parent);

// Refills an editable list's drop-down with `history`, keeping its text.
void SetComboHistory(QComboBox* box, const std::vector<std::string>& history);

// An image field ("Papier peint:"): an editable list of at most `limit`
// characters with its history, and a browse button that puts the file
// chooser's reference in; every chosen text also goes to the history.
class ReferenceField {
  public:
    ReferenceField(QWidget* parent, int limit, std::vector<std::string>& history,
                   std::function<std::string()> browse);

    QComboBox* Box = nullptr;
    QPushButton* BrowseBtn = nullptr;

    std::string Text() const;
    void SetText(const std::string& text);
    // The text goes to the history (OK of the dialog).
    void Remember();

  private:
    std::vector<std::string>& history_;
    std::function<std::string()> browse_;
};

} // namespace qm::ui
