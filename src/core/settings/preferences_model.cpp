/*
 * Holds the state of the preferences dialog. The constructor copies the loaded settings into
 * edited and derives the browser radio, the search root and the font size index from them. The
 * dialog then edits these fields and calls the Set and Change rules, which refuse clashing colours
 * or styles with a warning and flag appearance changes. ApplyTo copies everything back on OK.
 */
#include "settings/preferences_model.h"

#include "platform/prompt.h"
#include "settings/app_settings.h"

#include <algorithm>
#include <system_error>

namespace qm {

namespace fs = std::filesystem;

const char* const kDistinctColoursMessage =
    "Veuillez choisir une couleur distincte pour le texte, les balises et les commentaires.";
const char* const kChooseBrowserMessage =
    "Veuillez s\xe9lectionner le navigateur \xe0 rechercher sur le disque.";

namespace {
// The position in kFontSizes: 12 gives 6, and a size not offered, such as 13, gives -1.
int IndexOfFontSize(int size) {
    const auto it = std::find(kFontSizes.begin(), kFontSizes.end(), size);
    return it == kFontSizes.end() ? -1 : int(it - kFontSizes.begin());
}

fs::path StartingRoot(const std::string& lastFolder) {
    std::error_code ec;
    if (!lastFolder.empty() && fs::is_directory(lastFolder, ec))
        return fs::path(lastFolder).root_path();
    return "/";
}
} // namespace

// Any stored browser number other than 1 or 2 selects no radio. A loaded size not in the list
// gives index -1, so ApplyTo stores 9 unless a size is picked.
PreferencesModel::PreferencesModel(const AppSettings& s, bool embeddedViewerAvailable)
    : browserPath1(s.browserName), browserPath2(s.browserName2),
      selectedBrowser(s.browserNumero == 1   ? BrowserSlot::First
                      : s.browserNumero == 2 ? BrowserSlot::Second
                                             : BrowserSlot::None),
      searchRoot(StartingRoot(s.lastFolder)), edited(s),
      embeddedViewerAvailable_(embeddedViewerAvailable),
      fontSizeIndex_(IndexOfFontSize(s.styles.fontSize)) {
    // Without the embedded engine only the own viewer can be chosen.
    edited.ownViewer = s.ownViewer || !embeddedViewerAvailable;
}

bool PreferencesModel::RequireSelectedBrowser(Prompt& prompt) const {
    if (selectedBrowser != BrowserSlot::None)
        return true;
    prompt.Message(kChooseBrowserMessage, MessageIcon::Warning);
    return false;
}

std::string* PreferencesModel::SelectedPathBox() {
    switch (selectedBrowser) {
    case BrowserSlot::First:
        return &browserPath1;
    case BrowserSlot::Second:
        return &browserPath2;
    default:
        return nullptr;
    }
}

// The file name decides before the radio. "/usr/bin/chromium" goes to browserPath2 even when the
// first radio is chosen, and an unknown name with no radio chosen is dropped.
void PreferencesModel::PlaceSearchResult(const std::string& path) {
    switch (SlotOfBrowserFile(path)) {
    case BrowserSlot::First:
        browserPath1 = path;
        break;
    case BrowserSlot::Second:
        browserPath2 = path;
        break;
    default:
        if (std::string* box = SelectedPathBox())
            *box = path;
    }
}

fs::path PreferencesModel::BrowseStartFolder() const {
    // The non-const lookup only reads here. A box holding "/usr/bin/firefox" opens at "/usr/bin".
    const std::string* box = const_cast<PreferencesModel*>(this)->SelectedPathBox();
    if (box && !box->empty())
        return fs::path(*box).parent_path();
    return searchRoot;
}

void PreferencesModel::SetFontName(const std::string& name) {
    if (name == edited.styles.fontName)
        return;
    edited.styles.fontName = name;
    appearanceChanged_ = true;
}

void PreferencesModel::SetFontSizeIndex(int index) {
    // 10 becomes -1, and the flag is set only when the result differs from the current index.
    if (index < 0 || index >= int(kFontSizes.size()))
        index = -1;
    if (index == fontSizeIndex_)
        return;
    fontSizeIndex_ = index;
    appearanceChanged_ = true;
}

bool PreferencesModel::ChangeColour(ColourSlot slot, ColourValue colour, Prompt& prompt) {
    ColourValue* target = nullptr;
    switch (slot) {
    case ColourSlot::Background:
        target = &edited.styles.background;
        break;
    case ColourSlot::Text:
        target = &edited.styles.textColour;
        break;
    case ColourSlot::Tag:
        target = &edited.styles.tagColour;
        break;
    case ColourSlot::Comment:
        target = &edited.styles.commentColour;
        break;
    }
    // The background skips the check. The slot's own colour is left out of the comparison, so
    // choosing the colour it already has is accepted.
    if (slot != ColourSlot::Background) {
        for (const ColourValue* other :
             {&edited.styles.textColour, &edited.styles.tagColour, &edited.styles.commentColour}) {
            if (other != target && *other == colour) {
                prompt.Message(kDistinctColoursMessage, MessageIcon::Warning);
                return false;
            }
        }
    }
    // The colour is stored either way, but only a real change sets the flag.
    if (*target != colour)
        appearanceChanged_ = true;
    *target = colour;
    return true;
}

bool PreferencesModel::ChangeStyle(ClassStyle DisplayStyles::*member, ClassStyle style,
                                   Prompt& prompt) {
    // The change is tried on a copy, so a refused style leaves edited untouched; ClassesDistinct
    // judges all the classes together.
    DisplayStyles changed = edited.styles;
    changed.*member = style;
    if (!changed.ClassesDistinct()) {
        prompt.Message(kDistinctColoursMessage, MessageIcon::Warning);
        return false;
    }
    if (!(edited.styles.*member == style))
        appearanceChanged_ = true;
    edited.styles = changed;
    return true;
}

bool PreferencesModel::ChangeTagStyle(ClassStyle style, Prompt& prompt) {
    return ChangeStyle(&DisplayStyles::tagStyle, style, prompt);
}

bool PreferencesModel::ChangeCommentStyle(ClassStyle style, Prompt& prompt) {
    return ChangeStyle(&DisplayStyles::commentStyle, style, prompt);
}

void PreferencesModel::ApplyTo(AppSettings& s) const {
    // The whole copy taken at construction replaces the settings, so any field changed in s since
    // then is overwritten. browserNumero takes the slot's value of 0, 1 or 2, and the
    // constructor's viewer rule is applied again.
    s = edited;
    s.browserName = browserPath1;
    s.browserName2 = browserPath2;
    s.browserNumero = int(selectedBrowser);
    s.ownViewer = edited.ownViewer || !embeddedViewerAvailable_;
    s.styles.fontSize = fontSizeIndex_ >= 0 ? kFontSizes[std::size_t(fontSizeIndex_)] : 9;
}

} // namespace qm
