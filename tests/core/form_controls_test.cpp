// The form elements dialog's rules: the twelve kinds, the value lists, the
// self-correcting numbers, the checks of OK and the HTML of each control.

#include "dialogs/forms/form_control_kinds.h"
#include "dialogs/forms/form_control_model.h"
#include "dialogs/forms/form_control_writer.h"
#include "fake_platform.h"
#include "scripting/script_events.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace qm {
namespace {

using test::FakePrompt;

// The control's pieces joined into one string, in the order they are inserted.
std::string Html(const FormControlModel& model) {
    return JoinElementLines(FormControlPieces(model));
}

// A fresh control of the kind with a non-empty name, default "n", so the name check passes and the
// value check can be reached.
FormControlModel Named(FormControlKind kind, std::string name = "n") {
    FormControlModel model = NewFormControl(kind);
    model.name = std::move(name);
    return model;
}

// Each add must succeed; ASSERT_TRUE in a void helper only leaves the helper, so the caller
// carries on.
void AddValues(ValueList& list, std::initializer_list<ValueEntry> entries) {
    FakePrompt prompt;
    for (const ValueEntry& entry : entries)
        ASSERT_TRUE(list.Add(entry.label, entry.checked, prompt));
}

// Checks each of the twelve kinds for its menu entry, page and help topic. The password box shares
// the text box page and three button kinds share the push button page, so the preset type is what
// picks the topic; palette captions and menu accelerators must all be distinct.
TEST(FormControlKinds, TableGivesPagesPresetsTopicsAndDistinctNames) {
    struct Case {
        FormControlKind kind;
        const char* menuEntry;
        FormPage page;
        int topic;
    };
    const Case cases[] = {
        {FormControlKind::CheckBoxes, "Botecoche1", FormPage::CheckBoxes, 30},
        {FormControlKind::RadioButtons, "Botedeslection1", FormPage::RadioButtons, 32},
        {FormControlKind::ListBox, "Boteliste1", FormPage::ListBox, 34},
        {FormControlKind::DropDownList, "Botelistemenudroulant1", FormPage::DropDownList, 36},
        {FormControlKind::TextBox, "BoiteTexte", FormPage::TextBox, 38},
        {FormControlKind::PasswordBox, "BoitePasse", FormPage::TextBox, 40},
        {FormControlKind::TextArea, "Botedetextemultiligne1", FormPage::TextArea, 50},
        {FormControlKind::Button, "Bouton1", FormPage::PushButton, 42},
        {FormControlKind::ResetButton, "BoutonReco", FormPage::PushButton, 44},
        {FormControlKind::SubmitButton, "BoutonSoum", FormPage::PushButton, 46},
        {FormControlKind::HiddenInput, "Entrecache1", FormPage::HiddenInput, 48},
        {FormControlKind::FileAttachment, "FileForm1", FormPage::FileAttachment, 384},
    };
    std::set<std::string_view> captions;
    std::set<char> accelerators;
    for (const Case& c : cases) {
        const FormControlKindInfo& info = FormControlKindOf(c.kind);
        const FormControlModel model = NewFormControl(c.kind);
        EXPECT_EQ(info.menuEntry, c.menuEntry);
        EXPECT_EQ(model.page, c.page) << c.menuEntry;
        // The preset type selects the help topic of the text box and button pages.
        EXPECT_EQ(FormPageHelpTopic(model.page, model.textType, model.buttonType), c.topic)
            << c.menuEntry;
        captions.insert(info.paletteCaption);
        // The accelerator is the letter after '&', lowered so that case alone cannot make two of
        // them distinct.
        const std::size_t amp = info.menuCaption.find('&');
        ASSERT_NE(amp, std::string_view::npos) << c.menuEntry;
        accelerators.insert(static_cast<char>(std::tolower(info.menuCaption[amp + 1])));
    }
    // Twelve distinct entries in each set means no two kinds share a caption or an accelerator.
    EXPECT_EQ(captions.size(), 12u);
    EXPECT_EQ(accelerators.size(), 12u);
    EXPECT_FALSE(accelerators.contains('f')); // "Feuille de &formulaire..." heads the menu
    EXPECT_EQ(FormPageCaption(FormPage::RadioButtons), "case radio");
}

// Every topic "&Aide" can ask for is a part of the controls' help page.
TEST(FormControlKinds, EveryHelpTopicHasItsPartOfThePage) {
    // The page comes from the source data folder; a missing file reads as empty, which the ASSERT
    // below reports before any topic is searched.
    std::ifstream in(std::string(QM_SOURCE_DATA_DIR) + "/aide/qmark/" +
                     std::string(kFormControlsHelpPage) + ".html");
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(page.empty());
    for (const FormControlKindInfo& info : FormControlKinds()) {
        const FormControlModel model = NewFormControl(info.kind);
        const int topic = FormPageHelpTopic(model.page, model.textType, model.buttonType);
        // A topic's part is found by the text id="topic" in the page.
        EXPECT_NE(page.find("id=\"" + std::to_string(topic) + "\""), std::string::npos) << topic;
    }
}

// On shared pages the chosen type changes the description and the help topic, and decides whether
// script events are taken: a password box and a hidden input take none, a text box and a file
// attachment do.
TEST(FormControlKinds, TypeChangesDescriptionTopicAndScript) {
    EXPECT_EQ(FormPageDescription(FormPage::TextBox, TextBoxType::Password, ButtonType::Button),
              "La bo\xeete mot de passe cache l'entr\xe9"
              "e du texte sur la ligne.");
    EXPECT_EQ(FormPageDescription(FormPage::PushButton, TextBoxType::Text, ButtonType::Reset),
              "Le bouton recommencer vide le contenu du formulaire.");
    EXPECT_EQ(FormPageHelpTopic(FormPage::PushButton, TextBoxType::Text, ButtonType::Submit), 46);
    EXPECT_TRUE(FormPageTakesScript(FormPage::TextBox, TextBoxType::Text));
    EXPECT_FALSE(FormPageTakesScript(FormPage::TextBox, TextBoxType::Password));
    EXPECT_FALSE(FormPageTakesScript(FormPage::HiddenInput, TextBoxType::Text));
    EXPECT_TRUE(FormPageTakesScript(FormPage::FileAttachment, TextBoxType::Text));
}

// Walks the events in output order. With EventMark::None it lists the enabled events, otherwise
// those carrying the mark; each name is followed by a space, as in the expected strings.
std::string Offered(const EventsModel& events, EventMark mark) {
    std::string names;
    for (int number : EventOutputOrder()) {
        const bool wanted =
            mark == EventMark::None ? events.enabled[number - 1] : events.marks[number - 1] == mark;
        if (wanted)
            names += std::string(ScriptEventByNumber(number).attribute) + " ";
    }
    return names;
}

// Per page, which events are offered and which carry the Explorer mark; a hidden input offers
// none.
TEST(FormControlKinds, EventsOfferedAndMarkedPerPage) {
    struct Case {
        FormPage page;
        const char* offered;
        const char* marked;
    };
    const char* clickable = "onAfterUpdate onBeforeUpdate onBlur onChange onClick onDblClick "
                            "onFocus onHelp onMouseDown onMouseMove onMouseOut onMouseOver "
                            "onMouseUp ";
    const char* typing = "onAfterUpdate onBeforeUpdate onBlur onChange onFocus onHelp onKeyDown "
                         "onKeyPress onKeyup onMouseDown onMouseMove onMouseOut onMouseOver "
                         "onMouseUp onSelect ";
    const char* pointer = "onAfterUpdate onBeforeUpdate onClick onDblClick onHelp onMouseDown "
                          "onMouseMove onMouseOut onMouseOver onMouseUp onResize ";
    const Case cases[] = {
        {FormPage::CheckBoxes, clickable,
         "onAfterUpdate onBeforeUpdate onChange onHelp onMouseMove onMouseOut onMouseOver "},
        {FormPage::ListBox, clickable, pointer},
        {FormPage::DropDownList, clickable, pointer},
        {FormPage::TextArea, typing,
         "onAfterUpdate onBeforeUpdate onHelp onMouseDown onMouseMove onMouseOut onMouseOver "
         "onMouseUp onResize "},
        {FormPage::TextBox, typing, pointer},
        {FormPage::HiddenInput, "", ""},
    };
    for (const Case& c : cases) {
        EventsModel events;
        events.enabled.fill(true); // whatever was offered before is withdrawn
        // Offering replaces the earlier enabled set instead of adding to it.
        OfferFormControlEvents(c.page, events);
        EXPECT_EQ(Offered(events, EventMark::None), c.offered) << FormPageCaption(c.page);
        EXPECT_EQ(Offered(events, EventMark::Explorer), c.marked) << FormPageCaption(c.page);
    }
}

// Exercises a check box list: adding, toggling, selecting by label clicks, editing and deleting.
TEST(ValueList, AddToggleSelectEditDelete) {
    FakePrompt prompt;
    ValueList boxes(ValueList::Rule::CheckBoxes);
    // CanAdd refuses only the empty label here.
    EXPECT_FALSE(ValueList::CanAdd(""));
    EXPECT_TRUE(ValueList::CanAdd("Oui"));
    boxes.Add("Oui", true, prompt);
    boxes.Add("Non", true, prompt);
    // Toggling flips the checked state, so "Oui" goes from checked to unchecked.
    boxes.ToggleChecked(0);
    EXPECT_EQ(boxes.Entries(), (std::vector<ValueEntry>{{"Oui", false}, {"Non", true}}));

    // With nothing selected there is nothing to edit.
    EXPECT_FALSE(boxes.CanEdit());
    boxes.ClickLabel(1);
    EXPECT_EQ(boxes.Selected(), 1);
    boxes.ClickLabel(1); // a second click deselects
    EXPECT_EQ(boxes.Selected(), -1);
    boxes.ClickLabel(0);
    boxes.ClickLabel(1); // another entry takes the selection
    EXPECT_EQ(boxes.Selected(), 1);
    boxes.EditSelected("Jamais");
    boxes.EditSelected(""); // an emptied label keeps the one before
    EXPECT_EQ(boxes.Entries()[1].label, "Jamais");
    boxes.ClickLabel(0);
    // Deleting the selected entry leaves nothing selected.
    boxes.DeleteSelected();
    EXPECT_EQ(boxes.Entries(), (std::vector<ValueEntry>{{"Jamais", true}}));
    EXPECT_EQ(boxes.Selected(), -1);
    EXPECT_TRUE(prompt.shown.empty());
}

// Under the radio rule at most one entry is checked: checking one, by adding or toggling, unchecks
// the rest.
TEST(ValueList, RadioButtonsKeepAtMostOneChecked) {
    FakePrompt prompt;
    ValueList radios(ValueList::Rule::RadioButtons);
    radios.Add("a", true, prompt);
    radios.Add("b", false, prompt);
    radios.Add("c", true, prompt); // adding a checked one unchecks "a"
    EXPECT_EQ(radios.Entries(), (std::vector<ValueEntry>{{"a", false}, {"b", false}, {"c", true}}));
    // Checking "b" unchecks "c".
    radios.ToggleChecked(1);
    EXPECT_EQ(radios.Entries(), (std::vector<ValueEntry>{{"a", false}, {"b", true}, {"c", false}}));
    radios.ToggleChecked(1); // unchecking leaves none checked
    EXPECT_EQ(radios.Entries(),
              (std::vector<ValueEntry>{{"a", false}, {"b", false}, {"c", false}}));
}

// A move swaps the selected entry with its neighbour and the selection follows it; the up and down
// arrows depend on the selected index.
TEST(ValueList, MovesSwapWithNeighbourAndEnableAtTheEnds) {
    ValueList list(ValueList::Rule::CheckBoxes);
    AddValues(list, {{"a", true}, {"b", false}, {"c", false}});
    EXPECT_FALSE(list.CanMoveUp());
    EXPECT_FALSE(list.CanMoveDown()); // nothing selected
    list.Select(0);
    EXPECT_FALSE(list.CanMoveUp());
    EXPECT_TRUE(list.CanMoveDown());
    list.MoveDown(); // label and checked state travel together
    EXPECT_EQ(list.Entries(), (std::vector<ValueEntry>{{"b", false}, {"a", true}, {"c", false}}));
    EXPECT_EQ(list.Selected(), 1);
    list.MoveDown();
    EXPECT_EQ(list.Selected(), 2);
    EXPECT_TRUE(list.CanMoveUp());
    EXPECT_FALSE(list.CanMoveDown());
    list.MoveDown(); // nothing past the last
    // Trace: a,b,c with a selected, then two moves down gives b,c,a with index 2; the third move
    // does nothing, and moving up gives b,a,c.
    list.MoveUp();
    EXPECT_EQ(list.Labels(), (std::vector<std::string>{"b", "a", "c"}));
}

// Check box and radio lists refuse the forty-first entry with one warning and keep forty.
TEST(ValueList, FortyFirstChoiceIsRefusedButAListBoxHasNoLimit) {
    for (ValueList::Rule rule : {ValueList::Rule::CheckBoxes, ValueList::Rule::RadioButtons}) {
        FakePrompt prompt;
        ValueList list(rule);
        for (int i = 0; i < 40; ++i)
            ASSERT_TRUE(list.Add("v" + std::to_string(i), false, prompt));
        EXPECT_FALSE(list.Add("v40", false, prompt));
        EXPECT_EQ(list.Size(), 40);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].first, "Le nombre maximum d'\xe9l\xe9ments a \xe9t\xe9 atteint.");
        EXPECT_EQ(prompt.shown[0].second, MessageIcon::Warning);
    }
    FakePrompt prompt;
    // A plain list takes any number of entries, asks nothing and drops the checked flag.
    ValueList plain(ValueList::Rule::Plain);
    for (int i = 0; i < 41; ++i)
        plain.Add("v", true, prompt);
    EXPECT_EQ(plain.Size(), 41);
    EXPECT_FALSE(plain.Entries()[0].checked); // a plain list has no checked state
    EXPECT_TRUE(prompt.shown.empty());
}

