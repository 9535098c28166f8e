/*
 * Tests the external browser preview, the internal preview file, the preview copy writer and the
 * viewer layout arithmetic. ExternalPreview is driven through three fakes. FakeHost supplies the
 * active document and counts saves and dialogs; FakePrompt records each message with its icon and
 * answers from a queue; FakeLauncher records launch requests and can be set to fail. Each
 * ExternalPreviewTest case builds a temporary home with web and private folders, calls Run, and
 * reads back the launched argument, the messages shown and the copy written. The PreviewCopy tests
 * plant links, foreign files and foreign folders under the copy's name, then check where the copy
 * lands, its owner-only mode and its base address.
 */
#include "platform/project_state.h"
#include "preview/browser_preview.h"
#include "preview/page_base_address.h"
#include "preview/preview_files.h"
#include "preview/preview_layout.h"
#include "settings/app_settings.h"

#include "fake_platform.h"
#include "files/private_folder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::FakeLauncher;
using test::FakePrompt;
using test::TempFolder;

TEST(BrowserLaunch, ArgumentsByBrowser) {
    struct Case {
        const char* browser;
        bool oldExplorer;
        const char* file;
        const char* argument;
    };
    const Case cases[] = {
        {"/opt/netscape/netscape.exe", false, "/web/a.htm", "/web/a.htm"},
        {"/opt/ie/IEXPLORE.EXE", true, "/web/a.htm", "file:/web/a.htm"},
        {"/opt/ie/iexplore.exe", false, "/web/a.htm", "file:///web/a.htm"},
        {"/usr/bin/firefox", true, "/web/a.htm", "/web/a.htm"},
        // One argument whatever the file name holds: nothing is read by a shell.
        {"/usr/bin/chromium", false, "/web/my page; rm -rf ~ $(x).htm",
         "/web/my page; rm -rf ~ $(x).htm"},
    };
    for (const auto& c : cases) {
        const LaunchRequest request = BrowserLaunchRequest(c.browser, c.file, c.oldExplorer, true);
        EXPECT_EQ(request.program, c.browser);
        EXPECT_EQ(request.arguments, std::vector<std::string>{c.argument}) << c.browser;
        EXPECT_EQ(request.workingFolder, fs::path(c.browser).parent_path().string());
        EXPECT_TRUE(request.maximised);
    }
}

// Stands in for the editor window. SaveActiveDocument mimics Save As: a non-empty saveAsName
// becomes the document path, otherwise the path is kept, and either way the document is marked
// unmodified.
class FakeHost : public PreviewHost {
  public:
    Document ActiveDocument() const override { return document; }
    bool ProjectModified() const override { return projectModified; }
    void SaveProject() override { ++projectSaves; }
    void SaveActiveDocument() override {
        ++documentSaves;
        if (!saveAsName.empty())
            document.path = saveAsName;
        document.modified = false;
    }
    void OpenPreferences() override { ++preferencesOpened; }
    void CloseAuxiliaryWindows() override { ++auxiliaryClosed; }

    Document document;
    std::string saveAsName; // what Save As would choose; empty: cancelled
    bool projectModified = false;
    int projectSaves = 0;
    int documentSaves = 0;
    int preferencesOpened = 0;
    int auxiliaryClosed = 0;
};

// An open project whose master file is the page the preview shows instead of the active document.
class ProjectWithMaster : public ProjectState {
  public:
    bool IsOpen() const override { return true; }
    std::string MasterFile() const override { return master; }
    std::vector<std::string> OpenDocumentPaths() const override { return {}; }
    std::string master;
};

