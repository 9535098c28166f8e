#pragma once

#include "palette/html_reference.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QTextEdit;
class QToolButton;
class QTreeWidget;

namespace qm {
class EditorDocument;
class Prompt;
} // namespace qm

namespace qm::ui {

// "Les commandes HTML en bref": a tool window over the main window listing
// the commands of "ref/htmldesc.ref" with their descriptions, letter
// buttons that jump through the list, and "Insérer", which writes the
// chosen command into the active document. The file is read each time the
// window is made; a missing file leaves the list empty after a message.
// Closing the window frees it.
class TTagFrm : public QWidget {
    Q_OBJECT
  public:
    using DocumentSource = std::function<EditorDocument*()>;

    TTagFrm(const QString& programFolder, Prompt& prompt, DocumentSource document,
            QWidget* parent = nullptr);

    QTreeWidget* TreeView1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    std::array<QToolButton*, 26> ExplorerButtons{}; // ExplorerButton1..26, "A".."Z"
    QPushButton* Button1 = nullptr;                 // "Insérer"
    QLabel* StatusLine = nullptr;

    const HtmlReference& Reference() const { return reference_; }
    int Selected() const;
    void GoToLetter(char letter);
    void Button1Click();

  Q_SIGNALS:
    void Inserted();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowDescription();

    HtmlReference reference_;
    DocumentSource document_;
};

} // namespace qm::ui
