/*
 * Keeps the main window's open documents as owned DocumentWindow records with one active index,
 * and carries out the file commands on them. Every outside effect goes through the Services
 * bundle: prompts and dialogs ask the user, the clock dates new pages and stamps, and the optional
 * view hears of each addition, removal, state change and busy spell. Opening reads the file first,
 * then appends a window and loads its coloured text with TrackChanges off. Every save ends in
 * WriteDocument, which refreshes the stamp, checks floppy space and records the file's facts.
 * Closing asks about unsaved changes, and a Cancel stops the caller.
 */
#include "app/document_manager.h"

#include "base/frame_texts.h"
#include "base/path_names.h"
#include "editor/colouring.h"
#include "editor/document_file.h"
#include "editor/file_types.h"
#include "editor/long_lines.h"
#include "editor/modification_stamp.h"
#include "text/new_document.h"
#include "platform/clock.h"
#include "platform/document_dialogs.h"
#include "platform/prompt.h"
#include "base/document_encoding.h"
#include "text/relative_path.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace qm {

namespace {

// Whether the file can be opened for reading, without reading it.
bool CanRead(const std::string& path) {
    // The error_code overload turns a missing or unreachable path into false instead of an
    // exception; the temporary ifstream then checks that the file really opens, and it closes
    // again at once.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && std::ifstream(path).is_open();
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    // Any filesystem error counts as absent rather than throwing.
    return std::filesystem::exists(path, ec);
}

// Position of the first character of line `line` (0-based).
int LineStart(const EditBuffer& buffer, int line) {
    int pos = 0;
    for (int current = 0; current < line; ++current) {
        const int next = buffer.Find("\r\n", pos);
        // Asking for more lines than there are breaks gives the end of the text.
        if (next < 0) return buffer.Length();
        pos = next + 2;
    }
    return pos;
}

} // namespace

DocumentManager::DocumentManager(Services services) : services_(std::move(services)) {}

void DocumentManager::StateChanged(int index) {
    // A negative index (active_ is -1 when nothing is open) is dropped, so callers may pass
    // active_ unchecked.
    if (services_.view && index >= 0) services_.view->DocumentStateChanged(index);
}

void DocumentManager::Activate(int index) {
    // An out-of-range index changes neither active_ nor the view.
    if (index < 0 || index >= Count()) return;
    active_ = index;
    if (services_.view) services_.view->ActiveDocumentChanged(index);
    // The active document's folder becomes the current folder; a folder
    // that has gone turns the document into an untitled one.
    DocumentWindow& doc = *documents_[index];
    if (!MakeDocumentFolderCurrent(doc.caption)) {
        services_.prompt->Message(std::string(kFolderMissingMessage), MessageIcon::Warning);
        // With only the file name left, the caption has no directory part, so SaveDocument refuses
        // it and SaveCommand and SaveAll ask for a path. Marking it modified makes closing ask
        // before the text goes.
        doc.caption = FileNameOf(doc.caption);
        doc.buffer->SetModified(true);
        StateChanged(index);
    }
}

DocumentWindow& DocumentManager::AddDocument(const std::string& caption) {
    auto doc = std::make_unique<DocumentWindow>();
    doc->buffer = services_.createBuffer();
    // The editor is built on the buffer created just above, so the buffer must be set first; the
    // same window owns both.
    doc->editor = std::make_unique<EditorDocument>(*doc->buffer, *services_.shared);
    doc->caption = caption;
    documents_.push_back(std::move(doc));
    // The new window is always the last one, and it is active before the view is told, as
    // DocumentAdded expects.
    active_ = Count() - 1;
    if (services_.view) services_.view->DocumentAdded(active_);
    return *documents_.back();
}

void DocumentManager::AddRecentFile(const std::string& path) {
    recentFiles.Add(path);
    if (services_.view) services_.view->RecentListsChanged();
}

std::string DocumentManager::MainCaption() const {
    // With no document open, the plain message caption is used.
    if (active_ < 0) return std::string(kMessageCaption);
    return MainWindowCaption(documents_[active_]->caption);
}

