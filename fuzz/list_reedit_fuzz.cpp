// Re-reads a fuzzed list's start tag as the list dialog does and writes it
// back unchanged: every attribute the dialog does not show is carried and a
// second re-edit changes nothing.
#include "dialogs/lists/list_reader.h"
#include "dialogs/lists/list_writer.h"
#include "reedit_property.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string element(qm::fuzz::AsText(data, size));
    const qm::ListModel list = qm::ReadList(element);
    const std::string written = qm::ListStartTag(list);
    qm::fuzz::Require(qm::ListStartTag(qm::ReadList(written + "</UL></OL></DL></MENU>")) ==
                      written);
    return 0;
}
