#pragma once

#include "app/javascript_keywords.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class EditBuffer;

// Where a help request leads. The help books are HTML pages under the "aide"
// folder of the program's data:
//   Contents, Finder      -> aide/index.html
//   ReferenceContext N    -> aide/refer/N.html          (the HTML reference book)
//   JavaScriptKeyword W   -> aide/javascr/index.html#W  (W upper case, an anchor
//                                                        of the keyword page; see
//                                                        ResolveHelpPage for a word
//                                                        without its own entry)
//   DialogTopic T         -> aide/qmark/T.html          (the page of one dialog)
//   DialogTopic T#A       -> aide/qmark/T.html#A        (a part of a dialog's page:
//                                                        the form controls share one)
struct HelpTarget {
    enum class Kind { Contents, ReferenceContext, JavaScriptKeyword, Finder, DialogTopic } kind =
        Kind::Contents;
    std::string file;    // the help book: "Qmark", "refer" or "javascr"
    int context = 0;     // ReferenceContext: the topic number
    std::string keyword; // the word asked about: the tag name or the keyword searched
};

// The word F1 asks help for: the run of letters and digits around the caret
// on its line, upper-cased; empty when the caret touches none.
std::string WordForHelp(const EditBuffer& buffer, int caret);

// The table of reference topics: tag and attribute names (upper case) with
// their topic, in search order.
struct ReferenceTopic {
    std::string_view name;
    int context;
};
std::span<const ReferenceTopic> ReferenceTopics();

// The reference topic of a tag or attribute name (upper case), 0 when the
// name is not in the table.
int ReferenceContextFor(std::string_view name);

// A name of the table leads to its reference topic, any other non-empty word
// to the JavaScript keyword search, an empty word to the main help's finder.
HelpTarget HelpOnWord(std::string_view word);

// The help contents.
HelpTarget HelpContents();

// The page of a dialog's "&Aide" button: its topic number ("91") or page
// name ("lien-externe"), followed by "#ANCHOR" for a part of the page.
HelpTarget DialogHelp(std::string_view topic);

// The help menu's six pages about the program and its maker, installed with
// the help: menu item, caption, page (as given to DialogHelp).
struct HelpMenuPage {
    std::string_view menuItem;
    std::string_view caption;
    std::string_view page;
};
std::span<const HelpMenuPage> HelpMenuPages();

// The help page of a window without an "&Aide" button, by the window's
// object name ("TFileManFrm"): F1 there opens it. Empty for other windows.
std::string_view WindowHelpPage(std::string_view windowName);

// The page of a target relative to the data folder, with "/" separators; may
// end with a "#KEYWORD" fragment.
std::string HelpPageFor(const HelpTarget& target);

// The page to show and, when it is not the page asked for, the line that
// says why above it: help never falls back to the contents without a word.
struct ResolvedHelp {
    std::string page;   // a full path, may end with a "#KEYWORD" fragment
    std::string notice; // empty when the page asked for exists
    // A JavaScript word without an entry of its own: the entries whose names
    // contain it, listed (KeywordResultsPage) instead of `page`, the reference.
    std::vector<KeywordEntry> matches;
    std::string keyword; // the word searched, when `matches` lists what it found
};

// dataFolder + "/" + HelpPageFor(target) when its file exists there, else
// the contents page "aide/index.html" of that folder with a notice naming
// the tag whose reference page does not exist yet. A JavaScript word opens
// its entry of the reference; without one, the entries that contain the
// word, or, when none does, the reference itself, each under a notice.
ResolvedHelp ResolveHelpPage(const HelpTarget& target, const std::string& dataFolder);

// The line shown above the contents when a tag has no reference page yet.
std::string MissingReferenceNotice(std::string_view tagName);

} // namespace qm
