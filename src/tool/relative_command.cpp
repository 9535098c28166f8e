// qmark-tool relative: the reference the editor writes for a picked file,
// from a document saved under a given name.

#include "text/relative_path.h"
#include "base/cp1252.h"
#include "tool_command.h"

#include <iostream>

namespace qm::tool {

int RunRelative(const std::vector<std::string>& args, std::istream&, std::ostream& out,
                std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: qmark-tool relative DOCUMENT TARGET\n";
        return 2;
    }
    const RelativeResult result = RelativeReference(args[0], args[1]);
    switch (result.outcome) {
    case RelativeOutcome::Reference:
    case RelativeOutcome::Unchanged:
        out << result.reference << "\n";
        return 0;
    case RelativeOutcome::OtherDisk:
        err << Cp1252ToUtf8(kOtherDiskMessage) << "\n"; // the terminal speaks UTF-8
        return 1;
    case RelativeOutcome::NoFolder:
        break;
    }
    err << "qmark-tool relative: the document and the target need a folder\n";
    return 1;
}

} // namespace qm::tool
