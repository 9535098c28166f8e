// Whether the caret stands inside a FORM element, and the selection of a
// control written outside every form.

#include "dialogs/forms/form_position.h"
#include "document_fixture.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

class FormPositionTest : public test::DocumentFixture {};

TEST_F(FormPositionTest, CaretInsideForm) {
    struct Case {
        const char* name;
        const char* text;
        int caret;
        bool inside;
    };
    const Case cases[] = {
        {"no form in the document", "<P>\r\n<INPUT TYPE=\"text\">\r\n", 25, false},
        {"inside one form", "<FORM>\r\n<INPUT>\r\n</FORM>", 17, true},
        {"inside one form, any case, one line", "<form action=a>x</form>", 15, true},
        {"between two forms", "<FORM>\r\na\r\n</FORM>\r\nX\r\n<FORM>\r\nb\r\n</FORM>", 20, false},
        {"in the second of two forms", "<FORM>a</FORM>\r\n<FORM>b</FORM>", 23, true},
        {"after the only form", "<FORM>a</FORM>\r\nb", 17, false},
        {"before the only form", "x <FORM>y</FORM>", 1, false},
        {"unterminated form", "<FORM>\r\n<INPUT>\r\n", 17, false},
        // The "<FORM" must start two characters before the caret on its line.
        {"caret just after <F", "<FORM></FORM>", 1, false},
    };
    for (const Case& c : cases) {
        Load(c.text, c.caret);
        EXPECT_EQ(CaretInsideForm(buffer), c.inside) << c.name;
    }
}

TEST_F(FormPositionTest, OnlyAControlOutsideEveryFormIsSelected) {
    Load("<INPUT>\r\nabc", 9);
    EXPECT_TRUE(SelectWhenOutsideForm(buffer, 0, 9));
    EXPECT_EQ(buffer.SelStart(), 0);
    EXPECT_EQ(buffer.SelLength(), 9);

    Load("<FORM>\r\n<INPUT>\r\n</FORM>", 17);
    EXPECT_FALSE(SelectWhenOutsideForm(buffer, 8, 17));
    EXPECT_EQ(buffer.SelStart(), 17);
    EXPECT_EQ(buffer.SelLength(), 0);
}

} // namespace
} // namespace qm
