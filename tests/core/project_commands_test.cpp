/*
 * Drives ProjectCommands through a fixture whose manager, prompt and temporary folder come from
 * DocumentManagerFixture. A scripted chooser hands out queued path lists and records each call,
 * and a recording view counts how often the project window is shown and destroyed. Prompt answers
 * are queued in advance and taken in the order the dialogs ask. The tests check the on-disk
 * format: one path per CRLF-ended line, then a last line with the master index and no line end.
 * They also cover the modified flag, the master index and which documents are saved or closed.
 */
#include "project/project_commands.h"

#include "document_manager_fixture.h"
#include "scripted_chooser.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qm {
namespace {

namespace fs = std::filesystem;

// Counts calls so a test can tell whether a failed open or a close took the project window down.
// For example, destroyed rises by exactly one per close.
class RecordingProjectView : public ProjectView {
  public:
    void ShowManager() override { ++shown; }
    void DestroyManager() override { ++destroyed; }
    int shown = 0;
    int destroyed = 0;
};

class Projects : public test::DocumentManagerFixture {
  protected:
    // The project is given the base's manager and prompt and the fixture's chooser and view.
    // Members are built in declaration order, so chooser and view must stay declared above
    // project.
    Projects() : project(*manager, prompt, chooser, view) {}

    // Writes the file into the temporary folder and returns its full path, which is what the
    // project lists and saves.
    std::string File(const std::string& name, const std::string& text = "x") {
        return folder.Write(name, text);
    }
    // Each call queues exactly one answer for the chooser, and AddFiles consumes it. Calling
    // project.AddFiles directly without queueing leaves the chooser with nothing to give.
    void AddFiles(const std::vector<std::string>& paths) {
        chooser.results.push_back(paths);
        project.AddFiles();
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const ProjectItem& item : project.Items()) paths.push_back(item.FullPath());
        return paths;
    }
    // Only the newest message is checked, and an empty string stands for no message at all.
    std::string LastMessage() { return prompt.shown.empty() ? "" : prompt.shown.back().first; }
    // The chosen path is queued before SaveAs asks for it, in the same way as AddFiles.
    void SaveAs(const std::string& path) {
        chooser.results.push_back({path});
        project.SaveAs();
    }

    test::ScriptedFileChooser chooser;
    RecordingProjectView view;
    ProjectCommands project;
};

TEST_F(Projects, SaveWritesTheFormatAndReopeningRestoresListAndMaster) {
    project.NewProject();
    EXPECT_TRUE(project.ProjectOpen);
    EXPECT_TRUE(project.ProjectModified);
    EXPECT_EQ(project.StatusLine(), "Projet sans nom, 0 fichier(s)");
    const std::string a = File("a.html"), b = File("b.htm"), c = File("c.css");
    AddFiles({a, b, c});
    project.ToggleMaster({1});
    SaveAs(folder.Path("site.proj"));
    EXPECT_EQ(chooser.calls.back(), std::make_pair(FileChooserMode::SaveProjectAs, std::string("SansNom.proj")));
    EXPECT_EQ(folder.Read("site.proj"), a + "\r\n" + b + "\r\n" + c + "\r\n1");
    EXPECT_FALSE(project.ProjectModified);
    EXPECT_EQ(project.StatusLine(), "site.proj, 3 fichier(s)");

    // Closing destroys the view once. Reopening restores list and master, puts the project first
    // among recent projects and makes its folder the last folder.
    ASSERT_TRUE(project.CloseProject());
    EXPECT_FALSE(project.ProjectOpen);
    EXPECT_EQ(view.destroyed, 1);
    ASSERT_TRUE(project.OpenProject(folder.Path("site.proj")));
    EXPECT_EQ(Paths(), (std::vector<std::string>{a, b, c}));
    EXPECT_EQ(project.MasterIndex(), 1);
    EXPECT_EQ(project.MasterFile(), b);
    EXPECT_FALSE(project.ProjectModified);
    EXPECT_EQ(manager->recentProjects.Paths().front(), folder.Path("site.proj"));
    EXPECT_EQ(manager->lastFolder, folder.Path());
}

