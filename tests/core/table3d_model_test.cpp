// The 3-D table's template, its font rules and the selection rule of its
// command.

#include "dialogs/table/table3d_model.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// The template around the given FONT start tag and text lines.
std::string Template(const std::string& fontTag, const std::vector<std::string>& text,
                     const std::string& face = "#0000FF", const std::string& shadow = "#808080") {
    // Builds the expected output of Table3dLines. A FONT cell holding the text sits among
    // face-coloured cells above it, to its left, to its right and below it. Shadow-coloured cells
    // run down the far right and along the bottom, and each piece ends in CRLF.
    std::string out = "<TABLE CELLPADDING=0 CELLSPACING=0>\r\n<TR>\r\n"
                      "  <TD COLSPAN=3 HEIGHT=12 BGCOLOR=\"" + face + "\"></TD>\r\n"
                      "  <TD HEIGHT=12></TD>\r\n</TR>\r\n<TR>\r\n"
                      "  <TD ROWSPAN=5 WIDTH=12 BGCOLOR=\"" + face + "\"></TD>\r\n"
                      "  <TD ROWSPAN=4 HEIGHT=80 BGCOLOR=\"" + face + "\">\r\n" +
                      fontTag + "\r\n";
    // Each text line, empty ones included, is followed by <BR>, so {"a", "", "b"} gives three <BR>
    // lines and the empty line stays in place.
    for (const std::string& line : text)
        out += line + "<BR>\r\n";
    out += "</FONT>\r\n  </TD>\r\n"
           "  <TD ROWSPAN=4 WIDTH=12 BGCOLOR=\"" + face + "\"></TD>\r\n"
           "  <TD ROWSPAN=5 WIDTH=16 BGCOLOR=\"" + shadow + "\"></TD>\r\n"
           "</TR>\r\n<TR>\r\n</TR>\r\n<TR>\r\n</TR>\r\n<TR>\r\n</TR>\r\n<TR>\r\n"
           "  <TD COLSPAN=2 HEIGHT=12 BGCOLOR=\"" + face + "\"></TD>\r\n"
           "</TR>\r\n<TR>\r\n  <TD WIDTH=12></TD>\r\n"
           "  <TD COLSPAN=3 HEIGHT=16 BGCOLOR=\"" + shadow + "\"></TD>\r\n"
           "</TR>\r\n</TABLE>\r\n";
    return out;
}

// Sets only the lines, font name and size. The colours keep the Table3dModel defaults, which the
// cases below expect to be written as white text, a #0000FF face and a #808080 shadow.
Table3dModel Model(std::vector<std::string> lines, std::string font = "Arial",
                   std::string size = "3") {
    Table3dModel m;
    m.lines = std::move(lines);
    m.fontName = std::move(font);
    m.fontSize = std::move(size);
    return m;
}

