/*
 * Drives the preferences dialog's model and the browser search it launches. PreferencesModel is
 * built from an AppSettings and a flag, edits its own copy, and turns away colour or style changes
 * that would blur text, tags and comments, reporting through a FakePrompt that records each
 * message shown. ApplyTo then writes the edited fields back into an AppSettings. SearchBrowsers
 * walks a folder tree for the files of one browser family, checking a stop callback and reporting
 * the count visited. The last test loads every setting through a memory store and checks that
 * ApplyTo returns them unchanged.
 */
#include "settings/app_settings.h"
#include "settings/browser_search.h"
#include "settings/preferences_model.h"

#include "settings/settings_store.h"

#include "fake_platform.h"
#include "setting_samples.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::FakePrompt;
using test::TempFolder;

// Colours are built from red, green and blue parts.
constexpr ColourValue kBlack = MakeColour(0, 0, 0);
constexpr ColourValue kNavy = MakeColour(0, 0, 0x80);
constexpr ColourValue kRed = MakeColour(0xFF, 0, 0);
constexpr ColourValue kGreen = MakeColour(0, 0xFF, 0);

TEST(Preferences, TextTagAndCommentColoursMustDiffer) {
    struct Case {
        const char* name;
        ColourSlot slot;
        ColourValue colour;
        bool taken;
    };
    // Starting from the defaults: text black, tags navy, comments red.
    const Case cases[] = {
        {"tag like text", ColourSlot::Tag, kBlack, false},
        {"tag like comment", ColourSlot::Tag, kRed, false},
        {"text like comment", ColourSlot::Text, kRed, false},
        {"comment like tag", ColourSlot::Comment, kNavy, false},
        {"background is free", ColourSlot::Background, kBlack, true},
        {"new tag colour", ColourSlot::Tag, kGreen, true},
        {"same colour again", ColourSlot::Tag, kNavy, true},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh default model and an empty prompt.
        PreferencesModel model(AppSettings{}, true);
        FakePrompt prompt;
        const DisplayStyles before = model.Styles();
        EXPECT_EQ(model.ChangeColour(c.slot, c.colour, prompt), c.taken) << c.name;
        const bool changed = model.Styles().background != before.background ||
                             model.Styles().tagColour != before.tagColour ||
                             model.Styles().textColour != before.textColour ||
                             model.Styles().commentColour != before.commentColour;
        // Taking navy for tags is accepted, but it changes nothing because navy is already the tag
        // colour.
        EXPECT_EQ(changed, c.taken && c.colour != kNavy) << c.name;
        EXPECT_EQ(model.AppearanceChanged(), changed) << c.name;
        // Each refusal shows exactly one warning, and an accepted change shows none.
        ASSERT_EQ(prompt.shown.size(), c.taken ? 0u : 1u) << c.name;
        if (!c.taken) {
            EXPECT_EQ(prompt.shown[0].first, kDistinctColoursMessage);
            EXPECT_EQ(prompt.shown[0].second, MessageIcon::Warning);
        }
    }
}

TEST(Preferences, StyleChangeThatMergesClassesIsRefused) {
    AppSettings settings;
    settings.styles.tagColour = kBlack; // told apart from text only by bold
    PreferencesModel model(settings, true);
    FakePrompt prompt;
    // A style with neither flag set would make tags look like text, so it is refused with one
    // message and bold is kept.
    EXPECT_FALSE(model.ChangeTagStyle({false, false}, prompt));
    EXPECT_TRUE(model.Styles().tagStyle.bold);
    EXPECT_FALSE(model.AppearanceChanged());
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_TRUE(model.ChangeTagStyle({true, true}, prompt));
    EXPECT_TRUE(model.AppearanceChanged());
}

