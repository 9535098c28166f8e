/*
 * The command-line side of the batch text tool: it parses arguments, reads a file or standard
 * input, applies a text transform, and writes the result back in place or to standard output.
 * RunTextCommand chooses between the two modes. In-place mode takes the named files plus a
 * project's pages and passes each through RewriteInPlace with the user's backup setting; the other
 * mode reads one input. Both modes read through ReadToolInput, which refuses input containing a
 * NUL byte unless --truncate-at-nul is given. Messages go to `err` with the tool and command
 * prefix, and paths are shown through PrintablePath. The exit code is 2 for command-line mistakes
 * and 1 when any file fails.
 */
#include "batch_files.h"

#include "editor/document_file.h"
#include "editor/file_types.h"
#include "files/safe_write.h"
#include "project/project_file.h"
#include "settings/settings_store.h"
#include "base/cp1252.h"
#include "base/utf8.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>

namespace qm::tool {

namespace {

// The parser and the NUL message both use this one name, so the hint always names the real option.
constexpr const char* kTruncateAtNul = "--truncate-at-nul";

const char* EnvOrEmpty(const char* name) {
    // An unset variable reads as an empty string, so ConfigFolder always receives two strings.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The user's settings file, or nothing without a home.
std::optional<IniSettingsStore> UserSettings() {
    const auto folder = ConfigFolder(EnvOrEmpty("XDG_CONFIG_HOME"), EnvOrEmpty("HOME"));
    // An empty folder means there is no home to find settings in, so none are read.
    if (folder.empty()) return std::nullopt;
    return std::make_optional<IniSettingsStore>(QuillmarkSettingsFile(folder),
                                                TovarineSettingsFile(folder));
}

// Whether saves keep a ".bak" copy, as the user's settings say.
bool BackupWanted() {
    const auto store = UserSettings();
    // Without a settings store, saves make no backup.
    return store && store->ReadBool(SettingId::Backup);
}

bool RewriteInPlace(const std::string& path, const TextTransform& transform, bool backup,
                    bool truncateAtNul, const std::string& prefix, std::ostream& err) {
    const auto content = ReadToolInput(path, std::cin, truncateAtNul, prefix, err);
    if (!content)
        return false;
    const BatchResult result = transform(content->text, content->format.encoding);
    // A file cut at its NUL is written even when the text did not change.
    if (result.text != content->text || content->hadNul) {
        const FileWriteResult written = SaveDocumentText(path, result.text, backup, content->format);
        if (!written.ok) {
            err << prefix << MessageNamingFile(written.error, path) << "\n";
            return false;
        }
    }
    // A report of several lines names the file on each of them.
    const std::string shown = PrintablePath(path);
    // An empty report still prints the file's name alone, so every processed file is listed.
    if (result.report.empty())
        err << shown << "\n";
    for (std::size_t from = 0; from < result.report.size();) {
        // Clamping npos to the size handles a last line without a newline. A report ending in "\n"
        // prints no empty last line: for "a\nb" and "p.html" the output is "p.html: a" and
        // "p.html: b".
        const std::size_t end = std::min(result.report.find('\n', from), result.report.size());
        err << shown << ": " << std::string_view(result.report).substr(from, end - from) << "\n";
        from = end + 1;
    }
    return true;
}

// Why a project entry may not be rewritten, or nothing when it may: only
// pages of the types a project holds, also when the entry is a link.
std::optional<std::string> SkipReason(const std::string& entry) {
    // Both the entry and the file it writes to must carry an accepted extension, so a link
    // pointing to another type is skipped.
    if (!HasAcceptedExtension(entry) || !HasAcceptedExtension(WriteTargetOf(entry).string()))
        return "not a page of a project's types (" +
               std::string(kAcceptedExtensions.substr(0, kAcceptedExtensions.size() - 1)) +
               "): skipped";
    return std::nullopt;
}

} // namespace

WritingStyle SettingsWritingStyle() {
    const auto store = UserSettings();
    if (!store) return WritingStyle::Classic;
    // A missing store or an unparsable value falls back to Classic.
    return ParseWritingStyle(store->ReadText(SettingId::StyleEcriture)).value_or(WritingStyle::Classic);
}

std::vector<std::string> ProjectPages(const std::string& projectFile, const std::string& prefix,
                                      std::ostream& err, bool& failed) {
    std::vector<std::string> pages;
    const ProjectReadResult project = ReadProjectFile(projectFile);
    // An unreadable project sets `failed` and yields no pages; `failed` is only ever set to true
    // here, so the caller must start it false.
    if (!project.content) {
        err << prefix << Cp1252ToUtf8(project.error) << "\n";
        failed = true;
        return pages;
    }
    for (const std::string& entry : project.content->paths) {
        // A skipped entry sets `failed`, but the remaining entries are still listed.
        if (const auto reason = SkipReason(entry)) {
            err << prefix << PrintablePath(entry) << ": " << *reason << "\n";
            failed = true;
        } else {
            pages.push_back(entry);
        }
    }
    return pages;
}

std::string MessageNamingFile(std::string_view message, std::string_view path) {
    // Without the empty-path check, an empty path would match at 0 and the recursion on the
    // remainder would never end.
    const std::size_t at = path.empty() ? std::string_view::npos : message.find(path);
    if (at == std::string_view::npos)
        return Cp1252ToUtf8(message);
    // The message is converted from Windows-1252 to UTF-8, while each occurrence of the path goes
    // through PrintablePath instead, the remainder being handled recursively.
    return Cp1252ToUtf8(message.substr(0, at)) + PrintablePath(path) +
           MessageNamingFile(message.substr(at + path.size()), path);
}

std::string PrintablePath(std::string_view path) {
    static const char kHex[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t pos = 0; pos < path.size();) {
        char32_t code = 0;
        const int length = DecodeUtf8(path, pos, code);
        const bool control = length == 1 && (code < 0x20 || code == 0x7f);
        // Valid UTF-8 characters other than one-byte controls and the backslash are copied as they
        // are; a length of zero or less marks a byte that starts no valid character.
        if (length > 0 && !control && code != '\\') {
            shown.append(path.substr(pos, static_cast<std::size_t>(length)));
            pos += static_cast<std::size_t>(length);
            continue;
        }
        const auto byte = static_cast<unsigned char>(path[pos]);
        if (byte == '\\') {
            shown += "\\\\";
        } else {
            // A control byte 0x0A becomes "\x0a", and a malformed byte 0xE9 becomes "\xe9", after
            // which decoding resumes at the next byte.
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xf];
        }
        ++pos;
    }
    return shown;
}

std::optional<DocumentFileContent> ReadToolInput(const std::string& file, std::istream& in,
                                                 bool truncateAtNul, const std::string& prefix,
                                                 std::ostream& err) {
    std::optional<DocumentFileContent> content;
    // An empty name or "-" reads the given stream, in practice standard input.
    const bool standardInput = file.empty() || file == "-";
    if (standardInput) {
        content = DocumentContentOf({std::istreambuf_iterator<char>(in), {}});
    } else {
        DocumentReadResult read = ReadDocumentFileWithReason(file);
        if (!read.content) {
            err << prefix << "Lecture impossible du fichier [" << PrintablePath(file)
                << "] : " << Cp1252ToUtf8(FileErrorReason(read.error)) << ".\n";
            return std::nullopt;
        }
        content = std::move(read.content);
    }
    // The editor's reading stops at a NUL byte: what follows would be lost
    // without a word, on standard output as much as in place.
    if (content->hadNul && !truncateAtNul) {
        err << prefix << (standardInput ? std::string("standard input") : PrintablePath(file))
            << " contains a NUL byte: left unchanged (" << kTruncateAtNul << " cuts it there)\n";
        return std::nullopt;
    }
    return content;
}

BatchArguments ParseBatchArguments(const std::vector<std::string>& args,
                                   const std::vector<std::string>& knownFlags) {
    BatchArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // "-", one-character arguments, arguments not starting with "-", and everything after "--"
        // are positional.
        if (optionsEnded || arg == "-" || arg.size() < 2 || arg[0] != '-') {
            parsed.positional.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-i") {
            parsed.inPlace = true;
        } else if (arg == kTruncateAtNul) {
            parsed.truncateAtNul = true;
        } else if (arg == "--project") {
            // A "--project" as the last argument stops parsing with an error; fields already set
            // are kept.
            if (i + 1 >= args.size()) {
                parsed.error = "--project needs a project file";
                return parsed;
            }
            // A repeated "--project" keeps the last file given.
            parsed.project = args[++i];
        } else if (std::find(knownFlags.begin(), knownFlags.end(), arg) != knownFlags.end()) {
            // Known flags are kept in order, duplicates included.
            parsed.flags.push_back(arg);
        } else {
            parsed.error = "unknown option '" + arg + "'";
            return parsed;
        }
    }
    return parsed;
}

