/*
 * Tests FindNow, which reads the text typed in the chooser's name box against the current folder.
 * It uses a PathProbe to learn which folders exist, and returns the folder to show, the text left
 * in the box, whether the folder changed and the history entry. Windows-form and POSIX-form paths
 * are checked against a FakePathProbe that lists known folders, and one test uses LocalPathProbe
 * on real folders. EnterInNameBox decides whether Enter accepts the name or starts a search.
 */
#include "filechooser/find_now.h"

#include "fake_path_probe.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qm {
namespace {

// One expected outcome for a typed text. folder is the folder shown after FindNow.
struct FindCase {
    std::string_view typed;
    std::string_view folder; // afterwards
    std::string_view nameText;
    bool changed;
};

// Runs every case against the same current folder and probe, tagging each failure with the typed
// text.
void CheckFindNow(const std::string& current, const PathProbe& probe,
                  std::initializer_list<FindCase> cases) {
    for (const FindCase& c : cases) {
        const FindNowResult result = FindNow(c.typed, current, probe);
        EXPECT_EQ(result.folder, c.folder) << c.typed;
        EXPECT_EQ(result.nameText, c.nameText) << c.typed;
        EXPECT_EQ(result.folderChanged, c.changed) << c.typed;
    }
}

TEST(ChooserFindNow, WindowsFormPaths) {
    test::FakePathProbe probe;
    probe.folders = {"C:\\", "C:\\web", "C:\\web\\site", "C:\\web\\site\\images", "C:\\other"};
    // ".." goes up one level and "..." up two. A trailing slash or either separator still names
    // the subfolder. When the folder part of the text exists, the chooser moves there and leaves
    // the rest in the box. When it does not, the whole text stays in the box with "/" turned into
    // "\".
    CheckFindNow("C:\\web\\site", probe,
                 {
                     {"..", "C:\\web", "", true},
                     {"...", "C:\\", "", true},
                     {"images", "C:\\web\\site\\images", "", true},
                     {"images/", "C:\\web\\site\\images", "", true},
                     {"C:/other", "C:\\other", "", true},
                     {"\\other", "C:\\other", "", true},
                     {"C:\\other\\*.gif", "C:\\other", "*.gif", true},
                     {"images\\logo.gif", "C:\\web\\site\\images", "logo.gif", true},
                     {"*.htm", "C:\\web\\site", "*.htm", false},
                     {"missing\\x.htm", "C:\\web\\site", "missing\\x.htm", false},
                     {"a/b", "C:\\web\\site", "a\\b", false}, // "/" becomes "\"
                     {"", "C:\\web\\site", "", false},
                 });
    // At the root, neither ".." nor "..." can go higher, so the folder stays and no change is
    // reported.
    CheckFindNow("C:\\", probe, {{"..", "C:\\", "", false}, {"...", "C:\\", "", false}});
    // The history entry gets the same separator change as the name text.
    EXPECT_EQ(FindNow("a/b", "C:\\web\\site", probe).historyEntry, "a\\b");
}

TEST(ChooserFindNow, PosixFormPaths) {
    test::FakePathProbe probe;
    probe.folders = {"/", "/srv", "/srv/web", "/srv/web/site", "/srv/web/site/images"};
    // A backslash also works as a separator here. Naming the current folder with a trailing slash
    // counts as no change.
    CheckFindNow("/srv/web/site", probe,
                 {
                     {"..", "/srv/web", "", true},
                     {"...", "/srv", "", true},
                     {"images", "/srv/web/site/images", "", true},
                     {"images\\logo.gif", "/srv/web/site/images", "logo.gif", true},
                     {"/srv/web/*.htm", "/srv/web", "*.htm", true},
                     {"/srv/web/site/", "/srv/web/site", "", false},
                     {"*.htm", "/srv/web/site", "*.htm", false},
                 });
}

TEST(ChooserFindNow, RealFoldersOfThisSystem) {
    test::TempFolder root;
    std::filesystem::create_directories(root.Path("site/images"));
    const std::string site = root.Path("site");
    LocalPathProbe probe;
    const FindNowResult up = FindNow("..", site, probe);
    // The two sides are compared as paths rather than strings, so differences in separator form do
    // not count.
    EXPECT_EQ(std::filesystem::path(up.folder), std::filesystem::path(root.Path()));
    EXPECT_TRUE(up.folderChanged);
    EXPECT_EQ(FindNow("images", site, probe).folder, root.Path("site/images"));
}

// Only a save mode with a name that has no wildcard accepts on Enter. A wildcard in a save mode,
// or any name in an open mode, starts a search instead.
TEST(ChooserFindNow, EnterIsOkOnlyForPlainSaveNames) {
    EXPECT_EQ(EnterInNameBox(FileChooserMode::SaveDocumentAs, "index"), NameBoxEnter::Ok);
    EXPECT_EQ(EnterInNameBox(FileChooserMode::SaveProjectAs, "*.proj"), NameBoxEnter::FindNow);
    EXPECT_EQ(EnterInNameBox(FileChooserMode::SaveStyleSheetAs, "s?.css"), NameBoxEnter::FindNow);
    EXPECT_EQ(EnterInNameBox(FileChooserMode::OpenDocument, "index.htm"), NameBoxEnter::FindNow);
}

} // namespace
} // namespace qm
