// qmark-tool settings and find, run as the tool's command functions on real
// files.

#include "setting_samples.h"
#include "settings/settings_schema.h"
#include "temp_folder.h"
#include "tool_command.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace qm {
namespace {

using test::RunToolCommand;
using test::TempFolder;
using test::ToolRun;

// Points the settings folder at a test folder for the life of the object.
class ConfigHome {
  public:
    // The previous value is copied into old_ before setenv runs, because setenv may invalidate the
    // pointer getenv returned.
    explicit ConfigHome(const std::string& folder) {
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            old_ = old;
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    // Restores the previous value, or unsets the variable if it was not set before, so each test
    // leaves the environment as it found it.
    ~ConfigHome() {
        if (old_)
            setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }

  private:
    // Holds no value when XDG_CONFIG_HOME was unset when the object was built.
    std::optional<std::string> old_;
};

// Splits on '\n' with getline. A final newline adds no empty line, and a '\r' stays at the end of
// its line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The settings file sits at Orvanne/Quillmark.ini under the config home. The output has one line
// per schema entry, written as "section/identifier=value", in the same order as AllSettings().
TEST(ToolSettings, PrintsEverySettingInTableOrderAsLoaded) {
    TempFolder config;
    std::filesystem::create_directory(config.Path("Orvanne"));
    config.Write("Orvanne/Quillmark.ini", "[Police]\n"
                                          "BaliseCouleur=$00ff80\n" // parsed, written back as #
                                          "Taille=0x10\n"           // hexadecimal number
                                          "Nom=Courier\n"
                                          "[Quillmark]\n"
                                          "Prolog=zz\n" // unreadable: the default
                                          "[Derniers Fichiers]\n"
                                          "3=/site/b.html\n");
    const ConfigHome home(config.Path());
    const ToolRun run = RunToolCommand(tool::RunSettings, {});
    ASSERT_EQ(run.exit, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    const auto schema = AllSettings();
    // Each setting prints exactly one line, whether it is stored or defaulted.
    ASSERT_EQ(lines.size(), schema.size());
    for (std::size_t i = 0; i < schema.size(); ++i) {
        const std::string key =
            std::string(schema[i].section) + "/" + std::string(schema[i].identifier) + "=";
        EXPECT_TRUE(lines[i].starts_with(key)) << lines[i];
    }
    // This indexes by the id's numeric value, so it relies on each SettingId matching its entry's
    // position, which the key check above confirms.
    const auto line = [&](SettingId id) { return lines[std::size_t(id)]; };
    EXPECT_EQ(line(SettingId::BaliseCouleur), "Police/BaliseCouleur=#00FF80");
    // CommentCouleur is absent from the file, so it shows the default. Colours are written with
    // "#" and upper-case hex, even when read from the "$" form.
    EXPECT_EQ(line(SettingId::CommentCouleur), "Police/CommentCouleur=#FF0000");
    EXPECT_EQ(line(SettingId::PoliceTaille), "Police/Taille=16");
    EXPECT_EQ(line(SettingId::PoliceNom), "Police/Nom=Courier");
    EXPECT_EQ(line(SettingId::Prolog), "Quillmark/Prolog=1");
    EXPECT_EQ(line(SettingId::Backup), "Fichier/Backup=0");
    // The recent list is read as the editor shows it: gaps closed.
    EXPECT_EQ(line(SettingId::RecentFile1), "Derniers Fichiers/1=/site/b.html");
    // The only stored recent entry is number 3, and it moves up to 1, leaving 3 empty.
    EXPECT_EQ(line(SettingId::RecentFile3), "Derniers Fichiers/3=");
}

// Every setting kept in the Quillmark file gets its sample value, each under its own section
// header, even when the section repeats. The tool must print each one exactly as stored.
TEST(ToolSettings, EverySampleValueComesBackAsStored) {
    TempFolder config;
    std::filesystem::create_directory(config.Path("Orvanne"));
    std::string ini;
    for (const SettingEntry& entry : AllSettings()) {
        // Settings kept in other files are neither written nor checked; they print their defaults.
        if (entry.file != SettingFile::Quillmark)
            continue;
        ini += "[" + std::string(entry.section) + "]\n" + std::string(entry.identifier) + "=" +
               test::SampleSettingValue(entry) + "\n";
    }
    config.Write("Orvanne/Quillmark.ini", ini);
    const ConfigHome home(config.Path());
    const ToolRun run = RunToolCommand(tool::RunSettings, {});
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), AllSettings().size());
    for (const SettingEntry& entry : AllSettings()) {
        if (entry.file != SettingFile::Quillmark)
            continue;
        EXPECT_EQ(lines[std::size_t(entry.id)], std::string(entry.section) + "/" +
                                                    std::string(entry.identifier) + "=" +
                                                    test::SampleSettingValue(entry));
    }
}

// An extra argument is a usage error (2). A folder in place of the settings file gives exit 1 with
// a message, yet every setting still prints at its default.
TEST(ToolSettings, RejectsArgumentsAndReportsAnUnreadableFile) {
    EXPECT_EQ(RunToolCommand(tool::RunSettings, {"extra"}).exit, 2);
    TempFolder config;
    std::filesystem::create_directories(config.Path("Orvanne/Quillmark.ini")); // a folder
    const ConfigHome home(config.Path());
    const ToolRun run = RunToolCommand(tool::RunSettings, {});
    EXPECT_EQ(run.exit, 1);
    EXPECT_FALSE(run.err.empty());
    EXPECT_EQ(Lines(run.out).size(), AllSettings().size()); // the defaults all the same
}

class ToolFind : public ::testing::Test {
  protected:
    ToolFind() {
        std::filesystem::create_directories(folder.Path("sub/deeper"));
        folder.Write("B.html", "<P>a TABLE here</P>\r\n");
        folder.Write("a.gif", "GIF89a");
        folder.Write("table.png", "x");
        folder.Write("notes.txt", "nothing\r\n");
        folder.Write("README", "table in a file the search does not read\n");
        folder.Write("sub/c.htm", "<table>\n");
        folder.Write("sub/deeper/d.HTML", "no\n");
        // An old file, outside every date choice but "n'importe quand".
        std::filesystem::last_write_time(folder.Path("notes.txt"),
                                         std::filesystem::file_time_type::clock::now() -
                                             std::chrono::hours(24 * 70));
    }
    // Find puts the folder first in the argument list, requires exit 0, and returns each listed
    // path relative to the folder, in output order.
    std::vector<std::string> Find(std::vector<std::string> args) {
        args.insert(args.begin(), folder.Path());
        const ToolRun run = RunToolCommand(tool::RunFind, args);
        EXPECT_EQ(run.exit, 0) << run.err;
        std::vector<std::string> names;
        for (const std::string& path : Lines(run.out))
            names.push_back(std::filesystem::relative(path, folder.Path()).string());
        return names;
    }
    TempFolder folder;
};

// The expected lists show top-level files only unless -r is given, with no folders, sorted without
// regard to case. Patterns match extensions in any case, and "*." matches names without an
// extension. With --text, a file matches on its name (table.png) or on its text (B.html,
// sub/c.htm). README holds the word but is not read. Both date choices leave out the old
// notes.txt.
TEST_F(ToolFind, ListsWhatTheChooserListsInNameOrder) {
    using Names = std::vector<std::string>;
    const struct {
        const char* name;
        std::vector<std::string> args;
        Names expected;
    } cases[] = {
        {"everything, no folders", {}, {"a.gif", "B.html", "notes.txt", "README", "table.png"}},
        {"patterns", {"--types", "*.htm;*.HTML"}, {"B.html"}},
        {"recursive",
         {"-r", "--types", "*.htm;*.html"},
         {"B.html", "sub/c.htm", "sub/deeper/d.HTML"}},
        {"name without extension", {"--types", "*."}, {"README"}},
        {"text in name or editable file",
         {"-r", "--text", "TaBlE"},
         {"B.html", "sub/c.htm", "table.png"}},
        {"today", {"--date", "aujourd-hui"}, {"a.gif", "B.html", "README", "table.png"}},
        {"old file not yesterday", {"--date", "hier", "--types", "*.txt"}, {}},
    };
    // Order matters: each list is compared as a whole, element by element.
    for (const auto& c : cases)
        EXPECT_EQ(Find(c.args), c.expected) << c.name;
}

TEST_F(ToolFind, BadArgumentsGiveTheUsageAndAMissingFolderFails) {
    // The argument lists are: no folder, an unknown date word, --types with no value, an unknown
    // option, and a second folder argument. Each must print the find usage and exit 2.
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                                 {folder.Path(), "--date", "demain"},
                                                 {folder.Path(), "--types"},
                                                 {folder.Path(), "--bogus"},
                                                 {folder.Path(), "other"}}) {
        const ToolRun run = RunToolCommand(tool::RunFind, args);
        EXPECT_EQ(run.exit, 2);
        EXPECT_NE(run.err.find("usage: qmark-tool find"), std::string::npos);
    }
    // A folder that does not exist is a failure (1), not a usage error, and lists nothing.
    const ToolRun missing = RunToolCommand(tool::RunFind, {folder.Path("none")});
    EXPECT_EQ(missing.exit, 1);
    EXPECT_TRUE(missing.out.empty());
}

} // namespace
} // namespace qm
