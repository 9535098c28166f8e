// The form dialog's FORM element, its destination templates and the history
// of its action field.

#include "dialogs/forms/form_tag.h"
#include "scripting/script_events.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

FormModel EmptyForm() {
    FormModel m;
    m.action.clear();
    return m;
}

// Each case pairs a model with the exact start tag that FormStartTag must produce for it,
// attribute order included.
TEST(FormTag, StartTags) {
    struct Case {
        const char* name;
        FormModel model;
        const char* tag;
    };
    // Every field is set except the method, which keeps its POST default; the expected tag shows
    // the order NAME, ACTION, METHOD, ENCTYPE, TARGET, then the event text.
    FormModel all;
    // The expected NAME "Commandeete" shows that the space is dropped and the two high bytes come
    // out as plain letters.
    all.name = "Commande \xe9t\xe9";
    all.action = "http://www.monsite.fr/cgi-bin/commande.pl";
    all.encoding = FormEncoding::Mime;
    all.target = "_top";
    // The event text carries its own leading space and is appended as it is, just before the
    // closing ">".
    all.events = " onSubmit=\"return verifier()\"";
    FormModel mail = EmptyForm();
    mail.action = "mailto:nom@exemple.fr";
    mail.method = FormMethod::Get;
    mail.encoding = FormEncoding::Text;
    // A target with a space is written without it, as "cadredroit".
    mail.target = "cadre droit";
    // With the action empty, the method, encoding and target are left out even though they are
    // set; only the event text remains after "<FORM".
    FormModel noAction = EmptyForm();
    noAction.method = FormMethod::Get;
    noAction.encoding = FormEncoding::Text;
    noAction.target = "_top";
    noAction.events = " onReset=\"r()\"";
    // A name and a target made only of punctuation vanish, so their attributes are omitted, while
    // the quotes and ">" in the action are written as entities.
    FormModel odd = EmptyForm();
    odd.name = "###";
    odd.action = "a.pl?x=\"1\">";
    odd.target = "?!";
    const Case cases[] = {
        {"all empty", EmptyForm(), "<FORM>"},
        {"as the dialog opens", FormModel{},
         "<FORM ACTION=\"http://www.exemple.fr/cgi-bin/formulaire.pl\" METHOD=POST>"},
        {"every field", all,
         "<FORM NAME=\"Commandeete\" ACTION=\"http://www.monsite.fr/cgi-bin/commande.pl\" "
         "METHOD=POST ENCTYPE=\"application/x-www-form-urlencoded\" TARGET=\"_top\" "
         "onSubmit=\"return verifier()\">"},
        {"get and plain text", mail,
         "<FORM ACTION=\"mailto:nom@exemple.fr\" METHOD=GET ENCTYPE=\"text/plain\" "
         "TARGET=\"cadredroit\">"},
        {"no action: no method, encoding or target", noAction, "<FORM onReset=\"r()\">"},
        {"nothing left of name and target, quote in action", odd,
         "<FORM ACTION=\"a.pl?x=&quot;1&quot;&gt;\" METHOD=POST>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormStartTag(c.model), c.tag) << c.name;
}

// The start text ends with CRLF and the end text begins with one, so whatever the two texts
// enclose sits on lines of its own between the tags.
TEST(FormTag, WrapTextsPutTheFormOnItsOwnLines) {
    const FormWrapTexts texts = FormTexts(EmptyForm());
    EXPECT_EQ(texts.start, "<FORM>\r\n");
    EXPECT_EQ(texts.end, "\r\n</FORM>");
}

TEST(FormTag, DestinationTemplatesAndExamples) {
    // A direct destination has no template to put in the field, only a hint text for the user.
    EXPECT_EQ(FormActionTemplate(LinkType::Direct), "");
    EXPECT_EQ(FormActionExample(LinkType::Direct), "e.g.  /cgi-shl/mailto.exe");
    // For each scheme, the template must start with the scheme and the hint text must mention it
    // somewhere.
    const std::pair<LinkType, std::string_view> schemes[] = {{LinkType::Http, "http://"},
                                                             {LinkType::Ftp, "ftp://"},
                                                             {LinkType::Mail, "mailto:"},
                                                             {LinkType::News, "news:"}};
    for (const auto& [type, scheme] : schemes) {
        EXPECT_TRUE(FormActionTemplate(type).starts_with(scheme)) << scheme;
        EXPECT_NE(FormActionExample(type).find(scheme), std::string_view::npos) << scheme;
    }
    // The FTP template holds the user name and password before the host.
    const std::string_view ftp = FormActionTemplate(LinkType::Ftp);
    EXPECT_LT(ftp.find(':', 6), ftp.find('@'));
    // The dialog's action field opens holding the HTTP template.
    EXPECT_EQ(FormModel{}.action, FormActionTemplate(LinkType::Http));
}

TEST(FormTag, TypedActionIsRememberedBeforeATemplateReplacesIt) {
    FormActionField field;
    EXPECT_EQ(field.Text(), FormActionTemplate(LinkType::Http));
    // An untouched template is not worth remembering.
    EXPECT_EQ(field.ChooseDestination(LinkType::Ftp), FormActionTemplate(LinkType::Ftp));
    EXPECT_TRUE(field.History().empty());

    field.SetText("http://a/b.pl");
    // Text that differs from the current template is pushed to the history before the Mail
    // template replaces it.
    EXPECT_EQ(field.ChooseDestination(LinkType::Mail), FormActionTemplate(LinkType::Mail));
    field.SetText("x.pl");
    field.ChooseDestination(LinkType::Direct);
    EXPECT_EQ(field.Text(), "");
    field.SetText("http://a/b.pl"); // typed again: moves up, no duplicate
    field.ChooseDestination(LinkType::News);
    EXPECT_EQ(field.History(), (std::vector<std::string>{"http://a/b.pl", "x.pl"}));

    field.SetText(""); // an emptied field leaves nothing to remember
    field.ChooseDestination(LinkType::Http);
    EXPECT_EQ(field.History().size(), 2u);

    for (int i = 1; i <= 9; ++i) {
        field.SetText("a" + std::to_string(i));
        field.ChooseDestination(LinkType::Http);
    }
    ASSERT_EQ(field.History().size(), 8u);
    EXPECT_EQ(field.History().front(), "a9");
    EXPECT_EQ(field.History().back(), "a2");
}

TEST(FormTag, FormEventsAndTheirMarks) {
    EventsModel events;
    OfferFormEvents(events);
    // Event numbers start at 1, so each event's flags sit at index number - 1.
    int offered = 0;
    for (int number = 1; number <= kScriptEventCount; ++number)
        offered += events.enabled[number - 1] ? 1 : 0;
    EXPECT_EQ(offered, 9);
    const auto event = [&events](const char* name) {
        const int number = ScriptEventNumber(name);
        return std::pair(events.enabled[number - 1], events.marks[number - 1]);
    };
    EXPECT_EQ(event("onSubmit"), std::pair(true, EventMark::None));
    EXPECT_EQ(event("onReset"), std::pair(true, EventMark::None));
    // Mouse events are offered for a form but carry the Explorer mark; submit and reset carry
    // none.
    EXPECT_EQ(event("onMouseUp"), std::pair(true, EventMark::Explorer));
    EXPECT_EQ(event("onDblClick"), std::pair(true, EventMark::Explorer));
    // A click is not among the events offered for a form.
    EXPECT_EQ(event("onClick"), std::pair(false, EventMark::None));
}

} // namespace
} // namespace qm
