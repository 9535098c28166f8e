/*
 * Checks how an inserted file's reference is made relative to the current document.
 * RelativeReference compares document and target paths, Windows or POSIX, and returns an outcome
 * with a reference string. MakeRelativePath, CopyIntoDocumentFolder and ReferenceForPickedFile
 * work through a fake document-folder host and a fake prompt. They may ask to save an untitled
 * document, make the document's folder the current folder, or copy the file there. The
 * command-line tool is run on string streams.
 */
#include "fake_document_folder.h"
#include "fake_platform.h"
#include "temp_folder.h"
#include "base/cp1252.h"
#include "text/relative_path.h"
#include "tool_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace qm {
namespace {

namespace fs = std::filesystem;

// Shown when the document has no folder yet because it was never saved.
const std::string kSaveQuestion = "Il est obligatoire de sauvegarder votre fichier HTML la "
                                  "premi\xe8re fois. Voulez-vous sauvegarder maintenant?";

// Worked case: the document folder C:\web\site and the target C:\web\img share C:\web. That leaves
// one folder to climb, which gives ../img/logo.gif. Folder names compare case-sensitively (Web
// against web climbs to the root), while drive letters do not. Components must match whole, so si
// is not a prefix of site. Another drive gives OtherDisk, a UNC target is returned unchanged, and
// a relative target or an untitled document gives NoFolder.
TEST(RelativeReference, WindowsAndPosixNames) {
    struct Case {
        const char* document;
        const char* target;
        RelativeOutcome outcome;
        const char* reference;
    } cases[] = {
        {"C:\\web\\site\\page.html", "C:\\web\\site\\img\\logo.gif", RelativeOutcome::Reference,
         "img/logo.gif"},
        {"C:\\web\\site\\page.html", "C:\\web\\img\\logo.gif", RelativeOutcome::Reference,
         "../img/logo.gif"},
        {"C:\\web\\site\\page.html", "C:\\logo.gif", RelativeOutcome::Reference, "../../logo.gif"},
        {"C:\\web\\site\\page.html", "C:\\web\\site\\a.gif", RelativeOutcome::Reference, "a.gif"},
        {"C:\\Web\\site\\p.html", "C:\\web\\img\\a.gif", RelativeOutcome::Reference,
         "../../web/img/a.gif"},
        {"c:\\web\\p.html", "C:\\web\\a.gif", RelativeOutcome::Reference, "a.gif"},
        {"C:\\web\\site\\page.html", "D:\\a.gif", RelativeOutcome::OtherDisk, ""},
        {"C:\\web\\site\\page.html", "\\\\server\\share\\a.gif", RelativeOutcome::Unchanged,
         "\\\\server\\share\\a.gif"},
        {"C:\\web\\site\\page.html", "a.gif", RelativeOutcome::NoFolder, ""},
        {"SansNom.html", "C:\\web\\a.gif", RelativeOutcome::NoFolder, ""},
        {"/web/site/page.html", "/web/site/img/logo.gif", RelativeOutcome::Reference,
         "img/logo.gif"},
        {"/web/site/page.html", "/web/img/logo.gif", RelativeOutcome::Reference, "../img/logo.gif"},
        {"/web/site/page.html", "/logo.gif", RelativeOutcome::Reference, "../../logo.gif"},
        {"/web/site/page.html", "/web/site/a.gif", RelativeOutcome::Reference, "a.gif"},
        {"/Web/site/p.html", "/web/img/a.gif", RelativeOutcome::Reference, "../../web/img/a.gif"},
        {"/web/site/page.html", "C:\\a.gif", RelativeOutcome::OtherDisk, ""},
        {"/web/site/page.html", "//server/share/a.gif", RelativeOutcome::Unchanged,
         "//server/share/a.gif"},
        // The document's folder must lead the target's, component by component.
        {"/site/p.html", "/home/site/img/a.gif", RelativeOutcome::Reference,
         "../home/site/img/a.gif"},
        {"/web/si/p.html", "/web/site/a.gif", RelativeOutcome::Reference, "../site/a.gif"},
    };
    for (const auto& c : cases) {
        const RelativeResult result = RelativeReference(c.document, c.target);
        EXPECT_EQ(result.outcome, c.outcome) << c.document << " -> " << c.target;
        EXPECT_EQ(result.reference, c.reference) << c.document << " -> " << c.target;
    }
}

// Files in a temporary folder; the current folder is put back afterwards.
class RelativeFiles : public ::testing::Test {
  protected:
    // The current folder is saved before any test changes it. The destructor body runs before the
    // temporary folder member is destroyed, so the process leaves that folder before it is
    // removed.
    RelativeFiles() : previous(fs::current_path()) {
        fs::create_directories(folder.Path("site"));
        fs::create_directories(folder.Path("img"));
    }
    ~RelativeFiles() override { fs::current_path(previous); }
    std::string Path(const std::string& relative) const { return folder.Path(relative); }

