#include "app/document_manager.h"
#include "document_manager_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qm {
namespace {

namespace fs = std::filesystem;

class DiskChanges : public test::DocumentManagerFixture {
  protected:
    // Opens "page.html" holding "mine" and returns its path.
    std::string OpenPage() {
        const std::string path = folder.Write("page.html", "mine");
        manager->OpenDocument(path);
        return path;
    }
    std::string Text() { return manager->Active()->buffer->Text(); }
    DiskChange Notice() { return manager->Active()->diskNotice; }
};

// What another program may do to the file: each is seen as a change.
TEST_F(DiskChanges, EveryKindOfChangeIsSeen) {
    struct Case {
        const char* name;
        void (*change)(const test::TempFolder&);
        DiskChange expected;
    } cases[] = {
        {"longer text", [](const test::TempFolder& f) { f.Write("page.html", "theirs!"); },
         DiskChange::Changed},
        {"same size, later time",
         [](const test::TempFolder& f) {
             const auto time = fs::last_write_time(f.Path("page.html"));
             f.Write("page.html", "MINE");
             fs::last_write_time(f.Path("page.html"), time + std::chrono::nanoseconds(1));
         },
         DiskChange::Changed},
        {"another file put in its place with the same size and time",
         [](const test::TempFolder& f) {
             const auto time = fs::last_write_time(f.Path("page.html"));
             f.Write("other.html", "MINE");
             fs::last_write_time(f.Path("other.html"), time);
             fs::rename(f.Path("other.html"), f.Path("page.html"));
         },
         DiskChange::Changed},
        {"deleted", [](const test::TempFolder& f) { fs::remove(f.Path("page.html")); },
         DiskChange::Deleted},
        {"untouched", [](const test::TempFolder&) {}, DiskChange::None},
    };
    for (const Case& c : cases) {
        OpenPage();
        EXPECT_EQ(manager->DiskChangeOf(manager->ActiveIndex()), DiskChange::None) << c.name;
        c.change(folder);
        EXPECT_EQ(manager->DiskChangeOf(manager->ActiveIndex()), c.expected) << c.name;
        manager->CloseAll();
    }
}

// An unmodified document follows its file at once (the preference's
// default), and one undo takes the reload back.
TEST_F(DiskChanges, UnmodifiedDocumentReloadsWithoutAskingAsOneUndoStep) {
    OpenPage();
    folder.Write("page.html", "theirs");
    manager->CheckDiskChanges();
    EXPECT_EQ(Text(), "theirs");
    EXPECT_FALSE(manager->Active()->buffer->Modified());
    EXPECT_EQ(Notice(), DiskChange::None);
    EXPECT_TRUE(prompt.shown.empty());
    manager->Active()->editor->Undo();
    EXPECT_EQ(Text(), "mine");
}

// With the preference off, or with edits of its own, the document keeps its
// text and the bar tells of the change; "Recharger" takes the file's text.
TEST_F(DiskChanges, OtherwiseTheBarTellsAndReloadIsTheUsersChoice) {
    struct Case {
        const char* name;
        bool reloadUnmodified;
        bool typeFirst;
    } cases[] = {{"preference off", false, false}, {"modified document", true, true}};
    for (const Case& c : cases) {
        manager->options.reloadUnmodified = c.reloadUnmodified;
        OpenPage();
        if (c.typeFirst)
            manager->Active()->editor->TypeText("z");
        const std::string before = Text();
        folder.Write("page.html", "theirs");
        manager->CheckDiskChanges();
        EXPECT_EQ(Text(), before) << c.name;
        EXPECT_EQ(Notice(), DiskChange::Changed) << c.name;
        manager->ReloadFromDisk(manager->ActiveIndex());
        EXPECT_EQ(Text(), "theirs") << c.name;
        EXPECT_EQ(Notice(), DiskChange::None) << c.name;
        manager->Active()->editor->Undo();
        EXPECT_EQ(Text(), before) << c.name;
        manager->Active()->buffer->SetModified(false);
        manager->CloseAll();
    }
}

// Saving over a file another program changed asks first: "Non" keeps both
// versions as they are (no Save As either), "Oui" writes.
TEST_F(DiskChanges, SavingOverAChangedFileAsksFirst) {
    OpenPage();
    manager->Active()->editor->TypeText("z");
    folder.Write("page.html", "theirs");
    prompt.QueueAnswer(Answer::No);
    manager->SaveCommand();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].first.find("modifi\xe9 par un autre programme"), std::string::npos);
    EXPECT_EQ(folder.Read("page.html"), "theirs");
    EXPECT_TRUE(manager->Active()->buffer->Modified());
    EXPECT_TRUE(dialogs.chooserCalls.empty());
    prompt.QueueAnswer(Answer::Yes);
    manager->SaveCommand();
    EXPECT_EQ(folder.Read("page.html"), "zmine");
    EXPECT_FALSE(manager->Active()->buffer->Modified());
    // The file as written is the new reference: the next save asks nothing.
    manager->Active()->editor->TypeText("y");
    manager->SaveCommand();
    EXPECT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(folder.Read("page.html"), "zymine");
}

// "Ignorer" keeps the document's text; the bar goes and the save that
// follows writes without asking, also over a deleted file.
TEST_F(DiskChanges, IgnoredChangesAreNotAskedAgain) {
    for (bool deleted : {false, true}) {
        OpenPage();
        manager->Active()->editor->TypeText("z");
        if (deleted)
            fs::remove(folder.Path("page.html"));
        else
            folder.Write("page.html", "theirs");
        manager->CheckDiskChanges();
        EXPECT_EQ(Notice(), deleted ? DiskChange::Deleted : DiskChange::Changed);
        manager->IgnoreDiskChange(manager->ActiveIndex());
        EXPECT_EQ(Notice(), DiskChange::None);
        manager->CheckDiskChanges();
        EXPECT_EQ(Notice(), DiskChange::None);
        manager->SaveCommand();
        EXPECT_TRUE(prompt.shown.empty()) << deleted;
        EXPECT_EQ(folder.Read("page.html"), "zmine");
        manager->CloseAll();
    }
}

} // namespace
} // namespace qm
