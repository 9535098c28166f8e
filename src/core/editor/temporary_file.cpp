/*
 * Creates a new file beside a target under a name no other file has, writes it, and removes it on
 * destruction unless Keep was called.
 */
#include "editor/temporary_file.h"

#include <cerrno>
#include <string>

namespace qm {

namespace fs = std::filesystem;

namespace {

std::error_code LastErrno() { return {errno, std::generic_category()}; }

} // namespace

TemporaryFile::~TemporaryFile() {
    if (file_)
        std::fclose(file_);
    std::error_code ignored;
    if (!path_.empty())
        fs::remove(path_, ignored);
}

std::error_code TemporaryFile::Create(const fs::path& target) {
    // Names run from target + ".~qm0" to ".~qm999". Only a name already taken (EEXIST) moves on to
    // the next; any other failure returns at once.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        fs::path candidate = target;
        candidate += ".~qm" + std::to_string(attempt);
        // errno is cleared so that the EEXIST test reads this call's error.
        errno = 0;
        file_ = std::fopen(candidate.string().c_str(), "wbx");
        if (file_) {
            path_ = candidate;
            return {};
        }
        if (errno != EEXIST)
            return LastErrno();
    }
    return std::make_error_code(std::errc::file_exists);
}

std::error_code TemporaryFile::WriteAndClose(std::string_view bytes) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size() &&
                         std::fflush(file_) == 0;
    // A write or flush error is kept in preference to a close error, and the file is closed either
    // way.
    std::error_code ec = written ? std::error_code() : LastErrno();
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!ec && !closed)
        ec = LastErrno();
    // A failed write that left errno at 0 still reports io_error.
    if (ec.value() == 0 && !written)
        ec = std::make_error_code(std::errc::io_error);
    return ec;
}

void TemporaryFile::CloseEmpty() {
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

} // namespace qm
