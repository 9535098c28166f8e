// qmark-tool find: the files the file chooser would list in a folder, with
// its name patterns, its text-or-property search and its date choices.

#include "filechooser/folder_search.h"
#include "tool_command.h"

#include <iostream>

namespace qm::tool {

namespace {

constexpr const char* kUsage =
    "usage: qmark-tool find FOLDER [--types \"*.htm;*.html\"] [--text TEXT] [--date CHOICE] "
    "[-r]\n"
    "  CHOICE: hier, aujourd-hui, semaine-derniere, cette-semaine, mois-dernier, ce-mois-ci\n";

struct FindOptions {
    std::string folder;
    ListingFilter filter;
    bool recursive = false;
};

// False on anything the usage does not allow.
bool ParseOptions(const std::vector<std::string>& args, FindOptions& options) {
    bool haveFolder = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A value-taking flag given as the last argument fails here, before `args[++i]` could read
        // past the end: {"site", "--text"} returns false and the usage is printed.
        const bool takesValue = arg == "--types" || arg == "--text" || arg == "--date";
        if (takesValue && i + 1 == args.size())
            return false;
        if (arg == "--types") {
            options.filter.SetPatterns(SplitPatterns(args[++i]));
        } else if (arg == "--text") {
            options.filter.SetSearchText(args[++i]);
        } else if (arg == "--date") {
            // An unknown date word makes the whole parse fail rather than being ignored.
            const auto choice = DateChoiceFromWord(args[++i]);
            if (!choice)
                return false;
            // The date choice is fixed against today's local date at parse time, and that date is
            // handed to the filter.
            options.filter.SetDateChoice(*choice, LocalToday());
        } else if (arg == "-r") {
            options.recursive = true;
        } else if (!haveFolder && !arg.starts_with("-")) {
            options.folder = arg;
            haveFolder = true;
        } else {
            return false;
        }
    }
    // Flags alone are not enough: without a folder, as with no arguments at all, the usage is
    // printed and the exit status is 2.
    return haveFolder;
}

} // namespace

int RunFind(const std::vector<std::string>& args, std::istream&, std::ostream& out,
            std::ostream& err) {
    FindOptions options;
    if (!ParseOptions(args, options)) {
        err << kUsage;
        return 2;
    }
    const FolderSearchResult result = FindFiles(options.folder, options.filter, options.recursive);
    // The files found are printed even when the search also reports an error. A caller sees the
    // partial list on standard output and the error with exit status 1 on standard error.
    for (const std::string& path : result.files)
        out << path << '\n';
    if (!result.error.empty()) {
        err << "qmark-tool find: " << result.error << "\n";
        return 1;
    }
    return 0;
}

} // namespace qm::tool
