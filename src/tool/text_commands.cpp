// qmark-tool compact, strip-tags, replace and tables: the editor's
// whole-text commands on a file or standard input, or on files in place.

#include "batch_files.h"
#include "dialogs/table/document_tables.h"
#include "text/compaction.h"
#include "base/cp1252.h"
#include "text/find_in_document.h"
#include "text/text_search.h"
#include "tool_command.h"

#include <algorithm>
#include <iostream>
#include <optional>

namespace qm::tool {

namespace {

// The flags list holds only the command's own known flags that were given, so an exact string
// match is enough.
bool Has(const BatchArguments& arguments, const char* flag) {
    return std::find(arguments.flags.begin(), arguments.flags.end(), flag) !=
           arguments.flags.end();
}

// Always returns 2, so each caller can return the call directly as its exit status.
int Usage(const char* command, const std::string& problem, const char* usage, std::ostream& err) {
    err << "qmark-tool " << command << ": " << problem << "\nusage: qmark-tool " << usage << "\n";
    return 2;
}

} // namespace

int RunCompact(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err) {
    const BatchArguments arguments = ParseBatchArguments(args, {});
    if (!arguments.error.empty())
        return Usage("compact", arguments.error, "compact [-i] [--project P.proj] [FILE...]", err);
    return RunTextCommand("compact", arguments, arguments.positional,
                          [](const std::string& text, TextEncoding) {
                              // When CompactMarkup yields nothing, the text is passed on
                              // unchanged. There is no report line.
                              return BatchResult{CompactMarkup(text).value_or(text), {}};
                          },
                          in, out, err);
}

int RunStripTags(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err) {
    const BatchArguments arguments = ParseBatchArguments(args, {});
    if (!arguments.error.empty())
        return Usage("strip-tags", arguments.error, "strip-tags [-i] [--project P.proj] [FILE...]",
                     err);
    return RunTextCommand("strip-tags", arguments, arguments.positional,
                          [](const std::string& text, TextEncoding) {
                              // Stripping has no report line; the empty report means nothing is
                              // written to standard error for a file.
                              return BatchResult{StripTags(text), {}};
                          },
                          in, out, err);
}

int RunReplace(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err) {
    constexpr const char* kUsage = "replace [--match-case] [--whole-word] [-i] [--project P.proj] "
                                   "FIND REPLACEMENT [FILE...]";
    const BatchArguments arguments =
        ParseBatchArguments(args, {"--match-case", "--whole-word"});
    if (!arguments.error.empty()) return Usage("replace", arguments.error, kUsage, err);
    // The first two positionals are FIND and REPLACEMENT, and the rest are files. "replace a b
    // x.htm" works on x.htm, while "replace a b" leaves no file and so reads standard input.
    if (arguments.positional.size() < 2) return Usage("replace", "FIND and REPLACEMENT are needed", kUsage, err);
    // The terminal speaks UTF-8; each document gets them in its own encoding.
    const std::string& findUtf8 = arguments.positional[0];
    const std::string& replacementUtf8 = arguments.positional[1];
    // An empty FIND is refused with the usage and exit status 2 before any file is read.
    if (findUtf8.empty()) return Usage("replace", "FIND must not be empty", kUsage, err);
    const SearchOptions options{Has(arguments, "--match-case"), Has(arguments, "--whole-word")};
    const std::vector<std::string> files(arguments.positional.begin() + 2,
                                         arguments.positional.end());
    return RunTextCommand("replace", arguments, files,
                          [&](const std::string& text, TextEncoding encoding) {
                              const DocumentFormat format{encoding};
                              // Copied per document, so one file's encoding never carries into the
                              // search of the next.
                              SearchOptions own = options;
                              own.encoding = encoding;
                              // FIND and REPLACEMENT are converted from UTF-8 into each document's
                              // own encoding, so one command line serves files in different
                              // encodings.
                              ReplaceAllResult result = ReplaceAllInText(
                                  text, DocumentTextFromUtf8(findUtf8, format),
                                  DocumentTextFromUtf8(replacementUtf8, format), own);
                              return BatchResult{std::move(result.text),
                                                 Cp1252ToUtf8(ReplaceCountReport(result.count))};
                          },
                          in, out, err);
}

int RunTables(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err) {
    constexpr const char* kUsage =
        "tables [--style classic|html5] [-i] [--project P.proj] [FILE...]";
    // "--style WORD" takes a value, which the shared flags do not.
    std::vector<std::string> rest;
    std::optional<WritingStyle> style;
    // This pre-pass takes "--style WORD" out before the shared parsing. From "--" on, everything
    // is passed through untouched, so a "--style" after it is not taken as the flag.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--") {
            rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
        if (args[i] != "--style") {
            rest.push_back(args[i]);
            continue;
        }
        // A missing value and an unknown word both give no style and so the usage error. A
        // repeated --style keeps the last one.
        style = i + 1 < args.size() ? ParseWritingStyle(args[i + 1]) : std::nullopt;
        if (!style) return Usage("tables", "--style needs classic or html5", kUsage, err);
        ++i;
    }
    const BatchArguments arguments = ParseBatchArguments(rest, {});
    if (!arguments.error.empty()) return Usage("tables", arguments.error, kUsage, err);
    // A style given on the command line wins over the one from the user's settings.
    const WritingStyle written = style.value_or(SettingsWritingStyle());
    return RunTextCommand("tables", arguments, arguments.positional,
                          [written](const std::string& text, TextEncoding) {
                              DocumentTablesResult result = RereadDocumentTables(text, written);
                              std::string report;
                              // One report line per table, joined with "\n" and no trailing line
                              // end: {"ok", "kept (x)"} becomes "ok\nkept (x)". The whole text is
                              // then converted to UTF-8.
                              for (const std::string& line : result.reports)
                                  report += (report.empty() ? "" : "\n") + line;
                              return BatchResult{std::move(result.text), Cp1252ToUtf8(report)};
                          },
                          in, out, err);
}

} // namespace qm::tool