TEST(Preferences, OkStoresTheFields) {
    AppSettings settings;
    settings.styles.fontSize = 13; // not in the list: nothing selected
    settings.ownViewer = false;    // the engine has gone since
    settings.browserNumero = 2;
    PreferencesModel model(settings, false);
    // 13 is not in the size list, so the index is -1.
    EXPECT_EQ(model.FontSizeIndex(), -1);
    EXPECT_EQ(model.selectedBrowser, BrowserSlot::Second);
    EXPECT_TRUE(model.edited.ownViewer);
    // With the flag false, the model shows the own viewer as chosen but does not let it be picked.
    EXPECT_FALSE(model.EmbeddedViewerSelectable());

    model.selectedBrowser = BrowserSlot::First;
    model.browserPath1 = "/usr/bin/firefox";
    model.edited.backup = true;
    model.ApplyTo(settings);
    // The unlisted size falls back to 9 on OK.
    EXPECT_EQ(settings.styles.fontSize, 9);
    EXPECT_EQ(settings.browserNumero, 1);
    EXPECT_EQ(settings.browserName, "/usr/bin/firefox");
    EXPECT_TRUE(settings.ownViewer);
    EXPECT_TRUE(settings.backup);

    // Index 7 of the size list is 14.
    model.SetFontSizeIndex(7);
    EXPECT_TRUE(model.AppearanceChanged());
    model.selectedBrowser = BrowserSlot::None;
    model.ApplyTo(settings);
    EXPECT_EQ(settings.styles.fontSize, 14);
    // Choosing no browser stores number 0.
    EXPECT_EQ(settings.browserNumero, 0);
}

TEST(Preferences, SearchResultGoesToItsFamilysBox) {
    struct Case {
        const char* path;
        const char* box1;
        const char* box2;
    };
    // The second radio is selected; unknown files go to its box.
    const Case cases[] = {
        {"/opt/Netscape/NETSCAPE.EXE", "/opt/Netscape/NETSCAPE.EXE", ""},
        {"/usr/bin/firefox-esr", "/usr/bin/firefox-esr", ""},
        {"/win/Program Files/IExplore.exe", "", "/win/Program Files/IExplore.exe"},
        {"/usr/bin/google-chrome", "", "/usr/bin/google-chrome"},
        {"/opt/Other/browser", "", "/opt/Other/browser"},
    };
    for (const auto& c : cases) {
        AppSettings settings;
        settings.browserNumero = 2;
        PreferencesModel model(settings, true);
        model.PlaceSearchResult(c.path);
        EXPECT_EQ(model.browserPath1, c.box1) << c.path;
        EXPECT_EQ(model.browserPath2, c.box2) << c.path;
    }
}

TEST(Preferences, SearchAndBrowseNeedAChosenBrowser) {
    PreferencesModel model(AppSettings{}, true);
    FakePrompt prompt;
    // No browser is selected by default, so the check fails with one message asking to choose one.
    EXPECT_FALSE(model.RequireSelectedBrowser(prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].first, kChooseBrowserMessage);

    model.selectedBrowser = BrowserSlot::First;
    EXPECT_TRUE(model.RequireSelectedBrowser(prompt));
    // With an empty path, browsing starts at searchRoot; otherwise it starts at the path's parent
    // folder.
    EXPECT_EQ(model.BrowseStartFolder(), model.searchRoot);
    model.browserPath1 = "/usr/lib/firefox/firefox";
    EXPECT_EQ(model.BrowseStartFolder(), fs::path("/usr/lib/firefox"));
}

class BrowserSearch : public testing::Test {
  protected:
    void SetUp() override {
        root = folder.Path();
        // The tree mixes matching names in any letter case, a hidden folder, a folder and a .txt
        // file with browser names, and a link back to the root.
        for (const char* dir : {"a", "b/c", ".cache/firefox", "d"})
            fs::create_directories(root / dir);
        folder.Write("a/firefox", "");
        folder.Write("b/c/FireFox-ESR", "");
        folder.Write(".cache/NETSCAPE.exe", "");
        folder.Write("d/chromium", "");
        folder.Write("d/firefox.txt", "");
        fs::create_directory_symlink(root, root / "d" / "loop"); // not followed
    }
    std::vector<std::string> Found(BrowserSlot slot) {
        // The results are sorted because the walk's order is not fixed.
        auto found = SearchBrowsers(root, slot, nullptr, nullptr).found;
        std::sort(found.begin(), found.end());
        return found;
    }
    TempFolder folder;
    fs::path root;
};