bool DocumentManager::NewDocument(const std::string& untitledName) {
    const auto fields = services_.dialogs->AskHeadFields();
    // Cancelling the head-fields dialog creates nothing and returns false.
    if (!fields) return false;
    const std::string today = services_.clock->ShortDate(services_.clock->Today());
    // The style is read once; it decides both the generated text and, below, the buffer's format.
    const bool html5 = options.writingStyle == WritingStyle::Html5;
    std::string text =
        NewDocumentText(*fields, options.prolog, options.comment, today, options.writingStyle);

    // The window is added only after the text is built, so a cancelled dialog leaves the document
    // list untouched.
    DocumentWindow& doc = AddDocument(untitledName);
    // An HTML5 page is written in UTF-8 with LF line ends, as it declares.
    if (html5) {
        doc.buffer->SetFormat({.encoding = TextEncoding::Utf8, .lineEnds = LineEndStyle::Lf});
        text = ProgramTextIn(text, TextEncoding::Utf8);
    }
    // TrackChanges stays false until the text, caret and modified flag are all set. LoadFileInto
    // and SaveInEncoding use the same bracket.
    doc.editor->TrackChanges = false;
    LoadColouredDocument(*doc.buffer, text, services_.shared->styles, nullptr);
    // The caret goes, with an empty selection, to the start of the line NewDocumentCaretLine
    // names; LineStart finds it by counting CR LF breaks in the loaded buffer.
    doc.buffer->SetSelection(LineStart(*doc.buffer, NewDocumentCaretLine(text)), 0);
    // A new page counts as modified, so closing it asks to save even if it was never edited.
    doc.buffer->SetModified(true);
    doc.editor->TrackChanges = true;
    StateChanged(active_);
    RefreshPreview();
    return true;
}

bool DocumentManager::LoadFileInto(DocumentWindow& doc, DocumentFileContent&& content) {
    // The disk facts come from the read itself and any pending notice is cleared, so the bar
    // starts empty.
    doc.truncatedAtNul = content.hadNul;
    doc.diskState = content.disk;
    doc.diskNotice = DiskChange::None;
    doc.hasLongLine = HasLineLongerThan(content.text, kLongLineBytes);
    doc.buffer->SetFormat(content.format);
    doc.editor->TrackChanges = false;
    // A file's text as read has CR LF line ends only.
    const bool loaded = LoadColouredDocument(*doc.buffer, std::move(content.text), services_.shared->styles,
                                             services_.shared->progress, true);
    // A reload starts a fresh history: the old steps refer to the old text.
    if (loaded) doc.editor->ClearHistory();
    // The buffer ends unmodified even when the load was stopped; only the clearing of the history
    // depends on success.
    doc.buffer->SetModified(false);
    doc.editor->TrackChanges = true;
    return loaded;
}

bool DocumentManager::OpenDocument(std::string path) {
    // While another opening is in progress, the request is dropped; returning true lets a batch go
    // on.
    if (busy_) return true;
    // Only the first window with an equal caption is asked about. Answering No returns true, so a
    // batch moves on to its next path.
    for (const auto& doc : documents_) {
        if (doc->caption != path) continue;
        if (services_.prompt->Ask(AlreadyOpenQuestion(path), Buttons::YesNo,
                                  MessageIcon::Question) != Answer::Yes)
            return true;
        break;
    }
    // The file is read before anything visible changes, so an unreadable path leaves both the
    // document list and the recent list as they were.
    auto content = ReadDocumentFile(path);
    if (!content) {
        services_.prompt->Message(NotReadableMessage(path), MessageIcon::Information);
        return true;
    }
    SetBusy(true);
    AddRecentFile(path);
    // Pending events may run here, and a request to quit among them sets closing; the open then
    // stops with false, which ends a batch.
    if (services_.view) services_.view->ProcessEvents();
    if (closing) {
        SetBusy(false);
        return false;
    }
    DocumentWindow& doc = AddDocument(path);
    const bool loaded = LoadFileInto(doc, std::move(*content));
    // lastFolder is updated even when the load was stopped.
    lastFolder = DirectoryOf(path);
    SetBusy(false);
    // After a stopped load or a quit during loading, the window stays in the list and false is
    // returned.
    if (!loaded || closing) return false;
    // Activate makes the file's folder current and tells the view, now that the text is in.
    Activate(active_);
    StateChanged(active_);
    RefreshPreview();
    if (doc.truncatedAtNul)
        services_.prompt->Message(TruncatedAtNulMessage(path), MessageIcon::Warning);
    if (content->invalidUtf8Claim)
        services_.prompt->Message(InvalidUtf8Message(path), MessageIcon::Warning);
    return true;
}

