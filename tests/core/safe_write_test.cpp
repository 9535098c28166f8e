#include "editor/document_file.h"
#include "files/file_facts.h"
#include "files/new_file.h"
#include "files/safe_write.h"
#include "temp_folder.h"
#include "tool_command.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Another user's and another group's ids, free on a test machine.
constexpr unsigned long kOtherUser = 4242;
constexpr unsigned long kOtherGroup = 4343;

TEST(ChooseWriteWay, KeepsLinksOwnerAndGroupOrRewritesInPlace) {
    const CurrentUserFacts alice{1000, {1000, 50}};
    const CurrentUserFacts root{0, {0}};
    auto file = [](std::uint64_t links, unsigned long owner, unsigned long group) {
        FileFacts facts;
        facts.links = links;
        facts.owner = owner;
        facts.group = group;
        return std::optional<FileFacts>(facts);
    };
    std::optional<FileFacts> folder = file(2, 1000, 1000);
    folder->regular = false;
    struct Case {
        const char* name;
        std::optional<FileFacts> target;
        CurrentUserFacts user;
        WriteWay expected;
    } cases[] = {
        {"new file", std::nullopt, alice, WriteWay::ReplaceFile},
        {"own file, own group", file(1, 1000, 1000), alice, WriteWay::ReplaceFile},
        {"own file, supplementary group", file(1, 1000, 50), alice, WriteWay::ReplaceFile},
        {"own file, group the user is not in", file(1, 1000, 77), alice, WriteWay::RewriteInPlace},
        {"another user's file in a shared group", file(1, 1001, 50), alice,
         WriteWay::RewriteInPlace},
        {"second hard link", file(2, 1000, 1000), alice, WriteWay::RewriteInPlace},
        {"administrator gives any owner to a new file", file(1, 1001, 77), root,
         WriteWay::ReplaceFile},
        {"administrator keeps hard links too", file(3, 1001, 77), root, WriteWay::RewriteInPlace},
        {"a folder in the way is left to the rename", folder, alice, WriteWay::ReplaceFile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseWriteWay(c.target, c.user), c.expected) << c.name;
}

class KeepFileIdentityTest : public ::testing::Test {
  protected:
    std::string Page() const { return folder.Path("page.html"); }
    TempFolder folder;
};

// Both names of a hard-linked page see the new text (the same file, the
// same mode), the backup holds the old one and nothing is left over.
TEST_F(KeepFileIdentityTest, HardLinkedFileIsRewrittenSoEveryNameSeesTheNewText) {
    folder.Write("page.html", "old\r\n");
    fs::permissions(Page(), fs::perms(0640));
    fs::create_hard_link(Page(), folder.Path("other-name.html"));
    const auto before = FactsOf(Page());
    ASSERT_TRUE(SaveDocumentText(Page(), "new\r\n", true).ok);
    EXPECT_EQ(folder.Read("page.html"), "new\r\n");
    EXPECT_EQ(folder.Read("other-name.html"), "new\r\n");
    EXPECT_EQ(folder.Read("page.bak"), "old\r\n");
    const auto after = FactsOf(Page());
    ASSERT_TRUE(before && after);
    EXPECT_EQ(after->inode, before->inode);
    EXPECT_EQ(after->links, 2u);
    EXPECT_EQ(after->mode, fs::perms(0640));
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"other-name.html", "page.bak", "page.html"}));
}

// The settings and the batch tool write through WriteFileSafely: the same rule.
TEST_F(KeepFileIdentityTest, WholeFileWritesKeepHardLinksToo) {
    folder.Write("qmark.ini", "[a]\n");
    fs::create_hard_link(folder.Path("qmark.ini"), folder.Path("link.ini"));
    ASSERT_FALSE(WriteFileSafely(folder.Path("qmark.ini"), "[b]\n"));
    EXPECT_EQ(folder.Read("link.ini"), "[b]\n");
}

// A write that fails half way through a rewrite in place puts the old
// content back and leaves no temporary file.
TEST_F(KeepFileIdentityTest, FailedRewriteInPlaceRestoresTheOldContent) {
    folder.Write("page.html", "precious\r\n");
    fs::create_hard_link(Page(), folder.Path("link.html"));
    int targetWrites = 0;
    NewFile::SetWriteFaultForTests([&](const fs::path& written) {
        if (written.filename() == "page.html" && targetWrites++ == 0)
            return std::make_error_code(std::errc::no_space_on_device);
        return std::error_code();
    });
    const FileWriteResult result = SaveDocumentText(Page(), "lost?", false);
    NewFile::SetWriteFaultForTests({});
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("espace disque insuffisant"), std::string::npos) << result.error;
    EXPECT_EQ(folder.Read("page.html"), "precious\r\n");
    EXPECT_EQ(folder.Read("link.html"), "precious\r\n");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"link.html", "page.html"}));
}

// A page of another user and group (a group-shared web folder) keeps its
// owner, group and mode when the administrator saves it.
TEST_F(KeepFileIdentityTest, OwnerAndGroupOfTheOldFileAreKept) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator can give files to another user";
    folder.Write("page.html", "old");
    ASSERT_EQ(::chown(Page().c_str(), kOtherUser, kOtherGroup), 0);
    fs::permissions(Page(), fs::perms(0664));
    ASSERT_TRUE(SaveDocumentText(Page(), "new", true).ok);
    const auto after = FactsOf(Page());
    ASSERT_TRUE(after);
    EXPECT_EQ(after->owner, kOtherUser);
    EXPECT_EQ(after->group, kOtherGroup);
    EXPECT_EQ(after->mode, fs::perms(0664));
    EXPECT_EQ(folder.Read("page.html"), "new");
}

// Extended attributes (an access control list is one) go with the new file.
TEST_F(KeepFileIdentityTest, ExtendedAttributesOfTheOldFileAreKept) {
    folder.Write("page.html", "old");
    const char value[] = "kept";
    if (::setxattr(Page().c_str(), "user.quillmark", value, sizeof value - 1, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes";
    ASSERT_TRUE(SaveDocumentText(Page(), "new", false).ok);
    char read[16] = {};
    const ssize_t size = ::getxattr(Page().c_str(), "user.quillmark", read, sizeof read);
    EXPECT_EQ(std::string(read, size > 0 ? static_cast<std::size_t>(size) : 0), "kept");
}

// The batch tool's in-place rewrite keeps the same file: both names see the
// new text, and the owner, group and mode stay.
TEST_F(KeepFileIdentityTest, ToolInPlaceKeepsLinksOwnerGroupAndMode) {
    ::setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1); // no settings: no backup
    folder.Write("page.html", "x  y");
    fs::create_hard_link(Page(), folder.Path("link.html"));
    fs::permissions(Page(), fs::perms(0664));
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(Page().c_str(), kOtherUser, kOtherGroup), 0);
    }
    const auto before = FactsOf(Page());
    const test::ToolRun run = test::RunToolCommand(tool::RunCompact, {"-i", Page()});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(folder.Read("page.html"), "x y");
    EXPECT_EQ(folder.Read("link.html"), "x y");
    const auto after = FactsOf(Page());
    ASSERT_TRUE(before && after);
    EXPECT_EQ(after->inode, before->inode);
    EXPECT_EQ(after->owner, before->owner);
    EXPECT_EQ(after->group, before->group);
    EXPECT_EQ(after->mode, fs::perms(0664));
}

} // namespace
} // namespace qm
