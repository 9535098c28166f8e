#pragma once

#include "filechooser/chooser_modes.h"
#include "platform/clock.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

// --- Name patterns --------------------------------------------------------

// The name a pattern is matched against: lower-cased, with "." appended when
// it has no extension (so that "*.*" also lists "README").
std::string PatternSubject(std::string_view fileName);

// Matches a lower-cased name against one lower-cased pattern: "?" takes any
// one character, "*" any run of characters (also none), anything else
// itself. No character classes.
bool MatchesNamePattern(std::string_view name, std::string_view pattern);

// The text split at ";", each piece without surrounding blanks, lower-cased;
// empty pieces dropped.
std::vector<std::string> SplitPatterns(std::string_view text);

// The pattern list used when the filter is applied: the name box's text in a
// non-save mode when it is not empty, else the selected type's patterns.
std::vector<std::string> BuildPatternList(FileChooserMode mode, std::string_view nameBoxText,
                                          std::string_view typePatterns);

// The extension a file type gives a name: its first pattern's, when that is
// "*.ext" with a plain extension (not "*.*"); "" otherwise.
std::string TypeExtension(std::string_view typePatterns);

// What changing the selected file type does to the name box and the list.
struct FileTypeChange {
    std::string nameText;
    std::vector<std::string> patterns;
    bool relist = false; // the pattern list changed: list the folder again
};
FileTypeChange ChangeFileType(FileChooserMode mode, std::string_view nameText,
                              std::string_view typePatterns,
                              const std::vector<std::string>& currentPatterns);

// Adds a typed text to the history of the name box when it is not in it yet.
void RememberInHistory(std::vector<std::string>& history, std::string_view text);

// --- Dates ----------------------------------------------------------------

// Local time in milliseconds since 1970-01-01 00:00 (local).
struct LocalTimestamp {
    long long ms = 0;
    auto operator<=>(const LocalTimestamp&) const = default;
};
LocalTimestamp LocalTimestampOf(const CalendarDate& date, int hour = 0, int minute = 0,
                                int second = 0, int millisecond = 0);

// The choices of "Modifié en dernier:", in the order of the list.
enum class DateChoice {
    Yesterday,
    Today,
    LastWeek,
    ThisWeek,
    LastMonth,
    ThisMonth,
    AnyTime, // the initial choice: no date filter
};
inline constexpr int kDateChoiceCount = 7;
std::string_view DateChoiceText(DateChoice choice);
std::string_view DateChoiceLabel();

// Both ends inclusive; "to" is the last millisecond of its day.
struct DateRange {
    LocalTimestamp from;
    LocalTimestamp to;
    bool Contains(LocalTimestamp time) const { return from <= time && time <= to; }
};

// The range of a choice seen from `today`; weeks begin on Monday. None for
// "n'importe quand".
std::optional<DateRange> DateRangeFor(DateChoice choice, const CalendarDate& today);
std::optional<DateRange> DateRangeFor(DateChoice choice, const Clock& clock);

// --- Text or property ------------------------------------------------------

std::string_view SearchTextLabel();

enum class FileTextSearch { Found, NotFound, Unreadable };

// Looks for the text, ignoring case, inside one line of the file. The file
// is read in blocks, so a file with huge lines never sits in memory whole.
FileTextSearch SearchFileLines(const std::string& path, std::string_view text);

// --- The filter --------------------------------------------------------------

// One item the folder view offers.
struct ListedItem {
    std::string name; // file name
    std::string path; // full path, to read the file for the text search
    bool isFolder = false;
    LocalTimestamp lastWrite; // local time
};

// Decides which items of a folder are listed.
class ListingFilter {
  public:
    void SetPatterns(std::vector<std::string> patterns) { patterns_ = std::move(patterns); }
    const std::vector<std::string>& Patterns() const { return patterns_; }

    void SetDateChoice(DateChoice choice, const CalendarDate& today);
    DateChoice Choice() const { return dateChoice_; }
    const std::optional<DateRange>& Range() const { return range_; }

    void SetSearchText(std::string text) { searchText_ = std::move(text); }
    const std::string& SearchText() const { return searchText_; }

    // "Nouvelle &rech.": the text box emptied and no date filter.
    void NewSearch();

    // Folders are always listed; a file when its name matches a pattern, its
    // date lies in the range and the search text is in its name or in one
    // line of it (editable files only).
    bool Accepts(const ListedItem& item) const;

  private:
    std::vector<std::string> patterns_;
    DateChoice dateChoice_ = DateChoice::AnyTime;
    std::optional<DateRange> range_;
    std::string searchText_;
};

// The status text shown while the list is refilled.
std::string_view ListingStatusText();

} // namespace qm