class ExternalPreviewTest : public testing::Test {
  protected:
    // Browser 1 points at an empty file named firefox so that its path exists; the document's path
    // under web is not written to disk here.
    void SetUp() override {
        fs::create_directories(fs::path(folder.Path()) / "web");
        fs::create_directories(fs::path(folder.Path()) / "private");
        settings.browserNumero = 1;
        settings.browserName = folder.Write("firefox", "");
        host.document = {folder.Path("web/a.htm"), false, "<HTML>\xe9t\xe9</HTML>\r\n", {}};
    }
    void Run() { Run(noProject); }
    // A fresh ExternalPreview is built on every call, so no copy carries over between runs;
    // temporary keeps the copy path it reported.
    void Run(const ProjectState& project) {
        ExternalPreview preview(host, project, prompt, launcher);
        preview.Run(settings, Folders());
        temporary = preview.TemporaryFile();
    }
    // Returns "" when nothing was launched, otherwise the first argument of the latest launch,
    // which is the file or address given to the browser.
    std::string Launched() const {
        return launcher.launched.empty() ? "" : launcher.launched.back().arguments.at(0);
    }
    // Only the texts, in the order shown; icons are read from prompt.shown directly.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& shown : prompt.shown)
            texts.push_back(shown.first);
        return texts;
    }
    // The test folder stands for the user's home.
    PreviewFolders Folders() const { return {folder.Path("private"), folder.Path()}; }

    TempFolder folder;
    NoProject noProject;
    AppSettings settings;
    FakeHost host;
    FakePrompt prompt;
    FakeLauncher launcher;
    fs::path temporary;
};

// Browser number 0, and number 2 with no second browser path set, both end in an information
// message and the preferences dialog, once per run, so the count reaches 2; nothing is launched.
TEST_F(ExternalPreviewTest, WithoutABrowserSaysWhyAndOpensThePreferences) {
    for (int numero : {0, 2}) { // 2 with no second path
        settings.browserNumero = numero;
        prompt.shown.clear();
        Run();
        EXPECT_EQ(Messages(), std::vector<std::string>{kNoBrowserChosen});
        EXPECT_EQ(prompt.shown[0].second, MessageIcon::Information);
        EXPECT_TRUE(launcher.launched.empty());
    }
    EXPECT_EQ(kNoBrowserChosen, std::string("Aucun navigateur n'est d\xe9"
                                            "fini; choisissez-en un dans les pr\xe9"
                                            "f\xe9rences."));
    EXPECT_EQ(host.preferencesOpened, 2);
}

// With saving off, an untitled page is not saved. Its text is written byte for byte to
// prvw0000.htm in the private folder, and that copy is launched and reported as the temporary
// file. Auxiliary windows are closed once.
TEST_F(ExternalPreviewTest, UntitledDocumentGoesThroughATemporaryCopy) {
    settings.saveBeforePreview = false;
    host.document.path = "SansNom.html";
    Run();
    const fs::path copy = fs::path(folder.Path("private")) / "prvw0000.htm";
    EXPECT_EQ(Launched(), copy.string());
    EXPECT_EQ(folder.Read("private/prvw0000.htm"), host.document.text);
    EXPECT_EQ(temporary, copy);
    EXPECT_EQ(host.auxiliaryClosed, 1);
    EXPECT_TRUE(prompt.shown.empty()); // launched without a question
}

// A UTF-8 page that says so nowhere gets a byte-order mark on its preview
// copy only; one with a mark or a meta charset is copied as it is.
TEST_F(ExternalPreviewTest, Utf8CopyGetsWhatTheBrowserNeeds) {
    // A UTF-8 text with no charset declaration gets the UTF-8 byte-order mark in front, whatever
    // its other format fields. A declared charset, or a document in the default format, is copied
    // unchanged.
    settings.saveBeforePreview = false;
    host.document.path = "SansNom.html";
    const std::string plain = "<P>\xc3\xa9t\xc3\xa9 \xce\xbb</P>\r\n";
    const std::string declared = "<META CHARSET=\"utf-8\">" + plain;
    const struct {
        std::string text;
        DocumentFormat format;
        std::string copy;
    } cases[] = {
        {plain, {TextEncoding::Utf8, false, LineEndStyle::Lf}, "\xEF\xBB\xBF" + plain},
        {plain, {TextEncoding::Utf8, true, LineEndStyle::CrLf}, "\xEF\xBB\xBF" + plain},
        {declared, {TextEncoding::Utf8, false, LineEndStyle::CrLf}, declared},
        {"\xe9t\xe9", {}, "\xe9t\xe9"},
    };
    // Each Run reuses the name prvw0000.htm, so every case reads the copy it just wrote.
    for (const auto& c : cases) {
        host.document.text = c.text;
        host.document.format = c.format;
        Run();
        EXPECT_EQ(folder.Read("private/prvw0000.htm"), c.copy) << c.text;
    }
}

