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

inline std::string GeneratedPage(long bytes) {
    std::ifstream in(GeneratedPagePath(bytes), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace qm::bench
