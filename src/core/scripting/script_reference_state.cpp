/*
 * Ties the reference-file parsers to a data folder and a prompt for the reference window, and
 * inserts a chosen reference into the document. The state holds the data folder, the version whose
 * object tree is loaded, the list mode and that tree. Members reads that version's methods or
 * events file afresh on each call and looks up the node's text in it. A file that cannot be read
 * is reported through the prompt, and the earlier tree and version stay in place.
 */
#include "scripting/script_reference_state.h"

#include "editor/document_file.h"
#include "editor/editor_document.h"
#include "editor/undo_ring.h"
#include "platform/prompt.h"
#include "base/document_encoding.h"

namespace qm {

ScriptReferenceState::ScriptReferenceState(std::string dataFolder, Prompt& prompt)
    : dataFolder_(std::move(dataFolder)), prompt_(prompt) {
    // Adds a trailing slash so that the relative names from ScriptReferenceFilesFor can be
    // appended directly. An empty folder stays empty.
    if (!dataFolder_.empty() && dataFolder_.back() != '/')
        dataFolder_ += '/';
}

std::string ReferenceFileError(const std::string& path) {
    return "Impossible d'ouvrir le fichier " + PathForMessage(path) + ".";
}

bool ScriptReferenceState::LoadVersion(int index) {
    if (index < 0 || index >= kScriptReferenceVersionCount)
        return false;
    const std::string path = dataFolder_ + ScriptReferenceFilesFor(index).objects;
    const std::optional<DocumentFileContent> file = ReadDocumentFile(path);
    if (!file) {
        prompt_.Message(ReferenceFileError(path), MessageIcon::Error);
        return false;
    }
    // Only a version whose tree is shown becomes current, so that the
    // members are always read for the tree on screen.
    version_ = index;
    // A malformed object file still replaces the tree and returns true. The nodes before the bad
    // line are kept, and the error is only shown.
    tree_ = LoadScriptObjectTree(file->text);
    if (!tree_.error.empty())
        prompt_.Message(tree_.error, MessageIcon::Error);
    return true;
}

std::vector<std::string> ScriptReferenceState::Members(int index) {
    if (index < 0 || index >= static_cast<int>(tree_.nodes.size()))
        return {};
    const ScriptReferenceFiles files = ScriptReferenceFilesFor(version_);
    // The file depends on the mode at call time, so changing the mode takes effect on the next
    // Members call.
    const std::string path = dataFolder_ + (mode_ == Mode::Methods ? files.methods : files.events);
    const std::optional<DocumentFileContent> file = ReadDocumentFile(path);
    if (!file) {
        prompt_.Message(ReferenceFileError(path), MessageIcon::Error);
        return {};
    }
    // Looks up the node's own text, not its full path, so objects of the same text under different
    // parents share one member block.
    return ScriptMembersOf(file->text, tree_.nodes[index].text);
}

std::string ScriptReferenceState::StatusText(std::size_t count) const {
    return std::to_string(count) + (mode_ == Mode::Methods ? " M\xe9thodes" : " Ev\xe9nements");
}

void InsertScriptReference(EditorDocument& document, const std::string& programText) {
    const std::string text = document.FromProgramText(programText);
    EditBuffer& buffer = document.Memo1();
    // The selection is collapsed to its start so that the insertion goes before it. It is then
    // restored, shifted by the converted text's size: with a selection at 10 of length 3 and 7
    // bytes inserted, the selection becomes 17, length 3.
    const int start = buffer.SelStart();
    const int length = buffer.SelLength();
    buffer.SetSelection(start, 0);
    document.InsertMarkup(text, {}, UndoInsert, true, true);
    buffer.SetSelection(start + static_cast<int>(text.size()), length);
}

} // namespace qm
