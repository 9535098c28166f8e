/*
 * Tests the typed settings layer over the INI files. It covers the text forms of numbers, booleans
 * and colours, the defaults listed in the schema, and where the two settings files live. It also
 * covers IniSettingsStore, which reads the program's own file and a sibling program's file but
 * saves only its own. Values that are missing or do not parse fall back to the schema defaults. A
 * file that could not be read is never overwritten.
 */
#include "settings/settings_schema.h"
#include "settings/settings_store.h"

#include "setting_samples.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::SampleSettingValue;
using test::TempFolder;

TEST(SettingForms, NumbersBooleansAndColours) {
    // Hex text of up to 32 bits is taken as a two's-complement int, so 0xFFFFFFFF gives -1, while
    // 0x100000000 (33 bits) is rejected. Decimal text beyond int range, trailing characters,
    // decimals and a doubled sign are also rejected. The whole text must be consumed.
    const std::pair<const char*, std::optional<int>> numbers[] = {
        {"12", 12},          {"-100", -100},     {"+5", 5},    {"0x1F", 31},
        {"0XfF", 255},       {"0xFFFFFFFF", -1}, {"", {}},     {"0x", {}},
        {"12abc", {}},       {"abc", {}},        {"0x1G", {}}, {"99999999999", {}},
        {"0x100000000", {}}, {"1.5", {}},        {"--1", {}},
    };
    for (const auto& [text, expected] : numbers)
        EXPECT_EQ(ParseSettingNumber(text), expected) << text;

    // Any number other than zero reads as true, including hex forms; text that is not a number
    // gives nullopt, not false.
    EXPECT_EQ(ParseSettingBool("1"), true);
    EXPECT_EQ(ParseSettingBool("0"), false);
    EXPECT_EQ(ParseSettingBool("2"), true);
    EXPECT_EQ(ParseSettingBool("0x0"), false);
    EXPECT_EQ(ParseSettingBool("oui"), std::nullopt);

    // A colour is exactly six hex digits in either case, with an optional $ or # in front; writing
    // it back always uses # and capitals.
    const ColourValue red = MakeColour(0xFF, 0, 0);
    for (const char* text : {"$FF0000", "#FF0000", "#ff0000", "FF0000"})
        EXPECT_EQ(ParseSettingColour(text), red) << text;
    for (const char* text : {"", "$FF00", "#FF00000", "$GG0000", "red"})
        EXPECT_EQ(ParseSettingColour(text), std::nullopt) << text;
    EXPECT_EQ(ColourToPreferenceSetting(MakeColour(0x12, 0xAB, 0x0C)), "#12AB0C");
}

TEST(SettingsSchema, EveryDefaultReadsAsItsType) {
    // Each schema default must parse as its own type. A bad default would silently turn into
    // nullopt at read time. Text entries accept any text.
    for (const SettingEntry& entry : AllSettings()) {
        switch (entry.type) {
        case SettingType::Number:
            EXPECT_TRUE(ParseSettingNumber(entry.defaultText)) << entry.identifier;
            break;
        case SettingType::Bool:
            EXPECT_TRUE(ParseSettingBool(entry.defaultText)) << entry.identifier;
            break;
        case SettingType::Colour:
            EXPECT_TRUE(ParseSettingColour(entry.defaultText)) << entry.identifier;
            break;
        case SettingType::Text:
            break;
        }
    }
    // Some numeric defaults depend on the screen size. For a 1024 by 768 screen, these two come
    // out as 1024 − 434 = 590 and 768 − 224 = 544.
    EXPECT_EQ(DefaultNumber(SettingOf(SettingId::GaucheGestProj), {1024, 768}), 1024 - 434);
    EXPECT_EQ(DefaultNumber(SettingOf(SettingId::HautGestProj), {1024, 768}), 768 - 224);
}

TEST(ConfigLocation, FollowsXdgThenHome) {
    // The first argument is used only when it is an absolute path; otherwise the folder is .config
    // under the home folder. With neither set, the result is an empty path, and a settings file
    // built from an empty folder stays empty too.
    EXPECT_EQ(ConfigFolder("/x/conf", "/home/u"), fs::path("/x/conf"));
    EXPECT_EQ(ConfigFolder("", "/home/u"), fs::path("/home/u/.config"));
    EXPECT_EQ(ConfigFolder("relative/conf", "/home/u"), fs::path("/home/u/.config"));
    EXPECT_EQ(ConfigFolder("", ""), fs::path());
    EXPECT_EQ(QuillmarkSettingsFile("/c"), fs::path("/c/Orvanne/Quillmark.ini"));
    EXPECT_EQ(TovarineSettingsFile("/c"), fs::path("/c/Orvanne/Tovarine.ini"));
    EXPECT_EQ(QuillmarkSettingsFile(""), fs::path());
}