TEST_F(Projects, ReopeningAfterAFileWentDropsItAndTheMaster) {
    const std::string a = File("a.html"), b = File("b.html");
    folder.Write("p.proj", a + "\r\n" + b + "\r\n0");
    std::filesystem::remove(b);
    ASSERT_TRUE(project.OpenProject(folder.Path("p.proj")));
    EXPECT_EQ(Paths(), std::vector<std::string>{a});
    // The master was a, which still exists, yet the index is cleared. Dropping any entry drops the
    // master with it.
    EXPECT_EQ(project.MasterIndex(), -1);
    EXPECT_NE(LastMessage().find("n'existent plus sur le disque"), std::string::npos);
    EXPECT_EQ(folder.Read("p.proj"), a + "\r\n" + b + "\r\n0"); // untouched until saved
}

// A project written on Windows keeps its entries: they are listed, marked
// missing, reported once, and saving writes them back as they were.
TEST_F(Projects, WindowsPathsStayListedMarkedAndAreSavedBack) {
    // Windows entries are split on backslashes, with the folder keeping its trailing separator.
    // They are flagged missing rather than dropped. The master index 0 points at such an entry, so
    // MasterFile is empty. Each foreign path appears in the one message, and Save reproduces the
    // text byte for byte.
    const std::string a = File("a.html");
    const std::string text = "C:\\site\\index.html\r\n" + a + "\r\nD:\\site\\news.htm\r\n0";
    folder.Write("win.proj", text);
    ASSERT_TRUE(project.OpenProject(folder.Path("win.proj")));
    ASSERT_EQ(project.Items().size(), 3u);
    EXPECT_TRUE(project.Items()[0].missing);
    EXPECT_FALSE(project.Items()[1].missing);
    EXPECT_EQ(project.Items()[0].name, "index.html");
    EXPECT_EQ(project.Items()[0].folder, "C:\\site\\");
    EXPECT_EQ(project.MasterIndex(), 0);
    EXPECT_EQ(project.MasterFile(), ""); // not on this disk: nothing to preview
    EXPECT_NE(LastMessage().find("\xe9" "crits pour un autre syst\xe8me"), std::string::npos);
    EXPECT_NE(LastMessage().find("D:\\site\\news.htm"), std::string::npos);
    project.Save();
    EXPECT_EQ(folder.Read("win.proj"), text);
}

// A last line that is not a number makes the file invalid, and a file that does not exist gets its
// own message with the path in brackets. In neither case is a project opened or its window shown.
TEST_F(Projects, MalformedOrMissingFilesOpenNothing) {
    const std::string a = File("a.html");
    folder.Write("bad.proj", a + "\r\nmaster");
    EXPECT_FALSE(project.OpenProject(folder.Path("bad.proj")));
    EXPECT_FALSE(project.ProjectOpen);
    EXPECT_NE(LastMessage().find("n'est pas un projet valide"), std::string::npos);
    EXPECT_FALSE(project.OpenProject(folder.Path("none.proj")));
    EXPECT_EQ(LastMessage(), "[" + folder.Path("none.proj") + "] n'existe pas ou il est proteg\xe9 d'acc\xe8s.");
    EXPECT_EQ(view.shown, 0);
}

// With a project open, a file that is no project closes the old one (its
// documents are gone already) instead of leaving its list on show.
TEST_F(Projects, AnInvalidProjectLeavesNoProjectOpen) {
    const std::string a = File("a.html");
    folder.Write("good.proj", a + "\r\n0");
    folder.Write("bad.proj", a + "\r\nx");
    // For both an invalid and a missing second file, a good project is opened first. The failed
    // open must then clear the list and the file name and destroy the view one more time.
    for (const char* second : {"bad.proj", "none.proj"}) {
        ASSERT_TRUE(project.OpenProject(folder.Path("good.proj"))) << second;
        const int destroyed = view.destroyed;
        EXPECT_FALSE(project.OpenProject(folder.Path(second))) << second;
        EXPECT_FALSE(project.ProjectOpen) << second;
        EXPECT_TRUE(project.Items().empty()) << second;
        EXPECT_EQ(project.ProjectFileName, "") << second;
        EXPECT_EQ(view.destroyed, destroyed + 1) << second;
    }
}

