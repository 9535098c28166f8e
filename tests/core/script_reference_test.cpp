/*
 * Tests how indented reference text becomes an object tree and member lists, and checks the
 * shipped reference data against the JavaScript help page. LoadScriptObjectTree turns each
 * non-blank line into a node whose depth is its count of leading spaces or tabs. It records an
 * error text when the depth rises by more than one level. ScriptReferencePath joins a node's
 * ancestors, the node and an optional member with dots. ScriptMembersOf returns the indented block
 * under the first header that matches exactly. The last test runs all of these on every version's
 * files and requires a help anchor, built the way HelpAnchorOf builds it, for each object and
 * member.
 */
#include "editor/document_file.h"
#include "scripting/script_reference.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace qm {
namespace {

// Each node as "depth:text" and the paths inserted for every node.
std::vector<std::string> Shape(const ScriptObjectTree& tree) {
    // Each node becomes "depth:text", so a whole tree compares as one vector.
    std::vector<std::string> shape;
    for (const ScriptObjectNode& node : tree.nodes)
        shape.push_back(std::to_string(node.depth) + ":" + node.text);
    return shape;
}

// Depth is the count of leading spaces or tabs. The first line is always a root, and depth may
// rise by one level at most. A larger jump stops the reading with an error and keeps the nodes
// read so far. Blank lines are skipped.
TEST(ScriptObjectTree, PlacesEachLineByItsDepth) {
    struct Case {
        const char* name;
        const char* file;
        std::vector<std::string> shape;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"siblings, children and a return to the root",
         "window\r\n document\r\n  forms[0]\r\n location\r\nMath\r\n",
         {"0:window", "1:document", "2:forms[0]", "1:location", "0:Math"},
         ""},
        {"tabs count as one level each, LF line ends",
         "a\n\tb\n\t c\n\tx",
         {"0:a", "1:b", "2:c", "1:x"},
         ""},
        {"two levels back up", "a\r\n b\r\n  c\r\n d", {"0:a", "1:b", "2:c", "1:d"}, ""},
        {"the first line is a root whatever its depth",
         "  a\r\n b\r\nc",
         {"0:a", "1:b", "0:c"},
         ""},
        {"a jump of two levels stops the reading",
         "a\r\n b\r\n   c\r\n d",
         {"0:a", "1:b"},
         "Niveau incorrect (3) pour l'\xe9l\xe9ment \"c\""},
        {"blank-only lines are skipped", "a\r\n\r\n   \r\n b\r\n", {"0:a", "1:b"}, ""},
        {"empty file", "", {}, ""},
    };
    for (const Case& c : cases) {
        const ScriptObjectTree tree = LoadScriptObjectTree(c.file);
        EXPECT_EQ(Shape(tree), c.shape) << c.name;
        EXPECT_EQ(tree.error, c.error) << c.name;
    }
}

// The tree is A0 B1 C2 D1 E0. The parent of D is the nearest shallower line before it, A, so D's
// path is A.D. Index 9 has no node and gives "".
TEST(ScriptObjectTree, PathJoinsAncestorsAndMember) {
    const ScriptObjectTree tree = LoadScriptObjectTree("A\r\n B\r\n  C\r\n D\r\nE");
    EXPECT_EQ(ScriptReferencePath(tree, 1, "M"), "A.B.M");
    EXPECT_EQ(ScriptReferencePath(tree, 1), "A.B");
    EXPECT_EQ(ScriptReferencePath(tree, 2, "open()"), "A.B.C.open()");
    EXPECT_EQ(ScriptReferencePath(tree, 3), "A.D");
    EXPECT_EQ(ScriptReferencePath(tree, 4, "x"), "E.x");
    EXPECT_EQ(ScriptReferencePath(tree, 9), "");
}