int RunTextCommand(const char* commandName, const BatchArguments& arguments,
                   const std::vector<std::string>& files, const TextTransform& transform,
                   std::istream& in, std::ostream& out, std::ostream& err) {
    const std::string prefix = std::string("qmark-tool ") + commandName + ": ";
    if (arguments.inPlace || !arguments.project.empty()) {
        std::vector<std::string> targets = files;
        int exit = 0;
        if (!arguments.project.empty()) {
            bool failed = false;
            for (std::string& page : ProjectPages(arguments.project, prefix, err, failed))
                targets.push_back(std::move(page));
            // Project entries that fail set exit code 1, but the files and remaining pages are
            // still processed.
            if (failed) exit = 1;
        }
        // A project without files leaves nothing to do; "-i" alone is a
        // mistake in the command line.
        if (targets.empty() && arguments.project.empty()) {
            err << prefix << "-i needs at least one file\n";
            return 2;
        }
        // The backup setting is read once for all targets.
        const bool backup = BackupWanted();
        for (const std::string& file : targets) {
            // Standard input given among the targets is refused and counts as a failure, and the
            // other targets still run.
            if (file == "-") {
                err << prefix << "standard input cannot be rewritten in place\n";
                exit = 1;
            } else if (!RewriteInPlace(file, transform, backup, arguments.truncateAtNul, prefix,
                                       err)) {
                exit = 1;
            }
        }
        return exit;
    }

    // Output mode takes at most one input; with none, it reads from `in`.
    if (files.size() > 1) {
        err << prefix << "only one file may be given without -i\n";
        return 2;
    }
    const auto read = ReadToolInput(files.empty() ? std::string() : files[0], in,
                                    arguments.truncateAtNul, prefix, err);
    if (!read)
        return 1;
    const DocumentFileContent& content = *read;
    // The output keeps the input's encoding mark and line-end style.
    const BatchResult result = transform(content.text, content.format.encoding);
    out << FileBytesFor(result.text, content.format);
    out.flush();
    if (!result.report.empty()) err << result.report << "\n";
    // The flushed stream's state reports a failed write as exit code 1.
    return out ? 0 : 1;
}

} // namespace qm::tool
