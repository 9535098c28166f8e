// Re-reads a fuzzed image map as the map editor does and writes it back
// unchanged: the MAP tag's attributes other than NAME and the picture's
// attributes are carried with their names and values, the zones stay
// whole, the map reads back the same and writing twice gives the same text.
#include "dialogs/element_insertion.h"
#include "dialogs/map/map_model.h"
#include "dialogs/map/map_reader.h"
#include "dialogs/map/map_writer.h"
#include "reedit_property.h"
#include "scripting/script_events.h"
#include "base/ansi_case.h"
#include "text/entities.h"

namespace {

// The start tag of the first `open` ("<MAP", "<IMG ") in `text`, or empty.
std::string StartTagAt(std::string_view text, std::string_view open) {
    const std::size_t at = qm::AnsiUpperCase(text).find(open);
    return at == std::string::npos ? std::string()
                                   : std::string(qm::StartTagOf(text.substr(at)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = qm::fuzz::AsText(data, size);
    const qm::MapText read = qm::ReadMapText(text);
    // The editor as it takes a map over: the name becomes an identifier on OK.
    qm::MapModel model;
    model.name = qm::MakeIdentifier(read.name.substr(0, qm::kMapNameLimit));
    if (model.name.empty())
        model.name = "m";
    model.otherAttributes = read.otherAttributes;
    model.pictureTag = read.pictureTag;
    model.zones = read.zones;
    const std::string written = qm::JoinElementLines(qm::WriteMap(model));

    const std::string mapTag = StartTagAt(text, "<MAP");
    if (mapTag.ends_with('>') && mapTag.find_first_of("\r\n\t") == std::string::npos)
        qm::fuzz::RequireCarried(mapTag, StartTagAt(written, "<MAP"), {"NAME"});
    const std::string pictureTag = read.pictureTag;
    if (!pictureTag.empty())
        qm::fuzz::RequireCarried(
            pictureTag,
            StartTagAt(std::string_view(written).substr(qm::AnsiUpperCase(written).find(
                           "</MAP>", qm::StartTagOf(written).size())),
                       "<IMG "),
            {"USEMAP"});

    const qm::MapText again = qm::ReadMapText(written);
    qm::fuzz::Require(again.name == model.name);
    qm::fuzz::Require(again.otherAttributes == model.otherAttributes);
    qm::fuzz::Require(again.zones == model.zones);
    qm::fuzz::Require(again.pictureTag == model.pictureTag);
    qm::MapModel twice = model;
    twice.otherAttributes = again.otherAttributes;
    twice.pictureTag = again.pictureTag;
    twice.zones = again.zones;
    qm::fuzz::Require(qm::JoinElementLines(qm::WriteMap(twice)) == written);
    return 0;
}
