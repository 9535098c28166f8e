#pragma once

#include "files/file_facts.h"
#include "base/document_encoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace qm {

// A document file as the buffer takes it: the bytes up to the first NUL, a
// UTF-8 byte-order mark left out, every line end (CR LF, LF or a lone CR)
// turned into CR LF; and how the file stored them, to write them back alike.
struct DocumentFileContent {
    std::string text; // every line end CR LF, no NUL
    DocumentFormat format;
    bool hadNul = false;           // a NUL was found: it and the bytes after it were dropped
    bool invalidUtf8Claim = false; // said UTF-8 but was not: read as Windows-1252
    std::uintmax_t fileSize = 0;   // the size of the file on disk
    // The file as it stood just before it was read, to notice later changes
    // made by other programs (nothing for text that came from no file).
    std::optional<FileFacts> disk;
};

// The buffer's form of a file's bytes (see above). Every reader of document
// files (the editor, the batch tool, standard input) goes through it.
DocumentFileContent DocumentContentOf(std::string bytes);

// Nothing when the file cannot be read (missing, a folder, no permission).
std::optional<DocumentFileContent> ReadDocumentFile(const std::string& path);

// The same, with the reason of a failure: missing, a folder or not a plain
// file, no permission, too large to hold in memory.
struct DocumentReadResult {
    std::optional<DocumentFileContent> content;
    std::error_code error;
};
DocumentReadResult ReadDocumentFileWithReason(const std::string& path);

// The reason of a failed file operation in the program's language.
std::string FileErrorReason(std::error_code ec);

// The bytes a document's text takes in its file: the text's line ends in the
// file's style and the byte-order mark put back. The text itself is already
// in the document's encoding.
std::string FileBytesFor(std::string_view text, const DocumentFormat& format);

struct FileWriteResult {
    bool ok = false;
    std::string error; // French, names the file and the reason; empty on success
};

// Writes `text` (as FileBytesFor makes it; over a file with mixed line ends,
// with those of its unchanged lines, KeepMixedLineEnds) to `path` without ever destroying the
// only good copy: the text goes to a temporary file in the same folder first,
// then, with `keepBackup` and an existing file, that file's current content
// becomes BackupPathFor(path) (with the file's own mode), and last the
// temporary file replaces `path`. Both writes go through the safe writer
// (files/safe_write.h): owner-only temporaries, synced, a symbolic link
// followed to the file it names, and leftovers of interrupted saves removed.
// On any failure `path` and its old backup are left as they were and the
// temporary files are removed; the message names the file that failed and
// why (a full disk as such). A read-only target is refused.
FileWriteResult SaveDocumentText(const std::string& path, std::string_view text, bool keepBackup,
                                 const DocumentFormat& format = {});

// True when the file reads back as exactly `text` (line ends as the buffer
// holds them): saving the text again would change nothing in it.
bool FileHoldsText(const std::string& path, std::string_view text);

// The path with its extension replaced by ".bak" ("C:\a\page.html" ->
// "C:\a\page.bak"; ".bak" is appended to a name without extension).
std::string BackupPathFor(const std::string& path);

// True when the file exists and may not be written (read-only attribute or
// no write permission for its owner).
bool IsReadOnlyFile(const std::string& path);

// True when the caption names a folder as well as a file: documents without
// one ("SansNom.html") are untitled.
bool HasDirectoryPart(std::string_view caption);

// True for a Windows path on drive A: or B:, the drives whose free space is
// checked before saving. Never true for a POSIX path.
bool IsFloppyPath(std::string_view path);

// The free-space test of a save on such a drive: true when the new text needs
// more room than the drive has, counting the space the old file gives back.
bool LacksDiskSpace(std::uintmax_t freeBytes, std::uintmax_t textLength,
                    std::uintmax_t existingFileSize);

} // namespace qm
