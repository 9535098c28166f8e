#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/objects/applet_library.h"
#include "dialogs/objects/applet_model.h"
#include "dialogs/objects/parameter_page.h"
#include "filechooser/chooser_modes.h"
#include "preview/preview_files.h"
#include "scripting/script_events.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace qm {
class EditorDocument;
class Prompt;
} // namespace qm

namespace qm::ui {

class SketchView;
class SpinTextBox;

// The Java applet dialog (`TAppletFrm`, "Applet JAVA"): the pages
// "Attributs", "Paramètres", "Applets prédéfinis" and, when the embedded
// browser engine is the internal viewer, the preview "Esquisse" (the
// program's own page viewer runs no applets, so without the engine the page
// is not offered). Element, re-reading and rules are core code
// (dialogs/objects/applet_model.h); `Result()` is the model after OK.
class TAppletFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        std::string documentName; // the active document's path or bare name
        std::function<std::string(FileChooserMode)> browse;
        ParameterPage::Services parameterEditors;
        std::vector<std::string>& codeHistory; // lasts for the program's run
        // The Java files of a predefined applet copied beside the document.
        std::function<void(const std::string& path)> copyIntoDocumentFolder;
        std::function<EditorDocument*()> document = {};
        // "Esquisse" shows the element through the embedded browser engine;
        // without it there is no such page.
        bool previewInEngine = false;
        PreviewFolders previewFolders = {};
    };

    // `tagText` not empty: the dialog re-reads that APPLET element.
    TAppletFrm(Services services, const std::string& tagText, QString programFolder,
               QWidget* parent = nullptr);

    ~TAppletFrm() override;

    const AppletModel& Result() const { return model_; }

    QTabWidget* Pages = nullptr;
    QLineEdit* CodeBaseEdit = nullptr;
    QComboBox* CodeBox = nullptr;
    QPushButton* CodeBrowseBtn = nullptr;
    QLineEdit* AltEdit = nullptr;
    QLineEdit* NameEdit = nullptr;
    QComboBox* AlignBox = nullptr;
    SpinTextBox* WidthEdit = nullptr;
    SpinTextBox* HeightEdit = nullptr;
    QLineEdit* VSpaceEdit = nullptr;
    QLineEdit* HSpaceEdit = nullptr;
    QCheckBox* MayScriptBox = nullptr;
    ParameterPage* Parameters = nullptr;
    QTreeWidget* AppletTree = nullptr;
    QPushButton* InsererBtn = nullptr;
    QPushButton* AideAppletBtn = nullptr;
    QWidget* PreviewPage = nullptr; // null without the engine
    SketchView* Sketch = nullptr;
    EventsModel Events;

    // The preview file now shown (empty when none).
    const std::filesystem::path& PreviewFile() const { return previewFile_; }

  protected:
    bool AcceptFields() override;

  private:
    QWidget* BuildAttributePage();
    QWidget* BuildLibraryPage();
    QWidget* BuildPreviewPage();
    void RefreshPreview();
    void DeletePreview();
    void ShowModel();
    AppletModel FieldsModel() const;
    void LoadLibrary();
    // The description of the chosen applet (reported when unreadable).
    std::optional<AppletScript> ChosenScript();
    void InsertLibraryApplet();
    void ShowAppletHelp();
    void ScriptBtnClick();

    Services services_;
    QString programFolder_;
    AppletModel model_;
    ScriptObjectTree library_;
    std::filesystem::path previewFile_;
};

} // namespace qm::ui