void DocumentManager::RefreshPreview() {
    if (services_.view) services_.view->PreviewRefreshWanted();
}

void DocumentManager::SetBusy(bool busy) {
    // busy_ is what makes OpenDocument drop a nested request.
    busy_ = busy;
    if (services_.view) services_.view->SetBusy(busy);
}

void DocumentManager::OpenBatch(const std::vector<std::string>& paths, bool acceptedOnly) {
    // A stop left over from an earlier batch must not end this one. A stop seen after an opening
    // is cleared as it ends the loop.
    stopRequested = false;
    for (const auto& path : paths) {
        if (acceptedOnly && !HasAcceptedExtension(path)) continue;
        // OpenDocument gives false only on closing or a stopped load, and both end the batch.
        if (!OpenDocument(path)) break;
        if (stopRequested) {
            stopRequested = false;
            break;
        }
    }
}

void DocumentManager::OpenCommand() {
    // All chosen files are opened with no extension filter; an empty list opens nothing.
    OpenBatch(services_.dialogs->ChooseFiles(DocumentChooserMode::Open, {}), false);
}

bool DocumentManager::WriteDocument(DocumentWindow& doc, const std::string& path) {
    // If the user says No over a file another program changed, nothing is touched, the stamp
    // included.
    if (!ConfirmOverwriteOfChangedFile(doc, path))
        return false;
    EditBuffer& buffer = *doc.buffer;
    // The last-modification stamp is brought up to date before writing. It
    // is not an undo step; when it changes the line's length the recorded
    // positions no longer hold, so the history goes.
    const std::string today = services_.clock->ShortDate(services_.clock->Today());
    if (auto stamp = FindStampUpdate(buffer.Text(), today)) {
        ApplyStampUpdate(buffer, *stamp);
        // Example: replacing a 20-character stamp line with one of 20 keeps the history. With 21,
        // every later position shifts by one, so the history is cleared.
        if (stamp->length != static_cast<int>(stamp->newLine.size())) doc.editor->ClearHistory();
    }
    // Only paths IsFloppyPath accepts are checked for room. The existing file's size goes to
    // LacksDiskSpace along with the free space and the buffer's length. An unreadable size counts
    // as 0, and a failed space query skips the check instead of blocking the save.
    if (IsFloppyPath(path)) {
        std::error_code ec;
        const auto space = std::filesystem::space(DirectoryOf(path), ec);
        std::error_code sizeError;
        const auto existing = FileExists(path) ? std::filesystem::file_size(path, sizeError) : 0;
        if (!ec && LacksDiskSpace(space.available, static_cast<std::uintmax_t>(buffer.Length()),
                                  sizeError ? 0 : existing)) {
            services_.prompt->Message(DiskFullMessage(FileNameOf(path)), MessageIcon::Error);
            return false;
        }
    }
    // A backup is kept only when the options ask for one and rotateBackup_ is on; SaveForPreview
    // turns the latter off while it saves.
    const FileWriteResult written = SaveDocumentText(path, buffer.Text(), options.backup && rotateBackup_,
                                                 buffer.Format());
    if (!written.ok) {
        services_.prompt->Message(written.error, MessageIcon::Error);
        return false;
    }
    // Runs only after a successful write. The caption becomes the path written, which renames the
    // document on Save As. The NUL flag no longer applies, and diskState is re-read so that later
    // disk checks compare against this write.
    doc.caption = path;
    doc.truncatedAtNul = false;
    doc.diskState = FactsOf(path);
    buffer.SetModified(false);
    // The document's index is found by identity, since callers pass a reference; its notice bar is
    // removed.
    for (int index = 0; index < Count(); ++index)
        if (documents_[index].get() == &doc)
            SetDiskNotice(index, DiskChange::None);
    return true;
}

