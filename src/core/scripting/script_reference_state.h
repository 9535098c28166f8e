#pragma once

#include "scripting/script_reference.h"

#include <string>
#include <vector>

namespace qm {

class EditorDocument;
class Prompt;

// What the JavaScript reference window (`TScriptFrm`) shows, without the
// widgets: the chosen language version, the list mode, the object tree and
// the members of an object, read from the reference files of the program's
// data folder. A file that cannot be read or a malformed object file is
// reported through the prompt; the window then keeps what it had.
class ScriptReferenceState {
  public:
    enum class Mode { Methods, Events };

    ScriptReferenceState(std::string dataFolder, Prompt& prompt);

    // Reads the object file of version `index` (0..2). False, with the
    // message, when the file cannot be read: the tree and the version stay
    // as they were. A too
    // deep line is reported too; the objects before it stay.
    bool LoadVersion(int index);
    int Version() const { return version_; }
    const ScriptObjectTree& Tree() const { return tree_; }

    Mode CurrentMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }

    // The members of node `index` in the current mode, the file read afresh;
    // empty for no node (-1) or an unreadable file (reported).
    std::vector<std::string> Members(int index);

    // The status bar: the count, a blank and "Méthodes" or "Evénements".
    std::string StatusText(std::size_t count) const;

  private:
    std::string dataFolder_;
    Prompt& prompt_;
    int version_ = 0;
    Mode mode_ = Mode::Methods;
    ScriptObjectTree tree_;
};

// The message for a reference file that cannot be read.
std::string ReferenceFileError(const std::string& path);

// Inserts `text` before the selection, which is selected again after it:
// one undo step of kind UndoInsert. The text is the window's (Windows-1252).
void InsertScriptReference(EditorDocument& document, const std::string& programText);

} // namespace qm
