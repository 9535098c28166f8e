#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace qm {

class EditorDocument;
class Prompt;

// The JavaScript events of the event dialog (`TEventsFrm`). An element
// dialog with a "&Script" button lets the user give, per event, the call to
// run; the event dialog hands the calls back as attribute text that the
// element dialog puts into its start tag.

inline constexpr int kScriptEventCount = 28;

struct ScriptEvent {
    std::string_view caption;   // the radio button's caption
    std::string_view attribute; // the attribute name written (mixed case)
    std::string_view control;   // the radio button's name
    std::string_view picture;   // the name of the mark picture beside it
};

// The events by their number (1..28): element 0 is event 1 ("onClick").
const std::array<ScriptEvent, kScriptEventCount>& ScriptEvents();
const ScriptEvent& ScriptEventByNumber(int number);

// The event numbers in the order `EventAttributes` writes them, which is
// also the order of the dialog's two columns (fourteen each).
const std::array<int, kScriptEventCount>& EventOutputOrder();

// The number of the event whose attribute is `attribute` (case-insensitive),
// 0 when none: dialogs that re-read an element preset their entries with it.
int ScriptEventNumber(std::string_view attribute);

// A mark beside an event that only one browser handles.
enum class EventMark { None, Explorer, Netscape };

// What the event dialog keeps for the lifetime of its calling dialog.
struct EventsModel {
    // The handler text of each event (index = number - 1), at most
    // kEventTextLimit characters each; empty when unused.
    std::array<std::string, kScriptEventCount> entries;
    std::array<bool, kScriptEventCount> enabled{};
    std::array<EventMark, kScriptEventCount> marks{};
    int current = 0; // the chosen event, 0 for none

    std::string& Entry(int number) { return entries[number - 1]; }
    const std::string& Entry(int number) const { return entries[number - 1]; }

    // Showing the dialog: no event chosen, the edit field empty. Entries stay.
    void Show() { current = 0; }
    // Choosing event `number` while the edit field holds `editText`: the text
    // goes into the current event's entry (when there is one) and the chosen
    // event's entry comes back for the edit field.
    std::string Choose(int number, const std::string& editText);
    // "OK": the edit field's text goes into the current event's entry.
    void Store(const std::string& editText);

    bool operator==(const EventsModel&) const = default;
};

inline constexpr int kEventTextLimit = 255;

// Configures the event dialog for an element: the `offered` events become
// choosable and the `explorerMarked` ones get the Internet Explorer mark,
// both by attribute name (any case). The other events are left as they are.
void OfferEvents(EventsModel& model, std::span<const std::string_view> offered,
                 std::span<const std::string_view> explorerMarked = {});

// For each non-empty entry, in output order, « NAME="TEXT"» with a leading
// blank; the texts are written unchanged, in single quotes when they hold a
// double quote (QuotedAttributeValue), so that the script stays whole. Empty when no entry is set.
// The enabled flags play no part: a preset entry is written even when its event was not offered.
std::string EventAttributes(const EventsModel& model);

// The start tag of an element: its text up to the first ">" that stands
// outside a quoted value (the whole text when there is none), so that
// attributes of the element's content are not taken for its own.
std::string_view StartTagOf(std::string_view element);

// Re-reading an element: each event attribute of its start tag (any case,
// any quoting, read by TagAttributes) puts its whole text into that event's
// entry; the other entries are emptied.
void ReadEventAttributes(std::string_view element, EventsModel& model);
// The same for the `offered` events only (by attribute name, any case); the
// other entries are emptied, and their attributes are left for the
// element's writer to carry through as written.
void ReadEventAttributes(std::string_view element, EventsModel& model,
                         std::span<const std::string_view> offered);

// The warnings of the dialog.
extern const char* const kChooseEventFirst;   // typing with no event chosen
extern const char* const kFunctionExists;     // a skeleton of that name exists
extern const char* const kFunctionNameNeeded; // an empty name

// The function name a typed name becomes: blanks outside double quotes
// removed, and "()" appended when the result has neither "(" nor ")".
std::string FunctionSkeletonName(std::string_view typed);

// How the skeleton is placed.
struct SkeletonRequest {
    std::string typed;    // the edit field's text as typed
    bool intoHead = true; // the head check box
    // Event mode: the element the calling dialog writes later goes where the
    // user's selection was, even when the skeleton went in before it.
    bool keepCallerSelection = false;
};

// Writes the skeleton of a new JavaScript function into the document: the
// warnings when a function of the typed name exists (searched before and
// after the caret with the name as typed) or the name is empty; otherwise
// seven lines in a script element, before "</HEAD>" with an empty body when
// `intoHead` (the caret stays where it is without a head), or around the
// selected text as the body. One undo step. The caret ends at the end of the
// body. Returns the name used (empty when nothing was inserted).
std::string CreateFunctionSkeleton(EditorDocument& document, Prompt& prompt,
                                   const SkeletonRequest& request);

} // namespace qm
