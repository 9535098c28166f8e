/*
 * Parses the plain-text reference files of the JavaScript reference window and builds the text it
 * inserts. LinesOf splits a file into views over the caller's text. LoadScriptObjectTree turns
 * those lines into an indented tree of nodes with parent indexes, and ScriptMembersOf scans them
 * for one object's member block. ScriptReferencePath walks parent indexes from a node up to its
 * root. The views from LinesOf point into the given text, so that text must outlive them.
 */
#include "scripting/script_reference.h"

#include <cstddef>

namespace qm {

namespace {

// The lines of a file, whatever its line ends (CR LF, LF or a lone CR); a
// final line end does not start an empty last line.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // A CR and an LF each end a line, and a CR followed directly by an LF is taken below as
        // one end: "a\r\nb\rc" gives "a", "b", "c".
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n')
            ++end;
        // Steps past the single line-end character, or past the LF of CR LF. A text ending in a
        // line end stops the loop here, while two ends in a row give an empty line between them:
        // "a\n\nb" gives "a", "", "b".
        start = end + 1;
    }
    return lines;
}

} // namespace

ScriptReferenceFiles ScriptReferenceFilesFor(int index) {
    // Any index below 1, negatives included, picks the 1.0 names and any index above 1 picks the
    // 1.2 names, so every index yields one of the three sets.
    const std::string version = index <= 0 ? "10" : index == 1 ? "11" : "12";
    return {"ref/obj" + version + ".ref", "ref/funct" + version + ".ref",
            "ref/even" + version + ".ref"};
}

ScriptObjectTree LoadScriptObjectTree(std::string_view fileText) {
    ScriptObjectTree tree;
    for (const std::string_view line : LinesOf(fileText)) {
        const std::size_t textStart = line.find_first_not_of(" \t");
        if (textStart == std::string_view::npos)
            continue;
        // Blanks and tabs count alike, one level each, so a line indented by a tab and a blank has
        // depth 2.
        const int depth = static_cast<int>(textStart);
        ScriptObjectNode node{std::string(line.substr(textStart)), -1, 0};
        // The first object skips this block, so it keeps parent -1 and depth 0 whatever its
        // indent.
        if (!tree.nodes.empty()) {
            const int previous = static_cast<int>(tree.nodes.size()) - 1;
            const int previousDepth = tree.nodes.back().depth;
            if (depth == previousDepth + 1) {
                node.parent = previous;
            } else if (depth <= previousDepth) {
                // The sibling of the previous object's ancestor at this depth.
                int sibling = previous;
                // Climbs from the previous node until it reaches a node no deeper than the new
                // line; the new node takes that node's parent. With depths 0,1,2 and then a line
                // at depth 1, the climb goes from node 2 to node 1, so parent 0 is used. The climb
                // ends at a root at the latest, because a root's depth is 0.
                while (tree.nodes[static_cast<std::size_t>(sibling)].depth > depth)
                    sibling = tree.nodes[static_cast<std::size_t>(sibling)].parent;
                node.parent = tree.nodes[static_cast<std::size_t>(sibling)].parent;
            } else {
                // A jump of two or more levels ends the reading. Nodes already pushed stay, and
                // this line and every later line are dropped.
                tree.error = "Niveau incorrect (" + std::to_string(depth) +
                             ") pour l'\xe9l\xe9ment \"" + node.text + "\"";
                break;
            }
            // The stored depth is the tree level, one more than the parent's, rather than the
            // indent. Later indents are therefore compared against levels: after a first line
            // indented by 3, a line indented by 3 counts as too deep.
            node.depth =
                node.parent < 0 ? 0 : tree.nodes[static_cast<std::size_t>(node.parent)].depth + 1;
        }
        tree.nodes.push_back(std::move(node));
    }
    return tree;
}

std::vector<std::string> ScriptMembersOf(std::string_view fileText, std::string_view objectText) {
    std::vector<std::string> members;
    // An empty name would match the first empty line of the file, so it returns at once.
    if (objectText.empty())
        return members;
    const std::vector<std::string_view> lines = LinesOf(fileText);
    std::size_t i = 0;
    // Lines are compared exactly, so a header with trailing blanks or in another case does not
    // match.
    while (i < lines.size() && lines[i] != objectText)
        ++i;
    if (i == lines.size())
        return members;
    // Only the first character is removed, so a line indented by two blanks keeps one. A
    // tab-indented line ends the block. Example: header "window", then " alert()", " close()", ""
    // gives {"alert()", "close()"}.
    for (++i; i < lines.size() && !lines[i].empty() && lines[i].front() == ' '; ++i)
        members.emplace_back(lines[i].substr(1));
    return members;
}

std::string ScriptReferencePath(const ScriptObjectTree& tree, int index, std::string_view member) {
    std::string path;
    // Climbs parent indexes from the node to its root, putting each text in front. For window >
    // document with member "write()", the result is "window.document.write()". An index out of
    // range leaves the path empty, so only "." and the member remain.
    for (int at = index; at >= 0 && at < static_cast<int>(tree.nodes.size());
         at = tree.nodes[static_cast<std::size_t>(at)].parent) {
        const std::string& text = tree.nodes[static_cast<std::size_t>(at)].text;
        path = path.empty() ? text : text + "." + path;
    }
    if (!member.empty())
        path += "." + std::string(member);
    return path;
}

} // namespace qm
