/*
 * Maps the application settings onto a settings store and back. Bindings ties each bound SettingId
 * to a pointer to one AppSettings member, and both loading and SettingValues walk that table. The
 * recent-file and recent-project lists are handled apart from it. Loading reads each entry,
 * repairs out-of-range numbers and clashing style classes, derives the last folder, and detects a
 * first run from a left margin still holding kNeverWrittenMargin. Saving turns the members into
 * text and writes them in the store's save order. ReachableWindow and MenuChecksOf derive the
 * window placement and the menu checks from the loaded values.
 */
#include "settings/app_settings.h"

#include "base/path_names.h"
#include "editor/recent_list.h"

#include "platform/prompt.h"
#include "settings/settings_store.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <variant>

namespace qm {

// The title is split into two literals because "c" is a hex digit: written as one literal, the hex
// escape before it would absorb it.
const char* const kFirstRunTitle = "Premi\xe8re ex\xe9"
                                   "cution du Quillmark";

// The literal is split after "pr\xe9" for the same reason, since the next letter "f" is also a hex
// digit.
std::string FirstRunViewerQuestion() {
    return "Voulez-vous utiliser le moteur Web int\xe9gr\xe9 (Chromium) comme navigateur "
           "interne du Quillmark?\n"
           "NOTE: si votre syst\xe8me ne supporte pas correctement le moteur Web int\xe9gr\xe9 "
           "(Chromium), il est possible de le changer pour le navigateur du Quillmark dans les "
           "pr\xe9"
           "f\xe9rences "
           "g\xe9n\xe9rales.";
}

namespace {

using Field = std::variant<bool*, int*, std::string*, ColourValue*>;

// One setting id with a pointer into a live AppSettings. The pointer is valid only while the
// object given to Bindings lives.
struct Binding {
    SettingId id;
    Field field;
};

// Which member holds which setting; load and save both walk this list, so
// a setting cannot be read into one member and written from another.
std::vector<Binding> Bindings(AppSettings& s) {
    using enum SettingId;
    DisplayStyles& st = s.styles;
    SpellerOptions& sp = s.speller;
    // An id absent from this table finds no binding: loading skips it, and SettingValues gives it
    // empty text unless it is a recent item.
    return {
        {Icones, &s.iconFolder},
        {Midi, &s.soundFolder},
        {BrowserName, &s.browserName},
        {BrowserName2, &s.browserName2},
        {BrowserNumero, &s.browserNumero},
        {CarSpeciaux, &s.specialCharBar},
        {Marge, &s.margins},
        {MargeGauche, &s.leftMargin},
        {MargeDroite, &s.rightMargin},
        {BarreIcones, &s.toolBar},
        {BarreStatut, &s.statusBar},
        {VoirNavigateur, &s.previewPanel},
        {VoirImages, &s.showImages},
        {APropos, &s.aboutAtStart},
        {NavigateurMaximiser, &s.launchBrowserMaximised},
        {Backup, &s.backup},
        {Verification, &s.saveBeforePreview},
        {NonRelativiser, &s.copyReferencedFiles},
        {RechargerAuto, &s.reloadUnmodified},
        {PoliceNom, &st.fontName},
        {PoliceTaille, &st.fontSize},
        {TexteCouleur, &st.textColour},
        {FondCouleur, &st.background},
        {BaliseCouleur, &st.tagColour},
        {BaliseGras, &st.tagStyle.bold},
        {BaliseItal, &st.tagStyle.italic},
        {CommentCouleur, &st.commentColour},
        {CommentGras, &st.commentStyle.bold},
        {CommentItal, &st.commentStyle.italic},
        {Explorer, &s.oldExplorerUrl},
        {TypeInterne, &s.ownViewer},
        {Astuce, &s.tipAtStart},
        {AstuceNum, &s.nextTip},
        {Prolog, &s.prolog},
        {Comment, &s.headerComment},
        {HauteurNavInt, &s.previewPanelHeight},
        {Resolution, &s.previewSize},
        {ApercuDirect, &s.livePreview},
        {TailleGestProj, &s.projectManager.width},
        {HauteurGestProj, &s.projectManager.height},
        {HautGestProj, &s.projectManager.top},
        {GaucheGestProj, &s.projectManager.left},
        {TailleEcran, &s.window.width},
        {HauteurEcran, &s.window.height},
        {HautEcran, &s.window.top},
        {GaucheEcran, &s.window.left},
        {QuillmarkMaximiser, &s.window.maximised},
        {Langage, &sp.language},
        {IgnoreMajscule, &sp.ignoreCapitals},
        {IgnoreChiffreRomain, &sp.ignoreRomanNumerals},
        {IgnoreDigit, &sp.ignoreDigits},
        {ExtraEspaces, &sp.extraSpaces},
        {PhrasesUnc, &sp.uncapitalisedSentences},
        {EspacesManquant, &sp.missingSpaces},
        {MotRepete, &sp.repeatedWords},
        {EspaceAvant, &sp.spaceBefore},
        {EspaceApres, &sp.spaceAfter},
        {StyleEcriture, &s.writingStyle},
        {TovarineChemin, &s.transferProgram},
    };
}

// Linear search over the table, run once per setting on load and on save. It returns null for
// unbound ids, such as the recent items.
const Binding* FindBinding(const std::vector<Binding>& bindings, SettingId id) {
    for (const auto& binding : bindings)
        if (binding.id == id)
            return &binding;
    return nullptr;
}

bool IsRecentItem(SettingId id) {
    // The whole range from RecentFile1 to RecentProject4 counts as recent items, so the recent ids
    // must sit together in SettingId.
    return id >= SettingId::RecentFile1 && id <= SettingId::RecentProject4;
}

// Dispatches on the member's type, and only numbers receive the screen size, which is passed on to
// the store's ReadNumber.
void ReadInto(const SettingsStore& store, const Binding& binding, ScreenSize screen) {
    std::visit(
        [&](auto* member) {
            using T = std::remove_pointer_t<decltype(member)>;
            if constexpr (std::is_same_v<T, bool>)
                *member = store.ReadBool(binding.id);
            else if constexpr (std::is_same_v<T, int>)
                *member = store.ReadNumber(binding.id, screen);
            else if constexpr (std::is_same_v<T, std::string>)
                *member = store.ReadText(binding.id);
            else
                *member = store.ReadColour(binding.id);
        },
        binding.field);
}

// The stored string form of a member: numbers in decimal, booleans "1" or
// "0", colours in the preferences' "#RRGGBB" form.
std::string TextOf(const Binding& binding) {
    return std::visit(
        [](auto* member) -> std::string {
            using T = std::remove_pointer_t<decltype(member)>;
            if constexpr (std::is_same_v<T, bool>)
                return BoolToSetting(*member);
            else if constexpr (std::is_same_v<T, int>)
                return NumberToSetting(*member);
            else if constexpr (std::is_same_v<T, std::string>)
                return *member;
            else
                return ColourToPreferenceSetting(*member);
        },
        binding.field);
}

// Recent items are read from the oldest to the newest, each put on top, so
// that item 1 ends first and a path stored twice appears once.
std::vector<std::string> ReadRecentList(const SettingsStore& store, SettingId first, int count) {
    RecentList list(count);
    for (int i = count - 1; i >= 0; --i) {
        // Ids are built as first + i, so the count recent ids must follow first consecutively in
        // SettingId. Empty slots are skipped, leaving no gaps in the list.
        const std::string path = store.ReadText(SettingId(int(first) + i));
        if (!path.empty())
            list.Add(path);
    }
    return list.Paths();
}

std::string RecentItemText(const AppSettings& settings, SettingId id) {
    // Any id up to RecentFile8 counts as a file; callers pass only recent ids here. The index is
    // the offset from the list's first id, so with three recent files, RecentFile4 to RecentFile8
    // give empty text.
    const bool isFile = id <= SettingId::RecentFile8;
    const auto& list = isFile ? settings.recentFiles : settings.recentProjects;
    const auto index =
        std::size_t(int(id) - int(isFile ? SettingId::RecentFile1 : SettingId::RecentProject1));
    return index < list.size() ? list[index] : std::string();
}

// Pixel positions and sizes beyond this are no real screen's: a stored
// value near the int limits is brought within it so that adding a size to a
// position, or halving a marker width off a margin, cannot overflow.
constexpr int kLargestCoordinate = 1 << 20;
constexpr int kLargestFontSize = 200;

int Clamped(int value, int low, int high) { return std::clamp(value, low, high); }

// Sizes have a floor of 1. Coordinates may be negative down to the same limit, so a window can sit
// left of or above the screen origin.
int SizeWithin(int size) { return Clamped(size, 1, kLargestCoordinate); }

int CoordinateWithin(int value) { return Clamped(value, -kLargestCoordinate, kLargestCoordinate); }

// Numbers that parse but cannot mean anything fall back to their defaults;
// numbers too large to be meant are brought back within a sane range.
void RepairOutOfRange(AppSettings& s, const AppSettings& defaults) {
    // Only 0..2 for the browser number and 0..3 for the preview size are kept; any other parsed
    // value reverts to the default.
    if (s.browserNumero < 0 || s.browserNumero > 2)
        s.browserNumero = defaults.browserNumero;
    if (s.previewSize < 0 || s.previewSize > 3)
        s.previewSize = defaults.previewSize;
    if (s.previewPanelHeight < 0)
        s.previewPanelHeight = defaults.previewPanelHeight;
    if (s.styles.fontSize <= 0)
        s.styles.fontSize = defaults.styles.fontSize;
    if (s.styles.fontName.empty())
        s.styles.fontName = defaults.styles.fontName;
    if (s.window.width <= 0)
        s.window.width = defaults.window.width;
    if (s.window.height <= 0)
        s.window.height = defaults.window.height;
    if (s.projectManager.width <= 0)
        s.projectManager.width = defaults.projectManager.width;
    if (s.projectManager.height <= 0)
        s.projectManager.height = defaults.projectManager.height;
    // The lower bounds were fixed above, so these clamps only cut large values: a stored font size
    // of 5000 becomes 200.
    s.styles.fontSize = std::min(s.styles.fontSize, kLargestFontSize);
    s.previewPanelHeight = std::min(s.previewPanelHeight, kLargestCoordinate);
    // The never-written marker is left as it is, because LoadSettings tests for it after this
    // repair to detect a first run.
    if (s.leftMargin != kNeverWrittenMargin)
        s.leftMargin = Clamped(s.leftMargin, 0, kLargestCoordinate);
    s.rightMargin = Clamped(s.rightMargin, 0, kLargestCoordinate);
    // Non-positive sizes were already replaced by defaults, so here only values above the limit
    // change.
    s.window.width = SizeWithin(s.window.width);
    s.window.height = SizeWithin(s.window.height);
    s.window.left = CoordinateWithin(s.window.left);
    s.window.top = CoordinateWithin(s.window.top);
    s.projectManager.width = SizeWithin(s.projectManager.width);
    s.projectManager.height = SizeWithin(s.projectManager.height);
    s.projectManager.left = CoordinateWithin(s.projectManager.left);
    s.projectManager.top = CoordinateWithin(s.projectManager.top);
    // The colouring reads a character's class back from its look; three
    // looks that clash would mix the classes up, so the stored class looks
    // are dropped together rather than patched one by one.
    if (!s.styles.ClassesDistinct()) {
        // A default-constructed DisplayStyles supplies the fallback looks. The font name, font
        // size and background keep their stored values.
        const DisplayStyles fallback;
        s.styles.textColour = fallback.textColour;
        s.styles.tagColour = fallback.tagColour;
        s.styles.tagStyle = fallback.tagStyle;
        s.styles.commentColour = fallback.commentColour;
        s.styles.commentStyle = fallback.commentStyle;
    }
}

} // namespace

AppSettings::AppSettings() {
    // Each bound member takes what an empty MemorySettingsStore returns for it, read with an empty
    // ScreenSize. LoadSettings recomputes the project manager's position with the real screen.
    const MemorySettingsStore nothingStored;
    for (const Binding& binding : Bindings(*this))
        ReadInto(nothingStored, binding, ScreenSize{});
    // Replaces the stored default, so that a fresh object never carries the never-written marker.
    leftMargin = kFirstRunLeftMargin;
}

DocumentOptions DocumentOptionsOf(const AppSettings& settings) {
    return {.prolog = settings.prolog,
            .comment = settings.headerComment,
            .backup = settings.backup,
            .reloadUnmodified = settings.reloadUnmodified,
            .writingStyle = WritingStyleOf(settings)};
}

WritingStyle WritingStyleOf(const AppSettings& settings) {
    // A writingStyle text that does not parse falls back to Classic rather than failing.
    return ParseWritingStyle(settings.writingStyle).value_or(WritingStyle::Classic);
}

AppSettings LoadSettings(const SettingsStore& store, const LoadContext& context, Prompt& prompt) {
    AppSettings settings;
    const std::vector<Binding> bindings = Bindings(settings);
    // Each recent list is read whole when its first id comes up. The later recent ids find no
    // binding and are skipped.
    for (const SettingEntry& entry : AllSettings()) {
        if (entry.id == SettingId::RecentFile1)
            settings.recentFiles = ReadRecentList(store, entry.id, kRecentFileCount);
        else if (entry.id == SettingId::RecentProject1)
            settings.recentProjects = ReadRecentList(store, entry.id, kRecentProjectCount);
        else if (const Binding* binding = FindBinding(bindings, entry.id))
            ReadInto(store, *binding, context.screen);
    }

    AppSettings defaults;
    // A plain AppSettings read these two defaults without a screen size, so they are recomputed
    // here for the repair.
    defaults.projectManager.top = DefaultNumber(SettingOf(SettingId::HautGestProj), context.screen);
    defaults.projectManager.left =
        DefaultNumber(SettingOf(SettingId::GaucheGestProj), context.screen);
    RepairOutOfRange(settings, defaults);

    // The last folder is the directory of the newest recent file, or else of the newest project.
    // When both lists are empty it keeps its constructed value.
    if (!settings.recentFiles.empty())
        settings.lastFolder = DirectoryOf(settings.recentFiles.front());
    else if (!settings.recentProjects.empty())
        settings.lastFolder = DirectoryOf(settings.recentProjects.front());

    // Runs after RepairOutOfRange, which does not touch the marker. The marker is then replaced by
    // the first-run margin, and the viewer question is asked only when the embedded browser is
    // available.
    settings.firstRun = settings.leftMargin == kNeverWrittenMargin;
    if (settings.firstRun) {
        settings.leftMargin = kFirstRunLeftMargin;
        if (context.embeddedBrowserAvailable)
            AskInternalViewer(settings, prompt);
    }
    return settings;
}

void AskInternalViewer(AppSettings& settings, Prompt& prompt) {
    // A Yes answer chooses the embedded engine, so ownViewer becomes true for any answer other
    // than Yes.
    settings.ownViewer =
        prompt.Ask(FirstRunViewerQuestion(), Buttons::YesNo, MessageIcon::Question) != Answer::Yes;
}

std::vector<SettingValue> SettingValues(const AppSettings& settings) {
    // Bindings needs non-const member pointers, so it is given a copy, which is only read from.
    AppSettings copy = settings;
    const std::vector<Binding> bindings = Bindings(copy);
    std::vector<SettingValue> values;
    for (const SettingEntry& entry : AllSettings()) {
        const Binding* binding = FindBinding(bindings, entry.id);
        // Every entry gets exactly one value: recent items come from the lists, and unbound ids
        // get empty text. The values therefore follow AllSettings one for one.
        if (IsRecentItem(entry.id))
            values.push_back({&entry, RecentItemText(settings, entry.id)});
        else
            values.push_back({&entry, binding ? TextOf(*binding) : std::string()});
    }
    return values;
}

void SaveSettings(const AppSettings& settings, SettingsStore& store) {
    const std::vector<SettingValue> values = SettingValues(settings);
    for (const SettingEntry* entry : SettingsInSaveOrder()) {
        // Values are indexed by the setting id, which requires AllSettings to list one entry per
        // id in id order.
        const std::string& text = values[std::size_t(entry->id)].text;
        // An entry marked UnlessEmpty is not written when its text is empty, for example a recent
        // slot with no path.
        if (entry->write == WriteRule::UnlessEmpty && text.empty())
            continue;
        store.Write(*entry, text);
    }
}

namespace {
// Computed in 64 bits: the geometry may come from anywhere, and the sums of
// two ints must not overflow.
int ReachableOrigin(int origin, int size, int screenSize) {
    // A window whose far edge is at most 3 is moved so that edge lands at 4, and one whose origin
    // lies past screenSize - 4 is moved back to it. Example on a 1024-wide screen: origin -500 and
    // size 400 give an edge of -100, so the origin becomes -396; origin 2000 becomes 1020.
    const long long reached = static_cast<long long>(origin) + size <= 3 ? 4LL - size
                              : origin > static_cast<long long>(screenSize) - 4
                                  ? static_cast<long long>(screenSize) - 4
                                  : origin;
    // Brings the result back into int, since 4 - size or the origin alone may lie outside it.
    return static_cast<int>(std::clamp<long long>(reached, INT_MIN, INT_MAX));
}
} // namespace

WindowGeometry ReachableWindow(const WindowGeometry& stored, ScreenSize screen) {
    // Only left and top are adjusted; the width, height and other stored fields are copied
    // unchanged.
    WindowGeometry shown = stored;
    shown.left = ReachableOrigin(stored.left, stored.width, screen.width);
    shown.top = ReachableOrigin(stored.top, stored.height, screen.height);
    return shown;
}

MenuChecks MenuChecksOf(const AppSettings& settings) {
    // Aggregate initialisation fills MenuChecks's fields in their declared order, so this list
    // must follow that order.
    return {settings.specialCharBar, settings.margins, settings.toolBar, settings.statusBar,
            settings.previewPanel};
}

} // namespace qm
