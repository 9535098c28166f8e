/*
 * Builds the main window's element palette and keeps the arrangement of its tabs. The constructor
 * reads the arrangement from the custom buttons' file, creates the palette with two callbacks (the
 * entries of a tab, and a command looked up by name), rebuilds the palette whenever the custom
 * buttons change, puts the arrangement command first in the "Onglets" menu and offers the bars
 * popup on the palette and the tool bar. The arrangement dialog edits arrangement_ in place.
 * Afterwards it is written back to iniFile_ and the palette is built again.
 */
#include "palette/palette_commands.h"

#include "main/main_window.h"
#include "palette/bars_popup.h"
#include "palette/custom_button_commands.h"
#include "palette/customize_dialog.h"
#include "palette/element_palette.h"
#include "palette/palette_arrangement_file.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

namespace qm::ui {

PaletteCommands::PaletteCommands(TMainForm& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("PaletteCommands"));
    CustomButtonCommands* custom = CustomButtonCommands::Of(window_);
    // The arrangement lives in the custom buttons' file.
    const std::string error = Load(custom ? custom->IniFile() : std::filesystem::path());
    if (!error.empty())
        QTimer::singleShot(0, this, [this, error] {
            window_.CurrentPrompt().Message(error, MessageIcon::Warning);
        });

    ElementPalette::Sources sources;
    // The palette pulls its entries through this callback each time it builds a tab, so every
    // TabsChange sees the current arrangement_.
    sources.entriesOf = [this](std::size_t tab) { return EntriesOf(tab); };
    sources.command = [this](const std::string& name) {
        return window_.Families().Action(QString::fromLatin1(name.c_str()));
    };
    palette_ = new ElementPalette(std::move(sources), &window_);
    window_.SetElementPalette(palette_);
    if (custom)
        connect(custom, &CustomButtonCommands::ButtonsChanged, palette_,
                [this] { palette_->TabsChange(); });

    Configurerlabarredoutils1 =
        new QAction(QStringLiteral("&Configurer la barre d'outils..."), this);
    Configurerlabarredoutils1->setObjectName(QStringLiteral("Configurerlabarredoutils1"));
    connect(Configurerlabarredoutils1, &QAction::triggered, this,
            [this] { Configurerlabarredoutils1Click(); });
    QMenu* onglets =
        window_.AddMenuBeforeHelp(QStringLiteral("O&nglets"), QStringLiteral("Onglets1"));
    // On an empty menu value(0) is null, so the action is appended and no separator is added.
    QAction* first = onglets->actions().value(0);
    onglets->insertAction(first, Configurerlabarredoutils1);
    if (first)
        onglets->insertSeparator(first);

    PopBarres = CreatePopBarres(window_);
    OfferOnRightClick(palette_, PopBarres);
    if (QToolBar* toolBar = window_.ToolBar())
        OfferOnRightClick(toolBar, PopBarres);
}

PaletteCommands* PaletteCommands::Of(const TMainForm& window) {
    return window.Families().Palette();
}

std::array<PaletteEntry, kPaletteSlotsPerTab> PaletteCommands::EntriesOf(std::size_t tab) const {
    if (tab == kCustomTab) {
        const CustomButtonCommands* custom = CustomButtonCommands::Of(window_);
        return CustomTabEntries(custom ? custom->Buttons() : CustomButtonSet{});
    }
    // Slots the arrangement leaves empty keep a default PaletteEntry. Slot i of tab t is
    // arrangement index t * kPaletteSlotsPerTab + i.
    std::array<PaletteEntry, kPaletteSlotsPerTab> entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (const PaletteEntry* entry = arrangement_.At(tab * kPaletteSlotsPerTab + i))
            entries[i] = *entry;
    return entries;
}

std::string PaletteCommands::Load(std::filesystem::path iniFile) {
    iniFile_ = std::move(iniFile);
    std::string error;
    // With no file, nothing is read, the arrangement starts default and the error stays empty.
    arrangement_ = iniFile_.empty() ? PaletteArrangement() : LoadPaletteArrangement(iniFile_, &error);
    return error;
}

void PaletteCommands::LoadFrom(std::filesystem::path iniFile) {
    if (const std::string error = Load(std::move(iniFile)); !error.empty())
        window_.CurrentPrompt().Message(error, MessageIcon::Warning);
    // The palette is rebuilt even when reading failed, from whatever Load left in arrangement_.
    palette_->TabsChange();
}

void PaletteCommands::Configurerlabarredoutils1Click() {
    TFrmCustomize dialog(arrangement_, window_.ProgramFolder(), &window_);
    dialog.exec();
    // The dialog changed the arrangement as the user went; however it was
    // closed, what the palette shows is what is kept.
    if (!iniFile_.empty())
        if (const std::string failure = SavePaletteArrangement(iniFile_, arrangement_);
            !failure.empty())
            window_.CurrentPrompt().Message(failure, MessageIcon::Error);
    // The rebuild happens whether or not saving succeeded.
    palette_->TabsChange();
}

PaletteCommands& InstallPaletteCommands(TMainForm& window) {
    // The constructor parents the object to the window, so the window deletes it.
    return *new PaletteCommands(window);
}

} // namespace qm::ui
