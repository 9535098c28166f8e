#pragma once

#include "editor/display_styles.h"
#include "settings/app_settings.h"
#include "settings/browser_search.h"

#include <array>
#include <filesystem>
#include <string>

namespace qm {

class Prompt;

// The sizes offered by the font size list (ComboBox8).
constexpr std::array<int, 10> kFontSizes = {6, 7, 8, 9, 10, 11, 12, 14, 16, 20};

enum class ColourSlot { Text, Background, Tag, Comment };

// The model behind the preferences dialog (TPreferenceFrm): the dialog binds
// its controls to these fields and calls the rules below; on OK, ApplyTo
// stores everything back into the settings.
class PreferencesModel {
  public:
    PreferencesModel(const AppSettings& settings, bool embeddedViewerAvailable);

    // --- Page "Général" -----------------------------------------------------
    std::string browserPath1; // Edit2, the Netscape radio's path
    std::string browserPath2; // Edit4, the Explorer radio's path
    BrowserSlot selectedBrowser = BrowserSlot::None;
    std::filesystem::path searchRoot; // where the search starts (ComboDrive)

    // Search and browse need a chosen radio; without one, tells the user so.
    bool RequireSelectedBrowser(Prompt& prompt) const;
    // A double-clicked search result goes to the box of its browser family,
    // any other file to the selected radio's box. The path is kept as found.
    void PlaceSearchResult(const std::string& path);
    // Where the file chooser of "&Parcourir..." opens: the folder of the
    // selected radio's path, else the search root.
    std::filesystem::path BrowseStartFolder() const;
    // The selected radio's path box.
    std::string* SelectedPathBox();

    // --- Page "Environnement" -------------------------------------------------
    // The settings as the dialog edits them: a copy of the loaded ones, whose
    // check boxes (BarreIconesCB ... CheckBox6, RadioQuillmark, ImagesCB)
    // are bound to its fields. OK hands the copy back.
    AppSettings edited;

    bool EmbeddedViewerSelectable() const { return embeddedViewerAvailable_; }
    bool ShowImagesEnabled() const { return edited.ownViewer; }

    // --- Page "Apparence" -----------------------------------------------------
    const DisplayStyles& Styles() const { return edited.styles; }
    // Index into kFontSizes, -1 when the size is not one of them.
    int FontSizeIndex() const { return fontSizeIndex_; }
    void SetFontName(const std::string& name);
    void SetFontSizeIndex(int index);
    // Text, tag and comment colours must differ from one another (the
    // background is free): a clashing colour is refused with a warning and
    // the previous colour stays. Returns whether the colour was taken.
    bool ChangeColour(ColourSlot slot, ColourValue colour, Prompt& prompt);
    // Bold and italic of tags and comments; refused in the same way when the
    // classes could no longer be told apart.
    bool ChangeTagStyle(ClassStyle style, Prompt& prompt);
    bool ChangeCommentStyle(ClassStyle style, Prompt& prompt);
    // Set by any change of font, size, colour or style.
    bool AppearanceChanged() const { return appearanceChanged_; }

    // OK: the edited copy, with the browser boxes, becomes the settings (size
    // 9 when none is chosen).
    void ApplyTo(AppSettings& settings) const;

  private:
    bool ChangeStyle(ClassStyle DisplayStyles::*member, ClassStyle style, Prompt& prompt);

    bool embeddedViewerAvailable_;
    int fontSizeIndex_ = -1;
    bool appearanceChanged_ = false;
};

// Strings of the dialog's rules.
extern const char* const kDistinctColoursMessage;
extern const char* const kChooseBrowserMessage;

} // namespace qm
