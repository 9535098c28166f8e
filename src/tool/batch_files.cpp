#include "batch_files.h"

#include "editor/document_file.h"
#include "project/project_file.h"
#include "settings/settings_store.h"
#include "text/cp1252.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>

namespace qm::tool {

namespace {

constexpr const char* kTruncateAtNul = "--truncate-at-nul";

const char* EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether saves keep a ".bak" copy, as the user's settings say.
bool BackupWanted() {
    const auto folder = ConfigFolder(EnvOrEmpty("XDG_CONFIG_HOME"), EnvOrEmpty("HOME"));
    if (folder.empty()) return false;
    const IniSettingsStore store(QuillmarkSettingsFile(folder), TovarineSettingsFile(folder));
    return store.ReadBool(SettingId::Backup);
}

DocumentFileContent ReadInput(std::istream& in) {
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return DocumentContentOf(std::move(bytes));
}

bool RewriteInPlace(const std::string& path, const TextTransform& transform, bool backup,
                    bool truncateAtNul, const std::string& prefix, std::ostream& err) {
    const auto content = ReadDocumentFile(path);
    if (!content) {
        err << prefix << "cannot read " << path << "\n";
        return false;
    }
    if (content->hadNul && !truncateAtNul) {
        err << prefix << path << " contains a NUL byte: left unchanged (" << kTruncateAtNul
            << " cuts it there)\n";
        return false;
    }
    const BatchResult result = transform(content->text, content->format.encoding);
    // A file cut at its NUL is written even when the text did not change.
    if (result.text != content->text || content->hadNul) {
        const FileWriteResult written = SaveDocumentText(path, result.text, backup, content->format);
        if (!written.ok) {
            err << prefix << Cp1252ToUtf8(written.error) << "\n";
            return false;
        }
    }
    // A report of several lines names the file on each of them.
    if (result.report.empty()) err << path << "\n";
    for (std::size_t from = 0; from < result.report.size();) {
        const std::size_t end = std::min(result.report.find('\n', from), result.report.size());
        err << path << ": " << std::string_view(result.report).substr(from, end - from) << "\n";
        from = end + 1;
    }
    return true;
}

} // namespace

BatchArguments ParseBatchArguments(const std::vector<std::string>& args,
                                   const std::vector<std::string>& knownFlags) {
    BatchArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg == "-" || arg.size() < 2 || arg[0] != '-') {
            parsed.positional.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-i") {
            parsed.inPlace = true;
        } else if (arg == kTruncateAtNul) {
            parsed.truncateAtNul = true;
        } else if (arg == "--project") {
            if (i + 1 >= args.size()) {
                parsed.error = "--project needs a project file";
                return parsed;
            }
            parsed.project = args[++i];
        } else if (std::find(knownFlags.begin(), knownFlags.end(), arg) != knownFlags.end()) {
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
            const ProjectReadResult project = ReadProjectFile(arguments.project);
            if (!project.content) {
                err << prefix << Cp1252ToUtf8(project.error) << "\n";
                exit = 1;
            } else {
                targets.insert(targets.end(), project.content->paths.begin(),
                               project.content->paths.end());
            }
        }
        if (targets.empty() && exit == 0) {
            err << prefix << "-i needs at least one file\n";
            return 2;
        }
        const bool backup = BackupWanted();
        for (const std::string& file : targets) {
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

    if (files.size() > 1) {
        err << prefix << "only one file may be given without -i\n";
        return 2;
    }
    DocumentFileContent content;
    if (files.empty() || files[0] == "-") {
        content = ReadInput(in);
    } else {
        auto read = ReadDocumentFile(files[0]);
        if (!read) {
            err << prefix << "cannot read " << files[0] << "\n";
            return 1;
        }
        content = std::move(*read);
    }
    // The output keeps the input's encoding mark and line-end style.
    const BatchResult result = transform(content.text, content.format.encoding);
    out << FileBytesFor(result.text, content.format);
    out.flush();
    if (!result.report.empty()) err << result.report << "\n";
    return out ? 0 : 1;
}

} // namespace qm::tool
