// Re-reads a fuzzed map as the image map editor does: reading never fails,
// every zone is one closed AREA tag, and what the editor writes from what
// it read reads back the same.
#include "dialogs/map/map_model.h"
#include "dialogs/map/map_reader.h"
#include "dialogs/map/map_writer.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = qm::fuzz::AsText(data, size);
    const qm::MapText read = qm::ReadMapText(text);
    for (const std::string& zone : read.zones) {
        qm::fuzz::Require(zone.ends_with('>'));
        if (const auto shape = qm::ReadZoneShape(zone))
            qm::fuzz::Require(shape->points.size() <= qm::kPolygonPointLimit);
        (void)qm::ZoneWithEvents(zone, qm::ZoneTail(zone));
    }
    (void)qm::MapPictureSize(read.pictureTag, {});
    // The map written from what was read gives back its zones.
    qm::MapModel model;
    model.name = "m";
    model.pictureTag = read.pictureTag;
    model.zones = read.zones;
    const qm::MapText again = qm::ReadMapText(qm::JoinElementLines(qm::WriteMap(model)));
    qm::fuzz::Require(again.name == "m");
    qm::fuzz::Require(again.zones == read.zones);
    return 0;
}
