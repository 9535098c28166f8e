// What a preview needs besides the page itself: the BASE element that sends
// a copy's relative references back to the page's folder, the engine's
// start switches, and which pages the live preview follows.

#include "preview/engine_options.h"
#include "preview/page_base_address.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// A page and what is expected of it.
struct PageCase {
    // name labels the case in each failure message; page is the input text and expected the whole
    // text the call must return.
    const char* name;
    const char* page;
    const char* expected;
};

// The BASE goes right after the doctype's ">" when the doctype is the first thing after blanks,
// and at the very start otherwise, including when the doctype never closes. The doctype is matched
// in either case. A page that already has its own BASE, in any letter case, comes back unchanged.
// BASEFONT shares the prefix but is not taken for a BASE.
TEST(PageBaseAddress, AddedAfterDoctypeAndNeverOverAPagesOwnBase) {
    const PageCase cases[] = {
        {"plain page", "<P>x</P>", "<BASE HREF=\"file:///site/\"><P>x</P>"},
        {"after the doctype, keeping the page's mode", "<!DOCTYPE HTML>\r\n<P>x</P>",
         "<!DOCTYPE HTML><BASE HREF=\"file:///site/\">\r\n<P>x</P>"},
        {"doctype after blanks", "\r\n  <!doctype html><P>x</P>",
         "\r\n  <!doctype html><BASE HREF=\"file:///site/\"><P>x</P>"},
        {"doctype never closed", "<!DOCTYPE", "<BASE HREF=\"file:///site/\"><!DOCTYPE"},
        {"page's own base decides", "<HEAD><base href=\"http://x/\"></HEAD>",
         "<HEAD><base href=\"http://x/\"></HEAD>"},
        {"BASEFONT is not a base", "<BASEFONT SIZE=3>",
         "<BASE HREF=\"file:///site/\"><BASEFONT SIZE=3>"},
        {"empty page", "", "<BASE HREF=\"file:///site/\">"},
    };
    for (const PageCase& c : cases)
        EXPECT_EQ(WithBaseAddress(c.page, "file:///site/"), c.expected) << c.name;
    // The address that was inserted reads back unchanged.
    EXPECT_EQ(BaseAddressOf(WithBaseAddress("<P>x</P>", "file:///site/")), "file:///site/");
}

// Only the first BASE tag counts, even when it has no HREF: a TARGET-only BASE gives an empty
// address. An HREF value is read quoted or unquoted. When the tag never closes, the value runs to
// the end of the text.
TEST(PageBaseAddress, ReadsTheFirstBaseOnly) {
    const PageCase cases[] = {
        {"none", "<P>x</P>", ""},
        {"quoted", "<base href=\"file:///a/b/\">", "file:///a/b/"},
        {"unquoted", "<BASE HREF=file:///a/>", "file:///a/"},
        {"first of two", "<BASE HREF=\"one/\"><BASE HREF=\"two/\">", "one/"},
        {"target only", "<BASE TARGET=\"x\">", ""},
        {"BASEFONT skipped", "<BASEFONT HREF=\"no\"><BASE HREF=\"yes\">", "yes"},
        {"tag left open", "<BASE HREF=\"file:///x/", "file:///x/"},
    };
    for (const PageCase& c : cases)
        EXPECT_EQ(BaseAddressOf(c.page), c.expected) << c.name;
}

TEST(PageBaseAddress, FolderAddressEscapesWhatAnAddressCannotHold) {
    EXPECT_EQ(FolderAddressOf("/home/u/site/a.htm"), "file:///home/u/site/");
    // A space, a double quote and "#" become %20, %22 and %23, with upper-case hex digits.
    EXPECT_EQ(FolderAddressOf("/home/u/mon site/\"x\"#1/a.htm"),
              "file:///home/u/mon%20site/%22x%22%231/");
    // Non-ASCII bytes of the path, escaped as they are.
    EXPECT_EQ(FolderAddressOf("/\xc3\xa9t\xc3\xa9/a.htm"), "file:///%C3%A9t%C3%A9/");
    // A name without any slash has no folder, so the address is empty.
    EXPECT_EQ(FolderAddressOf("SansNom.html"), "");
}

// user holds the switches already given; flags is the full expected string; note tells whether a
// log note is expected.
TEST(EngineSwitches, SandboxOffOnlyForTheAdministratorWithANote) {
    struct Case {
        const char* name;
        const char* user;
        bool administrator;
        bool software;
        const char* flags;
        bool note;
    };
    const Case cases[] = {
        {"ordinary user", "", false, false, "", false},
        {"administrator", "", true, false, "--no-sandbox", true},
        {"software drawing", "", false, true, "--disable-gpu", false},
        {"both, after the user's own", "--lang=fr", true, true,
         "--lang=fr --no-sandbox --disable-gpu", true},
        {"already given", "--no-sandbox --disable-gpu", true, true, "--no-sandbox --disable-gpu",
         true},
        {"a longer switch is not the same", "--no-sandbox-x", true, false,
         "--no-sandbox-x --no-sandbox", true},
    };
    for (const Case& c : cases) {
        // Added switches follow the user's own, one space apart, with --no-sandbox first. A switch
        // that is already present is not added again, but only a whole switch matches:
        // --no-sandbox-x does not count. The note appears for the administrator even when the
        // switch was already given.
        const EngineSwitches chosen = ChooseEngineSwitches(c.user, c.administrator, c.software);
        EXPECT_EQ(chosen.flags, c.flags) << c.name;
        EXPECT_EQ(!chosen.logNote.empty(), c.note) << c.name;
    }
}

TEST(LivePreview, FollowsPagesUpToTwoMegabytes) {
    // The limit is inclusive: 2 * 1024 * 1024 = 2,097,152 bytes still refreshes, one byte more
    // does not, and an empty page does.
    EXPECT_TRUE(RefreshesWhileTyping(0));
    EXPECT_TRUE(RefreshesWhileTyping(2 * 1024 * 1024));
    EXPECT_FALSE(RefreshesWhileTyping(2 * 1024 * 1024 + 1));
}

} // namespace
} // namespace qm
