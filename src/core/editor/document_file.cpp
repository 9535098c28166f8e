#include "editor/document_file.h"

#include "app/path_names.h"
#include "editor/temporary_file.h"
#include "text/line_ends.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace qm {

namespace fs = std::filesystem;

namespace {

// The reason of a failed file operation in the program's language.
std::string FrenchReason(std::error_code ec) {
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
    };
    for (const auto& [code, reason] : kReasons) {
        if (ec == code)
            return reason;
    }
    return "erreur syst\xe8me " + std::to_string(ec.value());
}

std::string WriteError(const std::string& file, const std::string& reason) {
    return "Enregistrement impossible du fichier [" + file + "] : " + reason + ".";
}

// Replaces the backup by a copy of the current file, moving the old backup
// aside (into `oldBackup`) so that it can be put back if the save fails later.
std::error_code RefreshBackup(const fs::path& target, const fs::path& backup,
                              TemporaryFile& oldBackup, bool& hadOldBackup) {
    std::error_code ec;
    TemporaryFile copy;
    if ((ec = copy.Create(backup)))
        return ec;
    copy.CloseEmpty();
    fs::copy_file(target, copy.Path(), fs::copy_options::overwrite_existing, ec);
    if (ec)
        return ec;

    hadOldBackup = fs::exists(fs::symlink_status(backup, ec));
    if (hadOldBackup) {
        if (!fs::is_regular_file(fs::status(backup, ec)))
            return std::make_error_code(std::errc::is_a_directory);
        if ((ec = oldBackup.Create(backup)))
            return ec;
        oldBackup.CloseEmpty();
        fs::rename(backup, oldBackup.Path(), ec);
        if (ec)
            return ec;
    }
    fs::rename(copy.Path(), backup, ec);
    if (ec) {
        std::error_code ignored;
        if (hadOldBackup)
            fs::rename(oldBackup.Path(), backup, ignored);
        return ec;
    }
    copy.Keep();
    return {};
}

} // namespace

std::optional<DocumentFileContent> ReadDocumentFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(path), ec))
        return std::nullopt;
    std::ifstream in(fs::path(path), std::ios::binary);
    if (!in)
        return std::nullopt;
    // Read in one piece into a string of the file's size: large documents
    // are neither grown step by step nor copied.
    const std::uintmax_t expected = fs::file_size(fs::path(path), ec);
    std::string bytes(ec ? 0 : static_cast<std::size_t>(expected), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return std::nullopt;
    // A file that grew meanwhile is read to its end.
    if (!in.eof())
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());

    DocumentFileContent content;
    content.fileSize = bytes.size();
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string::npos) {
        content.hadNul = true;
        bytes.resize(nul);
    }
    NormaliseLineEndsInPlace(bytes);
    content.text = std::move(bytes);
    return content;
}

FileWriteResult SaveDocumentText(const std::string& path, std::string_view text, bool keepBackup) {
    const fs::path target(path);
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    const bool targetExists = fs::exists(status);
    if (targetExists && !fs::is_regular_file(status))
        return {false,
                WriteError(path, FrenchReason(std::make_error_code(std::errc::is_a_directory)))};
    if (targetExists && IsReadOnlyFile(path))
        return {false, WriteError(path, "le fichier est en lecture seule")};

    TemporaryFile written;
    if ((ec = written.Create(target)))
        return {false, WriteError(path, FrenchReason(ec))};
    if ((ec = written.WriteAndClose(NormaliseLineEnds(text))))
        return {false, WriteError(path, FrenchReason(ec))};
    if (targetExists)
        fs::permissions(written.Path(), status.permissions(), ec);

    const std::string backupName = BackupPathFor(path);
    const fs::path backup(backupName);
    TemporaryFile oldBackup;
    bool backupRefreshed = false;
    bool hadOldBackup = false;
    // A file already named like its backup ("x.bak") keeps no backup of itself.
    if (keepBackup && targetExists && backupName != path) {
        if ((ec = RefreshBackup(target, backup, oldBackup, hadOldBackup)))
            return {false, WriteError(backupName, FrenchReason(ec))};
        backupRefreshed = true;
    }

    fs::rename(written.Path(), target, ec);
    if (ec) {
        std::error_code ignored;
        if (backupRefreshed && hadOldBackup) {
            fs::rename(oldBackup.Path(), backup, ignored);
            oldBackup.Keep();
        } else if (backupRefreshed) {
            fs::remove(backup, ignored);
        }
        return {false, WriteError(path, FrenchReason(ec))};
    }
    written.Keep();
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
