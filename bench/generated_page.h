#pragma once

// Pages made by the project's own generator (bench/gen_html.py), kept on disk
// between runs: set QM_BENCH_PAGE_DIR to choose the folder (the system's
// temporary folder otherwise).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qm::bench {

// The path of the generated page of at least `bytes` bytes, written on first use.
inline std::filesystem::path GeneratedPagePath(long bytes) {
    const char* dir = std::getenv("QM_BENCH_PAGE_DIR");
    const std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path();
    const auto path = folder / ("qm_bench_" + std::to_string(bytes) + ".html");
    if (!std::filesystem::exists(path)) {
        const auto partial = path.string() + ".part";
        const std::string command = std::string("'") + QM_PYTHON + "' '" + QM_GEN_HTML + "' " +
                                    std::to_string(bytes) + " '" + partial + "' > /dev/null";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("page generator failed");
        std::filesystem::rename(partial, path);
    }
    return path;
}

// The same page as a UTF-8 document: its text in UTF-8, with Greek and CJK
// characters in a comment at the top.
inline std::filesystem::path GeneratedUtf8PagePath(long bytes, std::string (*toUtf8)(std::string_view)) {
    const auto source = GeneratedPagePath(bytes);
    auto path = source;
    path.replace_extension(".utf8.html");
    if (!std::filesystem::exists(path)) {
        std::ifstream in(source, std::ios::binary);
        const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(path, std::ios::binary)
            << "<!-- \xce\xb1\xce\xb2\xce\xb3 \xe4\xb8\xad\xe6\x96\x87 -->\r\n" << toUtf8(page);
    }
    return path;
}

inline std::string GeneratedPage(long bytes) {
    std::ifstream in(GeneratedPagePath(bytes), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace qm::bench
