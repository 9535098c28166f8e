// qmark-tool entities: the special-character conversion of the editor, on a
// file or standard input, or on files in place.

#include "editor/document_file.h"
#include "text/cp1252.h"
#include "text/entities.h"
#include "text/entity_commands.h"
#include "text/line_ends.h"
#include "tool_command.h"

#include <iostream>
#include <iterator>

namespace qm::tool {

namespace {

constexpr const char* kName = "qmark-tool entities: ";

EntityConversion Convert(std::string_view text, EntityDirection direction) {
    return direction == EntityDirection::ToEntities ? ConvertToEntities(text)
                                                    : ConvertFromEntities(text);
}

// The report line in UTF-8, as the terminal shows it.
std::string ReportLine(EntityDirection direction, int count) {
    return Cp1252ToUtf8(EntityReport(direction, count)) + "\n";
}

// Converts one file where it lies; a file whose text does not change is not
// written. False when it cannot be read or written.
bool ConvertInPlace(const std::string& path, EntityDirection direction, std::ostream& err) {
    const auto content = ReadDocumentFile(path);
    if (!content) {
        err << kName << "cannot read " << path << "\n";
        return false;
    }
    const EntityConversion result = Convert(content->text, direction);
    if (result.count > 0) {
        const FileWriteResult written = SaveDocumentText(path, result.text, false);
        if (!written.ok) {
            err << kName << Cp1252ToUtf8(written.error) << "\n";
            return false;
        }
    }
    err << path << ": " << ReportLine(direction, result.count);
    return true;
}

} // namespace

int RunEntities(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
    EntityDirection direction = EntityDirection::ToEntities;
    bool inPlace = false;
    bool optionsEnded = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--")
            optionsEnded = true;
        else if (!optionsEnded && arg == "--reverse")
            direction = EntityDirection::FromEntities;
        else if (!optionsEnded && arg == "-i")
            inPlace = true;
        else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            err << kName << "unknown option '" << arg << "'\n";
            return 2;
        } else
            files.push_back(arg);
    }

    if (inPlace) {
        if (files.empty()) {
            err << kName << "-i needs at least one file\n";
            return 2;
        }
        int exit = 0;
        for (const std::string& file : files) {
            if (file == "-") {
                err << kName << "standard input cannot be converted in place\n";
                exit = 1;
            } else if (!ConvertInPlace(file, direction, err)) {
                exit = 1;
            }
        }
        return exit;
    }

    if (files.size() > 1) {
        err << kName << "only one file may be given without -i\n";
        return 2;
    }
    std::string text;
    if (files.empty() || files[0] == "-") {
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (const std::size_t nul = bytes.find('\0'); nul != std::string::npos) bytes.resize(nul);
        text = NormaliseLineEnds(bytes);
    } else {
        auto content = ReadDocumentFile(files[0]);
        if (!content) {
            err << kName << "cannot read " << files[0] << "\n";
            return 1;
        }
        text = std::move(content->text);
    }
    const EntityConversion result = Convert(text, direction);
    out << result.text;
    out.flush();
    err << ReportLine(direction, result.count);
    return out ? 0 : 1;
}

} // namespace qm::tool