// An empty line is a file that is not there: left out, with the message.
TEST_F(Projects, AnEmptyLineIsLeftOutLikeAMissingFile) {
    const std::string a = File("a.html"), b = File("b.html");
    // Counting the empty line, the master index 2 would name b. Because a line was left out, the
    // index is reset to -1 rather than shifted.
    folder.Write("p.proj", a + "\r\n\r\n" + b + "\r\n2");
    ASSERT_TRUE(project.OpenProject(folder.Path("p.proj")));
    EXPECT_EQ(Paths(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(project.MasterIndex(), -1);
    EXPECT_NE(LastMessage().find("n'existent plus sur le disque"), std::string::npos);
}

// Sorting changes what the next save writes, so it marks the project.
TEST_F(Projects, SortingMarksTheProjectModifiedWhenTheOrderChanges) {
    const std::string a = File("a.html"), b = File("b.html");
    folder.Write("p.proj", b + "\r\n" + a + "\r\n-1");
    ASSERT_TRUE(project.OpenProject(folder.Path("p.proj")));
    // The file lists b before a. Sorting by folder keeps that order because both share one folder,
    // so nothing is marked.
    project.SortBy(ProjectColumn::Folder); // one folder: nothing moves
    EXPECT_FALSE(project.ProjectModified);
    project.SortBy(ProjectColumn::Name);
    EXPECT_EQ(Paths(), (std::vector<std::string>{a, b}));
    EXPECT_TRUE(project.ProjectModified);
    project.Save();
    // The saved text follows the new order and keeps -1 as the master line. A second name sort
    // moves nothing and leaves the flag clear.
    EXPECT_EQ(folder.Read("p.proj"), a + "\r\n" + b + "\r\n-1");
    project.SortBy(ProjectColumn::Name);
    EXPECT_FALSE(project.ProjectModified);
}

// Adding the same file twice keeps one entry and names it by file name only. Picked files that are
// not HTML, including one without an extension, are refused with a message.
TEST_F(Projects, AddingWarnsForDuplicatesAndOtherTypes) {
    project.NewProject();
    const std::string a = File("a.html");
    AddFiles({a, a});
    EXPECT_EQ(LastMessage(), "[a.html] est d\xe9j\xe0 contenu dans le projet.");
    AddFiles({File("p.gif"), File("noext")});
    EXPECT_EQ(LastMessage(), "Il n'y a seulement que les fichiers de type HTML qui peuvent \xea"
                             "tre inclus dans le projet.");
    EXPECT_EQ(Paths(), std::vector<std::string>{a});
    // Dropped files of other types are skipped without a word.
    prompt.shown.clear();
    // Of the dropped files, q.png is skipped silently while b.shtml is accepted, which gives two
    // files with a.
    project.AddDroppedFiles({File("q.png"), File("b.shtml")});
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(project.FileCount(), 2);
}

// ToggleMaster needs exactly one selected index, and toggling the master again clears it. Removing
// an item above the master shifts it down, 2 to 1, and removing the master itself resets it to -1.
// An empty removal gets the same selection message.
TEST_F(Projects, MasterToggleAndRemovalRules) {
    project.NewProject();
    AddFiles({File("a.html"), File("b.html"), File("c.html")});
    project.ToggleMaster({});
    EXPECT_EQ(LastMessage(), "Veuillez s\xe9lectionner un fichier.");
    project.ToggleMaster({0, 1});
    EXPECT_EQ(LastMessage(), "Veuillez s\xe9lectionner un seul fichier.");
    project.ToggleMaster({2});
    EXPECT_EQ(project.MasterIndex(), 2);
    project.ToggleMaster({2});
    EXPECT_EQ(project.MasterIndex(), -1);
    project.ToggleMaster({2});
    project.RemoveItems({0});
    EXPECT_EQ(project.MasterIndex(), 1);
    project.RemoveItems({1});
    EXPECT_EQ(project.MasterIndex(), -1);
    project.RemoveItems({});
    EXPECT_EQ(LastMessage(), "Veuillez s\xe9lectionner un fichier.");
}

// The project's Save writes a, which is modified and in the project, and the master b, which is
// unmodified but was removed, so it is written again with B. It leaves out.html unsaved and still
// modified because it is not in the project. The active document stays at index 2.
TEST_F(Projects, SaveSavesModifiedProjectDocumentsAndTheMasterOnly) {
    const std::string a = File("a.html", "A"), b = File("b.html", "B"), out = File("out.html", "O");
    project.NewProject();
    AddFiles({a, b});
    project.ToggleMaster({1});
    for (const std::string& path : {a, b, out}) manager->OpenDocument(path);
    for (int i : {0, 2}) {
        manager->Activate(i);
        manager->Active()->editor->TypeText("z");
    }
    std::filesystem::remove(b); // the master is written again although unchanged
    SaveAs(folder.Path("s.proj"));
    EXPECT_EQ(folder.Read("a.html"), "zA");
    EXPECT_EQ(folder.Read("b.html"), "B");
    EXPECT_EQ(folder.Read("out.html"), "O");
    EXPECT_TRUE(manager->At(2).buffer->Modified());
    EXPECT_EQ(manager->ActiveIndex(), 2);
}

// The answers are used in order: No to saving the project file, then Yes to closing its documents.
// So a.html closes unsaved, out.html stays open, and the second question names the untitled
// project.
TEST_F(Projects, ClosingWithNoThenYesClosesTheDocumentsUnsaved) {
    const std::string a = File("a.html", "A"), out = File("out.html", "O");
    project.NewProject();
    AddFiles({a});
    manager->OpenDocument(a);
    manager->OpenDocument(out);
    manager->Activate(0);
    prompt.QueueAnswer(Answer::No);  // do not save the project
    prompt.QueueAnswer(Answer::Yes); // close its documents
    ASSERT_TRUE(project.CloseProject());
    EXPECT_EQ(manager->Count(), 1);
    EXPECT_EQ(manager->At(0).caption, out);
    EXPECT_EQ(folder.Read("a.html"), "A");
    EXPECT_NE(prompt.shown[1].first.find("Voulez-vous fermer tous les fichiers HTML associ\xe9s au "
                                         "projet [sans nom]?"),
              std::string::npos);
    // Cancel at the save question keeps the project.
    project.NewProject();
    // Cancel at the first question makes CloseProject return false and keeps the project open.
    prompt.QueueAnswer(Answer::Cancel);
    EXPECT_FALSE(project.CloseProject());
    EXPECT_TRUE(project.ProjectOpen);
}

// "Non" to saving the project file says nothing about the pages: each
// modified page of the project gets the usual save question naming it, and
// "Annuler" there stops the close with the page and the project open.
TEST_F(Projects, ClosingAsksAboutEachModifiedPageWhateverTheProjectAnswer) {
    // pageAnswer replies to the page's own save question. closed is what CloseProject must return,
    // and onDisk is the expected file content afterwards.
    struct Case {
        const char* name;
        Answer pageAnswer;
        bool closed;
        const char* onDisk;
    } cases[] = {
        {"save the page", Answer::Yes, true, "zA"},
        {"discard the page", Answer::No, true, "A"},
        {"cancel", Answer::Cancel, false, "A"},
    };
    for (const Case& c : cases) {
        const std::string a = File("a.html", "A");
        project.NewProject();
        AddFiles({a});
        manager->OpenDocument(a);
        manager->Active()->editor->TypeText("z");
        prompt.shown.clear();
        prompt.QueueAnswer(Answer::No);  // do not save the project
        prompt.QueueAnswer(Answer::Yes); // close its documents
        prompt.QueueAnswer(c.pageAnswer);
        // Answering Yes to saving the page leads to one more question, which must also be
        // answered.
        if (c.pageAnswer == Answer::Yes)
            prompt.QueueAnswer(Answer::Yes); // save over the file
        EXPECT_EQ(project.CloseProject(), c.closed) << c.name;
        EXPECT_EQ(project.ProjectOpen, !c.closed) << c.name;
        EXPECT_EQ(manager->Count(), c.closed ? 0 : 1) << c.name;
        EXPECT_EQ(folder.Read("a.html"), c.onDisk) << c.name;
        // The third message shown must be the page's question, and it must name the file.
        ASSERT_GE(prompt.shown.size(), 3u) << c.name;
        EXPECT_NE(prompt.shown[2].first.find("a.html"), std::string::npos)
            << c.name << ": " << prompt.shown[2].first;
        // Leave nothing open for the next case.
        if (manager->Count() > 0)
            manager->Active()->buffer->SetModified(false);
        manager->CloseAll();
        if (project.ProjectOpen) {
            prompt.QueueAnswer(Answer::No); // the project is not saved
            project.CloseProject();
        }
    }
}

// The recent-projects entry that is not first opens its own project (the
// list is reordered while it opens).
TEST_F(Projects, OpeningARecentProjectThatIsNotFirstOpensThatProject) {
    // The projects sit in separate folders, so lastFolder shows which one really opened. Opening
    // two and then one puts one first in the recent list.
    fs::create_directory(folder.Path("one"));
    fs::create_directory(folder.Path("two"));
    const std::string one = File("one/one.proj", ""), two = File("two/two.proj", "");
    ASSERT_TRUE(project.OpenProject(two));
    ASSERT_TRUE(project.OpenProject(one));
    ASSERT_EQ(manager->recentProjects.Paths(), (std::vector<std::string>{one, two}));
    ASSERT_TRUE(project.OpenProject(manager->recentProjects.Paths()[1]));
    EXPECT_EQ(project.ProjectFileName, two);
    EXPECT_EQ(manager->lastFolder, folder.Path("two"));
}

// Without an open project, the active document can be neither added nor removed. An empty file
// opens as a project with no files. Adding the active document marks the project, and the save
// writes it with -1 as the master line.
TEST_F(Projects, ActiveDocumentCommandsAndTheModifiedRule) {
    const std::string a = File("a.html");
    manager->OpenDocument(a);
    EXPECT_FALSE(project.CanAddOrRemoveActive());
    folder.Write("p.proj", "");
    ASSERT_TRUE(project.OpenProject(folder.Path("p.proj")));
    EXPECT_EQ(project.FileCount(), 0);
    project.RemoveActiveDocument();
    EXPECT_EQ(LastMessage(), "[" + a + "] ne fait pas partie du projet.");
    project.AddActiveDocument();
    EXPECT_TRUE(project.Contains(a));
    EXPECT_TRUE(project.ProjectModified);
    project.Save();
    EXPECT_EQ(folder.Read("p.proj"), a + "\r\n-1");
    // After the save the project is clean. Noting the active document once it has been typed into
    // marks the project modified again. OpenDocumentPaths lists only open documents that belong to
    // the project.
    manager->Active()->editor->TypeText("z");
    project.NoteActiveDocument();
    EXPECT_TRUE(project.ProjectModified);
    EXPECT_EQ(project.OpenDocumentPaths(), std::vector<std::string>{a});
}

// With no files, OpenAll only shows a message. With b already open, OpenAll opens a as a second
// document instead of reopening b. Opening a listed file that is gone from disk reports it instead
// of opening.
TEST_F(Projects, OpenAllOpensOrActivatesInListOrder) {
    project.NewProject();
    project.OpenAll();
    EXPECT_EQ(LastMessage(), "Il n'y a aucun fichier \xe0 ouvrir.");
    const std::string a = File("a.html"), b = File("b.html");
    AddFiles({a, b});
    manager->OpenDocument(b);
    project.OpenAll();
    EXPECT_EQ(manager->Count(), 2);
    EXPECT_EQ(manager->At(1).caption, a);
    std::filesystem::remove(a);
    project.OpenItems({0});
    EXPECT_EQ(LastMessage(), "Fichier inexistant ou chemin d'acc\xe8s invalide");
}

} // namespace
} // namespace qm
