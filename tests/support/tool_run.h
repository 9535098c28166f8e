#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace qm::test {

// What a qmark-tool command gave: its exit code and both output streams.
struct ToolRun {
    int exit;
    std::string out;
    std::string err;
};

// Runs a tool command function on the arguments with `input` as standard
// input.
template <class Command>
ToolRun RunToolCommand(Command command, const std::vector<std::string>& args,
                       const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = command(args, in, out, err);
    return {code, out.str(), err.str()};
}

} // namespace qm::test