// Here one ExternalPreview is reused. A titled page with saving off still previews through a copy
// beside the page in web. The copy stays after Run, and it is removed by the next Run or by
// DeleteTemporaryFile, after which TemporaryFile is empty.
TEST_F(ExternalPreviewTest, NextPreviewDeletesThePreviousCopy) {
    settings.saveBeforePreview = false;
    ExternalPreview preview(host, noProject, prompt, launcher);
    preview.Run(settings, Folders());
    const fs::path first = preview.TemporaryFile();
    EXPECT_EQ(first, fs::path(folder.Path("web/prvw0000.htm")));
    EXPECT_TRUE(fs::exists(first)); // the browser reads it: it stays until next time

    host.document.path = "SansNom.html";
    preview.Run(settings, Folders());
    EXPECT_FALSE(fs::exists(first));
    preview.DeleteTemporaryFile();
    EXPECT_FALSE(fs::exists(preview.TemporaryFile()));
    EXPECT_TRUE(preview.TemporaryFile().empty());
}

// An untitled page whose private folder does not exist cannot get its copy: an error message is
// shown and nothing is launched.
TEST_F(ExternalPreviewTest, CopyThatCannotBeWrittenIsReportedAndNotShown) {
    settings.saveBeforePreview = false;
    host.document.path = "SansNom.html";
    ExternalPreview preview(host, noProject, prompt, launcher);
    preview.Run(settings, {folder.Path("no/such/folder"), folder.Path()});
    EXPECT_EQ(Messages(), std::vector<std::string>{kNoRoomForTemporaryFile});
    EXPECT_EQ(prompt.shown[0].second, MessageIcon::Error);
    EXPECT_TRUE(launcher.launched.empty());
}

// For a modified document the first message is the save question. Cancel stops before launch, Yes
// saves once and launches, and No launches without saving. Each answer is queued before Run.
TEST_F(ExternalPreviewTest, ModifiedDocumentAsksWhetherToSaveFirst) {
    struct Case {
        Answer answer;
        int saves;
        bool launched;
    };
    for (const Case c :
         {Case{Answer::Cancel, 0, false}, Case{Answer::Yes, 1, true}, Case{Answer::No, 0, true}}) {
        host.document.modified = true;
        host.documentSaves = 0;
        launcher.launched.clear();
        prompt.shown.clear();
        prompt.QueueAnswer(c.answer);
        Run();
        EXPECT_EQ(prompt.shown.at(0).first, kSaveDocumentForPreview);
        EXPECT_EQ(host.documentSaves, c.saves);
        EXPECT_EQ(Launched(), c.launched ? host.document.path : "");
    }
}

// An unmodified document is compared with its file. Text that differs only in line ends (LF on
// disk against CR LF in the document) counts as equal and launches without a save. A missing file
// is saved without asking. A changed file asks once, and the queued Yes saves it.
TEST_F(ExternalPreviewTest, UnmodifiedDocumentIsSavedOnlyWhenItsFileDiffers) {
    struct Case {
        const char* name;
        const char* onDisk; // nullptr: no file
        int questions;
        int saves;
    };
    const Case cases[] = {
        {"file holds the text", "<HTML>\xe9t\xe9</HTML>\n", 0, 0},
        {"file is gone", nullptr, 0, 1},
        {"file changed outside", "<HTML>autre</HTML>\r\n", 1, 1},
    };
    for (const Case& c : cases) {
        // The previous case may have left a file, so each case starts from the on-disk state it
        // describes.
        fs::remove(host.document.path);
        if (c.onDisk)
            folder.Write("web/a.htm", c.onDisk);
        host.documentSaves = 0;
        prompt.shown.clear();
        if (c.questions)
            prompt.QueueAnswer(Answer::Yes);
        Run();
        EXPECT_EQ(prompt.shown.size(), static_cast<std::size_t>(c.questions)) << c.name;
        EXPECT_EQ(host.documentSaves, c.saves) << c.name;
        EXPECT_EQ(Launched(), host.document.path) << c.name;
    }
}

// With saving on, an untitled page goes through Save As once; when it is cancelled (empty
// saveAsName), a message asks for a first save and nothing launches. Once Save As gives a name,
// that saved path is launched.
TEST_F(ExternalPreviewTest, UntitledDocumentMustBeSavedOnce) {
    host.document.path = "SansNom.html";
    Run(); // Save As cancelled
    EXPECT_EQ(host.documentSaves, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{kFirstSaveRequired});
    EXPECT_TRUE(launcher.launched.empty());

    prompt.shown.clear();
    host.saveAsName = folder.Path("web/new.htm");
    Run();
    EXPECT_EQ(Launched(), host.saveAsName);
}

