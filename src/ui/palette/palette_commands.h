#pragma once

#include "palette/palette_arrangement.h"

#include <QObject>

#include <filesystem>

class QAction;
class QMenu;

namespace qm::ui {

class ElementPalette;
class TMainForm;

// The element palette of the main window: its arrangement (read from the
// program's ".ini" file at start-up, written when the arrangement dialog
// closes), the palette itself, the command that opens the dialog in the
// "Onglets" menu and the tool bar's context menu.
class PaletteCommands : public QObject {
    Q_OBJECT
  public:
    explicit PaletteCommands(TMainForm& window);

    // The family installed on `window`, or null.
    static PaletteCommands* Of(const TMainForm& window);

    const PaletteArrangement& Arrangement() const { return arrangement_; }
    ElementPalette& Palette() const { return *palette_; }
    // Reads the arrangement from another file (tests use a temporary one).
    void LoadFrom(std::filesystem::path iniFile);

    // Opens "Configuration des onglets"; on closing, the arrangement is
    // written and the strip built again.
    void Configurerlabarredoutils1Click();

    QAction* Configurerlabarredoutils1 = nullptr;
    QMenu* PopBarres = nullptr;

  private:
    std::array<PaletteEntry, kPaletteSlotsPerTab> EntriesOf(std::size_t tab) const;
    // Reads the arrangement; what went wrong, in French, or empty.
    std::string Load(std::filesystem::path iniFile);

    TMainForm& window_;
    std::filesystem::path iniFile_;
    PaletteArrangement arrangement_;
    ElementPalette* palette_ = nullptr;
};

// Installs the family on the main window (it owns the family). Installed
// after the custom buttons, whose file and tab it shares.
PaletteCommands& InstallPaletteCommands(TMainForm& window);

} // namespace qm::ui
