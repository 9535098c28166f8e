#pragma once

#include "editor/display_styles.h"
#include "settings/settings_schema.h"
#include "base/writing_style.h"

#include <string>
#include <vector>

namespace qm {

class Prompt;
class SettingsStore;

constexpr int kRecentFileCount = 8;
constexpr int kRecentProjectCount = 4;

// The left margin stored when none was ever written: marks a first run.
constexpr int kNeverWrittenMargin = -100;
constexpr int kFirstRunLeftMargin = 22;

// The stored values start at the schema's defaults when an AppSettings is
// made (see its constructor); the parts below hold no defaults of their own.
struct WindowGeometry {
    bool maximised = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ProjectManagerGeometry {
    int width = 0;
    int height = 0;
    int top = 0;
    int left = 0;
};

// Kept and written back; no speller is part of the program.
struct SpellerOptions {
    int language = 0;
    bool ignoreCapitals = false;
    bool ignoreRomanNumerals = false;
    bool ignoreDigits = false;
    bool extraSpaces = false;
    bool uncapitalisedSentences = false;
    bool missingSpaces = false;
    bool repeatedWords = false;
    bool spaceBefore = false;
    bool spaceAfter = false;
};

// Everything the main window keeps of the stored settings, from start-up to
// exit.
struct AppSettings {
    // Every stored value at its default from the settings schema, the one
    // place defaults are written; the left margin is the one used when none
    // was ever stored.
    AppSettings();

    std::string iconFolder;  // picture bank for the file chooser (read only)
    std::string soundFolder; // sound bank (read only)

    std::string browserName;  // first external browser (the Netscape choice)
    std::string browserName2; // second external browser (the Explorer choice)
    int browserNumero{}; // 1 = browserName, 2 = browserName2, 0 = none

    std::vector<std::string> recentFiles;    // most recent first, no empty items
    std::vector<std::string> recentProjects; // same

    bool specialCharBar{};
    bool margins{}; // wrap at the right margin, ruler shown
    int leftMargin{};
    int rightMargin{};
    bool toolBar{};
    bool statusBar{};
    bool previewPanel{};
    bool showImages{};
    bool aboutAtStart{};
    bool launchBrowserMaximised{};
    bool backup{};
    bool saveBeforePreview{};
    // An unmodified document whose file another program changed is reloaded
    // without asking.
    bool reloadUnmodified{};
    bool copyReferencedFiles{};
    DisplayStyles styles;
    bool oldExplorerUrl{};
    bool ownViewer{}; // internal viewer: own viewer, or the embedded engine
    bool tipAtStart{};
    int nextTip{};
    bool prolog{};
    bool headerComment{};
    int previewPanelHeight{};
    int previewSize{};  // 0 640x480, 1 800x600, 2 1024x768, 3 maximum
    bool livePreview{}; // the panel follows the typing ("Aper\xe7u en direct")
    // How the dialogs write elements: "classic" or "html5" (WritingStyleOf).
    std::string writingStyle;
    ProjectManagerGeometry projectManager;
    WindowGeometry window; // as stored; see ReachableWindow for showing it
    SpellerOptions speller;

    std::string transferProgram; // the sibling product's, read only

    // Found while loading, never stored.
    bool firstRun = false;  // the left margin had never been written
    std::string lastFolder; // folder of recent file 1, else of recent project 1
};

struct LoadContext {
    ScreenSize screen;
    bool embeddedBrowserAvailable = false;
};

// Reads every setting in the schema's order. Values that cannot be read, and
// numbers outside what they can mean (a browser choice other than 0-2, a
// preview size other than 0-3, sizes that are not positive), give the
// defaults; numbers too large are clamped (font size at most 200; sizes,
// positions, margins and panel height within a million pixels or so, which
// ReachableWindow then brings on screen); class colours and styles that would make the classes impossible
// to tell apart give the default class styles. On a first run with the
// embedded browser engine available, asks whether to use it as the internal
// viewer.
AppSettings LoadSettings(const SettingsStore& store, const LoadContext& context, Prompt& prompt);

// Every setting of the schema with the value loaded into `settings`, in the
// stored string form (colours "#RRGGBB"), in reading order; entry i is the
// schema's entry i.
struct SettingValue {
    const SettingEntry* entry;
    std::string text;
};
std::vector<SettingValue> SettingValues(const AppSettings& settings);

// What the document manager takes from the settings: the DOCTYPE line and
// the header comment of new documents, and the ".bak" copy on save.
struct DocumentOptions {
    bool prolog = false;
    bool comment = false;
    bool backup = false;
    // An unmodified document whose file another program changed is
    // reloaded without asking.
    bool reloadUnmodified = true;
    // New documents follow the HTML5 template, in UTF-8 with LF line ends.
    WritingStyle writingStyle = WritingStyle::Classic;
};
DocumentOptions DocumentOptionsOf(const AppSettings& settings);

// The writing style the settings choose; an unknown word is the classic one.
WritingStyle WritingStyleOf(const AppSettings& settings);

// Writes every value that is kept, grouped in the order of writing at exit:
// all recent items (empty for missing ones), the second browser only when it
// is set, colours in the "#RRGGBB" form.
void SaveSettings(const AppSettings& settings, SettingsStore& store);

// The window's position and size as shown when it is not maximised: a window
// that would lie beyond an edge of the screen is pulled back so that a
// strip of it stays within reach.
WindowGeometry ReachableWindow(const WindowGeometry& stored, ScreenSize screen);


// Check marks of the bar items of the menus.
struct MenuChecks {
    bool mnuCarSpeciaux = true;
    bool Barredesmarges1 = true;
    bool Barredicone1 = true;
    bool Barredestatus1 = true;
    bool Voirnavigateur1 = true;
};
MenuChecks MenuChecksOf(const AppSettings& settings);

// The first-run question about the internal viewer and its box title.
extern const char* const kFirstRunTitle;
std::string FirstRunViewerQuestion();
// Asks the first-run question: Yes chooses the embedded engine, No the own
// viewer. The window asks it once it is shown, as the question needs a
// window to stand over.
void AskInternalViewer(AppSettings& settings, Prompt& prompt);

} // namespace qm
