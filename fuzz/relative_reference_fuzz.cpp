// Computes the reference between a fuzzed document name and target (split at
// the first NUL), in Windows and POSIX forms alike.
#include "fuzz_input.h"
#include "text/relative_path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest = qm::fuzz::AsText(data, size);
    const std::string_view document = qm::fuzz::TakeField(rest);
    const std::string_view target = rest;
    const qm::RelativeResult result = qm::RelativeReference(document, target);
    if (result.outcome == qm::RelativeOutcome::NoFolder ||
        result.outcome == qm::RelativeOutcome::OtherDisk)
        qm::fuzz::Require(result.reference.empty());
    return 0;
}
