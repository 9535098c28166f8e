#pragma once

#include "settings/preferences_model.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qm {
class FileChooser;
class Prompt;
} // namespace qm

namespace qm::ui {

class TWin95ColorButton;

// "Préférences générales": a view over PreferencesModel. The pages show the
// model's fields; every rule (distinct colours, search results, browsing)
// goes through the model. On OK the controls are stored into the model;
// the caller then applies it to the settings.
class TPreferenceFrm : public QDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt* prompt = nullptr;
        FileChooser* chooser = nullptr;
        // The system colour dialog on a colour; nothing when cancelled.
        std::function<std::optional<ColourValue>(ColourValue)> chooseColour;
        std::function<void()> showHelp;
    };

    TPreferenceFrm(const AppSettings& settings, bool embeddedViewerAvailable, Services services,
                   QWidget* parent = nullptr);
    ~TPreferenceFrm() override;

    PreferencesModel& Model() { return model_; }
    bool Searching() const { return searching_; }

    // --- Handlers, named as the form calls them ----------------------------
    void SpeedButton1Click(); // "&Chercher": the browser search
    void Button3Click();      // "A&rrêter": stops the search
    void BitBtn2Click();      // "&Parcourir...": the file chooser in its browser mode
    void ListBox1DblClick(QListWidgetItem* item);
    // A colour chosen for a slot (from the palette or the colour dialog).
    bool ColourChosen(ColourSlot slot, ColourValue colour);

    void accept() override; // OK: stops a search, stores the controls
    void reject() override; // Annuler: stops a search, changes nothing

    // --- Controls ---------------------------------------------------------------
    QTabWidget* PageControl1 = nullptr;
    QComboBox* ComboDrive = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLabel* ResultLabel = nullptr;
    QLabel* Magnifier = nullptr;

    QCheckBox* BarreIconesCB = nullptr;
    QCheckBox* BarreStatutCB = nullptr;
    QCheckBox* MargeCB = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* ChkCarSpeciaux = nullptr;
    QCheckBox* AProposCB = nullptr;
    QCheckBox* AstuceCB = nullptr;
    QCheckBox* CBProlog = nullptr;
    QCheckBox* CBComment = nullptr;
    QCheckBox* BackupCB = nullptr;
    QCheckBox* VerificationCB = nullptr;
    QCheckBox* NonRelatifCB = nullptr;
    QCheckBox* RechargerAutoCB = nullptr;
    QCheckBox* Exp30CB = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QRadioButton* RadioExplorer = nullptr;
    QRadioButton* RadioQuillmark = nullptr;
    QCheckBox* ApercuDirectCB = nullptr; // the panel follows the typing
    // "Style d'écriture HTML": classic or HTML5 (writing_style.h).
    QComboBox* StyleEcritureBox = nullptr;
    QCheckBox* ImagesCB = nullptr;

    QComboBox* FontName = nullptr;
    QComboBox* ComboBox8 = nullptr;
    TWin95ColorButton* ColorButton1 = nullptr; // background
    TWin95ColorButton* ColorButton2 = nullptr; // text
    TWin95ColorButton* ColorButton3 = nullptr; // tags
    TWin95ColorButton* ColorButton4 = nullptr; // comments
    QCheckBox* CheckBox3 = nullptr;                 // tags bold
    QCheckBox* CheckBox4 = nullptr;                 // tags italic
    QCheckBox* CheckBox1 = nullptr;                 // comments bold
    QCheckBox* CheckBox2 = nullptr;                 // comments italic
    QLabel* Esquisse = nullptr;

  private:
    QWidget* BuildGeneralPage();
    QWidget* BuildEnvironmentPage();
    QWidget* BuildAppearancePage();
    TWin95ColorButton* MakeColourButton(ColourSlot slot, ColourValue colour);
    void StyleBoxToggled(bool tag);
    void ShowAppearance();
    void StopSearch();
    void StoreBrowserBoxes();
    void MoveMagnifier(long long visited);
    BrowserSlot RadioSlot() const;

    PreferencesModel model_;
    Services services_;
    bool searching_ = false;
    bool stopRequested_ = false;
    int pendingClose_ = -1; // OK or Annuler pressed during a search
};

} // namespace qm::ui
