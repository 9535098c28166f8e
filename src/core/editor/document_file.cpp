#include "editor/document_file.h"

#include "base/path_names.h"
#include "editor/gap_array.h"
#include "files/safe_write.h"
#include "base/document_encoding.h"
#include "base/line_ends.h"
#include "base/mixed_line_ends.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace qm {

namespace fs = std::filesystem;

namespace {

std::string WriteError(const std::string& file, const std::string& reason) {
    return "Enregistrement impossible du fichier [" + PathForMessage(file) + "] : " + reason + ".";
}

// The whole content of a file as it is on disk.
std::error_code ReadBytes(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::make_error_code(std::errc::permission_denied);
    // Read in one piece into a string of the file's size: large documents
    // are neither grown step by step nor copied.
    std::error_code ec;
    const std::uintmax_t expected = fs::file_size(path, ec);
    try {
        bytes.assign(ec ? 0 : static_cast<std::size_t>(expected), '\0');
    } catch (const std::exception&) { // more than memory can hold
        return std::make_error_code(std::errc::file_too_large);
    }
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return std::make_error_code(std::errc::io_error);
    // A file that grew meanwhile is read to its end.
    if (!in.eof())
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.bad() ? std::make_error_code(std::errc::io_error) : std::error_code();
}

} // namespace

std::string FileErrorReason(std::error_code ec) {
    static const std::pair<std::errc, const char*> kReasons[] = {
        {std::errc::permission_denied, "acc\xe8s refus\xe9"},
        {std::errc::operation_not_permitted, "acc\xe8s refus\xe9"},
        {std::errc::no_space_on_device, "espace disque insuffisant"},
        {std::errc::read_only_file_system, "support en lecture seule"},
        {std::errc::no_such_file_or_directory, "dossier ou fichier introuvable"},
        {std::errc::is_a_directory, "ce nom d\xe9signe un dossier"},
        {std::errc::filename_too_long, "nom de fichier trop long"},
        {std::errc::file_too_large, "fichier trop volumineux"},
        {std::errc::too_many_files_open, "trop de fichiers ouverts"},
        {std::errc::device_or_resource_busy, "fichier ou p\xe9riph\xe9rique occup\xe9"},
        {std::errc::io_error, "erreur mat\xe9rielle"},
        {std::errc::invalid_argument, "ce n'est pas un fichier ordinaire"},
    };
    for (const auto& [code, reason] : kReasons) {
        if (ec == code)
            return reason;
    }
    return "erreur syst\xe8me " + std::to_string(ec.value());
}

namespace {

// Replaces the backup by a copy of the current file, with the file's own
// mode. The old backup is moved aside (to `oldBackup`'s name) so that it can
// be put back if the save fails later.
std::error_code RefreshBackup(const fs::path& target, fs::perms mode, const fs::path& backup,
                              StagedFile& oldBackup, bool& hadOldBackup) {
    std::string current;
    std::error_code ec;
    if ((ec = ReadBytes(target, current)))
        return ec;
    StagedFile copy;
    if ((ec = copy.Stage(backup, current)))
        return ec;

    hadOldBackup = fs::exists(fs::symlink_status(backup, ec));
    if (hadOldBackup) {
        if (!fs::is_regular_file(fs::status(backup, ec)))
            return std::make_error_code(std::errc::is_a_directory);
        // An empty staged file reserves a free name to park the old backup.
        if ((ec = oldBackup.ReserveName(backup)))
            return ec;
        fs::rename(backup, oldBackup.TemporaryPath(), ec);
        if (ec)
            return ec;
    }
    if ((ec = copy.Commit(mode))) {
        std::error_code ignored;
        if (hadOldBackup)
            fs::rename(oldBackup.TemporaryPath(), backup, ignored);
        return ec;
    }
    return {};
}

} // namespace

DocumentFileContent DocumentContentOf(std::string bytes) {
    DocumentFileContent content;
    content.fileSize = bytes.size();
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string::npos) {
        content.hadNul = true;
        bytes.resize(nul);
    }
    const EncodingGuess guess = GuessEncoding(bytes);
    content.format.encoding = guess.encoding;
    content.format.byteOrderMark = guess.byteOrderMark;
    content.format.lineEnds = GuessLineEndStyle(bytes);
    content.invalidUtf8Claim = guess.invalidUtf8Claim;
    if (guess.byteOrderMark)
        bytes.erase(0, kUtf8ByteOrderMark.size());
    NormaliseLineEndsInPlace(bytes);
    content.text = std::move(bytes);
    return content;
}

std::optional<DocumentFileContent> ReadDocumentFile(const std::string& path) {
    return ReadDocumentFileWithReason(path).content;
}

