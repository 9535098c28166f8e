#include "project/project_file.h"

#include "base/frame_texts.h"
#include "base/path_names.h"
#include "project/project_item.h"
#include "base/document_encoding.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace qm {

namespace {

// A project lists paths: no real one comes near these sizes.
constexpr std::size_t kLongestLine = 4096;
constexpr std::uintmax_t kLargestFile = 8u * 1024 * 1024;

std::string Invalid(const std::string& name, std::string_view reason) {
    return "Le fichier [" + PathForMessage(name) +
           "] n'est pas un projet valide: " + std::string(reason);
}

bool IsBinary(unsigned char c) {
    return c < 0x20 && c != '\r' && c != '\n' && c != '\t';
}

std::optional<int> DecimalNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

} // namespace

std::string WriteProjectText(const ProjectFileContent& content) {
    if (content.paths.empty()) return {};
    std::string text;
    for (const std::string& path : content.paths) text += path + "\r\n";
    return text + std::to_string(content.masterIndex);
}

ProjectReadResult ParseProjectText(std::string_view text, const std::string& name) {
    ProjectReadResult result;
    for (const char c : text)
        if (IsBinary(static_cast<unsigned char>(c))) {
            result.error = Invalid(name, "il contient des donn\xe9"
                                         "es binaires.");
            return result;
        }
    std::vector<std::string_view> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() > kLongestLine) {
            result.error = Invalid(name, "une ligne est trop longue.");
            return result;
        }
        lines.push_back(line);
        pos = end + 1;
    }
    // A line end after the index (a file touched by a text editor) is
    // harmless.
    if (!lines.empty() && lines.back().empty() && text.back() == '\n') lines.pop_back();
    ProjectFileContent content;
    if (lines.empty()) {
        result.content = content;
        return result;
    }
    const auto master = DecimalNumber(lines.back());
    if (!master) {
        result.error = Invalid(name, "la derni\xe8re ligne n'est pas le num\xe9ro du fichier "
                                     "ma\xeetre.");
        return result;
    }
    lines.pop_back();
    // An empty line names no file: it is left out like a file that is no
    // longer there, rather than refusing the whole project.
    for (const std::string_view line : lines) {
        if (line.empty())
            content.skippedEmptyLines = true;
        else
            content.paths.emplace_back(line);
    }
    if (*master < -1 || *master >= static_cast<int>(lines.size())) {
        result.error = Invalid(name, "le num\xe9ro du fichier ma\xeetre est hors limites.");
        return result;
    }
    // The index counts the lines as written, so it is kept only when no
    // line was left out.
    content.masterIndex = content.skippedEmptyLines ? -1 : *master;
    result.content = std::move(content);
    return result;
}

ProjectReadResult ReadProjectFile(const std::string& path) {
    const std::string name = FileNameOf(path);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || !std::filesystem::is_regular_file(path, ec)) {
        return {std::nullopt, NotReadableMessage(name)};
    }
    if (size > kLargestFile) return {std::nullopt, Invalid(name, "il est trop volumineux.")};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {std::nullopt, NotReadableMessage(name)};
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ProjectReadResult result = ParseProjectText(text, name);
    if (result.content) {
        // A relative entry names a file beside the project, wherever the
        // program was started from.
        const std::filesystem::path folder =
            std::filesystem::absolute(std::filesystem::path(path), ec).parent_path();
        for (std::string& entry : result.content->paths)
            if (!IsWindowsFormPath(entry) && std::filesystem::path(entry).is_relative())
                entry = (folder / entry).lexically_normal().string();
    }
    return result;
}

} // namespace qm
