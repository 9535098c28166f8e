#pragma once

#include "editor/editor_document.h"

namespace qm {

// Turns the change handlers off for the length of a command, as every
// programmatic change does, and refreshes the command states at the end.
class EditorDocument::CommandScope {
public:
    explicit CommandScope(EditorDocument& doc, bool tracking = false)
        : doc_(doc), handlers_(doc.HandlersActive), track_(doc.TrackChanges) {
        doc_.HandlersActive = false;
        if (!tracking) doc_.TrackChanges = false;
    }
    ~CommandScope() {
        doc_.HandlersActive = handlers_;
        doc_.TrackChanges = track_;
        doc_.Notify();
    }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    EditorDocument& doc_;
    bool handlers_;
    bool track_;
};

} // namespace qm
