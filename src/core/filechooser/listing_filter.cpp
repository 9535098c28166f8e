/*
 * Decides which items the file chooser lists, from name patterns, a last-modified date choice and
 * a search text. Patterns are split and lower-cased once by SplitPatterns, then matched against
 * each name's PatternSubject. A date choice becomes an inclusive range of local milliseconds
 * through DateRangeFor, computed when the choice is set. ListingFilter keeps the three settings,
 * and Accepts tries them in the order pattern, date, text, so a file is opened and read only after
 * it has passed the cheaper tests and its name lacks the text. The remaining functions serve the
 * name box (type change, history) and the labels shown.
 */
#include "filechooser/listing_filter.h"

#include "base/path_names.h"
#include "editor/file_types.h"
#include "filechooser/file_text_search.h"
#include "base/ansi_case.h"
#include "base/cp1252.h"

#include <algorithm>
#include <chrono>

namespace qm {

namespace {

// 86,400,000 milliseconds.
constexpr long long kMsPerDay = 24LL * 60 * 60 * 1000;

// Only spaces and tabs are trimmed.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::chrono::sys_days DaysOf(const CalendarDate& date) {
    using namespace std::chrono;
    return sys_days(year(date.year) / month(static_cast<unsigned>(date.month)) /
                    day(static_cast<unsigned>(date.day)));
}

// Days since the epoch times kMsPerDay: the epoch's second day starts at 86,400,000.
LocalTimestamp StartOfDay(std::chrono::sys_days day) {
    return {static_cast<long long>(day.time_since_epoch().count()) * kMsPerDay};
}

// The last millisecond of the day, 86,399,999 ms after its start.
LocalTimestamp EndOfDay(std::chrono::sys_days day) {
    return {StartOfDay(day).ms + kMsPerDay - 1};
}

// Both ends are inclusive, from the first day's start to the last day's final millisecond.
DateRange Days(std::chrono::sys_days first, std::chrono::sys_days last) {
    return {StartOfDay(first), EndOfDay(last)};
}

} // namespace

// "ReadMe" becomes "readme." so "*.*" matches it; "A.TXT" just becomes "a.txt".
std::string PatternSubject(std::string_view fileName) {
    std::string name = AnsiLowerCase(fileName);
    if (name.find('.') == std::string::npos)
        name += '.';
    return name;
}

