/*
 * Tests what pressing OK does through PressOk. PressOk takes the mode, current folder, name-box
 * text, type index and selected items. It uses a PathProbe to see what exists and a prompt for
 * warnings, and returns an action with the chosen name or files and the folders to remember. The
 * file also tests the side panel's status and property texts, the double-click decision, preview
 * kinds, picture fitting, and PreviewState, which keeps the same item from being previewed twice
 * in a row. Shell operations are covered too: renaming, creating a folder and deleting without the
 * recycle bin, each reporting failures through the prompt.
 */
#include "filechooser/chooser_preview.h"
#include "filechooser/chooser_result.h"
#include "filechooser/shell_operations.h"

#include "fake_documents.h"
#include "fake_path_probe.h"
#include "fake_platform.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qm {
namespace {

// The only warning for a save name that cannot be completed. It is shown with the warning icon.
constexpr std::string_view kInvalidSaveName = "Veuillez sp\xe9"
                                              "cifier un nom valide au fichier \xe0 sauvegarder.";

TEST(ChooserOk, SaveNamesAreCompleted) {
    struct Case {
        FileChooserMode mode;
        int type;
        std::string_view folder;
        std::string_view name;
        std::string_view full;
    };
    const auto doc = FileChooserMode::SaveDocumentAs;
    // A name without an extension gets that of the chosen type's first pattern, while type 7
    // ("*.*") adds none and a name that already has an extension keeps it. A relative path has "/"
    // turned into "\" under a Windows-form folder. An absolute path ignores the folder. A folder
    // that ends in a separator does not get a second one.
    const Case cases[] = {
        {doc, 3, "C:\\web", "index", "C:\\web\\index.shtml"}, // "Fichiers SHTML"
        {doc, 0, "C:\\web\\", "index", "C:\\web\\index.html"},
        {doc, 2, "C:\\web", "index", "C:\\web\\index.htm"},
        {doc, 4, "C:\\web", "style", "C:\\web\\style.css"}, // "Fichiers CSS"
        {doc, 5, "C:\\web", "page", "C:\\web\\page.asp"},
        {doc, 6, "C:\\web", "page", "C:\\web\\page.cfm"},
        {doc, 7, "C:\\web", "notes", "C:\\web\\notes"}, // "Tous les fichiers"
        {doc, 0, "C:\\web", "page.txt", "C:\\web\\page.txt"},
        {doc, 0, "C:\\web", "sub/page", "C:\\web\\sub\\page.html"},
        {doc, 0, "C:\\web", "D:\\x\\y", "D:\\x\\y.html"},
        {doc, 3, "/srv/web", "index", "/srv/web/index.shtml"},
        {FileChooserMode::SaveProjectAs, 0, "C:\\p", "site", "C:\\p\\site.proj"},
        {FileChooserMode::SaveStyleSheetAs, 2, "C:\\p", "look", "C:\\p\\look.css"},
    };
    test::FakePathProbe probe;
    for (const Case& c : cases) {
        test::FakePrompt prompt;
        // The empty last field is the selection, which save modes do not use.
        const OkResult result = PressOk(
            {c.mode, std::string(c.folder), std::string(c.name), c.type, {}}, probe, prompt);
        EXPECT_EQ(result.action, OkAction::Close) << c.name;
        EXPECT_EQ(result.nameText, c.full) << c.name;
        // The document folder to remember is the folder exactly as given, trailing separator
        // included.
        EXPECT_EQ(result.lastDocumentFolder, std::string(c.folder)) << c.name;
        EXPECT_EQ(result.currentFolder, c.folder) << c.name;
        EXPECT_TRUE(prompt.shown.empty());
    }
}

TEST(ChooserOk, InvalidSaveNamesWarnAndStayOpen) {
    test::FakePathProbe probe;
    // An empty name, an extension alone, a bare folder and names with wildcards all stay open with
    // the warning. No folder is remembered.
    for (std::string_view name : {"", ".htm", "C:\\web\\", "*.htm", "in?ex"}) {
        test::FakePrompt prompt;
        const OkResult result = PressOk(
            {FileChooserMode::SaveDocumentAs, "C:\\web", std::string(name), 0, {}}, probe, prompt);
        EXPECT_EQ(result.action, OkAction::StayOpen) << name;
        EXPECT_FALSE(result.lastDocumentFolder) << name;
        ASSERT_EQ(prompt.shown.size(), 1u) << name;
        EXPECT_EQ(prompt.shown[0].first, kInvalidSaveName);
        EXPECT_EQ(prompt.shown[0].second, MessageIcon::Warning);
    }
}

TEST(ChooserOk, OpenModesTakeSelectedFilesOrTheTypedName) {
    test::FakePathProbe probe;
    probe.folders = {"C:\\pics", "C:\\pics\\old"};
    probe.files = {"C:\\pics\\a.gif", "C:\\pics\\b.gif"};
    // The selection holds a folder, two files in reverse name order and a file the probe does not
    // know.
    const std::vector<std::string> selected = {"C:\\pics\\old", "C:\\pics\\b.gif",
                                               "C:\\pics\\a.gif", "C:\\pics\\gone.gif"};
    struct Case {
        FileChooserMode mode;
        std::string nameText;
        std::vector<std::string> selected;
        OkAction action;
        std::string chosenName;
        std::vector<std::string> chosenFiles;
        bool picturesFolder;
        bool documentsFolder;
    };
    const auto several = FileChooserMode::OpenDocuments;
    const auto picture = FileChooserMode::Picture;
    // A single-choice mode takes the first existing file in selection order, skipping the folder,
    // so b.gif wins over a.gif. A typed name is joined to the folder, and a wildcard keeps the
    // chooser open. A several-choice mode collects the existing files in selection order, and
    // takes a typed absolute path as it stands even though the probe does not know it. Only
    // Picture remembers the picture folder and only OpenDocuments the document folder.
    const Case cases[] = {
        // A folder selected and an empty box: OK does nothing.
        {picture, "", {"C:\\pics\\old"}, OkAction::StayOpen, "", {}, false, false},
        {picture, "", selected, OkAction::Close, "C:\\pics\\b.gif", {}, true, false},
        {picture, "x.gif", {}, OkAction::Close, "C:\\pics\\x.gif", {}, true, false},
        {picture, "*.gif", {}, OkAction::StayOpen, "", {}, false, false},
        {several,
         "",
         selected,
         OkAction::Close,
         "",
         {"C:\\pics\\b.gif", "C:\\pics\\a.gif"},
         false,
         true},
        {several, "D:\\a.htm", {}, OkAction::Close, "", {"D:\\a.htm"}, false, true},
        {FileChooserMode::StyleSheet,
         "",
         selected,
         OkAction::Close,
         "C:\\pics\\b.gif",
         {},
         false,
         false},
        {FileChooserMode::FileManager, "", selected, OkAction::Close, "", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SCOPED_TRACE(c.nameText);
        test::FakePrompt prompt;
        const OkResult result =
            PressOk({c.mode, "C:\\pics", c.nameText, 0, c.selected}, probe, prompt);
        EXPECT_EQ(result.action, c.action);
        EXPECT_EQ(result.nameText, c.chosenName);
        EXPECT_EQ(result.chosenFiles, c.chosenFiles);
        EXPECT_EQ(result.lastPictureFolder.has_value(), c.picturesFolder);
        EXPECT_EQ(result.lastDocumentFolder.has_value(), c.documentsFolder);
        // The current folder is given back only when the chooser closes.
        EXPECT_EQ(result.currentFolder, c.action == OkAction::Close ? "C:\\pics" : "");
        EXPECT_TRUE(prompt.shown.empty());
    }
}

TEST(ChooserPanels, StatusPropertiesAndDoubleClick) {
    EXPECT_EQ(StatusLineText(12, 1), "12 \xe9l\xe9ment(s) trouv\xe9(s), 1 s\xe9lectionn\xe9(s)");
    // An empty size still reads "0 Ko", with the same blank as any other size.
    EXPECT_EQ(SizeLine("").value, "0 Ko"); // one size form: a blank before "Ko"
    EXPECT_EQ(SizeLine("3 Ko").label, "Taille:");
    EXPECT_EQ(KilobyteText(0), "0 Ko");
    // 1025 bytes is just over one kilobyte and shows as 2, so a partial kilobyte counts as a whole
    // one. Zero stays 0.
    EXPECT_EQ(KilobyteText(1025), "2 Ko");
    test::FakeClock clock;
    const PropertyLine modified = ModifiedLine({2026, 3, 4}, clock);
    EXPECT_EQ(modified.label, "Modifi\xe9 le:");
    // The date is written day first, with two-digit day and month.
    EXPECT_EQ(modified.value, "04/03/2026");
    EXPECT_EQ(DimensionLine(640, 480).value, "640x480");

    struct Click {
        FileChooserMode mode;
        bool isFolder;
        const char* path;
        DoubleClickAction action;
    };
    // A folder is entered in any mode, even one whose name ends in ".html". Outside the file
    // manager, a file double-click presses OK. In the file manager, editable types open in the
    // editor whatever the case of their extension, and other files, including those without an
    // extension, run their default shell action.
    const Click clicks[] = {
        {FileChooserMode::Picture, false, "/p/a.gif", DoubleClickAction::PressOk},
        {FileChooserMode::OpenDocuments, false, "/p/a.html", DoubleClickAction::PressOk},
        {FileChooserMode::Picture, true, "/p/sub", DoubleClickAction::EnterFolder},
        {FileChooserMode::FileManager, true, "/p/sub.html", DoubleClickAction::EnterFolder},
        {FileChooserMode::FileManager, false, "/p/a.HTML", DoubleClickAction::OpenInEditor},
        {FileChooserMode::FileManager, false, "/p/notes.txt", DoubleClickAction::OpenInEditor},
        {FileChooserMode::FileManager, false, "/p/a.gif", DoubleClickAction::RunDefaultShellAction},
        {FileChooserMode::FileManager, false, "/p/README", DoubleClickAction::RunDefaultShellAction},
    };
    for (const Click& c : clicks)
        EXPECT_EQ(DoubleClickOn(c.mode, c.isFolder, c.path), c.action) << c.path;
    EXPECT_EQ(NoProgramForFileMessage("/p/a.gif"),
              "Aucun programme n'est associ\xe9 au fichier [/p/a.gif].");
}

TEST(ChooserPreview, KindsSizesAndRepeats) {
    struct Case {
        std::string_view path;
        PreviewKind kind;
    };
    // GIF has its own kind, and "jpeg" has none. Page kinds cover both markup and style sheets.
    // The extension is taken from the last path part only, so "dir.htm/file" has none.
    const Case cases[] = {
        {"C:\\a\\LOGO.GIF", PreviewKind::GifPicture},
        {"/a/b.jpg", PreviewKind::Picture},
        {"b.PNG", PreviewKind::Picture},
        {"b.bmp", PreviewKind::Picture},
        {"b.jpeg", PreviewKind::Nothing},
        {"song.MID", PreviewKind::Sequencer},
        {"ding.wav", PreviewKind::WaveAudio},
        {"page.Shtml", PreviewKind::Page},
        {"style.css", PreviewKind::Page},
        {"README", PreviewKind::Nothing},
        {"", PreviewKind::Nothing},
        {"dir.htm/file", PreviewKind::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreviewKindOf(c.path), c.kind) << c.path;
    EXPECT_EQ(NoPreviewText(), "Aper\xe7u non visible");
    // The message keeps the extension's own case.
    EXPECT_EQ(InvalidPictureText("C:\\a\\b.PNG"), ".PNG au format invalide");

    using Size = std::array<int, 2>;
    // A picture is scaled down to fit the view, keeping its proportions, and never enlarged. 300
    // by 300 in a 200 by 100 view is limited by the height and becomes 100 by 100.
    EXPECT_EQ(FitPictureInView(100, 50, 200, 200), (Size{100, 50})); // never enlarged
    EXPECT_EQ(FitPictureInView(400, 100, 200, 200), (Size{200, 50}));
    EXPECT_EQ(FitPictureInView(100, 400, 200, 200), (Size{50, 200}));
    EXPECT_EQ(FitPictureInView(300, 300, 200, 100), (Size{100, 100}));

    // Select gives a new token unless the path is the same as the last one. IsCurrent tells a
    // running decode whether its token is still the latest. Clear forgets the last path so it can
    // be previewed again.
    PreviewState state;
    const std::optional<int> first = state.Select("a.gif");
    ASSERT_TRUE(first);
    EXPECT_FALSE(state.Select("a.gif")); // not previewed twice in a row
    EXPECT_TRUE(state.IsCurrent(*first));
    ASSERT_TRUE(state.Select("b.gif"));
    EXPECT_FALSE(state.IsCurrent(*first)); // the first decoding stops
    state.Clear();
    EXPECT_TRUE(state.Select("b.gif"));
}

TEST(ChooserShell, RenamingKeepsTheFolderAndRefusesBadOrTakenNames) {
    test::TempFolder root;
    test::FakePrompt prompt;
    const std::string item = root.Write("a.htm", "x");
    root.Write("b.htm", "y");
    // Renaming to the same name returns the same path and shows nothing.
    EXPECT_EQ(RenameItem(item, "a.htm", prompt), item); // unchanged: nothing to do
    const std::optional<std::string> renamed = RenameItem(item, "page.htm", prompt);
    ASSERT_TRUE(renamed);
    EXPECT_EQ(*renamed, root.Path("page.htm"));
    EXPECT_EQ(root.Read("page.htm"), "x");
    EXPECT_TRUE(prompt.shown.empty());

    struct Refusal {
        const char* name;
        const char* message;
    };
    // The name is refused when it is empty, holds a separator or a wildcard, is "..", or is
    // already taken in the folder. Neither file is changed by a refusal.
    const Refusal refusals[] = {
        {"", "Le nom [] n'est pas valide."},
        {"sub/x.htm", "Le nom [sub/x.htm] n'est pas valide."},
        {"a?.htm", "Le nom [a?.htm] n'est pas valide."},
        {"..", "Le nom [..] n'est pas valide."},
        {"b.htm", "Un \xe9l\xe9ment nomm\xe9 [b.htm] existe d\xe9j\xe0."},
    };
    for (const Refusal& r : refusals) {
        prompt.shown.clear();
        EXPECT_FALSE(RenameItem(*renamed, r.name, prompt)) << r.name;
        ASSERT_EQ(prompt.shown.size(), 1u) << r.name;
        EXPECT_EQ(prompt.shown[0].first, r.message);
    }
    EXPECT_EQ(root.Read("b.htm"), "y");
    EXPECT_EQ(root.Read("page.htm"), "x");

    prompt.shown.clear();
    // A source that no longer exists gives one message with the error icon.
    EXPECT_FALSE(RenameItem(root.Path("gone.htm"), "new.htm", prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].second, MessageIcon::Error);
}

TEST(ChooserShell, NewFolderAndDeletingForGood) {
    test::TempFolder root;
    test::FakePrompt prompt;
    // The new folder is named "Nouveau Dossier" inside the given folder. A second call fails
    // because that name is taken, and an empty parent is refused. Each failure shows its own
    // message.
    const std::optional<std::string> created = CreateNewFolder(root.Path(), prompt);
    ASSERT_TRUE(created);
    EXPECT_TRUE(std::filesystem::is_directory(*created));
    EXPECT_EQ(std::filesystem::path(*created).filename(), "Nouveau Dossier");
    EXPECT_FALSE(CreateNewFolder(root.Path(), prompt)); // it exists already
    EXPECT_FALSE(CreateNewFolder("", prompt));
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].first, "Impossible de cr\xe9"
                                     "er le dossier " +
                                         *created);
    EXPECT_EQ(prompt.shown[1].first, "Vous ne pouvez cr\xe9"
                                     "er un dossier ici.");

    const std::string file = root.Write("a.htm", "x");
    // The inner file makes the folder non-empty, so deleting it must remove its contents too.
    root.Write("Nouveau Dossier/inner.txt", "y");
    const std::vector<std::string> items = {file, *created};

    test::FakePrompt refuse;
    refuse.QueueAnswer(Answer::No);
    // Answering No deletes nothing. The question gives the number of items.
    EXPECT_EQ(DeleteForGood(items, refuse), 0);
    ASSERT_EQ(refuse.shown.size(), 1u);
    EXPECT_EQ(refuse.shown[0].first, "Voulez-vous supprimer d\xe9"
                                     "finitivement 2 \xe9l\xe9ment(s) sans passer par la "
                                     "corbeille?");
    EXPECT_TRUE(std::filesystem::exists(file));

    test::FakePrompt accept;
    accept.QueueAnswer(Answer::Yes);
    // The returned count covers only the items actually deleted, 2 of 3. The missing one adds one
    // failure message after the question.
    EXPECT_EQ(DeleteForGood({file, *created, root.Path("gone")}, accept), 2);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(*created));
    ASSERT_EQ(accept.shown.size(), 2u); // the question, then the one failure
    EXPECT_EQ(accept.shown[1].first, "Impossible de supprimer " + root.Path("gone"));

    test::FakePrompt none;
    // An empty list asks nothing and deletes nothing.
    EXPECT_EQ(DeleteForGood({}, none), 0);
    EXPECT_TRUE(none.shown.empty());
}

} // namespace
} // namespace qm
