#include "files/safe_write.h"

#include <fstream>
#include <iterator>
#include <string>

namespace qm {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".~qm";

// True for "<name>.~qm<digits>".
bool IsTemporaryNameOf(const std::string& candidate, const std::string& name) {
    const std::string prefix = name + std::string(kTemporaryMark);
    if (candidate.size() <= prefix.size() || candidate.compare(0, prefix.size(), prefix) != 0)
        return false;
    return candidate.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

std::error_code ReadWholeFile(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::make_error_code(std::errc::permission_denied);
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        return std::make_error_code(std::errc::io_error);
    }
    return in.bad() ? std::make_error_code(std::errc::io_error) : std::error_code();
}

// Empties the open file and writes `bytes` into it, forced to the disk.
std::error_code Rewrite(NewFile& file, std::string_view bytes) {
    std::error_code ec;
    if ((ec = file.Truncate()) || (ec = file.Write(bytes)))
        return ec;
    return file.Sync();
}

} // namespace

fs::path WriteTargetOf(const fs::path& path) {
    fs::path target = path;
    std::error_code ec;
    // A loop of links ends after as many steps as the system itself allows.
    for (int step = 0; step < 40 && fs::is_symlink(fs::symlink_status(target, ec)); ++step) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            break;
        target = next.is_absolute() ? next : (target.parent_path() / next).lexically_normal();
    }
    return target;
}

StagedFile::~StagedFile() {
    if (file_.Path().empty() || committed_)
        return;
    file_.Close();
    std::error_code ignored;
    fs::remove(file_.Path(), ignored);
}

std::error_code StagedFile::CreateTemporary(const fs::path& target) {
    target_ = target;
    std::error_code ec;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        fs::path candidate = target;
        candidate += std::string(kTemporaryMark) + std::to_string(attempt);
        ec = file_.Create(candidate, fs::perms::owner_read | fs::perms::owner_write);
        if (ec != std::errc::file_exists)
            break;
    }
    return ec;
}

std::error_code StagedFile::ReserveName(const fs::path& target) {
    return CreateTemporary(target);
}

std::error_code StagedFile::Stage(const fs::path& target, std::string_view bytes) {
    targetFacts_ = FactsOf(target);
    way_ = ChooseWriteWay(targetFacts_, CurrentUser());
    std::error_code ec;
    if ((ec = CreateTemporary(target)))
        return ec;
    if (way_ == WriteWay::ReplaceFile) {
        ec = StageReplacement(bytes);
        // The system may still refuse the owner or group (a file system
        // without ownership, a group the user left): rewrite in place then.
        if (ec != std::errc::operation_not_permitted)
            return ec;
        way_ = WriteWay::RewriteInPlace;
        if ((ec = file_.Truncate()))
            return ec;
    }
    return StageRewrite(bytes);
}

std::error_code StagedFile::StageReplacement(std::string_view bytes) {
    std::error_code ec;
    if (targetFacts_) {
        // Also when the owner is the user: a folder's set-group-id bit may
        // have given the new file another group than the old one's.
        if (file_.SetOwner(targetFacts_->owner, targetFacts_->group))
            return std::make_error_code(std::errc::operation_not_permitted);
        file_.CopyExtendedAttributesFrom(target_);
    }
    if ((ec = file_.Write(bytes)))
        return ec;
    return file_.Sync();
}

std::error_code StagedFile::StageRewrite(std::string_view bytes) {
    std::error_code ec;
    if ((ec = ReadWholeFile(target_, oldBytes_)) || (ec = file_.Write(oldBytes_)) ||
        (ec = file_.Sync()))
        return ec;
    newBytes_.assign(bytes);
    return {};
}

std::error_code StagedFile::Commit(std::optional<fs::perms> mode) {
    if (way_ == WriteWay::RewriteInPlace)
        return CommitRewrite(mode);
    std::error_code ec;
    if (!mode) {
        const fs::file_status old = fs::status(target_, ec);
        mode = fs::exists(old) ? old.permissions() : DefaultNewFileMode();
    }
    if ((ec = file_.SetMode(*mode)) || (ec = file_.Close()))
        return ec;
    fs::rename(file_.Path(), target_, ec);
    if (ec)
        return ec;
    committed_ = true;
    SyncFolder(target_.parent_path());
    return {};
}

std::error_code StagedFile::CommitRewrite(std::optional<fs::perms> mode) {
    std::error_code ec;
    if ((ec = file_.Close()))
        return ec;
    NewFile target;
    if ((ec = target.OpenExisting(target_)))
        return ec;
    if ((ec = Rewrite(target, newBytes_))) {
        // The old content goes back; only if that fails too does the safety
        // copy stay, the one place the old text is still whole.
        if (Rewrite(target, oldBytes_))
            committed_ = true;
        return ec;
    }
    if (mode)
        target.SetMode(*mode); // a mode the owner alone may set is no reason to fail
    if ((ec = target.Close()))
        return ec;
    return {};
}

void RemoveStaleTemporaries(const fs::path& target) {
    const std::string name = target.filename().string();
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& entry = it->path();
        if (!IsTemporaryNameOf(entry.filename().string(), name))
            continue;
        std::error_code ignored;
        if (fs::is_regular_file(fs::symlink_status(entry, ignored)) && IsOwnedByCurrentUser(entry))
            fs::remove(entry, ignored);
    }
}

std::error_code WriteFileSafely(const fs::path& path, std::string_view bytes) {
    const fs::path target = WriteTargetOf(path);
    StagedFile staged;
    std::error_code ec;
    if ((ec = staged.Stage(target, bytes)) || (ec = staged.Commit()))
        return ec;
    RemoveStaleTemporaries(target);
    return {};
}

} // namespace qm
