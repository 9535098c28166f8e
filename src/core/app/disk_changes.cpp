// The document manager's watch over changes that other programs make to the
// files of open documents: the bar over a changed document, the reload, and
// the question before a save would overwrite someone else's text.

#include "app/document_manager.h"

#include "base/frame_texts.h"
#include "editor/document_file.h"
#include "platform/prompt.h"

namespace qm {

DiskChange DocumentManager::DiskChangeOf(int index) const {
    const DocumentWindow& doc = *documents_[index];
    if (!doc.diskState)
        return DiskChange::None;
    const std::optional<FileFacts> now = FactsOf(doc.caption);
    if (!now)
        return DiskChange::Deleted;
    return now->SameState(*doc.diskState) ? DiskChange::None : DiskChange::Changed;
}

void DocumentManager::SetDiskNotice(int index, DiskChange notice) {
    DocumentWindow& doc = *documents_[index];
    if (doc.diskNotice == notice)
        return;
    doc.diskNotice = notice;
    if (services_.view)
        services_.view->DiskNoticeChanged(index);
}

void DocumentManager::CheckDiskChanges() {
    if (busy_)
        return;
    for (int index = 0; index < Count(); ++index) {
        DocumentWindow& doc = *documents_[index];
        const DiskChange change = DiskChangeOf(index);
        if (change == DiskChange::None) {
            SetDiskNotice(index, DiskChange::None);
            continue;
        }
        if (change == DiskChange::Changed && !doc.buffer->Modified() && options.reloadUnmodified) {
            ReloadFromDisk(index);
            continue;
        }
        SetDiskNotice(index, change);
    }
}

void DocumentManager::ReloadFromDisk(int index) {
    DocumentWindow& doc = *documents_[index];
    auto content = ReadDocumentFile(doc.caption);
    if (!content) {
        services_.prompt->Message(NotReadableMessage(doc.caption), MessageIcon::Information);
        return;
    }
    // One undo step takes the document back to the text it had.
    EditBuffer& buffer = *doc.buffer;
    const int caret = buffer.Caret();
    const int firstLine = buffer.FirstVisibleLine();
    buffer.SetFormat(content->format);
    doc.editor->ReplaceWholeText(std::move(content->text));
    buffer.SetSelection(std::min(caret, buffer.Length()), 0);
    buffer.SetFirstVisibleLine(firstLine);
    buffer.SetModified(false);
    doc.truncatedAtNul = content->hadNul;
    doc.diskState = content->disk;
    SetDiskNotice(index, DiskChange::None);
    StateChanged(index);
    if (index == active_)
        RefreshPreview();
    if (content->hadNul)
        services_.prompt->Message(TruncatedAtNulMessage(doc.caption), MessageIcon::Warning);
}

void DocumentManager::IgnoreDiskChange(int index) {
    DocumentWindow& doc = *documents_[index];
    // A deleted file is no longer watched: the save writes it anew.
    doc.diskState = FactsOf(doc.caption);
    SetDiskNotice(index, DiskChange::None);
}

bool DocumentManager::ConfirmOverwriteOfChangedFile(DocumentWindow& doc, const std::string& path) {
    if (path != doc.caption)
        return true;
    for (int index = 0; index < Count(); ++index) {
        if (documents_[index].get() != &doc || DiskChangeOf(index) != DiskChange::Changed)
            continue;
        if (services_.prompt->Ask(ChangedFileOverwriteQuestion(path), Buttons::YesNo,
                                  MessageIcon::Warning) == Answer::Yes)
            return true;
        overwriteDeclined_ = true;
        return false;
    }
    return true;
}

} // namespace qm