DocumentReadResult ReadDocumentFileWithReason(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(fs::path(path), ec);
    if (!fs::exists(status))
        return {std::nullopt, ec == std::errc::permission_denied
                                  ? ec
                                  : std::make_error_code(std::errc::no_such_file_or_directory)};
    if (fs::is_directory(status))
        return {std::nullopt, std::make_error_code(std::errc::is_a_directory)};
    if (!fs::is_regular_file(status))
        return {std::nullopt, std::make_error_code(std::errc::invalid_argument)};
    // Looked at before reading: a change made while reading shows as a change.
    std::optional<FileFacts> disk = FactsOf(fs::path(path));
    std::string bytes;
    // The text keeps this string as its buffer: room for typing now spares
    // the first key a copy of the whole document.
    if (const std::uintmax_t size = fs::file_size(fs::path(path), ec); !ec) {
        try {
            bytes.reserve(static_cast<std::size_t>(size) + TypingRoomFor(static_cast<std::size_t>(size)));
        } catch (const std::exception&) { // ReadBytes says what is too large
        }
    }
    if ((ec = ReadBytes(fs::path(path), bytes)))
        return {std::nullopt, ec};
    DocumentFileContent content = DocumentContentOf(std::move(bytes));
    content.disk = std::move(disk);
    return {std::move(content), {}};
}

std::string FileBytesFor(std::string_view text, const DocumentFormat& format) {
    const bool marked = format.encoding == TextEncoding::Utf8 && format.byteOrderMark;
    std::string bytes = marked ? std::string(kUtf8ByteOrderMark) : std::string();
    const std::string crlf = NormaliseLineEnds(text);
    if (format.lineEnds == LineEndStyle::CrLf) {
        bytes += crlf;
        return bytes;
    }
    bytes.reserve(bytes.size() + crlf.size());
    for (std::size_t i = 0; i < crlf.size(); ++i) {
        if (crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n') continue;
        bytes += crlf[i];
    }
    return bytes;
}

FileWriteResult SaveDocumentText(const std::string& path, std::string_view text, bool keepBackup,
                                 const DocumentFormat& format) {
    // Through a symbolic link the file it names is written; the link stays.
    const fs::path target = WriteTargetOf(fs::path(path));
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    const bool targetExists = fs::exists(status);
    if (targetExists && !fs::is_regular_file(status))
        return {false,
                WriteError(path, FileErrorReason(std::make_error_code(std::errc::is_a_directory)))};
    if (targetExists && IsReadOnlyFile(path))
        return {false, WriteError(path, "le fichier est en lecture seule")};

    std::string bytes = FileBytesFor(text, format);
    // A file with mixed line ends keeps the ones of its unchanged lines.
    if (targetExists && format.lineEnds == LineEndStyle::CrLf) {
        std::string old;
        if (!ReadBytes(target, old) && HasMixedLineEnds(old))
            bytes = KeepMixedLineEnds(old, bytes);
    }
    StagedFile written;
    if ((ec = written.Stage(target, bytes)))
        return {false, WriteError(path, FileErrorReason(ec))};

    const std::string backupName = BackupPathFor(path);
    const fs::path backup = WriteTargetOf(fs::path(backupName));
    StagedFile oldBackup;
    bool backupRefreshed = false;
    bool hadOldBackup = false;
    // A file already named like its backup ("x.bak") keeps no backup of itself.
    if (keepBackup && targetExists && backupName != path) {
        if ((ec = RefreshBackup(target, status.permissions(), backup, oldBackup, hadOldBackup)))
            return {false, WriteError(backupName, FileErrorReason(ec))};
        backupRefreshed = true;
    }

    if ((ec = written.Commit())) {
        std::error_code ignored;
        if (backupRefreshed && hadOldBackup)
            fs::rename(oldBackup.TemporaryPath(), backup, ignored);
        else if (backupRefreshed)
            fs::remove(backup, ignored);
        return {false, WriteError(path, FileErrorReason(ec))};
    }
    // Leftovers of saves that were cut short (a crash, a full disk) go now.
    RemoveStaleTemporaries(target);
    if (backupRefreshed)
        RemoveStaleTemporaries(backup);
    return {true, {}};
}

bool FileHoldsText(const std::string& path, std::string_view text) {
    const std::optional<DocumentFileContent> content = ReadDocumentFile(path);
    return content && !content->hadNul && content->text == text;
}

std::string BackupPathFor(const std::string& path) {
    const std::string extension = ExtensionOf(path);
    return path.substr(0, path.size() - extension.size()) + ".bak";
}

bool IsReadOnlyFile(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(fs::path(path), ec);
    return fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

bool HasDirectoryPart(std::string_view caption) {
    return caption.find_first_of("\\/:") != std::string_view::npos;
}

bool IsFloppyPath(std::string_view path) {
    if (path.size() < 2 || path[1] != ':')
        return false;
    const char drive = path[0];
    const bool floppy = drive == 'A' || drive == 'a' || drive == 'B' || drive == 'b';
    return floppy && (path.size() == 2 || IsPathSeparator(path[2]));
}

bool LacksDiskSpace(std::uintmax_t freeBytes, std::uintmax_t textLength,
                    std::uintmax_t existingFileSize) {
    return textLength > existingFileSize && freeBytes < textLength - existingFileSize;
}

} // namespace qm
