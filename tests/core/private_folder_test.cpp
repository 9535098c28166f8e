#include "files/new_file.h"
#include "files/private_folder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

constexpr fs::perms kOwnerOnly = fs::perms::owner_all;

fs::perms ModeOf(const fs::path& path) {
    return fs::symlink_status(path).permissions() & fs::perms::mask;
}

// The private folder is the session's runtime folder when that is closed to
// others, else a folder of our own in the shared temporary folder; a name
// someone else took there (a link, an open folder) is passed over.
TEST(PrivateWorkFolder, RuntimeFolderFirstThenAClosedFolderOfOurOwn) {
    TempFolder f;
    const std::string own = "quillmark-" + std::to_string(CurrentUserId());
    fs::create_directories(f.Path("run"));
    fs::create_directories(f.Path("tmp"));
    fs::create_directories(f.Path("elsewhere"));

    fs::permissions(f.Path("run"), kOwnerOnly);
    const fs::path inRuntime = PrivateWorkFolder(f.Path("run"), f.Path("tmp"));
    EXPECT_EQ(inRuntime, fs::path(f.Path("run/quillmark")));
    EXPECT_EQ(ModeOf(inRuntime), kOwnerOnly);
    EXPECT_EQ(PrivateWorkFolder(f.Path("run"), f.Path("tmp")), inRuntime); // found again

    fs::permissions(f.Path("run"), fs::perms(0755));
    const struct {
        const char* name;
        fs::path runtime;
    } unusable[] = {{"runtime folder open to others", f.Path("run")},
                    {"no runtime folder", {}},
                    {"relative runtime folder", "run"}};
    for (const auto& c : unusable) {
        EXPECT_EQ(PrivateWorkFolder(c.runtime, f.Path("tmp")), fs::path(f.Path("tmp/" + own)))
            << c.name;
    }
    EXPECT_EQ(ModeOf(f.Path("tmp/" + own)), kOwnerOnly);

    // Names taken by a planted link and by a folder others may enter.
    TempFolder shared;
    fs::create_directory_symlink(f.Path("elsewhere"), shared.Path(own));
    fs::create_directory(shared.Path(own + "-1"));
    fs::permissions(shared.Path(own + "-1"), fs::perms(0777));
    const fs::path chosen = PrivateWorkFolder({}, shared.Path());
    EXPECT_EQ(chosen, fs::path(shared.Path(own + "-2")));
    EXPECT_EQ(ModeOf(chosen), kOwnerOnly);
    EXPECT_TRUE(fs::is_empty(f.Path("elsewhere")));
    EXPECT_EQ(ModeOf(shared.Path(own + "-1")), fs::perms(0777)); // left as it was
}

} // namespace
} // namespace qm