// Add puts a label in both the list and the preview. While the list view is shown, edits touch
// only the list, and switching back copies the list into the preview. Trace: Paris, Lyon; moving
// Paris down gives Lyon, Paris; deleting it leaves Lyon; adding gives Lyon, Nice.
TEST(ValueList, DropDownAddsToBothViewsAndSwitchingCopiesTheShownOne) {
    FakePrompt prompt;
    DropDownValues values;
    values.Add("Paris", prompt);
    values.Add("Lyon", prompt);
    EXPECT_EQ(values.preview, values.list.Labels());
    values.SetViewAsList(true);
    values.list.Select(0);
    values.list.MoveDown();
    values.list.Select(1);
    values.list.DeleteSelected();
    values.Add("Nice", prompt);
    EXPECT_EQ(values.list.Labels(), (std::vector<std::string>{"Lyon", "Nice"}));
    values.SetViewAsList(false);
    EXPECT_EQ(values.preview, (std::vector<std::string>{"Lyon", "Nice"}));
}

// CorrectedNumberText is what the field shows after typing, and NumberFieldValue is the number it
// stands for. Values below the minimum become the minimum (1, or 10 for the maximum length), empty
// text stays empty but counts as that default, and Columns keeps only four digits, so "12345"
// shows "1234".
TEST(FormControlNumbers, CorrectThemselvesWhileTyping) {
    struct Case {
        NumberField field;
        const char* typed;
        const char* shown;
        int value;
    };
    const Case cases[] = {
        {NumberField::VisibleLines, "0", "1", 1},      {NumberField::VisibleLines, "x", "1", 1},
        {NumberField::VisibleLines, "12", "12", 12},   {NumberField::VisibleLines, "", "", 1},
        {NumberField::Columns, "0", "1", 1},           {NumberField::Rows, "9999", "9999", 9999},
        {NumberField::VisibleLength, "0", "1", 1},     {NumberField::MaxLength, "0", "10", 10},
        {NumberField::MaxLength, "", "", 10},          {NumberField::MaxLength, "30", "30", 30},
        {NumberField::Columns, "12345", "1234", 1234}, {NumberField::VisibleLength, "-3", "1", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CorrectedNumberText(c.field, c.typed), c.shown) << c.typed;
        EXPECT_EQ(NumberFieldValue(c.field, c.typed), c.value) << c.typed;
    }
}