bool MatchesNamePattern(std::string_view name, std::string_view pattern) {
    // Left to right; after a "*" the next literal is looked for forward. When
    // the rest then fails, the search resumes after that occurrence, so that
    // "*.gif" also lists "photo.2024.gif".
    size_t n = 0;
    size_t p = 0;
    size_t starAt = std::string_view::npos;
    size_t resumeAt = 0;
    while (n < name.size()) {
        // A star is skipped for now, with its place and the name position kept so matching can
        // back up to it.
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    // Trailing stars match nothing, so "a*" accepts "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<std::string> SplitPatterns(std::string_view text) {
    // Blanks around a piece are dropped: "Tous les fichiers (*.*) | *.*"
    // would otherwise ask for names that begin with a blank.
    std::vector<std::string> patterns;
    size_t pos = 0;
    // Going up to and including size handles the piece after the last ";". "*.txt; *.doc" gives
    // "*.txt" and "*.doc"; an empty text gives no pattern.
    while (pos <= text.size()) {
        const size_t end = std::min(text.find(';', pos), text.size());
        const std::string_view piece = TrimBlanks(text.substr(pos, end - pos));
        if (!piece.empty())
            patterns.push_back(AnsiLowerCase(piece));
        pos = end + 1;
    }
    return patterns;
}

std::vector<std::string> BuildPatternList(FileChooserMode mode, std::string_view nameBoxText,
                                          std::string_view typePatterns) {
    // In a save mode the name box holds the name to save, not a filter.
    if (!IsSaveMode(mode) && !nameBoxText.empty())
        return SplitPatterns(nameBoxText);
    return SplitPatterns(typePatterns);
}

std::string TypeExtension(std::string_view typePatterns) {
    const std::string_view first = TrimBlanks(typePatterns.substr(0, typePatterns.find(';')));
    // Only the piece before the first ";" counts: "*.txt;*.doc" gives ".txt", while "*." and "*.*"
    // give "".
    if (!first.starts_with("*.") || first.size() == 2)
        return {};
    const std::string_view extension = first.substr(1);
    if (extension.find_first_of("*?") != std::string_view::npos)
        return {};
    return std::string(extension);
}

FileTypeChange ChangeFileType(FileChooserMode mode, std::string_view nameText,
                              std::string_view typePatterns,
                              const std::vector<std::string>& currentPatterns) {
    FileTypeChange change;
    if (IsSaveMode(mode)) {
        change.nameText = std::string(nameText);
        const std::string extension = TypeExtension(typePatterns);
        if (!nameText.empty() && !extension.empty()) {
            const size_t oldLength = ExtensionOf(nameText).size();
            // The name is cut by the length of ExtensionOf's result, and the type's extension, dot
            // included, is put in its place.
            change.nameText.resize(change.nameText.size() - oldLength);
            change.nameText += extension;
        }
    }
    // Outside save modes change.nameText stays empty, so the pattern list always comes from the
    // type there.
    change.patterns = BuildPatternList(mode, change.nameText, typePatterns);
    // The comparison is element by element in order, so the same patterns in another order also
    // cause a relist.
    change.relist = change.patterns != currentPatterns;
    return change;
}

void RememberInHistory(std::vector<std::string>& history, std::string_view text) {
    if (text.empty())
        return;
    // The comparison is exact and case-sensitive, so "A.txt" and "a.txt" are both kept.
    if (std::find(history.begin(), history.end(), text) == history.end()) {
        history.emplace_back(text);
    }
}

LocalTimestamp LocalTimestampOf(const CalendarDate& date, int hour, int minute, int second,
                                int millisecond) {
    // For 13:05:07.250 this gives ((13*60+5)*60+7)*1000+250 = 47,107,250.
    const long long msOfDay = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    return {StartOfDay(DaysOf(date)).ms + msOfDay};
}

std::string_view DateChoiceText(DateChoice choice) {
    switch (choice) {
    case DateChoice::Yesterday:
        return "hier";
    case DateChoice::Today:
        return "aujourd'hui";
    case DateChoice::LastWeek:
        return "la semaine derni\xe8re";
    case DateChoice::ThisWeek:
        return "cette semaine";
    case DateChoice::LastMonth:
        return "le mois dernier";
    case DateChoice::ThisMonth:
        return "ce mois-ci";
    case DateChoice::AnyTime:
        break;
    }
    // AnyTime and any value outside the enum fall through to here.
    return "n'importe quand";
}

std::string_view DateChoiceLabel() {
    return "Modifi\xe9 en dernier:";
}

std::optional<DateRange> DateRangeFor(DateChoice choice, const CalendarDate& today) {
    using namespace std::chrono;
    const sys_days day = DaysOf(today);
    // Days since Monday: Monday 0 ... Sunday 6.
    const sys_days monday = day - days(weekday(day).iso_encoding() - 1);
    const year_month thisMonth = year_month_day(day).year() / year_month_day(day).month();
    const sys_days firstOfMonth = sys_days(thisMonth / 1);
    switch (choice) {
    case DateChoice::Yesterday:
        return Days(day - days(1), day - days(1));
    case DateChoice::Today:
        return Days(day, day);
    case DateChoice::LastWeek:
        return Days(monday - days(7), monday - days(1));
    case DateChoice::ThisWeek:
        return Days(monday, monday + days(6));
    case DateChoice::LastMonth:
        // Month arithmetic carries across years, so seen from January the previous month is
        // December of the year before.
        return Days(sys_days((thisMonth - months(1)) / 1), firstOfMonth - days(1));
    case DateChoice::ThisMonth:
        // `last` gives the month's final day, whether 28, 29, 30 or 31.
        return Days(firstOfMonth, sys_days(thisMonth / last));
    case DateChoice::AnyTime:
        break;
    }
    return std::nullopt;
}

std::optional<DateRange> DateRangeFor(DateChoice choice, const Clock& clock) {
    return DateRangeFor(choice, clock.Today());
}

std::string_view SearchTextLabel() {
    return "Texte ou propri\xe9t\xe9:";
}

FileTextSearch SearchFileLines(const std::string& path, std::string_view text) {
    // A new searcher is built for each call, so the text's search tables are prepared again for
    // every file.
    switch (FileTextSearcher(text).SearchFile(path)) {
    case FileTextSearcher::Result::Found:
        return FileTextSearch::Found;
    case FileTextSearcher::Result::NotFound:
        return FileTextSearch::NotFound;
    case FileTextSearcher::Result::Unreadable:
        break;
    }
    return FileTextSearch::Unreadable;
}

void ListingFilter::SetDateChoice(DateChoice choice, const CalendarDate& today) {
    dateChoice_ = choice;
    // The range is fixed from `today` when the choice is made; it is not recomputed when Accepts
    // runs.
    range_ = DateRangeFor(choice, today);
}

void ListingFilter::NewSearch() {
    // The patterns are kept; only the text and the date filter are reset.
    searchText_.clear();
    dateChoice_ = DateChoice::AnyTime;
    range_.reset();
}

bool ListingFilter::Accepts(const ListedItem& item) const {
    if (item.isFolder)
        return true;
    if (!patterns_.empty()) {
        // Patterns are assumed to be lower-cased already, as SplitPatterns makes them.
        const std::string subject = PatternSubject(item.name);
        const bool matched = std::any_of(patterns_.begin(), patterns_.end(), [&](const auto& p) {
            return MatchesNamePattern(subject, p);
        });
        if (!matched)
            return false;
    }
    if (range_) {
        // File times are compared at two-second resolution.
        constexpr long long kTwoSeconds = 2000;
        const long long ms = item.lastWrite.ms;
        // A floor toward minus infinity to an even second: 3500 becomes 2000, and -1 becomes
        // -2000.
        const long long floored = ms - ((ms % kTwoSeconds) + kTwoSeconds) % kTwoSeconds;
        if (!range_->Contains({floored}))
            return false;
    }
    if (!searchText_.empty()) {
        // A hit in the name accepts the file without reading it.
        if (AnsiLowerCase(item.name).find(AnsiLowerCase(searchText_)) != std::string::npos) {
            return true;
        }
        // A file that cannot be read counts as not containing the text.
        return HasAcceptedExtension(item.name) &&
               SearchFileLines(item.path, searchText_) == FileTextSearch::Found;
    }
    return true;
}

std::string_view ListingStatusText() {
    return "Recherches des dossiers...";
}

} // namespace qm
