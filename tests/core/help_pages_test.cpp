#include "app/help_topics.h"
#include "app/javascript_keywords.h"
#include "app/whats_this.h"
#include "palette/palette_table.h"
#include "base/ansi_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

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

const fs::path kDataFolder = fs::path(QM_SOURCE_DATA_DIR);

// The words a reader sees: the text outside the tags.
int WordsOfText(const std::string& page) {
    std::string text;
    bool inTag = false;
    for (const char c : page) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        text += inTag || c == '>' ? ' ' : c;
    }
    int words = 0;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words += std::any_of(word.begin(), word.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80);
        });
    return words;
}

// A help page that resolves with no notice, to a file holding the anchor
// that its fragment names.
void ExpectPageAndAnchor(const ResolvedHelp& help, const std::string& asked) {
    EXPECT_EQ(help.notice, "") << asked;
    const std::size_t hash = help.page.find('#');
    const std::string file = help.page.substr(0, hash);
    ASSERT_TRUE(fs::is_regular_file(file)) << asked << " -> " << help.page;
    if (hash != std::string::npos) {
        EXPECT_NE(ReadPage(file).find("id=\"" + help.page.substr(hash + 1) + "\""),
                  std::string::npos)
            << asked << " -> " << help.page;
    }
}

// Every page is real content in the one style sheet of the help, and the
// viewer shows it as written: no page of its own style or script.
TEST(ShippedData, EveryHelpPageHasContentAndTheSharedStyleSheet) {
    for (const auto& entry : fs::recursive_directory_iterator(kDataFolder / "aide")) {
        if (entry.path().extension() != ".html")
            continue;
        const std::string page = ReadPage(entry.path());
        EXPECT_GE(WordsOfText(page), 60) << entry.path();
        EXPECT_NE(page.find("aide.css\">"), std::string::npos) << entry.path();
        EXPECT_EQ(page.find("<style"), std::string::npos) << entry.path();
        EXPECT_EQ(page.find("<script"), std::string::npos) << entry.path();
    }
}

// F1 on any name of the reference table opens a page that names it.
TEST(ShippedData, EveryTagOfTheReferenceTableHasItsPage) {
    int names = 0;
    for (const ReferenceTopic& topic : ReferenceTopics()) {
        ++names;
        const ResolvedHelp help = ResolveHelpPage(HelpOnWord(topic.name), kDataFolder.string());
        ExpectPageAndAnchor(help, std::string(topic.name));
        const std::string page = ReadPage(help.page);
        EXPECT_NE(page.find(std::string(topic.name)), std::string::npos) << topic.name;
        // The index lists it.
        EXPECT_NE(ReadPage(kDataFolder / "aide/refer/index.html")
                      .find("href=\"" + std::to_string(topic.context) + ".html\""),
                  std::string::npos)
            << topic.name;
    }
    EXPECT_EQ(names, 104);
}

// The name of an entry of the reference files as F1 looks it up: its
// letters and digits, upper-cased ("options[0]" -> OPTIONS, "SQRT1_2" -> SQRT12).
std::string KeywordOf(const std::string& entry) {
    std::string key;
    std::string name = entry.substr(0, entry.find('['));
    for (const char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += c;
    return AnsiUpperCase(key);
}

// Every object, member and event of the JavaScript reference window's files
// reaches its own entry of the JavaScript reference (or, for a name that is
// also a tag, such as TEXT or BUTTON, the tag's page, F1's first choice).
TEST(ShippedData, EveryEntryOfTheJavaScriptFilesReachesItsSection) {
    const std::vector<KeywordEntry> entries =
        ReadKeywordEntries(ReadPage(kDataFolder / "aide/javascr/index.html"));
    int checked = 0;
    for (const char* file : {"obj10", "obj11", "obj12", "funct10", "funct11", "funct12", "even10",
                             "even11", "even12"}) {
        std::ifstream in(kDataFolder / "ref" / (std::string(file) + ".ref"));
        for (std::string line; std::getline(in, line);) {
            const std::size_t start = line.find_first_not_of(" \t\r");
            if (start == std::string::npos)
                continue;
            const std::string name = line.substr(start, line.find_last_not_of(" \t\r") + 1 - start);
            const std::string key = KeywordOf(name);
            ++checked;
            const ResolvedHelp help = ResolveHelpPage(HelpOnWord(key), kDataFolder.string());
            ExpectPageAndAnchor(help, std::string(file) + ": " + name);
            EXPECT_TRUE(SearchKeyword(entries, key).exact) << file << ": " << name;
        }
    }
    EXPECT_GT(checked, 1000);
}

// The pages that the program opens by topic: the palette's help topics, the
// windows whose F1 opens their page, the help menu's own pages.
TEST(ShippedData, EveryHelpTopicOfTheProgramHasItsPage) {
    const std::string data = kDataFolder.string();
    for (const PaletteEntry& entry : DefaultPaletteTable()) {
        if (entry.IsFree())
            continue;
        // Each default button says what it does (the generic text is the custom buttons').
        EXPECT_NE(PaletteWhatsThis(entry.command.empty() ? entry.key : entry.command), "")
            << entry.caption;
        const std::string html = PaletteButtonWhatsThis(entry);
        if (entry.helpTopic == 0)
            continue;
        const std::string page = PaletteHelpPage(entry.helpTopic);
        ASSERT_NE(page, "") << entry.caption << " topic " << entry.helpTopic;
        ExpectPageAndAnchor(ResolveHelpPage(DialogHelp(page), data), page);
        EXPECT_NE(html.find("href=\"aide:" + page + "\""), std::string::npos) << entry.caption;
    }
    for (const char* window : {"TFileManFrm", "TGestionFrm", "TcharsetFrm", "TTagFrm", "TScriptFrm",
                               "TMacroPropFrm", "TPreferenceFrm"}) {
        ASSERT_NE(WindowHelpPage(window), "") << window;
        ExpectPageAndAnchor(ResolveHelpPage(DialogHelp(WindowHelpPage(window)), data), window);
    }
    EXPECT_EQ(WindowHelpPage("TMainForm"), "");
    // "Aide applet" of each predefined applet: the help number on the first
    // line of its script.
    for (const auto& script : fs::directory_iterator(kDataFolder / "scripts/java")) {
        std::ifstream in(script.path());
        std::string number;
        std::getline(in, number);
        number = number.substr(0, number.find_last_not_of(" \r") + 1);
        const std::string topic = "applets-predefinis#applet-" + number;
        ExpectPageAndAnchor(ResolveHelpPage(DialogHelp(topic), data), script.path().string());
    }
    EXPECT_EQ(HelpMenuPages().size(), 6u);
    for (const HelpMenuPage& item : HelpMenuPages())
        ExpectPageAndAnchor(ResolveHelpPage(DialogHelp(item.page), data),
                            std::string(item.menuItem));
}

} // namespace
} // namespace qm