// ValidateFormControl returns whether OK is accepted. It checks the name before the value and
// shows the first failure once with the information icon; a name made only of signs counts as
// none.
TEST(FormControlValidation, ChecksInOrderWithTheirMessages) {
    const std::string name = "Veuillez sp\xe9"
                             "cifier un nom identificateur et/ou identifier l'objet.";
    const std::string value = "Veuillez ins\xe9rer une valeur dans la composante du formulaire.";
    FormControlModel withValue = Named(FormControlKind::RadioButtons);
    AddValues(withValue.values, {{"a", false}});
    FormControlModel dropDown = Named(FormControlKind::DropDownList);
    dropDown.values = withValue.values; // the drop-down writes its own list, still empty
    FormControlModel button = NewFormControl(FormControlKind::SubmitButton);
    button.buttonText = "Envoyer";
    FormControlModel hidden = NewFormControl(FormControlKind::HiddenInput);
    hidden.hiddenValue = "42";
    struct Case {
        const char* name;
        FormControlModel model;
        std::string message; // empty: accepted
    };
    // Buttons need a text but no name, a hidden input needs only its value, and a nameless file
    // attachment is refused with the value message.
    const Case cases[] = {
        {"no name before no value", NewFormControl(FormControlKind::CheckBoxes), name},
        {"a name of signs only", Named(FormControlKind::ListBox, "!?"), name},
        {"name but no value", Named(FormControlKind::CheckBoxes), value},
        {"drop-down without list", dropDown, value},
        {"radio complete", withValue, ""},
        {"text area without name", NewFormControl(FormControlKind::TextArea), name},
        {"password without name", NewFormControl(FormControlKind::PasswordBox), name},
        {"text box named", Named(FormControlKind::TextBox), ""},
        {"button without text", Named(FormControlKind::Button), value},
        {"button with text", button, ""},
        {"hidden without value", Named(FormControlKind::HiddenInput), value},
        {"hidden without name", hidden, ""},
        {"file without name", NewFormControl(FormControlKind::FileAttachment), value},
        {"file named", Named(FormControlKind::FileAttachment), ""},
    };
    // A refusal must show exactly one message, and an accepted control none.
    for (const Case& c : cases) {
        FakePrompt prompt;
        EXPECT_EQ(ValidateFormControl(c.model, prompt), c.message.empty()) << c.name;
        if (c.message.empty()) {
            EXPECT_TRUE(prompt.shown.empty()) << c.name;
        } else {
            ASSERT_EQ(prompt.shown.size(), 1u) << c.name;
            EXPECT_EQ(prompt.shown[0].first, c.message) << c.name;
            EXPECT_EQ(prompt.shown[0].second, MessageIcon::Information) << c.name;
        }
    }
}

