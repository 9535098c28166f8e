// qmark-tool check: the page check of the editor on files, one report line
// per finding, for scripts and build steps.

#include "batch_files.h"
#include "tidy_page_check.h"
#include "tool_command.h"

#include <iostream>

namespace qm::tool {

namespace {

constexpr const char* kCheckUsage = "check [--project P.proj] [FILE...]";

// Checks one file (or standard input for "" and "-"); false when it could
// not be read. `anyError` is set when the check finds an error.
bool CheckOneInput(const std::string& file, const BatchArguments& arguments,
                   const std::string& prefix, std::istream& in, std::ostream& out,
                   std::ostream& err, bool& anyError) {
    const auto content = ReadToolInput(file, in, arguments.truncateAtNul, prefix, err);
    if (!content) return false;
    const std::vector<CheckFinding> findings =
        CheckPageText(content->text, content->format.encoding);
    const std::string shown = file.empty() ? std::string("-") : PrintablePath(file);
    for (const CheckFinding& finding : findings) out << CheckReportLine(shown, finding) << "\n";
    anyError = anyError || HasCheckError(findings);
    return true;
}

} // namespace

int RunCheck(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err) {
    const std::string prefix = "qmark-tool check: ";
    BatchArguments arguments = ParseBatchArguments(args, {});
    // The check only reads: there is nothing to rewrite in place.
    if (arguments.error.empty() && arguments.inPlace)
        arguments.error = "-i does not apply: the check never changes a file";
    if (!arguments.error.empty()) {
        err << prefix << arguments.error << "\nusage: qmark-tool " << kCheckUsage << "\n";
        return 2;
    }
    bool failed = false;
    std::vector<std::string> files = arguments.positional;
    if (!arguments.project.empty())
        for (std::string& page : ProjectPages(arguments.project, prefix, err, failed))
            files.push_back(std::move(page));
    if (files.empty() && arguments.project.empty()) files.push_back("-");

    bool anyError = false;
    for (const std::string& file : files)
        if (!CheckOneInput(file == "-" ? std::string() : file, arguments, prefix, in, out, err,
                           anyError))
            failed = true;
    out.flush();
    // A file that could not be checked is no success either.
    return anyError || failed || !out ? 1 : 0;
}

} // namespace qm::tool