TEST(IniSettingsStore, EveryWrittenEntrySurvivesSaveAndReload) {
    TempFolder folder;
    const fs::path own = QuillmarkSettingsFile(folder.Path());
    const fs::path sibling = TovarineSettingsFile(folder.Path());
    {
        // The store lives in its own block so that it is destroyed before the reread. Writes reach
        // disk only through the explicit Save.
        IniSettingsStore store(own, sibling);
        EXPECT_EQ(store.LoadError(), "");
        for (const SettingEntry& entry : AllSettings())
            store.Write(entry, SampleSettingValue(entry));
        ASSERT_EQ(store.Save(), "");
    }
    EXPECT_FALSE(fs::exists(sibling)); // the sibling's file is never written

    const IniSettingsStore reread(own, sibling);
    for (const SettingEntry& entry : AllSettings()) {
        // Entries stored in the sibling's file were written above but never saved, and that file
        // does not exist, so they read back as nothing.
        if (entry.file == SettingFile::Tovarine) {
            EXPECT_FALSE(reread.Read(entry).has_value());
            continue;
        }
        EXPECT_EQ(reread.Read(entry), SampleSettingValue(entry))
            << entry.section << "/" << entry.identifier;
    }

    // The raw text is checked for section headers and key spellings, and for colours written with
    // #.
    const std::string text = folder.Read("Orvanne/Quillmark.ini");
    for (const char* line : {"[Derniers Fichiers]\n1=", "[Police]\n", "\nTexteCouleur=#",
                             "[Orthographe]\n", "\nIgnoreMajscule=", "[Navigateur]\nMaximiser="})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST(IniSettingsStore, MissingOrGarbageValuesGiveDefaults) {
    TempFolder folder;
    fs::create_directories(fs::path(folder.Path()) / "Orvanne");
    // The file opens with a byte order mark, uses CRLF line ends, and includes lines that are
    // neither headers nor keys. None of these may stop the valid entries from being read.
    folder.Write("Orvanne/Quillmark.ini",
                 "\xEF\xBB\xBF[Editeur]\r\nMargeDroite=douze\r\nMarge=0x0\r\n"
                 "[Police]\r\nFondCouleur=$12\r\nBaliseCouleur=#00FF00\r\n[[[\r\n=\r\n");
    folder.Write("Orvanne/Tovarine.ini", "[FTPChemin]\nChemin=/usr/bin/ftp\n");
    const IniSettingsStore store(QuillmarkSettingsFile(folder.Path()),
                                 TovarineSettingsFile(folder.Path()));
    // "douze" is not a number, so the schema default of 2000 is used. Marge below reads "0x0" as
    // false.
    EXPECT_EQ(store.ReadNumber(SettingId::MargeDroite), 2000);
    EXPECT_FALSE(store.ReadBool(SettingId::Marge));
    EXPECT_TRUE(store.ReadBool(SettingId::BarreIcones));
    // "$12" has too few digits, so the default white is used. CommentCouleur is absent altogether
    // and gets its default red.
    EXPECT_EQ(store.ReadColour(SettingId::FondCouleur), MakeColour(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(store.ReadColour(SettingId::BaliseCouleur), MakeColour(0, 0xFF, 0));
    EXPECT_EQ(store.ReadColour(SettingId::CommentCouleur), MakeColour(0xFF, 0, 0));
    EXPECT_EQ(store.ReadText(SettingId::PoliceNom), "Arial");
    // Text entries of the sibling's file are read from its own file.
    EXPECT_EQ(store.ReadText(SettingId::TovarineChemin), "/usr/bin/ftp");
}

TEST(IniSettingsStore, FileThatCouldNotBeReadIsNotOverwritten) {
    TempFolder folder;
    const fs::path own = QuillmarkSettingsFile(folder.Path());
    // A folder stands where the settings file should be, so loading fails. Save must then refuse
    // rather than replace what it could not read.
    fs::create_directories(own); // a folder where the file should be
    IniSettingsStore store(own, TovarineSettingsFile(folder.Path()));
    EXPECT_NE(store.LoadError(), "");
    store.WriteBool(SettingId::Backup, true);
    EXPECT_NE(store.Save(), "");
    EXPECT_TRUE(fs::is_directory(own));
}

} // namespace
} // namespace qm