// Every line ends in CRLF, and values are escaped (&quot;, &gt;). The events text is appended as
// given, leading space included. The defaults shown are SIZE=3 for a list box, COLS=40 ROWS=2 for
// a text area and SIZE=40 MAXLENGTH=40 for a password box.
TEST(FormControlWriter, EachKindWritesItsHtml) {
    FormControlModel boxes = Named(FormControlKind::CheckBoxes, "choix");
    AddValues(boxes.values, {{"Oui", true}, {"Non", false}});
    FormControlModel radios = Named(FormControlKind::RadioButtons, "Pr\xe9nom client");
    AddValues(radios.values, {{"a\"b", true}});
    // Without the line break no <BR> follows the label.
    radios.lineBreak = false;
    radios.events = " onClick=\"go()\"";
    FormControlModel list = Named(FormControlKind::ListBox, "ville");
    AddValues(list.values, {{"Paris", false}, {"Lyon", false}});
    list.visibleLines = 5;
    list.multiple = true;
    list.events = " onChange=\"c()\"";
    FormControlModel drop = Named(FormControlKind::DropDownList, "pays");
    FakePrompt prompt;
    drop.dropDown.Add("France", prompt);
    drop.events = " onBlur=\"b()\"";
    FormControlModel area = Named(FormControlKind::TextArea, "texte");
    area.initialText = "abc";
    FormControlModel areaAll = Named(FormControlKind::TextArea, "t");
    areaAll.columns = 60;
    areaAll.rows = 8;
    areaAll.wrap = TextWrap::Physical;
    // The initial text keeps its own line ends inside the text area.
    areaAll.initialText = "un\r\ndeux";
    areaAll.events = " onSelect=\"s()\"";
    FormControlModel text = Named(FormControlKind::TextBox, "N");
    text.visibleLength = 20;
    text.maxLength = 30;
    FormControlModel password = Named(FormControlKind::PasswordBox, "code");
    password.initialValue = "x>y";
    password.events = " onFocus=\"f()\"";
    FormControlModel reset = NewFormControl(FormControlKind::ResetButton);
    reset.buttonText = "Effacer";
    FormControlModel button = NewFormControl(FormControlKind::Button);
    button.buttonText = "Calculer";
    button.events = " onClick=\"calcul()\"";
    FormControlModel hidden = NewFormControl(FormControlKind::HiddenInput);
    hidden.hiddenValue = "V";
    FormControlModel hiddenNamed = Named(FormControlKind::HiddenInput, "id");
    hiddenNamed.hiddenValue = "7";
    hiddenNamed.events = " onClick=\"never()\""; // a hidden input takes no events
    FormControlModel file = Named(FormControlKind::FileAttachment, "cv");
    file.accept = "text/*";
    file.events = " onChange=\"c()\"";
    FormControlModel fileBare = Named(FormControlKind::FileAttachment, "f");

    struct Case {
        const char* name;
        FormControlModel model;
        std::string html;
    };
    // The radio name is written without its space; a text area's initial text is followed by an
    // empty line before its end tag.
    const Case cases[] = {
        {"two check boxes", boxes,
         "<INPUT TYPE=\"checkbox\" NAME=\"choix\" VALUE=\"Oui\" CHECKED> Oui<BR>\r\n"
         "<INPUT TYPE=\"checkbox\" NAME=\"choix\" VALUE=\"Non\"> Non<BR>\r\n"},
        {"radio, accented name, quote, no break", radios,
         "<INPUT TYPE=\"radio\" NAME=\"Prenomclient\" VALUE=\"a&quot;b\" CHECKED "
         "onClick=\"go()\"> a\"b\r\n"},
        {"list box", list,
         "<SELECT NAME=\"ville\" SIZE=5 MULTIPLE onChange=\"c()\">\r\n"
         "  <OPTION VALUE=\"Paris\"> Paris\r\n  <OPTION VALUE=\"Lyon\"> Lyon\r\n</SELECT>\r\n"},
        {"drop-down", drop,
         "<SELECT NAME=\"pays\" onBlur=\"b()\">\r\n  <OPTION VALUE=\"France\"> France\r\n"
         "</SELECT>\r\n"},
        {"text area abc", area,
         "<TEXTAREA NAME=\"texte\" COLS=40 ROWS=2>\r\nabc\r\n\r\n</TEXTAREA>\r\n"},
        // Without an initial text no empty line stands inside the box, which
        // would start the user's text on its second line.
        {"text area without text", Named(FormControlKind::TextArea, "vide"),
         "<TEXTAREA NAME=\"vide\" COLS=40 ROWS=2>\r\n</TEXTAREA>\r\n"},
        {"text area every option", areaAll,
         "<TEXTAREA NAME=\"t\" COLS=60 ROWS=8 WRAP=physical onSelect=\"s()\">\r\nun\r\ndeux\r\n"
         "\r\n</TEXTAREA>\r\n"},
        {"text box 20/30", text, "<INPUT TYPE=\"text\" NAME=\"N\" SIZE=20 MAXLENGTH=30>\r\n"},
        {"password with value", password,
         "<INPUT TYPE=\"password\" NAME=\"code\" SIZE=40 MAXLENGTH=40 VALUE=\"x&gt;y\" "
         "onFocus=\"f()\">\r\n"},
        {"reset Effacer", reset, "<INPUT TYPE=\"reset\" VALUE=\"Effacer\">\r\n"},
        {"button with event", button,
         "<INPUT TYPE=\"button\" VALUE=\"Calculer\" onClick=\"calcul()\">\r\n"},
        {"hidden without name", hidden, "<INPUT TYPE=\"hidden\" VALUE=\"V\">\r\n"},
        {"hidden named", hiddenNamed, "<INPUT TYPE=\"hidden\" NAME=\"id\" VALUE=\"7\">\r\n"},
        {"file with types", file,
         "<INPUT TYPE=\"file\" NAME=\"cv\" ACCEPT=\"text/*\" onChange=\"c()\">\r\n"},
        {"file bare", fileBare, "<INPUT TYPE=\"file\" NAME=\"f\">\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Html(c.model), c.html) << c.name;
}

// Each option and each line end is its own piece, and the SELECT end tag carries its CRLF in one
// piece.
TEST(FormControlWriter, PiecesFollowTheInsertionOrder) {
    FormControlModel boxes = Named(FormControlKind::CheckBoxes, "c");
    AddValues(boxes.values, {{"a", false}, {"b", false}});
    EXPECT_EQ(FormControlPieces(boxes),
              (ElementLines{"<INPUT TYPE=\"checkbox\" NAME=\"c\" VALUE=\"a\"> a<BR>", "\r\n",
                            "<INPUT TYPE=\"checkbox\" NAME=\"c\" VALUE=\"b\"> b<BR>", "\r\n"}));
    FormControlModel list = Named(FormControlKind::ListBox, "l");
    AddValues(list.values, {{"a", false}});
    EXPECT_EQ(FormControlPieces(list),
              (ElementLines{"<SELECT NAME=\"l\" SIZE=3>", "\r\n", "  <OPTION VALUE=\"a\"> a",
                            "\r\n", "</SELECT>\r\n"}));
    FormControlModel drop = Named(FormControlKind::DropDownList, "d");
    FakePrompt prompt;
    drop.dropDown.Add("a", prompt);
    drop.dropDown.Add("b", prompt);
    // A drop-down list is written as a single piece, whatever its number of options.
    EXPECT_EQ(FormControlPieces(drop).size(), 1u);
}

} // namespace
} // namespace qm
