// Re-reads a fuzzed list as the list dialog does and writes it back
// unchanged: every attribute of an ordinary start tag that the dialog does
// not show is carried, the list reads back as the same model, and a second
// re-edit changes nothing.
#include "dialogs/element_insertion.h"
#include "dialogs/lists/list_markup.h"
#include "dialogs/lists/list_reader.h"
#include "dialogs/lists/list_writer.h"
#include "reedit_property.h"
#include "scripting/script_events.h"
#include "base/ansi_case.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view element = qm::fuzz::AsText(data, size);
    const qm::ListModel list = qm::ReadList(element);
    const std::string written = qm::JoinElementLines(qm::ListLines(list));

    const std::string upper = qm::AnsiUpperCase(element);
    if (const auto start = qm::FindListStart(upper)) {
        // A start tag whose quote runs on into the items is read up to its
        // first ">": only a tag closed in the ordinary way is compared whole.
        const std::string_view tag = qm::StartTagOf(element.substr(start->at));
        const std::string upperTag = qm::AnsiUpperCase(tag);
        if (tag.ends_with('>') && upperTag.find("<LI>") == std::string::npos &&
            upperTag.find("<DT>") == std::string::npos)
            qm::fuzz::RequireCarried(tag, qm::ListStartTag(list), {"TYPE", "START", "COMPACT"},
                                     qm::ListEventNames());
    }
    const qm::ListModel again = qm::ReadList(written);
    qm::fuzz::Require(again == list);
    qm::fuzz::Require(qm::JoinElementLines(qm::ListLines(again)) == written);
    return 0;
}