// A header must match exactly, case included, and only the first match counts, so "second()" is
// never returned. The block ends at a blank line or an unindented line, which drops "stray()". One
// leading space is removed from each member. LF endings work too, as with "last".
TEST(ScriptMembers, BlockAfterTheFirstExactHeader) {
    const std::string file = "window\r\n"
                             " open()\r\n"
                             "  close()\r\n"
                             "document\r\n"
                             " write()\r\n"
                             "\r\n"
                             " stray()\r\n"
                             "Window\r\n"
                             " wrongCase()\r\n"
                             "window\r\n"
                             " second()\r\n"
                             "empty\r\n"
                             "last\n"
                             " x";
    EXPECT_EQ(ScriptMembersOf(file, "window"), (std::vector<std::string>{"open()", " close()"}));
    EXPECT_EQ(ScriptMembersOf(file, "document"), (std::vector<std::string>{"write()"}));
    EXPECT_EQ(ScriptMembersOf(file, "Window"), (std::vector<std::string>{"wrongCase()"}));
    EXPECT_TRUE(ScriptMembersOf(file, "empty").empty());
    EXPECT_TRUE(ScriptMembersOf(file, "missing").empty());
    EXPECT_TRUE(ScriptMembersOf(file, "").empty());
    EXPECT_EQ(ScriptMembersOf(file, "last"), (std::vector<std::string>{"x"}));
}

// A failed read is recorded, and an empty text is returned so the rest of the test still runs.
std::string ShippedFile(const std::string& relative) {
    const auto content = ReadDocumentFile(std::string(QM_SOURCE_DATA_DIR) + "/" + relative);
    EXPECT_TRUE(content.has_value()) << relative;
    return content ? content->text : std::string();
}

// The help anchor of a reference name: its letters and digits before any
// "(" or "[", upper case ("open()" -> OPEN, "MAX_VALUE" -> MAXVALUE).
std::string HelpAnchorOf(const std::string& name) {
    std::string id;
    // With no "(" or "[", find_first_of returns npos and the whole name is used.
    for (const char c : name.substr(0, name.find_first_of("(["))) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            id += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return id;
}

// The shipped reference files of every version: each object file loads
// without an error, every header of its member files names one of its
// objects, every object and member is plain ASCII and has its entry on the
// JavaScript help page (where F1 on the word leads).
TEST(ShippedData, JavaScriptReferenceFilesAgreeWithTheirObjectTrees) {
    std::ifstream in(std::string(QM_SOURCE_DATA_DIR) + "/aide/javascr/index.html");
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An entry is an element id equal to the anchor, for example id="OPEN" for "open()".
    const auto hasEntry = [&page](const std::string& name) {
        return page.find("id=\"" + HelpAnchorOf(name) + "\"") != std::string::npos;
    };
    std::size_t previousCount = 0;
    for (int version = 0; version < kScriptReferenceVersionCount; ++version) {
        const ScriptReferenceFiles files = ScriptReferenceFilesFor(version);
        const ScriptObjectTree tree = LoadScriptObjectTree(ShippedFile(files.objects));
        EXPECT_EQ(tree.error, "") << files.objects;
        // Each version adds to the one before.
        EXPECT_GT(tree.nodes.size(), previousCount) << files.objects;
        previousCount = tree.nodes.size();
        std::set<std::string> objects;
        for (const ScriptObjectNode& node : tree.nodes) {
            // Members are looked up by the object's text alone.
            EXPECT_TRUE(objects.insert(node.text).second) << files.objects << ": " << node.text;
            EXPECT_TRUE(hasEntry(node.text)) << node.text;
        }
        for (const std::string& memberFile : {files.methods, files.events}) {
            const std::string text = ShippedFile(memberFile);
            std::size_t withMembers = 0;
            // Lines are split on CRLF. A last line without one runs to the end, and start then
            // passes the size and ends the loop.
            for (std::size_t start = 0; start < text.size();) {
                std::size_t end = text.find("\r\n", start);
                if (end == std::string::npos)
                    end = text.size();
                const std::string line = text.substr(start, end - start);
                start = end + 2;
                for (const char c : line)
                    EXPECT_TRUE(c >= ' ' && c <= '~') << memberFile << ": " << line;
                if (line.empty())
                    continue;
                // A member line is one space and then a non-space, and its name must have a help
                // entry.
                if (line.front() == ' ') {
                    EXPECT_NE(line[1], ' ') << memberFile << ": " << line;
                    EXPECT_TRUE(hasEntry(line.substr(1))) << memberFile << ": " << line;
                    continue;
                }
                // Every header must name an object of the same version's tree.
                EXPECT_TRUE(objects.count(line)) << memberFile << " names no object: " << line;
                if (!ScriptMembersOf(text, line).empty())
                    ++withMembers;
            }
            // More than three headers must have at least one member.
            EXPECT_GT(withMembers, 3u) << memberFile;
        }
    }
}

} // namespace
} // namespace qm