TEST_F(BrowserSearch, FindsTheSlotsFilesAnywhereBelowTheRoot) {
    // The first family matches case-insensitively, even inside the hidden folder, but matches
    // neither the same-named folder nor the .txt file.
    EXPECT_EQ(Found(BrowserSlot::First),
              (std::vector<std::string>{(root / ".cache/NETSCAPE.exe").string(),
                                        (root / "a/firefox").string(),
                                        (root / "b/c/FireFox-ESR").string()}));
    EXPECT_EQ(Found(BrowserSlot::Second),
              (std::vector<std::string>{(root / "d/chromium").string()}));
    // A missing root finds nothing.
    EXPECT_TRUE(
        SearchBrowsers(root / "missing", BrowserSlot::First, nullptr, nullptr).found.empty());
}

TEST_F(BrowserSearch, StopsWhenAskedAndReportsProgress) {
    long long lastProgress = 0;
    int asked = 0;
    // The stop callback returns true on its third call, ending the walk after 3 items. Progress
    // receives the running visited count.
    const BrowserSearchResult result = SearchBrowsers(
        root, BrowserSlot::First, [&] { return ++asked == 3; },
        [&](long long visited) { lastProgress = visited; });
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.visited, 3);
    EXPECT_EQ(lastProgress, 3);

    const BrowserSearchResult all = SearchBrowsers(
        root, BrowserSlot::First, [] { return false; }, nullptr);
    EXPECT_FALSE(all.stopped);
    // The 7 are a, b, b/c, .cache, .cache/firefox, d and the link d/loop, which is counted but not
    // entered.
    EXPECT_EQ(all.visited, 12); // 7 folders and links, 5 files
}

TEST(BrowserSearchText, CountOrFailure) {
    // Zero results give the failure sentence, and any other count is stated.
    EXPECT_EQ(BrowserSearchResultText(0), "La recherche a \xe9t\xe9 effectu\xe9"
                                          "e sans succ\xe8s.");
    EXPECT_EQ(BrowserSearchResultText(3), "La recherche donne 3 choix.");
}

// The dialog edits a copy of the loaded settings: OK without a change gives
// every value back as it was, and a change reaches only its own field.
TEST(PreferencesModelTest, EditsACopyOfTheLoadedSettings) {
    MemorySettingsStore store;
    // Every setting stored in the Quillmark file gets its sample value, so each field differs from
    // its default.
    for (const SettingEntry& entry : AllSettings())
        if (entry.file == SettingFile::Quillmark) store.Set(entry.id, test::SampleSettingValue(entry));
    FakePrompt prompt;
    const AppSettings loaded = LoadSettings(store, {}, prompt);
    // Renders all settings as text, so whole settings compare in one step.
    const auto texts = [](const AppSettings& settings) {
        std::vector<std::string> all;
        for (const SettingValue& value : SettingValues(settings)) all.push_back(value.text);
        return all;
    };
    // Sizes outside the list fall back to 9 on OK, as the dialog shows none.
    AppSettings unchanged = loaded;
    unchanged.styles.fontSize = 9;
    AppSettings target = loaded;
    // A model left untouched must give back every loaded value, except the font size handled
    // above.
    PreferencesModel(loaded, true).ApplyTo(target);
    EXPECT_EQ(texts(target), texts(unchanged));

    PreferencesModel model(loaded, true);
    // Only prolog is flipped, and only prolog may differ afterwards.
    model.edited.prolog = !loaded.prolog;
    model.ApplyTo(target);
    unchanged.prolog = !loaded.prolog;
    EXPECT_EQ(texts(target), texts(unchanged));
}

} // namespace
} // namespace qm