bool DocumentManager::SaveDocument(bool askOverwrite, const std::string& path) {
    DocumentWindow* doc = Active();
    if (!doc) return false;
    const bool exists = FileExists(path);
    // A read-only file is refused before any question. A path with no directory part, such as an
    // untitled caption, gives false silently; SaveCommand and AskToSaveChanges follow that with
    // Save As.
    if (exists && IsReadOnlyFile(path)) {
        services_.prompt->Message(ReadOnlyMessage(path), MessageIcon::Warning);
        return false;
    }
    if (!HasDirectoryPart(path)) return false;
    // askOverwrite is false for a save over the document's own file, and true from Save As and the
    // save question.
    if (askOverwrite && exists &&
        services_.prompt->Ask(OverwriteQuestion(FileNameOf(path)), Buttons::YesNo,
                              MessageIcon::Question) != Answer::Yes)
        return false;
    // A file loaded truncated at a NUL is asked about only when written back to the same path.
    if (doc->truncatedAtNul && path == doc->caption &&
        services_.prompt->Ask(TruncatedSaveQuestion(path), Buttons::YesNo,
                              MessageIcon::Warning) != Answer::Yes)
        return false;
    if (!WriteDocument(*doc, path)) return false;
    StateChanged(active_);
    RefreshPreview();
    return true;
}

void DocumentManager::SaveCommand() {
    DocumentWindow* doc = Active();
    if (!doc) return;
    // The flag is reset before each save; ConfirmOverwriteOfChangedFile sets it when the user
    // keeps both versions.
    overwriteDeclined_ = false;
    // "Non" over a file another program changed keeps both versions as
    // they are: no Save As follows.
    if (!SaveDocument(false, doc->caption) && !overwriteDeclined_)
        SaveAs();
}

void DocumentManager::SaveForPreview() {
    // The flag comes back on only after SaveCommand returns, so any Save As that follows also
    // skips the rotation.
    rotateBackup_ = false;
    SaveCommand();
    rotateBackup_ = true;
}

bool DocumentManager::SaveAs() {
    DocumentWindow* doc = Active();
    if (!doc) return false;
    const auto chosen = services_.dialogs->ChooseFiles(DocumentChooserMode::SaveAs,
                                                       FileNameOf(doc->caption));
    // A cancelled dialog gives an empty list or an empty first name, and either one saves nothing.
    if (chosen.empty() || chosen.front().empty()) return false;
    // The chosen name is made long against the process's current folder, which Activate keeps at
    // the active document's folder.
    const std::string path = ToLongPath(chosen.front(), CurrentFolder());
    if (!SaveDocument(true, path)) return false;
    // Only a completed save adds the path to the recent list.
    AddRecentFile(path);
    StateChanged(active_);
    return true;
}

void DocumentManager::SaveAll() {
    // Each modified document is handled on its own: a refusal, a read-only file or a cancelled
    // dialog skips it, and the loop goes on. Unlike SaveCommand, a failed write of a titled
    // document is not followed by Save As.
    for (int index = 0; index < Count(); ++index) {
        DocumentWindow& doc = *documents_[index];
        if (!doc.buffer->Modified()) continue;
        std::string path = doc.caption;
        // The read-only check needs a directory part; untitled captions go to the chooser below
        // instead.
        if (HasDirectoryPart(path) && FileExists(path) && IsReadOnlyFile(path)) {
            services_.prompt->Message(ReadOnlyMessage(path), MessageIcon::Warning);
            continue;
        }
        if (!HasDirectoryPart(path)) {
            const auto chosen =
                services_.dialogs->ChooseFiles(DocumentChooserMode::SaveAs, FileNameOf(path));
            if (chosen.empty() || chosen.front().empty()) continue;
            path = ToLongPath(chosen.front(), CurrentFolder());
            // The overwrite question is asked only for a path chosen here; a titled document
            // writes over its own file without it.
            if (FileExists(path) &&
                services_.prompt->Ask(SaveAllOverwriteQuestion(FileNameOf(path)), Buttons::YesNo,
                                      MessageIcon::Question) != Answer::Yes)
                continue;
        }
        if (doc.truncatedAtNul && path == doc.caption &&
            services_.prompt->Ask(TruncatedSaveQuestion(path), Buttons::YesNo,
                                  MessageIcon::Warning) != Answer::Yes)
            continue;
        if (WriteDocument(doc, path)) StateChanged(index);
    }
    // The preview is refreshed once after the loop, even when nothing was saved.
    RefreshPreview();
}

