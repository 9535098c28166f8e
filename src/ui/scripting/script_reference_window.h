#pragma once

#include "scripting/script_reference_state.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace qm::ui {

// The JavaScript reference window: a tool window over the main window with
// the object tree of a language version, the methods or events of the
// selected object, and "Insérer", which writes the object's dotted path (and
// the chosen member) at the caret of the active document. Closing it frees
// it, so the next command opens a fresh window.
class TScriptFrm : public QWidget {
    Q_OBJECT
  public:
    using DocumentSource = std::function<EditorDocument*()>;

    TScriptFrm(const QString& programFolder, Prompt& prompt, DocumentSource document,
               QWidget* parent = nullptr);

    QComboBox* VersionBox = nullptr;
    QPushButton* MethodesBtn = nullptr;
    QPushButton* EvenementsBtn = nullptr;
    QPushButton* InsererBtn = nullptr;
    QTreeWidget* ObjectTree = nullptr;
    QListWidget* MemberList = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    // "Insérer": the reference of the selected object and chosen member.
    void InsererBtnClick();
    // "Insérer" is offered only while a document is open to receive it.
    void UpdateInsertState();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void LoadTree();
    void SetMode(ScriptReferenceState::Mode mode);
    void ShowMode();
    void FillList();
    int SelectedNode() const;

    ScriptReferenceState state_;
    DocumentSource document_;
};

} // namespace qm::ui
