#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace qm {
namespace {

namespace fs = std::filesystem;

std::string ReadPage(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The help pages link to each other and to anchors of each other; a renamed
// page or anchor would leave the reader on a blank or wrong page.
TEST(ShippedData, EveryHelpLinkLeadsToAnExistingPageAndAnchor) {
    const fs::path helpFolder = fs::path(QM_SOURCE_DATA_DIR) / "aide";
    int pages = 0;
    for (const auto& entry : fs::recursive_directory_iterator(helpFolder)) {
        if (entry.path().extension() != ".html")
            continue;
        ++pages;
        const std::string page = ReadPage(entry.path());
        EXPECT_NE(page.find("<html lang=\"fr\">"), std::string::npos) << entry.path();
        EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos) << entry.path();
        for (std::size_t at = page.find("href=\""); at != std::string::npos;
             at = page.find("href=\"", at + 1)) {
            const std::size_t start = at + 6;
            const std::string link = page.substr(start, page.find('"', start) - start);
            if (link.rfind("http:", 0) == 0 || link.rfind("https:", 0) == 0 ||
                link.rfind("mailto:", 0) == 0)
                continue;
            const std::string file = link.substr(0, link.find('#'));
            const fs::path target = file.empty() ? entry.path() : entry.path().parent_path() / file;
            ASSERT_TRUE(fs::is_regular_file(target)) << entry.path() << " -> " << link;
            if (const std::size_t hash = link.find('#'); hash != std::string::npos) {
                const std::string id = "id=\"" + link.substr(hash + 1) + "\"";
                EXPECT_NE(ReadPage(target).find(id), std::string::npos)
                    << entry.path() << " -> " << link;
            }
        }
    }
    EXPECT_GE(pages, 7);
}

} // namespace
} // namespace qm