Answer DocumentManager::AskToSaveChanges(DocumentWindow& doc) {
    // The question shows MainCaption(), which names the active document; both callers pass the
    // active one.
    const Answer answer = services_.prompt->Ask(SaveChangesQuestion(MainCaption()),
                                                Buttons::YesNoCancel, MessageIcon::Question);
    // A save that fails (read-only file, untitled document) goes on with
    // Save As. When that is cancelled or fails too, the text is still only
    // in the window: the caller stops as for Cancel, so nothing is lost.
    if (answer == Answer::Yes && !SaveDocument(true, doc.caption) && !SaveAs())
        return Answer::Cancel;
    // Any answer other than Yes or No becomes Cancel.
    return answer == Answer::Yes || answer == Answer::No ? answer : Answer::Cancel;
}

void DocumentManager::Reopen() {
    DocumentWindow* doc = Active();
    if (!doc) return;
    // An untitled document, or one whose file has gone, cannot be reopened, and nothing else
    // happens.
    if (!CanRead(doc->caption)) {
        services_.prompt->Message(std::string(kReopenUnsavedMessage), MessageIcon::Warning);
        return;
    }
    if (doc->buffer->Modified()) {
        const Answer answer = AskToSaveChanges(*doc);
        if (answer == Answer::Cancel) return;
        // No leaves the edits off disk but records the file as recent and its folder as the last
        // used, as opening does.
        if (answer == Answer::No) {
            AddRecentFile(doc->caption);
            lastFolder = DirectoryOf(doc->caption);
        }
    }
    // Read after the save question: saving may have changed the file.
    auto content = ReadDocumentFile(doc->caption);
    if (!content) {
        services_.prompt->Message(NotReadableMessage(doc->caption), MessageIcon::Information);
        return;
    }
    // The document keeps its place and index; only its content is replaced.
    SetBusy(true);
    LoadFileInto(*doc, std::move(*content));
    SetBusy(false);
    if (content->invalidUtf8Claim)
        services_.prompt->Message(InvalidUtf8Message(doc->caption), MessageIcon::Warning);
    StateChanged(active_);
    RefreshPreview();
}

void DocumentManager::ImportFile() {
    DocumentWindow* doc = Active();
    if (!doc) return;
    const auto chosen = services_.dialogs->ChooseFiles(DocumentChooserMode::Import, {});
    // Cancelling either the file chooser or the options dialog imports nothing.
    if (chosen.empty() || chosen.front().empty()) return;
    // From here on, this local options hides the member of the same name.
    const auto options = services_.dialogs->AskImportOptions();
    if (!options) return;
    const std::string& path = chosen.front();
    auto content = ReadDocumentFile(path);
    if (!content) {
        services_.prompt->Message(NotReadableMessage(path), MessageIcon::Information);
        return;
    }
    EditBuffer& buffer = *doc->buffer;
    // AtStart puts the caret at 0. AtEnd walks back from the end to just after the last LF, so the
    // text goes in front of an unterminated last line: "ab\ncd" gives 3, before "cd". Any other
    // place keeps the current caret.
    if (options->place == ImportPlace::AtStart) {
        buffer.SetSelection(0, 0);
    } else if (options->place == ImportPlace::AtEnd) {
        int lastLine = buffer.Length();
        while (lastLine > 0 && buffer.CharAt(lastLine - 1) != '\n') --lastLine;
        buffer.SetSelection(lastLine, 0);
    }
    // Breaks are added only when both the option is set and IsTxtImport holds for the path.
    const bool breaks = options->breaksForTxt && IsTxtImport(path);
    const std::string text = ImportText(
        ConvertEncoding(content->text, content->format.encoding, buffer.Format().encoding), breaks);
    // An empty result inserts nothing; otherwise the text goes in as one insertion tagged
    // UndoInsert.
    if (!text.empty()) doc->editor->InsertMarkup(text, {}, UndoInsert, true, true);
    StateChanged(active_);
}

