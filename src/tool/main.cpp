// qmark-tool: the editor's text services as batch commands on files.

#include "tool_command.h"

#include <cstring>
#include <iostream>

namespace {

using qm::tool::ToolCommand;

// The table's order is both the order of the help list and the order of the lookup in main. The
// name must equal the command word exactly. The usage text is printed as it stands, so its
// continuation lines carry their own indentation to line up under the first column's width.
const ToolCommand kCommands[] = {
    {"rtf", "rtf [--start text|tag|comment] [FILE]   coloured RTF of FILE (or standard input)",
     qm::tool::RunRtf},
    {"relative",
     "relative DOCUMENT TARGET                 reference to TARGET from the saved DOCUMENT",
     qm::tool::RunRelative},
    {"entities",
     "entities [--reverse] [-i] [FILE...]      special characters to entities (or back)",
     qm::tool::RunEntities},
    {"settings", "settings                                 every setting as the editor loads it",
     qm::tool::RunSettings},
    {"find",
     "find FOLDER [--types P] [--text T] [--date D] [-r]\n"
     "                                           files the file chooser lists in FOLDER",
     qm::tool::RunFind},
    {"compact", "compact [-i] [--project P.proj] [FILE...]  white space outside tags squeezed",
     qm::tool::RunCompact},
    {"strip-tags", "strip-tags [-i] [--project P.proj] [FILE...]  every tag removed",
     qm::tool::RunStripTags},
    {"replace",
     "replace [--match-case] [--whole-word] [-i] [--project P.proj] FIND REPLACEMENT [FILE...]\n"
     "                                           Replace all from the start",
     qm::tool::RunReplace},
    {"tables",
     "tables [--style classic|html5] [-i] [--project P.proj] [FILE...]\n"
     "                                           every table re-read and written as the\n"
     "                                           table designer writes it; \"ok\" only when\n"
     "                                           every element, attribute name and text\n"
     "                                           character is still there, else the table\n"
     "                                           stays as it was: \"kept (REASON)\"; in\n"
     "                                           the style given (default: the setting)",
     qm::tool::RunTables},
    {"check",
     "check [--project P.proj] [FILE...]       the page check (HTML Tidy): one line per\n"
     "                                           finding, FILE:LINE:COLUMN: erreur|avertissement:\n"
     "                                           MESSAGE; exit status 1 when a file has an error\n"
     "                                           or cannot be read",
     qm::tool::RunCheck},
};

// The help goes to the stream given, which main passes as standard output, so it can be piped.
void PrintHelp(std::ostream& out) {
    out << "usage: qmark-tool COMMAND [ARGUMENTS]\n\ncommands:\n";
    for (const auto& command : kCommands) out << "  " << command.usage << "\n";
    out << "  --help                                   this list\n";
    // This note covers what the text commands share through the batch arguments: the NUL refusal
    // and how project entries are taken.
    out << "\nA file holding a NUL byte is refused (left unchanged in place) unless\n"
           "--truncate-at-nul is given: the text is then cut there, as the editor reads it.\n"
           "A project's relative entries are taken against its own folder; only its pages\n"
           "(.html .htm .shtml .asp .cfm .txt .css) are rewritten, any other entry is skipped.\n";
}

} // namespace

int main(int argc, char** argv) {
    // Unsynchronised with C stdio for speed. Output must then go only through the C++ streams, or
    // it may appear out of order.
    std::ios::sync_with_stdio(false);
    // Help asked for with --help or -h succeeds with 0. No command at all prints the same help but
    // exits 2 like any usage error.
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintHelp(std::cout);
        return argc < 2 ? 2 : 0;
    }
    for (const auto& command : kCommands) {
        if (std::strcmp(argv[1], command.name) == 0) {
            // The program name and the command word are dropped: "qmark-tool find site -r" gives
            // the command {"site", "-r"}.
            const std::vector<std::string> args(argv + 2, argv + argc);
            return command.run(args, std::cin, std::cout, std::cerr);
        }
    }
    // An unknown command exits 2, the same status as a usage error inside a command.
    std::cerr << "qmark-tool: unknown command '" << argv[1] << "' (see qmark-tool --help)\n";
    return 2;
}