// With a master file set, the project rather than the modified document is offered for saving, and
// the master file is launched. Cancelling that question stops the second run, so the launch count
// stays at one.
TEST_F(ExternalPreviewTest, ProjectMasterFileIsShownInstead) {
    ProjectWithMaster project;
    project.master = folder.Path("web/index.htm");
    host.projectModified = true;
    host.document.modified = true;
    prompt.QueueAnswer(Answer::Yes); // save the project
    Run(project);
    EXPECT_EQ(Messages(), std::vector<std::string>{kSaveProjectForPreview});
    EXPECT_EQ(host.projectSaves, 1);
    EXPECT_EQ(host.documentSaves, 0);
    EXPECT_EQ(Launched(), project.master);

    prompt.shown.clear();
    prompt.QueueAnswer(Answer::Cancel);
    Run(project);
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(launcher.launched.size(), 1u);
}

// A browser path that does not exist and a launcher that fails each give their own error message,
// and each opens the preferences once.
TEST_F(ExternalPreviewTest, FailedLaunchReportsAndOpensThePreferences) {
    struct Case {
        bool browserExists;
        bool launchWorks;
        const char* message;
    };
    for (const Case c : {Case{false, true, kBadBrowserPath}, Case{true, false, kLaunchFailed}}) {
        settings.browserName = c.browserExists ? folder.Path("firefox") : "/no/browser";
        launcher.succeed = c.launchWorks;
        host.preferencesOpened = 0;
        prompt.shown.clear();
        Run();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(prompt.shown.back().second, MessageIcon::Error);
        EXPECT_EQ(host.preferencesOpened, 1);
    }
}

// InternalPreviewFile keeps one prvw0001.htm at a time: beside a titled page, or in the private
// folder for an untitled one. Each Refresh removes the previous copy. When the private folder is
// missing, Refresh returns an empty path and the earlier copy is still removed.
TEST(InternalPreviewFile, EachRefreshReplacesThePreviousFile) {
    TempFolder folder;
    fs::create_directories(fs::path(folder.Path()) / "one");
    fs::create_directories(fs::path(folder.Path()) / "private");
    const PreviewFolders folders{folder.Path("private"), folder.Path()};
    InternalPreviewFile file;
    const PreviewCopy first = file.Refresh(folder.Path("one/a.htm"), folders, "A");
    EXPECT_EQ(first.file, fs::path(folder.Path("one/prvw0001.htm")));
    EXPECT_FALSE(first.outsideDocumentFolder);
    EXPECT_EQ(folder.Read("one/prvw0001.htm"), "A");
    const PreviewCopy second = file.Refresh("SansNom.html", folders, "B");
    EXPECT_EQ(second.file, fs::path(folder.Path("private/prvw0001.htm")));
    EXPECT_FALSE(second.outsideDocumentFolder); // an untitled page has no links to keep
    EXPECT_FALSE(fs::exists(first.file));
    EXPECT_TRUE(file.Refresh("SansNom.html", {folder.Path("missing"), {}}, "C").file.empty());
    EXPECT_FALSE(fs::exists(second.file));
}

// Reads the permission bits of the path itself, not of a link target, so a planted link is not
// followed.
fs::perms ModeOf(const fs::path& path) {
    return fs::symlink_status(path).permissions() & fs::perms::mask;
}

// Gives a file or folder to another user (root can), or, for a user who
// cannot, at least takes away the right to write in it. Either way it is no
// longer the user's own to write in.
void MakeForeign(const std::string& path) {
    // Changing the owner needs root, so a non-root run only removes the owner write bit.
    if (::geteuid() == 0)
        ASSERT_EQ(::lchown(path.c_str(), 65534, 65534), 0);
    else
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
}