void DocumentManager::SaveInEncoding(TextEncoding encoding) {
    DocumentWindow* doc = Active();
    // Asking for the encoding the document already has does nothing.
    if (!doc || doc->buffer->Format().encoding == encoding) return;
    EditBuffer& buffer = *doc->buffer;
    const std::string text = buffer.Text();
    if (encoding == TextEncoding::Windows1252) {
        // Only the move to Windows-1252 can lose characters. A count of 0 asks nothing; any higher
        // count needs a Yes.
        const int lost = CountCharactersWithoutCp1252(text);
        if (lost > 0 && services_.prompt->Ask(EncodingLossQuestion(lost), Buttons::YesNo,
                                              MessageIcon::Warning) != Answer::Yes)
            return;
    }
    // A UTF-8 page that names no encoding would be read in the browser's
    // guess: the user may have it declared in its head.
    std::optional<std::string> declared;
    if (encoding == TextEncoding::Utf8) {
        // WithUtf8MetaAdded gives nothing when no meta is to be added, and then no question is
        // asked. A No drops the added meta, but the conversion still happens.
        declared = WithUtf8MetaAdded(text);
        if (declared && services_.prompt->Ask(AddUtf8MetaQuestion(), Buttons::YesNo,
                                              MessageIcon::Question) != Answer::Yes)
            declared.reset();
    }
    DocumentFormat format = buffer.Format();
    format.encoding = encoding;
    // The byte order mark is switched off whatever the old format had.
    format.byteOrderMark = false;
    // The scroll position and caret are kept so the view can be put back; the caret is clamped
    // later because the converted text may be shorter.
    const int firstLine = buffer.FirstVisibleLine();
    const int caret = buffer.Caret();
    doc->editor->TrackChanges = false;
    // Every position after a changed character moves: the history goes. The
    // page's meta charset changes with it, in the same step, so that the
    // saved page does not lie about its encoding.
    const std::string converted =
        WithMetaCharset(ConvertEncoding(declared ? *declared : text, doc->buffer->Format().encoding,
                                        encoding),
                        encoding);
    buffer.SetFormat(format);
    LoadColouredDocument(buffer, converted, services_.shared->styles, services_.shared->progress);
    doc->editor->ClearHistory();
    buffer.SetSelection(std::min(caret, buffer.Length()), 0);
    buffer.SetFirstVisibleLine(firstLine);
    // The new encoding exists only in the buffer until it is saved, so the document is marked
    // modified.
    buffer.SetModified(true);
    doc->editor->TrackChanges = true;
    StateChanged(active_);
}

bool DocumentManager::CloseActiveDocument() {
    DocumentWindow* doc = Active();
    if (!doc) return true;
    // Cancel, including a Yes whose save did not happen, keeps the document open and returns
    // false.
    if (doc->buffer->Modified() && AskToSaveChanges(*doc) == Answer::Cancel) return false;
    const int index = active_;
    documents_.erase(documents_.begin() + index);
    // The next document slides into the freed index, and closing the last tab falls back to the
    // new last one: closing index 2 of 3 makes active_ 1, and closing index 0 of 3 keeps 0.
    active_ = documents_.empty() ? -1 : std::min(index, Count() - 1);
    // The view hears of the removal before the activation, so its indexes shift first.
    if (services_.view) services_.view->DocumentRemoved(index);
    if (active_ >= 0) Activate(active_);
    return true;
}

void DocumentManager::CloseAll() {
    // Stops at the first Cancel and leaves the remaining documents open.
    while (Active() && CloseActiveDocument()) {
    }
}

bool DocumentManager::CloseAllForExit() {
    while (Active()) {
        if (!CloseActiveDocument()) return false;
    }
    // closing is set only once every document is gone; a Cancel leaves it false, and the program
    // goes on.
    closing = true;
    return true;
}

std::string DocumentManager::CurrentFolder() const {
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    // A failed query gives an empty string rather than an exception.
    return ec ? std::string() : folder.string();
}

} // namespace qm