    fs::path previous;
    test::TempFolder folder;
    test::FakePrompt prompt;
};

// The result is made from inside site, and site remains the current folder afterwards.
TEST_F(RelativeFiles, MakeRelativePathEntersTheDocumentFolder) {
    test::FakeDocumentFolderHost host(Path("site/page.html"));
    EXPECT_EQ(MakeRelativePath(Path("img/logo.gif"), host, prompt), "../img/logo.gif");
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder.Path("site")));
}

// The other-disk case shows one information message and returns an empty reference.
TEST_F(RelativeFiles, MakeRelativePathTellsWhyNoReferenceIsMade) {
    test::FakeDocumentFolderHost host("C:\\web\\site\\page.html");
    EXPECT_EQ(MakeRelativePath("D:\\a.gif", host, prompt), "");
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].first, kOtherDiskMessage);
    EXPECT_EQ(prompt.shown[0].second, MessageIcon::Information);

    // The document's folder has gone since it was saved: the user is told
    // and no reference is made.
    test::FakeDocumentFolderHost gone(Path("removed/page.html"));
    EXPECT_EQ(MakeRelativePath(Path("removed/a.gif"), gone, prompt), "");
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[1].first, "Ce r\xe9pertoire n'existe pas ou a \xe9t\xe9 \xe9"
                                     "ffac\xe9.");
    // The host is told to forget the gone folder, which leaves it with only the file name.
    EXPECT_TRUE(gone.forgotten);
    EXPECT_EQ(gone.name, "page.html");
}

// No gives an empty result with no further message, and no name is proposed. Yes proposes the
// current caption, saves under the chosen name and builds the reference from that new folder.
TEST_F(RelativeFiles, UnsavedDocumentIsOfferedASave) {
    test::FakeDocumentFolderHost host("SansNom.html");
    prompt.QueueAnswer(Answer::No);
    EXPECT_EQ(MakeRelativePath(Path("img/a.gif"), host, prompt), "");
    ASSERT_EQ(prompt.shown.size(), 1u); // the question only, no message after No
    EXPECT_EQ(prompt.shown[0].first, kSaveQuestion);
    EXPECT_TRUE(host.proposedNames.empty());

    prompt.QueueAnswer(Answer::Yes);
    host.chosenSaveName = Path("site/new.html");
    EXPECT_EQ(MakeRelativePath(Path("img/a.gif"), host, prompt), "../img/a.gif");
    EXPECT_EQ(host.proposedNames, std::vector<std::string>{"SansNom.html"});

    // A save that fails leaves the document without a folder.
    test::FakeDocumentFolderHost failing("SansNom.html");
    failing.chosenSaveName = Path("site/new.html");
    failing.saveSucceeds = false;
    prompt.QueueAnswer(Answer::Yes);
    EXPECT_EQ(MakeRelativePath(Path("img/a.gif"), failing, prompt), "");
}