// An empty font name still writes FACE="", and a size outside the accepted range, such as 12, is
// written as 3.
TEST(Table3d, WritesTheTemplate) {
    Table3dModel coloured = Model({"Bonjour"}, "Verdana", "7");
    // MakeColour takes red, green and blue in that order: 0x12, 0x34, 0x56 comes out as #123456.
    coloured.textColour = MakeColour(0x12, 0x34, 0x56);
    coloured.faceColour = MakeColour(0xFF, 0x00, 0x00);
    coloured.shadowColour = MakeColour(0x00, 0x00, 0x00);
    const struct {
        const char* name;
        Table3dModel model;
        std::string expected;
    } cases[] = {
        {"defaults, no text", Table3dModel{},
         Template("<FONT SIZE=3 FACE=\"\" COLOR=\"#FFFFFF\">", {})},
        {"two text lines", Model({"Un", "Deux"}),
         Template("<FONT SIZE=3 FACE=\"Arial\" COLOR=\"#FFFFFF\">", {"Un", "Deux"})},
        {"an empty line in the text", Model({"a", "", "b"}),
         Template("<FONT SIZE=3 FACE=\"Arial\" COLOR=\"#FFFFFF\">", {"a", "", "b"})},
        {"other size becomes 3", Model({"x"}, "Arial", "12"),
         Template("<FONT SIZE=3 FACE=\"Arial\" COLOR=\"#FFFFFF\">", {"x"})},
        {"colours and size 7", coloured,
         Template("<FONT SIZE=7 FACE=\"Verdana\" COLOR=\"#123456\">", {"Bonjour"}, "#FF0000",
                  "#000000")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinElementLines(Table3dLines(c.model)), c.expected) << c.name;
}

TEST(Table3d, EveryPieceIsOneLine) {
    for (const std::string& piece : Table3dLines(Model({"a", "b"}))) {
        ASSERT_GE(piece.size(), 2u);
        EXPECT_EQ(piece.substr(piece.size() - 2), "\r\n");
        // The only newline in a piece is its last character, so no piece holds two lines.
        EXPECT_EQ(piece.find('\n'), piece.size() - 1) << piece;
    }
}

TEST(Table3d, FontSizeAndPreviewPoints) {
    const struct {
        const char* entry;
        const char* size;
        int points;
    } cases[] = {{"1", "1", 6}, {"3", "3", 10}, {"7", "7", 18}, {"0", "3", 10},
                 {"8", "3", 10}, {"", "3", 10},  {"12", "3", 10}, {"+2", "3", 10}};
    // Only the entries 1 to 7 are kept. Anything else, including 0, 8, an empty entry or a signed
    // one like +2, becomes 3. For the sizes listed, the preview points follow 2 × size + 4: 1
    // gives 6, 3 gives 10 and 7 gives 18.
    for (const auto& c : cases) {
        EXPECT_EQ(Table3dFontSize(c.entry), c.size) << c.entry;
        EXPECT_EQ(Table3dPreviewPoints(c.entry), c.points) << c.entry;
    }
}

TEST(Table3d, DefaultFont) {
    // Times New Roman is chosen when it is listed. Without it the first name given is expected,
    // and an empty list gives an empty name.
    EXPECT_EQ(Table3dDefaultFont({"Arial", "Times New Roman", "Verdana"}), "Times New Roman");
    EXPECT_EQ(Table3dDefaultFont({"Arial", "Verdana"}), "Arial");
    EXPECT_EQ(Table3dDefaultFont({}), "");
}

TEST(Table3d, SelectionHoldingOneWholeTable) {
    const struct {
        const char* name;
        const char* selection;
        std::optional<std::pair<std::size_t, std::size_t>> range;
    } cases[] = {
        {"whole table", "<TABLE><TR></TR></TABLE>", std::pair{0u, 24u}},
        {"text around it", "ab<table border=1></Table>cd", std::pair{2u, 24u}},
        {"no table", "just text", std::nullopt},
        {"no end", "x <TABLE><TR>", std::nullopt},
        {"nested", "<TABLE><TR><TD><TABLE></TABLE></TD></TR></TABLE>", std::nullopt},
        {"second table after the first", "<TABLE></TABLE><TABLE></TABLE>", std::nullopt},
        {"end before the start", "</TABLE><TABLE>", std::nullopt},
    };
    // A match needs exactly one <TABLE and its </TABLE>, in that order, found regardless of case.
    // Start and length cover the tags themselves, so "ab<table border=1></Table>cd" gives start 2
    // and length 16 + 8 = 24. Nested, repeated, unclosed or reversed tables give nothing.
    for (const auto& c : cases) {
        const auto found = SelectedWholeTable(c.selection);
        ASSERT_EQ(found.has_value(), c.range.has_value()) << c.name;
        if (found) {
            EXPECT_EQ(found->start, c.range->first) << c.name;
            EXPECT_EQ(found->length, c.range->second) << c.name;
        }
    }
}

} // namespace
} // namespace qm
