// The reference window's state: versions, modes, unreadable or malformed
// files, and the insertion of a dotted reference.

#include "document_fixture.h"
#include "scripting/script_reference_state.h"
#include "temp_folder.h"

#include <filesystem>

namespace qm {
namespace {

// Tests write reference files under "ref", named by kind and version digits, and the prompt
// collects any error messages.
struct ReferenceFolder {
    ReferenceFolder() { std::filesystem::create_directories(folder.Path("ref")); }
    test::TempFolder folder;
    test::FakePrompt prompt;
};

// Version 0 reads the obj10, funct10 and even10 files. Node 1 is "document", and only the first
// space of " close()"'s indent is removed. The events file lists nothing for window, so node 0 has
// no members in that mode, and -1 also gives none.
TEST(ScriptReferenceState, MembersByModeAndStatusText) {
    ReferenceFolder f;
    f.folder.Write("ref/obj10.ref", "window\r\n document\r\n  forms\r\n");
    f.folder.Write("ref/funct10.ref", "document\r\n open()\r\n  close()\r\nx\r\n write()\r\n");
    f.folder.Write("ref/even10.ref", "document\r\n onLoad\r\n");
    ScriptReferenceState state(f.folder.Path(), f.prompt);
    ASSERT_TRUE(state.LoadVersion(0));
    ASSERT_EQ(state.Tree().nodes.size(), 3u);
    EXPECT_EQ(state.Members(1), (std::vector<std::string>{"open()", " close()"}));
    EXPECT_EQ(state.StatusText(2), "2 M\xe9thodes");
    state.SetMode(ScriptReferenceState::Mode::Events);
    EXPECT_EQ(state.Members(1), std::vector<std::string>{"onLoad"});
    EXPECT_EQ(state.StatusText(1), "1 Ev\xe9nements");
    EXPECT_TRUE(state.Members(0).empty());
    EXPECT_TRUE(state.Members(-1).empty());
    EXPECT_TRUE(f.prompt.shown.empty());
}

// funct10.ref is written after construction and its member is still read, so member files are not
// read when the state is constructed.
TEST(ScriptReferenceState, BadFilesAreReportedAndTheTreeIsKept) {
    ReferenceFolder f;
    f.folder.Write("ref/obj10.ref", "a\r\n b\r\n");
    f.folder.Write("ref/obj12.ref", "a\r\n b\r\n   c\r\n");
    ScriptReferenceState state(f.folder.Path(), f.prompt);
    f.folder.Write("ref/funct10.ref", "b\r\n m()\r\n");
    ASSERT_TRUE(state.LoadVersion(0));
    EXPECT_FALSE(state.LoadVersion(1)); // obj11.ref is missing
    // The version of the tree shown stays, and its members are read.
    EXPECT_EQ(state.Version(), 0);
    EXPECT_EQ(state.Tree().nodes.size(), 2u);
    EXPECT_EQ(state.Members(1), std::vector<std::string>{"m()"});
    // obj12.ref stops at "c", which is three levels deep, keeping a and b. The load still succeeds
    // but reports the level error.
    EXPECT_TRUE(state.LoadVersion(2));
    EXPECT_EQ(state.Version(), 2);
    EXPECT_EQ(state.Tree().nodes.size(), 2u);
    EXPECT_TRUE(state.Members(1).empty()); // funct12.ref is missing
    // The messages come in the order the problems were met: the obj11 file, the level error, then
    // the funct12 file.
    ASSERT_EQ(f.prompt.shown.size(), 3u);
    EXPECT_EQ(f.prompt.shown[0].first, ReferenceFileError(f.folder.Path() + "/ref/obj11.ref"));
    EXPECT_EQ(f.prompt.shown[2].first, ReferenceFileError(f.folder.Path() + "/ref/funct12.ref"));
    EXPECT_EQ(f.prompt.shown[1].first, "Niveau incorrect (3) pour l'\xe9l\xe9ment \"c\"");
}

// Every shipped version must load without a message and have more than five nodes, and reading
// members must not prompt.
TEST(ScriptReferenceState, ShippedFilesLoadWithoutComplaint) {
    test::FakePrompt prompt;
    ScriptReferenceState state(QM_SOURCE_DATA_DIR, prompt);
    for (int version = 0; version < kScriptReferenceVersionCount; ++version) {
        ASSERT_TRUE(state.LoadVersion(version));
        EXPECT_GT(state.Tree().nodes.size(), 5u);
        state.Members(0);
    }
    EXPECT_TRUE(prompt.shown.empty());
}

class ReferenceInsertion : public test::DocumentFixture {};

// The selection (3,3) covers "abc". The reference goes in at its start, "abc" is selected again
// after the new text, and one Undo removes the whole insertion.
TEST_F(ReferenceInsertion, SelectionIsSelectedAgainAfterTheText) {
    Load("<P>abc</P>", 0);
    Select(3, 3);
    InsertScriptReference(doc, "window.document.write()");
    EXPECT_EQ(Text(), "<P>window.document.write()abc</P>");
    EXPECT_EQ(buffer.SelectedText(), "abc");
    doc.Undo();
    EXPECT_EQ(Text(), "<P>abc</P>");
}

} // namespace
} // namespace qm
