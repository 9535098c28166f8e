/*
 * Tests the settings layer. LoadSettings reads a MemorySettingsStore into AppSettings, uses schema
 * defaults for missing or unusable values, clamps huge numbers and may ask the first-run viewer
 * question through a fake prompt. SaveSettings writes the struct back section by section and skips
 * entries whose write rule is Never. ReachableWindow pulls a window rectangle back so part of it
 * stays on screen. The schema, reached through SettingValues and AllSettings, is the common
 * reference the tests compare against.
 */
#include "settings/app_settings.h"
#include "settings/settings_store.h"

#include "fake_platform.h"
#include "setting_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace qm {
namespace {

using test::FakePrompt;

// Every load and every ReachableWindow check uses this screen. The project manager's default
// position is derived from it: 1024 - 434 and 768 - 224.
constexpr ScreenSize kScreen{1024, 768};

// embedded defaults to false, and the first table shows that no question is asked then, so a
// prompt with no queued answer is enough.
AppSettings Load(const MemorySettingsStore& store, bool embedded = false) {
    FakePrompt prompt;
    return LoadSettings(store, {kScreen, embedded}, prompt);
}

// A margin never written, or stored as -100, marks a first run. The viewer question is asked only
// on a first run with embedded set. Yes leaves ownViewer false and No sets it.
TEST(LoadSettings, FirstRunAsksAboutTheViewerOnlyWhenTheEngineExists) {
    struct Case {
        const char* name;
        const char* storedMargin; // nullptr: never written
        const char* storedTypeInterne;
        bool embedded;
        std::optional<Answer> answer; // the question is asked when set
        bool ownViewer;
    };
    const Case cases[] = {
        {"fresh, engine, yes", nullptr, nullptr, true, Answer::Yes, false},
        {"fresh, engine, no", nullptr, "0", true, Answer::No, true},
        {"fresh, no engine", nullptr, "0", false, std::nullopt, false},
        {"stored -100 counts as fresh", "-100", nullptr, true, Answer::No, true},
        {"known user", "30", "0", true, std::nullopt, false},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        if (c.storedMargin)
            store.Set(SettingId::MargeGauche, c.storedMargin);
        if (c.storedTypeInterne)
            store.Set(SettingId::TypeInterne, c.storedTypeInterne);
        FakePrompt prompt;
        if (c.answer)
            prompt.QueueAnswer(*c.answer);
        const AppSettings s = LoadSettings(store, {kScreen, c.embedded}, prompt);
        EXPECT_EQ(s.ownViewer, c.ownViewer) << c.name;
        const bool fresh = !c.storedMargin || std::string_view(c.storedMargin) == "-100";
        EXPECT_EQ(s.firstRun, fresh) << c.name;
        // A first run gets the default 22 in place of the -100 marker, while a known user keeps
        // the stored 30.
        EXPECT_EQ(s.leftMargin, s.firstRun ? 22 : 30) << c.name;
        ASSERT_EQ(prompt.shown.size(), c.answer ? 1u : 0u) << c.name;
        if (c.answer) {
            EXPECT_EQ(prompt.shown[0].first, FirstRunViewerQuestion());
        }
    }
}

TEST(LoadSettings, FreshUserGetsTheDocumentedDefaults) {
    const AppSettings s = Load(MemorySettingsStore());
    EXPECT_EQ(s.rightMargin, 2000);
    EXPECT_TRUE(s.aboutAtStart);
    EXPECT_TRUE(s.tipAtStart);
    EXPECT_EQ(s.previewSize, 3);
    EXPECT_EQ(s.browserNumero, 0);
    EXPECT_EQ(s.projectManager.left, 1024 - 434);
    EXPECT_EQ(s.projectManager.top, 768 - 224);
    EXPECT_EQ(s.styles.tagColour, MakeColour(0, 0, 0x80));
    EXPECT_TRUE(s.styles.tagStyle.bold);
    EXPECT_TRUE(s.recentFiles.empty());
    EXPECT_EQ(s.lastFolder, "");
}

// Flattens the schema-ordered values to text so that two AppSettings compare as plain lists.
std::vector<std::string> ValueTexts(const AppSettings& settings) {
    std::vector<std::string> texts;
    for (const SettingValue& value : SettingValues(settings)) texts.push_back(value.text);
    return texts;
}

// Defaults are written once, in the schema: a fresh AppSettings, what a
// fresh user loads, the colouring's own styles and the document options all
// agree with it.
TEST(AppSettings, EveryDefaultComesFromTheSchema) {
    FakePrompt prompt;
    const AppSettings fresh;
    EXPECT_EQ(ValueTexts(fresh), ValueTexts(LoadSettings(MemorySettingsStore(), {}, prompt)));
    for (const SettingValue& value : SettingValues(fresh)) {
        const SettingEntry& entry = *value.entry;
        // Only Bool and Colour entries are checked against their own entry defaults here. Other
        // types are covered by the fresh-load comparison above.
        if (entry.type == SettingType::Bool) {
            EXPECT_EQ(value.text, BoolToSetting(DefaultBool(entry))) << entry.identifier;
        } else if (entry.type == SettingType::Colour) {
            EXPECT_EQ(value.text, ColourToPreferenceSetting(DefaultColour(entry)))
                << entry.identifier;
        }
    }
    // Indexing by the id's number relies on SettingValues listing entries in SettingId order.
    EXPECT_EQ(ValueTexts(fresh)[std::size_t(SettingId::Prolog)], "1");
    const DisplayStyles colouring;
    EXPECT_EQ(colouring.fontName, fresh.styles.fontName);
    EXPECT_EQ(colouring.fontSize, fresh.styles.fontSize);
    // A pointer-to-member loop compares the four colour fields in one statement.
    for (auto colour : {&DisplayStyles::textColour, &DisplayStyles::background,
                        &DisplayStyles::tagColour, &DisplayStyles::commentColour})
        EXPECT_EQ(colouring.*colour, fresh.styles.*colour);
    EXPECT_EQ(colouring.tagStyle, fresh.styles.tagStyle);
    EXPECT_EQ(colouring.commentStyle, fresh.styles.commentStyle);
    const DocumentOptions options = DocumentOptionsOf(fresh);
    EXPECT_TRUE(options.prolog);
    EXPECT_TRUE(options.comment);
    EXPECT_FALSE(options.backup);
}

// Out-of-range numbers, zero or negative sizes, an empty font name and non-numeric text each fall
// back to their defaults. A colour written with a '$' prefix is still read and kept.
TEST(LoadSettings, ValuesThatCannotMeanAnythingFallBack) {
    MemorySettingsStore store;
    store.Set(SettingId::BrowserNumero, "7");
    store.Set(SettingId::Resolution, "-1");
    store.Set(SettingId::PoliceTaille, "0");
    store.Set(SettingId::PoliceNom, "");
    store.Set(SettingId::TailleEcran, "-5");
    store.Set(SettingId::HauteurNavInt, "abc");
    store.Set(SettingId::FondCouleur, "$00FF00");
    // Tags drawn exactly like text could not be told apart from it.
    store.Set(SettingId::BaliseCouleur, "#000000");
    store.Set(SettingId::BaliseGras, "0");
    const AppSettings s = Load(store);
    EXPECT_EQ(s.browserNumero, 0);
    EXPECT_EQ(s.previewSize, 3);
    EXPECT_EQ(s.styles.fontSize, 9);
    EXPECT_EQ(s.styles.fontName, "Arial");
    EXPECT_EQ(s.window.width, 640);
    EXPECT_EQ(s.previewPanelHeight, 160);
    EXPECT_EQ(s.styles.background, MakeColour(0, 0xFF, 0)); // kept
    EXPECT_EQ(s.styles.tagColour, MakeColour(0, 0, 0x80));
    EXPECT_TRUE(s.styles.tagStyle.bold);
    // After the tag fallback, tags, text and comments remain distinguishable.
    EXPECT_TRUE(s.styles.ClassesDistinct());
}

// Numbers near the int limits must come out within sane ranges, so that
// nothing computed from them later (run headers, the reachable window, the
// ruler's markers) can overflow.
TEST(LoadSettings, HugeNumbersAreClamped) {
    MemorySettingsStore store;
    store.Set(SettingId::PoliceTaille, "2000000000");
    store.Set(SettingId::GaucheEcran, "2147483647");
    store.Set(SettingId::HautEcran, "-2147483648");
    store.Set(SettingId::TailleEcran, "2147483647");
    store.Set(SettingId::HauteurEcran, "0x7FFFFFFF");
    store.Set(SettingId::MargeGauche, "-2147483648");
    store.Set(SettingId::MargeDroite, "2147483647");
    store.Set(SettingId::HauteurNavInt, "2147483647");
    store.Set(SettingId::GaucheGestProj, "-2147483647");
    store.Set(SettingId::TailleGestProj, "2147483647");
    const AppSettings s = Load(store);
    EXPECT_EQ(s.styles.fontSize, 200);
    // 1 << 20 is 1048576, far from the int limits, so sums and differences of these values stay in
    // range.
    for (const int coordinate : {s.window.left, s.window.top, s.window.width, s.window.height,
                                 s.leftMargin, s.rightMargin, s.previewPanelHeight,
                                 s.projectManager.left, s.projectManager.width})
        EXPECT_LE(std::abs(coordinate), 1 << 20) << coordinate;
    EXPECT_GE(s.leftMargin, 0);

    // The clamped left edge is pulled to screen width - 4, leaving 4 pixels visible. The top
    // becomes 4 - height, so the bottom edge sits 4 pixels below the screen's top.
    const WindowGeometry shown = ReachableWindow(s.window, kScreen);
    EXPECT_EQ(shown.left, kScreen.width - 4);
    EXPECT_EQ(shown.top, 4 - s.window.height);
    // Geometry that never went through loading is still handled.
    const WindowGeometry raw = ReachableWindow({false, INT_MAX, INT_MIN, INT_MAX, 10}, kScreen);
    EXPECT_EQ(raw.left, kScreen.width - 4);
    EXPECT_EQ(raw.top, 4 - 10);
}

// Gaps between numbered slots are skipped, and the duplicate in slot 8 is dropped in favour of
// slot 1. The last folder is the folder of the first recent file.
TEST(LoadSettings, RecentListsAndLastFolder) {
    MemorySettingsStore store;
    store.Set(SettingId::RecentFile1, "/web/a.htm");
    store.Set(SettingId::RecentFile3, "/web/b/c.htm");
    store.Set(SettingId::RecentFile8, "/web/a.htm"); // stored twice: shown once
    store.Set(SettingId::RecentProject2, "/p/site.proj");
    AppSettings s = Load(store);
    EXPECT_EQ(s.recentFiles, (std::vector<std::string>{"/web/a.htm", "/web/b/c.htm"}));
    EXPECT_EQ(s.recentProjects, (std::vector<std::string>{"/p/site.proj"}));
    EXPECT_EQ(s.lastFolder, "/web");

    store.values.erase(SettingId::RecentFile1);
    store.values.erase(SettingId::RecentFile3);
    store.values.erase(SettingId::RecentFile8);
    // With no recent files, the last folder comes from the first recent project.
    EXPECT_EQ(Load(store).lastFolder, "/p");
}

TEST(SaveSettings, WritesGroupsInOrderAndOnlyWhatIsKept) {
    MemorySettingsStore loaded;
    loaded.Set(SettingId::Icones, "/banque/icones");
    loaded.Set(SettingId::TovarineChemin, "/usr/bin/ftp");
    AppSettings s = Load(loaded);
    s.recentFiles = {"/web/a.htm"};

    MemorySettingsStore out;
    SaveSettings(s, out);

    std::vector<std::string> sections;
    // Sections are collected in the order of their first write, so the expected list is the order
    // in which groups are saved.
    for (SettingId id : out.writes) {
        const std::string section(SettingOf(id).section);
        if (std::find(sections.begin(), sections.end(), section) == sections.end())
            sections.push_back(section);
    }
    EXPECT_EQ(sections,
              (std::vector<std::string>{"Browser", "Editeur", "Quillmark", "Navigateur", "Fichier",
                                        "Derniers Fichiers", "Derniers Projets", "Police",
                                        "Orthographe", "Projet"}));
    EXPECT_EQ(out.writes.back(), SettingId::HauteurNavInt);
    // Entries read at load but never written stay absent from the output, even when they held
    // values.
    for (SettingId never :
         {SettingId::Icones, SettingId::Midi, SettingId::TovarineChemin, SettingId::BrowserName2})
        EXPECT_EQ(out.values.count(never), 0u) << int(never);
    EXPECT_EQ(out.values[SettingId::RecentFile1], "/web/a.htm");
    // Unused recent slots are written as empty strings, clearing entries left by a longer list.
    EXPECT_EQ(out.values[SettingId::RecentFile8], "");
    EXPECT_EQ(out.values[SettingId::RecentProject4], "");
    EXPECT_EQ(out.values[SettingId::MargeGauche], "22"); // the next start is no first run
    EXPECT_EQ(out.values[SettingId::BaliseCouleur], "#000080");

    // BrowserName2 was absent after the first save and is written once it holds a value.
    s.browserName2 = "/usr/bin/chromium";
    SaveSettings(s, out);
    EXPECT_EQ(out.values[SettingId::BrowserName2], "/usr/bin/chromium");
}

// Every kept value read into the struct comes back out unchanged.
TEST(SaveSettings, LoadThenSaveGivesBackEveryKeptValue) {
    // Every entry gets a sample value, so the round trip covers the whole schema. Only entries
    // with WriteRule::Never are exempt from the comparison.
    MemorySettingsStore stored;
    for (const SettingEntry& entry : AllSettings())
        stored.Set(entry.id, test::SampleSettingValue(entry));
    MemorySettingsStore saved;
    SaveSettings(Load(stored), saved);
    for (const SettingEntry& entry : AllSettings()) {
        if (entry.write == WriteRule::Never)
            continue;
        EXPECT_EQ(saved.values[entry.id], stored.values[entry.id])
            << entry.section << "/" << entry.identifier;
    }
}

// At least 4 pixels of the window must stay within the screen. At -637 the right edge would be at
// 3, so it is pulled to -636. At 1021 the left edge is pulled to 1024 - 4 = 1020. The width is
// never changed.
TEST(ReachableWindow, PullsWindowsBackWithinReach) {
    struct Case {
        int left, top, width, height;
        int shownLeft, shownTop;
    };
    const Case cases[] = {
        {100, 50, 640, 400, 100, 50},       // on screen
        {-637, -397, 640, 400, -636, -396}, // right and bottom edges at 3: pulled to 4
        {-636, -396, 640, 400, -636, -396}, // 4 pixels left: kept
        {1021, 765, 640, 400, 1020, 764},   // beyond the far edges
        {1020, 764, 640, 400, 1020, 764},
    };
    for (const auto& c : cases) {
        const WindowGeometry shown =
            ReachableWindow({false, c.left, c.top, c.width, c.height}, kScreen);
        EXPECT_EQ(shown.left, c.shownLeft) << c.left;
        EXPECT_EQ(shown.top, c.shownTop) << c.top;
        EXPECT_EQ(shown.width, c.width);
    }
}

} // namespace
} // namespace qm