// Another user may plant a link, or a file of their own, under the copy's
// name: the copy never writes through it (it goes to the private folder and
// says so); a stale copy of ours is simply replaced. Every copy is owner-only.
TEST(PreviewCopy, NeverWritesThroughWhatOthersPlantedAndSaysWhenOutOfPlace) {
    // Each case gets a fresh folder holding site, private and victim.txt, and arrange plants
    // something under the copy's name. The checks confirm that the location agrees with
    // outsideDocumentFolder, and that the BASE tag is prepended only away from the page. The copy
    // must be owner read/write only, and no link target may be written or created.
    struct Case {
        const char* name;
        void (*arrange)(const TempFolder&);
        bool besideTheDocument;
    };
    const Case cases[] = {
        {"own folder", [](const TempFolder&) {}, true},
        {"stale copy of ours", [](const TempFolder& f) { f.Write("site/prvw0001.htm", "old"); },
         true},
        {"planted link",
         [](const TempFolder& f) {
             fs::create_symlink(f.Path("victim.txt"), f.Path("site/prvw0001.htm"));
         },
         false},
        {"dangling link",
         [](const TempFolder& f) {
             fs::create_symlink(f.Path("new-victim.txt"), f.Path("site/prvw0001.htm"));
         },
         false},
        {"someone else's file",
         [](const TempFolder& f) {
             f.Write("site/prvw0001.htm", "theirs");
             MakeForeign(f.Path("site/prvw0001.htm"));
         },
         ::geteuid() != 0}, // a user's read-only file of their own is still theirs to replace
        {"folder of someone else", [](const TempFolder& f) { MakeForeign(f.Path("site")); }, false},
        {"document named like the copy",
         [](const TempFolder& f) { f.Write("site/prvw0001.htm", "<P>page</P>"); }, false},
    };
    for (const Case& c : cases) {
        TempFolder f;
        fs::create_directories(f.Path("site"));
        fs::create_directories(f.Path("private"));
        f.Write("victim.txt", "secret");
        c.arrange(f);
        // The document itself is named prvw0001.htm here, so the copy must land elsewhere; the
        // last check confirms the page text is untouched.
        const bool namedLikeCopy = std::string(c.name) == "document named like the copy";
        const std::string document = f.Path(namedLikeCopy ? "site/prvw0001.htm" : "site/a.htm");
        const PreviewCopy copy = WritePreviewCopy(document, {f.Path("private"), f.Path()},
                                                  kInternalPreviewFile, "<P>new</P>");
        const fs::path expected =
            f.Path(c.besideTheDocument ? "site/prvw0001.htm" : "private/prvw0001.htm");
        EXPECT_EQ(copy.file, expected) << c.name;
        EXPECT_EQ(copy.outsideDocumentFolder, !c.besideTheDocument) << c.name;
        // A copy away from the page names the page's folder as its base.
        const std::string base = "<BASE HREF=\"" + FolderAddressOf(document) + "\">";
        EXPECT_EQ(f.Read(fs::relative(expected, f.Path()).string()),
                  (c.besideTheDocument ? "" : base) + "<P>new</P>")
            << c.name;
        EXPECT_EQ(ModeOf(expected), fs::perms::owner_read | fs::perms::owner_write) << c.name;
        EXPECT_EQ(f.Read("victim.txt"), "secret") << c.name;
        EXPECT_FALSE(fs::exists(f.Path("new-victim.txt"))) << c.name;
        if (namedLikeCopy) {
            EXPECT_EQ(f.Read("site/prvw0001.htm"), "<P>page</P>");
        }
    }
}

// A fresh copy takes a name nobody holds, so whatever bears a name it could
// have taken stays untouched; an untitled page or a folder of someone else
// sends it to the private folder.
TEST(PreviewCopy, FreshCopiesNeverReplaceAnything) {
    // WriteFreshPreviewCopy builds names from the given prefix, here "css-", and picks a new name
    // on each call, so two copies of one page differ. A titled page in the user's folder gets its
    // copy beside it without a BASE tag. An untitled page goes to the private folder unflagged. A
    // page in a foreign folder goes to the private folder with the BASE tag and the flag set.
    TempFolder f;
    fs::create_directories(f.Path("site"));
    fs::create_directories(f.Path("private"));
    const PreviewFolders folders{f.Path("private"), f.Path()};
    const PreviewCopy first = WriteFreshPreviewCopy(f.Path("site/a.htm"), folders, "css", "<P>1</P>");
    const PreviewCopy second = WriteFreshPreviewCopy(f.Path("site/a.htm"), folders, "css", "<P>2</P>");
    ASSERT_FALSE(first.file.empty());
    EXPECT_NE(first.file, second.file);
    EXPECT_EQ(first.file.parent_path(), fs::path(f.Path("site")));
    EXPECT_FALSE(first.outsideDocumentFolder);
    EXPECT_TRUE(first.file.filename().string().starts_with("css-"));
    EXPECT_EQ(f.Read(fs::relative(first.file, f.Path()).string()), "<P>1</P>");
    EXPECT_EQ(ModeOf(first.file), fs::perms::owner_read | fs::perms::owner_write);

    const PreviewCopy untitled = WriteFreshPreviewCopy("SansNom.html", folders, "css", "<P>3</P>");
    EXPECT_EQ(untitled.file.parent_path(), fs::path(f.Path("private")));
    EXPECT_FALSE(untitled.outsideDocumentFolder);
    MakeForeign(f.Path("site"));
    const PreviewCopy elsewhere =
        WriteFreshPreviewCopy(f.Path("site/a.htm"), folders, "css", "<P>4</P>");
    EXPECT_EQ(elsewhere.file.parent_path(), fs::path(f.Path("private")));
    EXPECT_TRUE(elsewhere.outsideDocumentFolder);
    EXPECT_EQ(f.Read(fs::relative(elsewhere.file, f.Path()).string()),
              "<BASE HREF=\"" + FolderAddressOf(f.Path("site/a.htm")) + "\"><P>4</P>");
}

