#pragma once

#include "dialogs/css/css_property_dialog.h"
#include "dialogs/css/style_sheet_editor.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace qm::ui {

// The style sheet editor (`TcssFrm`), titled with the sheet's file name:
// page "Feuille de style interne" (tag, class, inline option, the property
// categories and the buttons "P&ropriétés", "&Nouveau", "&Sauvegarder") and
// page "Feuille de style externe" ("Fichier source:"). Its state and rules
// are core code (dialogs/css/style_sheet_editor.h); this view shows the
// editor's state and hands each choice to it. "OK" writes the sheet
// through `insert`, which says whether there was anything to write.
class TcssFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        // "Fichier source:"'s browse button: the chosen file's reference.
        std::function<std::string(FileChooserMode)> browse;
        // The file chooser of "&Sauvegarder" (the proposed name in, the
        // chosen path out, empty when cancelled).
        std::function<std::string(const std::string& preset)> chooseSaveFile;
        std::vector<std::string> installedFaces;
        TWin95ColorButton::Chooser chooseColour;
        std::vector<std::string>& imageHistory;
        // Writes the preview page of a sheet; the file, empty when none.
        std::function<std::filesystem::path(const CssSheet&)> writePreview;
        // OK: writes the sheet into the document; false keeps the editor open.
        std::function<bool(const CssSheet&)> insert;
        // The preview shows in the embedded browser engine.
        bool previewInEngine = false;
    };

    TcssFrm(Services services, QString programFolder, QWidget* parent = nullptr);

    const StyleSheetEditor& Editor() const { return editor_; }

    QTabWidget* Pages = nullptr;
    QComboBox* ComboBox1 = nullptr; // "Balise:"
    QLineEdit* Edit1 = nullptr;     // "Classe:"
    QCheckBox* CheckBox1 = nullptr; // "Feuille de style intraligne (SPAN)"
    QListWidget* ListBox1 = nullptr; // the property categories
    QPushButton* ProprietesBtn = nullptr;
    QPushButton* NouveauBtn = nullptr;
    QPushButton* SauvegarderBtn = nullptr;
    QLineEdit* SourceEdit = nullptr; // "Fichier source:"
    QPushButton* SourceBrowseBtn = nullptr;

    // Opens the property dialog on a category's page for the current rule.
    void OpenProperties(CssCategory category);

  protected:
    bool AcceptFields() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* BuildInternalPage();
    QWidget* BuildExternalPage();
    void ChooseTag(int index);
    void InlineClick(bool on);
    void ShowRule();
    void NouveauBtnClick();
    void SauvegarderBtnClick();
    // The sheet as the editor's fields now describe it.
    const CssSheet& Sheet();

    Services services_;
    QString programFolder_;
    StyleSheetEditor editor_;
};

} // namespace qm::ui
