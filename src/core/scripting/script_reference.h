#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The JavaScript reference window reads three plain-text files per language
// version from the "ref" folder: the object tree, the methods and properties
// of each object, and the event handlers of each object. The files are data
// beside the program (Windows-1252), so these readers accept any text and
// report a bad line instead of failing.

// The language versions of the reference window, in the order of its list.
inline constexpr int kScriptReferenceVersionCount = 3;

struct ScriptReferenceFiles {
    std::string objects; // "ref/obj10.ref"
    std::string methods; // "ref/funct10.ref"
    std::string events;  // "ref/even10.ref"
};

// The files of version `index` (0: JavaScript 1.0/JScript 1.0, 1: 1.1,
// 2: 1.2), relative to the program's data folder, with "/" separators.
ScriptReferenceFiles ScriptReferenceFilesFor(int index);

struct ScriptObjectNode {
    std::string text; // what the reference path joins with "."
    int parent = -1;  // index of the parent node, -1 for a root
    int depth = 0;    // 0 for a root
};

struct ScriptObjectTree {
    std::vector<ScriptObjectNode> nodes; // in file order, parents before children
    std::string error;                   // empty when every line was placed
};

// Reads an object file. A line's depth is its count of leading blanks and
// tabs. The first object is a root whatever its depth; each later one is a
// sibling of the previous object (same depth), its first child (one deeper)
// or the sibling of that object's ancestor at its depth (shallower). A line
// deeper by more than one stops the reading with "Niveau incorrect (D) pour
// l'élément "TEXT"", keeping the objects before it. Lines holding only blanks are
// skipped: they would otherwise become nameless objects.
ScriptObjectTree LoadScriptObjectTree(std::string_view fileText);

// The members listed for `objectText` in a methods or events file: the lines
// after the first line equal to `objectText` that begin with a blank, each
// without that blank, up to the first empty line or line without a leading
// blank. Empty when the object has no such header line.
std::vector<std::string> ScriptMembersOf(std::string_view fileText, std::string_view objectText);

// The text inserted for node `index`: the texts from its root down, joined by
// ".", then "." and `member` when a member is chosen.
std::string ScriptReferencePath(const ScriptObjectTree& tree, int index,
                                std::string_view member = {});

} // namespace qm