// For the administrator every system folder is writable and its own: only
// folders inside its home count, so a page under /usr/share gets no copy
// beside it.
TEST(PreviewCopy, UsersOwnFolderMeansOwnedAndWritableAndForRootInsideHome) {
    // The folder must exist. The temporary root lies outside the given home, so it counts for a
    // normal user who owns it but not for root.
    TempFolder f;
    fs::create_directories(f.Path("home/site"));
    EXPECT_TRUE(IsCurrentUsersFolder(f.Path("home/site"), f.Path("home")));
    EXPECT_FALSE(IsCurrentUsersFolder(f.Path("missing"), f.Path("home")));
    EXPECT_EQ(IsCurrentUsersFolder(f.Path(), f.Path("home")), ::geteuid() != 0);
    EXPECT_FALSE(IsCurrentUsersFolder("/usr/share", f.Path("home")));
}

// Resolution 0 is 640 wide, centred in a 1000 panel: left = (1000 - 640) / 2 = 180. Height is the
// panel minus 20 minus the status bar: 300 - 20 - 20 = 260, or 280 without a status bar. A size
// wider than the panel is cut to the panel width, an unknown index takes the whole panel, and a
// negative result (10 - 20 - 20) is held at 0.
TEST(PreviewLayout, ViewerSizeAndPanelDrag) {
    struct Case {
        int resolution, panelWidth, panelHeight, statusBar;
        ViewerRect expected;
    };
    const Case cases[] = {
        {0, 1000, 300, 20, {180, 0, 640, 260}},
        {2, 1000, 300, 0, {0, 0, 1000, 280}}, // never wider than the panel
        {3, 900, 300, 20, {0, 0, 900, 260}},
        {9, 900, 10, 20, {0, 0, 900, 0}}, // unknown size: maximum; no negative height
    };
    for (const auto& c : cases) {
        const ViewerRect r =
            LayoutViewer(c.resolution, c.panelWidth, c.panelHeight, 20, c.statusBar);
        EXPECT_EQ(r.left, c.expected.left) << c.resolution;
        EXPECT_EQ(r.width, c.expected.width) << c.resolution;
        EXPECT_EQ(r.height, c.expected.height) << c.resolution;
    }
    // PreviewSizeOf gives each index a display text and an item name; -1 is the maximum entry.
    EXPECT_STREQ(PreviewSizeOf(1).text, "800x600");
    EXPECT_STREQ(PreviewSizeOf(-1).item, "NMax");

    // The drag is subtracted from the start height and the result held to the limits: 200 - 50 =
    // 150; 200 - 190 = 10 rises to 40; 200 + 400 = 600 falls to 500. When the limits cross
    // (minimum 40, maximum 30), the minimum wins.
    const PanelHeightLimits limits{40, 500};
    EXPECT_EQ(DraggedPanelHeight(200, 50, limits), 150);
    EXPECT_EQ(DraggedPanelHeight(200, 190, limits), 40);
    EXPECT_EQ(DraggedPanelHeight(200, -400, limits), 500);
    EXPECT_EQ(DraggedPanelHeight(200, 0, {40, 30}), 40);
}

} // namespace
} // namespace qm
