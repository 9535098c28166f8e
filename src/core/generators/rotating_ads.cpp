/*
 * Builds the rotating advertisements: the linked first picture, a check for at least two entries,
 * and the BODY calls that start the rotation on load and clear its timer on unload. The plan then
 * combines these with the library files. The anchor's onClick builds the address array and goes to
 * its entry at pub, so the link depends on that variable rather than on the first address.
 */
#include "generators/rotating_ads.h"

#include "platform/prompt.h"
#include "generators/browser_version_library.h"

#include <vector>

namespace qm {

namespace {

// «'a','b'»: the script's array arguments.
std::string QuotedList(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) {
        if (!joined.empty())
            joined += ',';
        joined += SingleQuotedScriptText(item);
    }
    return joined;
}

} // namespace

std::string AdsDelayText(std::string_view text) {
    const std::optional<int> value = ScriptNumber(text);
    // Any number from 1 up is kept as typed; "0", "-3" or "abc" become "1".
    return value && *value >= 1 ? std::string(text) : "1";
}

bool CheckRotatingAds(const RotatingAdsModel& model, Prompt& prompt) {
    if (model.entries.Size() >= kMinimumAds)
        return true;
    prompt.Message(std::string(kTooFewAdsMessage), MessageIcon::Warning);
    return false;
}

std::string RotatingAdsLine(const RotatingAdsModel& model) {
    if (model.entries.Empty())
        return {};
    return "<A HREF=\"" + model.entries.Hidden().front() + "\" onClick=\"liens=new CreerArray(" +
           QuotedList(model.entries.Hidden()) +
           "); location=liens[pub]; return false\"><IMG NAME=\"pubImg\" SRC=\"" +
           model.entries.Shown().front() + "\" WIDTH=\"" + model.width + "\" HEIGHT=\"" +
           model.height + "\" BORDER=\"0\"></A>\r\n";
}

BodyHandlers RotatingAdsHandlers(const RotatingAdsModel& model) {
    // The delay is normalized again before the conversion, so a box left at "0" still gives 1000
    // ms, and "10" gives 10000.
    const long milliseconds =
        static_cast<long>(ScriptNumber(AdsDelayText(model.delay)).value_or(1)) * 1000;
    const std::string load = "if (" + std::string(kVersionCondition) + ") {pubs=new CreerArray(" +
                             QuotedList(model.entries.Shown()) + "); AfficherPub(pubs," +
                             std::to_string(milliseconds) + ");}";
    return TimerHandlers(load, load, "clearTimeout(pubT)");
}

GenerationPlan RotatingAdsPlan(const RotatingAdsModel& model) {
    LibraryFunction version = VersionLibrary();
    // The version test is skipped unless AddBodyHandlers actually replaced the BODY tag, since
    // only those calls use it.
    version.onlyAfterBodyHandlers = true;
    return {InsertText{RotatingAdsLine(model), true}, LibraryScript{LibraryFile(kAdsLibraryName)},
            RotatingAdsHandlers(model), version};
}

} // namespace qm
