#pragma once

#include <QDialog>

#include <string>

class QPushButton;
class QVBoxLayout;

namespace qm::ui {

class HelpViewer;

// The frame of every element dialog: the dialog's own fields in `Body()`,
// and below them the buttons "OK" (default), "Annuler", "&Aide" and, for the
// dialogs whose element takes script events, "&Script". The dialog is a thin
// view: its model, writer and rules live in the core; a subclass binds its
// widgets to the model and says in `AcceptFields` whether OK may close.
// "&Aide" shows the dialog's page "aide/qmark/TOPIC.html" of the program's
// data folder in a help window owned by the dialog, so that it stays usable
// while the dialog is modal.
class ElementDialog : public QDialog {
    Q_OBJECT
  public:
    ElementDialog(const QString& title, std::string helpTopic, bool withScript,
                  QString programFolder, QWidget* parent = nullptr);

    QVBoxLayout* Body() const { return body_; }

    QPushButton* OkBtn = nullptr;
    QPushButton* AnnulerBtn = nullptr;
    QPushButton* AideBtn = nullptr;
    QPushButton* ScriptBtn = nullptr; // null for dialogs without events

    // The help window once "&Aide" was pressed (tests read its page).
    HelpViewer* Help() const { return help_; }

  Q_SIGNALS:
    void ScriptRequested();

  protected:
    // Called by "OK": stores the fields into the model and checks them;
    // false keeps the dialog open (the reason was told through the prompt).
    virtual bool AcceptFields() { return true; }
    // For a dialog whose mode or type selector changes its help page.
    void SetHelpTopic(std::string topic) { helpTopic_ = std::move(topic); }

  private:
    void AideBtnClick();

    std::string helpTopic_;
    QString programFolder_;
    QVBoxLayout* body_ = nullptr;
    HelpViewer* help_ = nullptr;
};

} // namespace qm::ui
