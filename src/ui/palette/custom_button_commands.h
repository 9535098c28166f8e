#pragma once

#include "palette/custom_button.h"

#include <QObject>

#include <array>
#include <filesystem>
#include <string>

class QAction;
class QMenu;

namespace qm::ui {

class TMainForm;

// The custom buttons of the main window: loaded from the program's ".ini"
// file at start-up, offered twice as menu items (in the text's context menu
// and in the "Onglets" menu) with their shortcuts, run on the active
// document, and changed through the configuration dialog, whose OK rewrites
// the file.
class CustomButtonCommands : public QObject {
    Q_OBJECT
  public:
    explicit CustomButtonCommands(TMainForm& window);

    // The family installed on `window`, or null.
    static CustomButtonCommands* Of(const TMainForm& window);

    const CustomButtonSet& Buttons() const { return buttons_; }
    const std::filesystem::path& IniFile() const { return iniFile_; }
    // Reads the buttons from another file (tests use a temporary one).
    void LoadFrom(std::filesystem::path iniFile);

    // The configuration dialog.
    void BtnPersonalCfgClick();
    // Runs the button of a slot on the active document.
    void Custom1Click(std::size_t slot);

    QMenu* Personalise1 = nullptr; // in the text's context menu
    QAction* CustomProp1 = nullptr;
    std::array<QAction*, kCustomButtonSlots> Custom{}; // Custom1 .. Custom10
    QMenu* Onglets1 = nullptr;
    QMenu* Personalise2 = nullptr;
    QAction* Configure1 = nullptr;
    std::array<QAction*, kCustomButtonSlots> Custom2{}; // Custom21 .. Custom210

  Q_SIGNALS:
    // The buttons were loaded or changed (the palette's custom tab follows).
    void ButtonsChanged();

  private:
    void CreateMenus();
    // Reads the buttons; what went wrong, in French, or empty.
    std::string Load(std::filesystem::path iniFile);
    void ApplyToMenus();
    void UpdateStates();

    TMainForm& window_;
    std::filesystem::path iniFile_;
    CustomButtonSet buttons_;
};

// Installs the family on the main window (it owns the family).
CustomButtonCommands& InstallCustomButtonCommands(TMainForm& window);

} // namespace qm::ui
