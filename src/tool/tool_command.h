/*
 * Declares one batch command of the tool as a table entry and the runners such an entry can point
 * at. Each runner takes the arguments left after the command name, plus input, output and error
 * streams, and returns an int result. Every Run function below has exactly the signature of `run`,
 * so any of them can fill that field.
 */
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace qm::tool {

// One batch command of qmark-tool: its name, a one-line usage for --help,
// and the function that runs it with the remaining arguments.
struct ToolCommand {
    const char* name;
    const char* usage;
    // Called with the arguments that follow the command's name; the streams let a runner be driven
    // by the process's standard streams or by string streams alike.
    int (*run)(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err);
};

int RunRtf(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);

int RunRelative(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);

int RunEntities(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);

int RunSettings(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);

int RunFind(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err);

int RunCompact(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err);

int RunStripTags(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err);

int RunReplace(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err);

int RunTables(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err);

int RunCheck(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err);

} // namespace qm::tool
