// Speed of the entity conversions on a large page: 10 MB holding over
// 200,000 entities (some of them escaped twice) back to characters, and the
// same page's characters to entities.

#include "platform/progress.h"
#include "text/entities.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// About 50 bytes per entity, with tags, comments and line ends between them.
std::string PageWithEntities(long bytes) {
    static const char* const kPieces[] = {
        "<P>Le caf&eacute; est pr&ecirc;t, ",
        "voil&agrave; &amp;amp;eacute; d&eacute;j&agrave;\r\n",
        "<!-- note &copy; --> <B>pr&egrave;s</B> ",
        "&#171;citation&#187; sans point-virgule &eacute\r\n",
    };
    std::string page;
    page.reserve(static_cast<std::size_t>(bytes) + 64);
    for (std::size_t i = 0; static_cast<long>(page.size()) < bytes; ++i) page += kPieces[i % 4];
    return page;
}

void BM_ReverseConversion(benchmark::State& state) {
    const std::string page = PageWithEntities(state.range(0));
    int entities = 0;
    for (auto _ : state) {
        const qm::EntityConversion result = qm::ConvertFromEntities(page);
        entities = result.count;
        benchmark::DoNotOptimize(result.text.data());
    }
    state.counters["conversions"] = entities;
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(page.size()));
}
BENCHMARK(BM_ReverseConversion)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void BM_ForwardConversion(benchmark::State& state) {
    const std::string page = qm::ConvertFromEntities(PageWithEntities(state.range(0))).text;
    for (auto _ : state) {
        const qm::EntityConversion result = qm::ConvertToEntities(page);
        benchmark::DoNotOptimize(result.text.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(page.size()));
}
BENCHMARK(BM_ForwardConversion)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// A progress sink that never stops the conversion, as the editor's is.
class IdleProgress : public qm::Progress {
public:
    void Begin(const std::string&, long long) override {}
    bool Step(long long) override { return true; }
    void End() override {}
};

// A long text without any "&", back to characters with progress: should cost
// about what a copy costs.
void BM_ReverseWithProgressNoAmpersand(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'a');
    IdleProgress progress;
    for (auto _ : state) {
        const qm::EntityConversion result = qm::ConvertFromEntities(text, &progress);
        benchmark::DoNotOptimize(result.text.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(text.size()));
}
BENCHMARK(BM_ReverseWithProgressNoAmpersand)->Arg(20 << 20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
