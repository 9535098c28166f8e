#include "app/program_data.h"

#include <system_error>

namespace qm {

namespace fs = std::filesystem;

fs::path ProgramDataFolder(const fs::path& executableFolder, const fs::path& dataFromExecutable,
                           std::string_view overrideFolder) {
    // Made absolute at once: the editor later moves into each document's
    // folder, where a relative name would no longer lead to the data.
    if (!overrideFolder.empty()) {
        std::error_code error;
        const fs::path absolute = fs::absolute(fs::path(overrideFolder), error);
        return (error ? fs::path(overrideFolder) : absolute).lexically_normal();
    }
    return (executableFolder / dataFromExecutable).lexically_normal();
}

std::vector<std::string> MissingProgramData(const fs::path& folder) {
    std::vector<std::string> missing;
    for (const std::string_view item : kProgramDataItems) {
        const bool isFolder = item.ends_with('/');
        const fs::path path = folder / item.substr(0, item.size() - (isFolder ? 1 : 0));
        std::error_code error;
        const bool present =
            isFolder ? fs::is_directory(path, error) : fs::is_regular_file(path, error);
        if (!present)
            missing.emplace_back(item);
    }
    return missing;
}

} // namespace qm
