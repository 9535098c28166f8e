/*
 * Keeps the fixed table of script events, numbered from 1 in table order, and the model behind the
 * events editor. An event's text is loaded from an element's start tag, edited one event at a time
 * through Choose and Store, and written back as attribute text in a fixed output order.
 * CreateFunctionSkeleton inserts a script block with an empty or wrapping function into the
 * document, refusing a duplicate header or an empty name.
 */
#include "scripting/script_events.h"

#include "editor/editor_document.h"
#include "editor/undo_ring.h"
#include "platform/prompt.h"
#include "base/ansi_case.h"
#include "text/attribute_readers.h"
#include "text/document_search.h"
#include "text/tag_attributes.h"
#include "text/tag_commands.h"

namespace qm {

const std::array<ScriptEvent, kScriptEventCount>& ScriptEvents() {
    static const std::array<ScriptEvent, kScriptEventCount> events = {{
        {"Sur cliquement (onClick)", "onClick", "onClick", "onClickImg"},
        {"Sur changement (onChange)", "onChange", "onChange", "onChangeImg"},
        {"Sur souris au-dessus (onMouseOver)", "onMouseOver", "onMouseOver", "onMouseOverImg"},
        {"Sur souris hors zone (onMouseOut)", "onMouseOut", "onMouseOut", "onMouseOutImg"},
        {"Sur s\xe9lection (onSelect)", "onSelect", "onSelect", "onSelectImg"},
        {"Sur envoi (onSubmit)", "onSubmit", "onSubmit", "onSubmitImg"},
        {"Sur recommencement (onReset)", "onReset", "onReset", "onResetImg"},
        {"Sur focus (onFocus)", "onFocus", "onFocus", "onFocusImg"},
        {"Sur sortie du focus (onBlur)", "onBlur", "onBlur", "onBlurImg"},
        {"Sur chargement (onLoad)", "onLoad", "onLoad", "onLoadImg"},
        {"Sur d\xe9" "chargement (onUnLoad)", "onUnload", "onUnLoad", "onUnloadImg"},
        {"Sur erreur (onError)", "onError", "onError", "onErrorImg"},
        {"Sur annulation (onAbort)", "onAbort", "onAbort", "onAbortImg"},
        {"Apr\xe8s mise \xe0 jour (onAfterUpdate)", "onAfterUpdate", "onAfterUpdate", "onAfterUpdateImg"},
        {"Avant mise \xe0 jour (onBeforeUpdate)", "onBeforeUpdate", "onBeforeUpdate", "onBeforeUpdateImg"},
        {"Sur double clique (onDblClick)", "onDblClick", "onDblClick", "onDblClickImg"},
        {"Sur d\xe9placement et glissement (onDragdrop)", "onDragDrop", "onDragdrop", "onDragDropImg"},
        {"Sur aide (onHelp)", "onHelp", "onHelp", "onHelpImg"},
        {"Sur touche appuy\xe9" "e (onKeyDown)", "onKeyDown", "onKeydown", "onKeyDownImg"},
        {"Sur touche press\xe9" "e (onKeyPress)", "onKeyPress", "onKeypress", "onKeyPressImg"},
        {"Sur touche relach\xe9" "e (onKeyUp)", "onKeyup", "onKeyUp", "onKeyUpImg"},
        {"Sur souris appuy\xe9" "e (onMouseDown)", "onMouseDown", "onMouseDown", "onMouseDownImg"},
        {"Sur souris relach\xe9" "e (onMouseUp)", "onMouseUp", "onMouseUp", "onMouseUpImg"},
        {"Sur mouvement souris (onMouseMove)", "onMouseMove", "onMouseMove", "onMouseMoveImg"},
        {"Sur changement d'\xe9tat (onReadyStateChange)", "onReadyStateChange",
         "onReadyStateChange", "onReadyStateChangeImg"},
        {"Sur d\xe9roulement (onScroll)", "onScroll", "onScroll", "onScrollImg"},
        {"Sur redimension (onResize)", "onResize", "onResize", "onResizeImg"},
        {"Sur mouvement (onMove)", "onMove", "onMove", "OnMoveImg"},
    }};
    return events;
}

const ScriptEvent& ScriptEventByNumber(int number) {
    // Numbers run from 1 to kScriptEventCount. std::array::at throws std::out_of_range for 0 or
    // for anything beyond the table.
    return ScriptEvents().at(number - 1);
}

const std::array<int, kScriptEventCount>& EventOutputOrder() {
    // Holds each event number from 1 to 28 exactly once. It sets the order in which
    // EventAttributes writes attributes, not the order of the table.
    static const std::array<int, kScriptEventCount> order = {
        13, 14, 15, 9, 2, 1,  16, 17, 12, 8, 18, 19, 20, 21,
        10, 22, 24, 4, 3, 23, 28, 25, 27, 7, 5,  26, 6,  11,
    };
    return order;
}

// Matching ignores case, so "ONCLICK" gives 1. An unknown name gives 0, which callers test as
// false.
int ScriptEventNumber(std::string_view attribute) {
    const std::string wanted = AnsiUpperCase(attribute);
    for (int number = 1; number <= kScriptEventCount; ++number)
        if (AnsiUpperCase(ScriptEventByNumber(number).attribute) == wanted)
            return number;
    return 0;
}

// Names that are not in the table are skipped, and only the named events' flags and marks are
// changed.
void OfferEvents(EventsModel& model, std::span<const std::string_view> offered,
                 std::span<const std::string_view> explorerMarked) {
    for (std::string_view name : offered)
        if (const int number = ScriptEventNumber(name))
            model.enabled[number - 1] = true;
    for (std::string_view name : explorerMarked)
        if (const int number = ScriptEventNumber(name))
            model.marks[number - 1] = EventMark::Explorer;
}

// Stores the editor's text into the event being left before switching, then returns the text of
// the chosen event for the editor to show.
std::string EventsModel::Choose(int number, const std::string& editText) {
    Store(editText);
    current = number;
    return Entry(number);
}

void EventsModel::Store(const std::string& editText) {
    // With current at 0, no event has been chosen yet and nothing is stored. Text longer than
    // kEventTextLimit is cut there.
    if (current > 0)
        Entry(current) = editText.substr(0, kEventTextLimit);
}

// Each attribute is written with a leading space, in EventOutputOrder. For example, with entries
// for 1 (onClick) and 13 (onAbort), onAbort comes first.
std::string EventAttributes(const EventsModel& model) {
    std::string text;
    for (int number : EventOutputOrder()) {
        const std::string& entry = model.Entry(number);
        if (entry.empty())
            continue;
        text += ' ';
        text += ScriptEventByNumber(number).attribute;
        text += '=' + QuotedAttributeValue(entry);
    }
    return text;
}

std::string_view StartTagOf(std::string_view element) {
    const std::size_t end = StartTagEnd(element);
    // An element with no start-tag end is returned whole.
    return end == std::string_view::npos ? element : element.substr(0, end);
}

void ReadEventAttributes(std::string_view element, EventsModel& model) {
    const TagAttributes attributes{std::string(element)};
    // Overwrites all the entries, so an event that is absent from the element has its text
    // replaced.
    for (int number = 1; number <= kScriptEventCount; ++number)
        model.Entry(number) = attributes.EventText(ScriptEventByNumber(number).attribute);
}

void ReadEventAttributes(std::string_view element, EventsModel& model,
                         std::span<const std::string_view> offered) {
    const TagAttributes attributes{std::string(element)};
    // Clears every entry first, then reads only the offered names, looked up by the name as
    // offered.
    model.entries = {};
    for (std::string_view name : offered)
        if (const int number = ScriptEventNumber(name))
            model.Entry(number) = attributes.EventText(name);
}

const char* const kChooseEventFirst =
    "Veuillez d'abord choisir un \xe9v\xe9nement JavaScript \xe0 votre fonction.";
const char* const kFunctionExists = "La fonction que vous voulez cr\xe9"
                                    "er existe d\xe9ja.";
const char* const kFunctionNameNeeded = "Veuillez donner un nom \xe0 votre fonction JavaScript.";

std::string FunctionSkeletonName(std::string_view typed) {
    std::string name = StripSpacesOutsideQuotes(typed);
    // A name with no parenthesis gets "()", so "init" becomes "init()", while "init(a)" is kept as
    // typed.
    if (!name.empty() && name.find_first_of("()") == std::string::npos)
        name += "()";
    return name;
}

std::string CreateFunctionSkeleton(EditorDocument& document, Prompt& prompt,
                                   const SkeletonRequest& request) {
    EditBuffer& buffer = document.Memo1();
    const std::string typed = document.FromProgramText(request.typed);
    const std::string header = "function " + typed + " {";
    // The duplicate test uses the typed text, not the completed name, in the same "function ... {"
    // form that the skeleton writes.
    if (FindAfterCaret(buffer, header) > 0 || FindBeforeCaret(buffer, header) > 0) {
        prompt.Message(kFunctionExists, MessageIcon::Warning);
        return {};
    }
    if (typed.empty()) {
        prompt.Message(kFunctionNameNeeded, MessageIcon::Warning);
        return {};
    }
    const std::string name = FunctionSkeletonName(typed);
    const int callerStart = buffer.SelStart();
    const int callerLength = buffer.SelLength();
    std::string body;
    // In the head, the caret goes to the "</HEAD>" marker with an empty selection, and the body is
    // a blank line. Otherwise the current selection becomes the function's body.
    if (request.intoHead) {
        MoveCaretToMarker(buffer, "</HEAD>", true);
        buffer.SetSelection(buffer.SelStart(), 0);
        body = "\r\n";
    } else {
        body = buffer.SelectedText();
    }
    const int at = buffer.SelStart();
    const std::string text = "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
                             "<!-- debut du script\r\n"
                             "function " +
                             name + " {\r\n" + body +
                             "\r\n"
                             "}\r\n"
                             "//  Fin du script -->\r\n"
                             "</SCRIPT>\r\n";
    document.InsertMarkup(text, {}, UndoInsert, true, true);
    const int inserted = static_cast<int>(text.size());
    // The last three lines (9, 21 and 1 characters) and four line breaks:
    // the caret stands at the end of the body.
    buffer.SetSelection(at + inserted - 39, 0);
    // The caller's element moved by the script's length when the script went
    // before it or, in a page without "</HEAD>", right where it starts.
    if (request.keepCallerSelection && callerStart >= at)
        buffer.SetSelection(callerStart + inserted, callerLength);
    // Returns the completed function name. An empty string means the user was warned and nothing
    // was inserted.
    return name;
}

} // namespace qm
