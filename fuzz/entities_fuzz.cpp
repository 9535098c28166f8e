// Converts fuzzed text to entities and back. Both directions must give the
// same result with and without a progress sink, and a text holding no "&",
// no "<" and no C cedilla (whose "&Ccedil" is left as written on the way
// back) must come back unchanged from the round trip.
#include "fuzz_input.h"
#include "platform/progress.h"
#include "text/entities.h"

namespace {

class CountingProgress : public qm::Progress {
  public:
    void Begin(const std::string&, long long) override {}
    bool Step(long long) override { return true; }
    void End() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = qm::fuzz::AsText(data, size);
    CountingProgress progress;

    const qm::EntityConversion to = qm::ConvertToEntities(text);
    const qm::EntityConversion toWithProgress = qm::ConvertToEntities(text, &progress);
    qm::fuzz::Require(!to.stopped && to.text == toWithProgress.text &&
                      to.count == toWithProgress.count);

    const qm::EntityConversion from = qm::ConvertFromEntities(text);
    const qm::EntityConversion fromWithProgress = qm::ConvertFromEntities(text, &progress);
    qm::fuzz::Require(!from.stopped && from.text == fromWithProgress.text &&
                      from.count == fromWithProgress.count);
    qm::fuzz::Require(from.text.size() <= text.size());

    if (text.find_first_of("&<\xC7") == std::string_view::npos)
        qm::fuzz::Require(qm::ConvertFromEntities(to.text).text == text);
    (void)qm::MakeIdentifier(text);
    return 0;
}
