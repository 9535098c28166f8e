/*
 * Tests the program's command line and its data folder. ReadStartRequest picks help, version or
 * the editor from the arguments, and StartUsageText and VersionText build the terminal text.
 * MissingDataWarning summarises absent items. ProgramDataFolder finds the data folder from the
 * program's folder and an installed step, unless an override is given. MissingProgramData lists
 * what a data folder lacks, in a fixed order.
 */
#include "app/program_data.h"
#include "app/start_options.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;

TEST(StartOptions, TheFirstHelpOrVersionBeforeADoubleDashWins) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        StartRequest expected;
    };
    // Only an exact, case-sensitive --help, -h or --version counts, and the first one found
    // decides. Anything after "--" is a file name, even "--help".
    const Case cases[] = {
        {"no arguments", {}, StartRequest::OpenEditor},
        {"files only", {"a.html", "b.css"}, StartRequest::OpenEditor},
        {"long help", {"--help"}, StartRequest::ShowHelp},
        {"short help", {"-h"}, StartRequest::ShowHelp},
        {"version after a file", {"a.html", "--version"}, StartRequest::ShowVersion},
        {"first of the two", {"--version", "--help"}, StartRequest::ShowVersion},
        {"a file named --help after --", {"--", "--help"}, StartRequest::OpenEditor},
        {"help before --", {"-h", "--", "x.html"}, StartRequest::ShowHelp},
        {"near misses are files", {"--helpme", "-version", "--Version"}, StartRequest::OpenEditor},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadStartRequest(c.arguments), c.expected) << c.name;
}

TEST(StartOptions, UsageNamesTheOpenedExtensionsAndTheOptions) {
    const std::string usage = StartUsageText();
    // The opened extensions appear together on one line that ends in a newline.
    EXPECT_NE(usage.find(".html .htm .shtml .asp .cfm .txt .css\n"), std::string::npos) << usage;
    for (const char* option : {"--help", "--version", "QUILLMARK_DATA_DIR"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // UTF-8 for the terminal, not the program's Windows-1252 bytes.
    EXPECT_NE(usage.find("l'\xc3\xa9"
                         "diteur"),
              std::string::npos)
        << usage;
}

TEST(StartOptions, VersionAndWarningNameTheDataFolderAndWhatIsMissing) {
    // The first line names the command and the version. The data folder follows, and each missing
    // item gets its own indented line.
    EXPECT_EQ(VersionText("1.2.3", "/opt/q/share/quillmark", {}),
              "qmark (Quillmark) 1.2.3\nDonn\xc3\xa9"
              "es : /opt/q/share/quillmark\n");
    EXPECT_EQ(VersionText("1.2.3", "/d", {"aide/", "qmark.grf"}),
              "qmark (Quillmark) 1.2.3\nDonn\xc3\xa9"
              "es : /d\n"
              "  manquant : aide/\n  manquant : qmark.grf\n");
    // With nothing missing the warning is empty, so nothing is printed.
    EXPECT_EQ(MissingDataWarning("/d", {}), "");
    // A path keeps its own bytes (UTF-8 on this system), not re-encoded.
    EXPECT_EQ(MissingDataWarning("/donn\xc3\xa9"
                                 "es",
                                 {"ref/", "java/"}),
              "qmark : donn\xc3\xa9"
              "es manquantes dans /donn\xc3\xa9"
              "es : ref/, java/ "
              "(voir qmark --version)\n");
}

TEST(ProgramData, FoundByTheInstalledStepFromTheProgramUnlessOverridden) {
    struct Case {
        const char* name;
        fs::path program;
        fs::path step;
        std::string overrideFolder;
        fs::path expected;
    };
    // The step is joined to the program's folder and normalised lexically: /b/src/app with
    // ../share/quillmark gives /b/src/share/quillmark. An override is returned as given, trailing
    // slash included.
    const Case cases[] = {
        {"installed", "/usr/bin", "../share/quillmark", "", "/usr/share/quillmark"},
        {"other prefix", "/opt/q/bin", "../share/quillmark", "", "/opt/q/share/quillmark"},
        {"build folder", "/b/src/app", "../share/quillmark", "", "/b/src/share/quillmark"},
        {"deeper binary folder", "/p/lib/x/bin", "../../../share/quillmark", "",
         "/p/share/quillmark"},
        {"override wins", "/usr/bin", "../share/quillmark", "/src/data/", "/src/data/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgramDataFolder(c.program, c.step, c.overrideFolder), c.expected) << c.name;
}

// The editor moves into each document's folder; a relative override must
// still lead to the same data afterwards.
TEST(ProgramData, ARelativeOverrideIsTakenFromTheStartingFolder) {
    const fs::path start = fs::current_path();
    // The relative override is resolved against the current folder at the time of the call, and
    // the "./" is removed by lexical normalisation.
    EXPECT_EQ(ProgramDataFolder("/usr/bin", "../share/quillmark", "data/./x"),
              (start / "data/x").lexically_normal());
}

TEST(ProgramData, MissingItemsAreNamedAndAFileIsNoFolder) {
    test::TempFolder folder;
    // Folders are listed with a trailing slash, and the single file without one, always in this
    // order.
    EXPECT_EQ(MissingProgramData(folder.Path()),
              (std::vector<std::string>{"aide/", "ref/", "scripts/", "java/", "qmark.grf"}));
    fs::create_directory(folder.Path("ref"));
    fs::create_directory(folder.Path("scripts"));
    fs::create_directory(folder.Path("java"));
    folder.Write("aide", "not a folder");
    fs::create_directory(folder.Path("qmark.grf")); // not a picture either
    // A file where a folder is expected, and a folder where the file is expected, both count as
    // missing.
    EXPECT_EQ(MissingProgramData(folder.Path()), (std::vector<std::string>{"aide/", "qmark.grf"}));
    fs::remove(folder.Path("aide"));
    fs::remove(folder.Path("qmark.grf"));
    fs::create_directory(folder.Path("aide"));
    // A file holding these bytes is accepted as the picture.
    folder.Write("qmark.grf", "GIF89a");
    EXPECT_TRUE(MissingProgramData(folder.Path()).empty());
}

TEST(ProgramData, TheSourceDataIsComplete) {
    // QM_SOURCE_DATA_DIR names the data folder kept with the sources; it must hold every item that
    // MissingProgramData checks.
    EXPECT_TRUE(MissingProgramData(QM_SOURCE_DATA_DIR).empty());
}

} // namespace
} // namespace qm
