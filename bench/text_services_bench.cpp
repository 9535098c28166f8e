// Speed of the whole-text services on a generated page of 1 MB and 10 MB:
// Replace all (case ignored, whole words, many matches), compaction and tag
// removal. Each runs in one pass, so 10 MB should take about ten times as
// long as 1 MB; the MB/s of both sizes show it.

#include "text/compaction.h"
#include "text/text_search.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// About 60 bytes per line of markup, with blanks, line ends, a style block
// and words that do and do not match as whole words.
std::string GeneratedPage(long bytes) {
    static const char* const kPieces[] = {
        "<P CLASS=\"note\">Le chat   dort, un Chat noir.</P>\r\n",
        "  <TD\r\n   ALIGN=LEFT>chaton et CHAT</TD>\r\n",
        "<STYLE> p { color: red;  margin: 0 } </STYLE>\r\n",
        "<!-- commentaire chat --> texte   libre \r\n\r\n",
    };
    std::string page;
    page.reserve(static_cast<std::size_t>(bytes) + 64);
    for (std::size_t i = 0; static_cast<long>(page.size()) < bytes; ++i) page += kPieces[i % 4];
    return page;
}

void Finish(benchmark::State& state, std::size_t size) {
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(size));
}

void BM_ReplaceAll(benchmark::State& state) {
    const std::string page = GeneratedPage(state.range(0));
    int count = 0;
    for (auto _ : state) {
        const qm::ReplaceAllResult result =
            qm::ReplaceAllInText(page, "chat", "chien", {false, true});
        count = result.count;
        benchmark::DoNotOptimize(result.text.data());
    }
    state.counters["replacements"] = count;
    Finish(state, page.size());
}
BENCHMARK(BM_ReplaceAll)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void BM_Compaction(benchmark::State& state) {
    const std::string page = GeneratedPage(state.range(0));
    for (auto _ : state) {
        const auto result = qm::CompactMarkup(page);
        benchmark::DoNotOptimize(result->data());
    }
    Finish(state, page.size());
}
BENCHMARK(BM_Compaction)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void BM_TagRemoval(benchmark::State& state) {
    const std::string page = GeneratedPage(state.range(0));
    for (auto _ : state) {
        const std::string result = qm::StripTags(page);
        benchmark::DoNotOptimize(result.data());
    }
    Finish(state, page.size());
}
BENCHMARK(BM_TagRemoval)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
