#include "editor/coloured_rtf.h"
#include "tool_command.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qm {
namespace {

struct ToolRun {
    int exit;
    std::string out;
    std::string err;
};

ToolRun RunRtfTool(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = tool::RunRtf(args, in, out, err);
    return {code, out.str(), err.str()};
}

TEST(ToolRtf, ReadsStandardInputUpToNulWithTheChosenStartClass) {
    const DisplayStyles defaults;
    const ToolRun run = RunRtfTool({"--start", "comment"}, std::string("a-->b\0tail", 10));
    EXPECT_EQ(run.exit, 0);
    EXPECT_EQ(run.out, BuildColouredRtf("a-->b", CharClass::Comment, defaults)->rtf);
}

TEST(ToolRtf, ReportsBadArgumentsAndUnreadableFiles) {
    EXPECT_EQ(RunRtfTool({"--start", "bold"}, "").exit, 2);
    const ToolRun missing = RunRtfTool({"/no/such/file.html"}, "");
    EXPECT_EQ(missing.exit, 1);
    EXPECT_EQ(missing.err, "qmark-tool rtf: cannot read /no/such/file.html\n");
    EXPECT_TRUE(missing.out.empty());
}

} // namespace
} // namespace qm