// The copy replaces any earlier one of the same name, and the reference is the bare file name.
// Passing true to ReferenceForPickedFile takes the copying path.
TEST_F(RelativeFiles, CopyIntoDocumentFolder) {
    test::FakeDocumentFolderHost host(Path("site/page.html"));
    folder.Write("img/a.gif", "first");
    EXPECT_EQ(CopyIntoDocumentFolder(Path("img/a.gif"), host, prompt), "a.gif");
    EXPECT_EQ(folder.Read("site/a.gif"), "first");

    folder.Write("img/a.gif", "second"); // a second pick replaces the copy
    EXPECT_EQ(ReferenceForPickedFile(Path("img/a.gif"), true, host, prompt), "a.gif");
    EXPECT_EQ(folder.Read("site/a.gif"), "second");
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder.Path("site")));

    // Already in the folder, even when the folder is spelt another way.
    folder.Write("site/b.gif", "kept");
    // A file already in the document folder, even through site/./, is not copied over itself, and
    // no message appears.
    EXPECT_EQ(CopyIntoDocumentFolder(Path("site/b.gif"), host, prompt), "b.gif");
    EXPECT_EQ(CopyIntoDocumentFolder(Path("site/./b.gif"), host, prompt), "b.gif");
    EXPECT_EQ(folder.Read("site/b.gif"), "kept");
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(RelativeFiles, CopyIntoDocumentFolderFailures) {
    test::FakeDocumentFolderHost host(Path("site/page.html"));
    const std::string missing = Path("img/missing.gif");
    // A failed copy shows an error naming the source path in brackets.
    EXPECT_EQ(CopyIntoDocumentFolder(missing, host, prompt), "");
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].first,
              "Erreur lors de la copie dans le r\xe9pertoire courant du fichier [" + missing + "]");
    EXPECT_EQ(prompt.shown[0].second, MessageIcon::Error);

    test::FakeDocumentFolderHost unsaved("SansNom.html");
    prompt.QueueAnswer(Answer::No);
    // Unlike MakeRelativePath, declining the save here is followed by a second message saying that
    // saving is required.
    EXPECT_EQ(CopyIntoDocumentFolder(missing, unsaved, prompt), "");
    ASSERT_EQ(prompt.shown.size(), 3u);
    EXPECT_EQ(prompt.shown[1].first, kSaveQuestion);
    EXPECT_EQ(prompt.shown[2].first,
              "Il est obligatoire de sauvegarder votre fichier HTML la premi\xe8re fois.");
}

// Holds the tool's exit code and what it wrote to each stream.
struct ToolRun {
    int exit;
    std::string out;
    std::string err;
};

// Runs the tool with empty input so a test can see the exit code and both outputs.
ToolRun RunRelativeTool(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int code = tool::RunRelative(args, in, out, err);
    return {code, out.str(), err.str()};
}

// The tool exits with 0 and prints the reference followed by a line end. It exits with 1 when no
// reference can be made, writing the reason converted from CP1252 to UTF-8 on the error stream,
// and with 2 when there are too few arguments.
TEST(ToolRelative, PrintsTheReferenceOrTheReason) {
    const ToolRun made = RunRelativeTool({"C:\\web\\site\\page.html", "C:\\web\\img\\a.gif"});
    EXPECT_EQ(made.exit, 0);
    EXPECT_EQ(made.out, "../img/a.gif\n");
    EXPECT_EQ(made.err, "");

    const ToolRun other = RunRelativeTool({"/web/page.html", "D:\\a.gif"});
    EXPECT_EQ(other.exit, 1);
    EXPECT_EQ(other.out, "");
    EXPECT_EQ(other.err, Cp1252ToUtf8(kOtherDiskMessage) + "\n"); // UTF-8 for the terminal

    EXPECT_EQ(RunRelativeTool({"page.html", "/web/a.gif"}).exit, 1);
    EXPECT_EQ(RunRelativeTool({"/web/page.html"}).exit, 2);
}

} // namespace
} // namespace qm
