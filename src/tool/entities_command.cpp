// qmark-tool entities: the special-character conversion of the editor, on a
// file or standard input, or on files in place.

#include "batch_files.h"
#include "base/cp1252.h"
#include "text/entities.h"
#include "text/entity_commands.h"
#include "tool_command.h"

#include <iostream>

namespace qm::tool {

int RunEntities(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
    const BatchArguments arguments = ParseBatchArguments(args, {"--reverse"});
    if (!arguments.error.empty()) {
        err << "qmark-tool entities: " << arguments.error << "\n";
        return 2;
    }
    const EntityDirection direction = arguments.flags.empty() ? EntityDirection::ToEntities
                                                              : EntityDirection::FromEntities;
    return RunTextCommand(
        "entities", arguments, arguments.positional,
        [direction](const std::string& text, TextEncoding encoding) {
            EntityConversion result = direction == EntityDirection::ToEntities
                                          ? ConvertToEntities(text, nullptr, encoding)
                                          : ConvertFromEntities(text, nullptr, encoding);
            // The report line in UTF-8, as the terminal shows it.
            return BatchResult{std::move(result.text),
                               Cp1252ToUtf8(EntityReport(direction, result.count))};
        },
        in, out, err);
}

} // namespace qm::tool
