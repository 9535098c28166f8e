// qmark-tool rtf: the coloured RTF of a file, as the editor builds it with
// its default display settings.

#include "batch_files.h"
#include "editor/coloured_rtf.h"
#include "editor/document_file.h"
#include "tool_command.h"

#include <iostream>
#include <iterator>

namespace qm::tool {

int RunRtf(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    CharClass start = CharClass::Text;
    std::string file;
    bool truncateAtNul = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--truncate-at-nul") {
            truncateAtNul = true;
        } else if (arg == "--start") {
            if (i + 1 >= args.size()) {
                err << "qmark-tool rtf: --start needs text, tag or comment\n";
                return 2;
            }
            const std::string& value = args[++i];
            if (value == "text") start = CharClass::Text;
            else if (value == "tag") start = CharClass::Tag;
            else if (value == "comment") start = CharClass::Comment;
            else {
                err << "qmark-tool rtf: unknown class '" << value << "' (text, tag or comment)\n";
                return 2;
            }
        } else if (file.empty()) {
            file = arg;
        } else {
            err << "qmark-tool rtf: only one file may be given\n";
            return 2;
        }
    }

    // Read exactly as the editor opens a file: every line end (a lone CR
    // too) made CR LF; a NUL refused unless --truncate-at-nul cuts it there.
    // A UTF-8 file's characters become RTF Unicode escapes.
    const std::optional<DocumentFileContent> content =
        ReadToolInput(file, in, truncateAtNul, "qmark-tool rtf: ", err);
    if (!content)
        return 1;
    const DisplayStyles defaults;
    const auto rtf =
        BuildColouredRtf(content->text, start, defaults, nullptr, content->format.encoding);
    out << rtf->rtf;
    out.flush();
    return 0;
}

} // namespace qm::tool
