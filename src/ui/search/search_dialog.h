#pragma once

#include "app/search_commands.h"

#include "platform/qt_prompt.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qm::ui {

class TMainForm;

// The modeless search and replace window. It is made once and then only
// hidden and shown again, so its texts, options, histories and the walk
// round the document last for the whole run. Every rule lives in the
// core's SearchCommands; the window reads its boxes, calls it, keeps the
// histories and moves itself out of the way of the match.
class TRechercheFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TRechercheFrm(TMainForm& window);

    // Shows the window in find or replace mode, the focus in the find box
    // of the page shown.
    void ShowFor(bool replaceMode);
    bool ReplaceMode() const { return replaceMode_; }
    // F3 without the window: the last search again.
    void RepeatSearch();
    // The text F3 repeats (the current-document page's find box).
    QString FindText() const;

    QTabWidget* PageRecherche = nullptr;
    QWidget* Tab1Fichier = nullptr;
    QWidget* TabFichiers = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;       // 0 "Du début", 1 "Vers le bas"
    QButtonGroup* RadioEtendue = nullptr;      // 0 "Globalement", 1 "Sélection"
    QButtonGroup* RadioTypeRecherche = nullptr; // 0 open files, 1 project files
    QPushButton* Button1 = nullptr;            // "&Trouver"
    QPushButton* Button4 = nullptr;            // "&Remplacer"
    QPushButton* Button5 = nullptr;            // "Remplacer t&ous"
    QPushButton* Button2 = nullptr;            // "&Fermer"
    QPushButton* Button3 = nullptr;            // "&Aide"

  private:
    QComboBox* MakeCombo(QWidget* page);
    // The find and replacement boxes and the two options of a page; the
    // row of option groups, for the page's own radio groups.
    QHBoxLayout* MakePage(QWidget* page, QComboBox*& find, QComboBox*& replacement,
                          QLabel*& replacementLabel, QCheckBox*& matchCase, QCheckBox*& wholeWord);
    QWidget* MakeCurrentPage();
    QWidget* MakeFilesPage();
    void SetReplaceMode(bool on);
    void Button1Click();
    void Button4Click();
    void Button5Click();
    void Button2Click();
    SearchFields CurrentFields() const;
    SearchFields FilesFields() const;
    SearchScope FilesScope() const;
    bool OnFilesPage() const;
    void Remember(QComboBox* box);
    // After a match was selected: the window leaves the match in sight.
    void MatchSelected(bool keepPlace, QComboBox* focusBox);
    void MoveAwayFromCaret();
    void DocumentsChanged(const std::vector<int>& changed);
    void FocusDocument();

    // The search's messages: boxes over this window, which stays on top,
    // so that they never open hidden under it while holding the keyboard.
    class OverDialogPrompt : public Prompt {
      public:
        OverDialogPrompt(TMainForm& window, QWidget* dialog) : window_(window), boxes_(dialog) {}
        void Message(const std::string& text, MessageIcon icon) override;
        Answer Ask(const std::string& text, Buttons buttons, MessageIcon icon) override;

      private:
        // Only the program's own boxes move over the dialog: a prompt put in
        // the main window's place (tests) keeps answering.
        Prompt& Target();
        TMainForm& window_;
        QtPrompt boxes_;
    };

    TMainForm& window_;
    OverDialogPrompt prompt_;
    SearchCommands search_;
    bool replaceMode_ = false;
    QLabel* replaceLabel1_ = nullptr;
    QLabel* replaceLabel3_ = nullptr;
};

} // namespace qm::ui
