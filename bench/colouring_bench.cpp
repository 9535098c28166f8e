// Whole-document colouring speed and the cost of one keystroke in a small
// and in a large document. Pages come from the shared generator; set
// QM_BENCH_PAGE_DIR to keep the generated pages between runs.

#include "editor/colouring.h"
#include "editor/coloured_rtf.h"
#include "editor/editor_document.h"
#include "editor/memory_buffer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

namespace {

std::string GeneratedPage(long bytes) {
    static std::map<long, std::string> cache;
    if (auto it = cache.find(bytes); it != cache.end()) return it->second;
    const char* dir = std::getenv("QM_BENCH_PAGE_DIR");
    const std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path();
    const auto path = folder / ("qm_bench_" + std::to_string(bytes) + ".html");
    if (!std::filesystem::exists(path)) {
        const std::string command =
            std::string("python3 '") + QM_GEN_HTML + "' " + std::to_string(bytes) + " '" +
            path.string() + "'";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("page generator failed");
    }
    std::ifstream in(path, std::ios::binary);
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    cache[bytes] = page;
    return page;
}

// Build the coloured RTF of a whole page and load it into a buffer.
void BM_WholeDocumentColouring(benchmark::State& state) {
    const std::string page = GeneratedPage(state.range(0));
    const qm::DisplayStyles styles;
    for (auto _ : state) {
        qm::MemoryBuffer buffer;
        qm::LoadColouredDocument(buffer, page, styles, nullptr);
        benchmark::DoNotOptimize(buffer.Length());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(page.size()));
}
BENCHMARK(BM_WholeDocumentColouring)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// The two halves of a whole-document load, measured apart.
void BM_BuildRtf(benchmark::State& state) {
    const std::string page = GeneratedPage(state.range(0));
    const qm::DisplayStyles styles;
    for (auto _ : state) {
        auto rtf = qm::BuildColouredRtf(page, qm::CharClass::Text, styles);
        benchmark::DoNotOptimize(rtf->rtf.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(page.size()));
}
BENCHMARK(BM_BuildRtf)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void BM_ReadRtf(benchmark::State& state) {
    const std::string page = GeneratedPage(state.range(0));
    const qm::DisplayStyles styles;
    const auto rtf = qm::BuildColouredRtf(page, qm::CharClass::Text, styles);
    for (auto _ : state) {
        auto text = qm::ReadColouredRtf(rtf->rtf, styles);
        benchmark::DoNotOptimize(text.text.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(page.size()));
}
BENCHMARK(BM_ReadRtf)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// One key in the middle of a page: a typed character, Enter, Backspace.
// Each sample times one key alone (the undo that restores the text is not
// timed); the reported time is the median of 1,000 samples.
void BM_Keystroke(benchmark::State& state) {
    const std::string page = GeneratedPage(state.range(0));
    qm::MemoryBuffer buffer;
    qm::EditorShared shared;
    qm::LoadColouredDocument(buffer, page, shared.styles, nullptr);
    qm::EditorDocument doc(buffer, shared);
    // A place in plain text in the middle of the page.
    int middle = buffer.Find("\r\n<p", buffer.Length() / 2);
    middle = middle < 0 ? buffer.Length() / 2 : middle;
    qm::KeyEvent key{qm::KeyCode::Character, false, false, false, 'x'};
    if (state.range(1) == 1) key = qm::KeyEvent{qm::KeyCode::Enter};
    if (state.range(1) == 2) key = qm::KeyEvent{qm::KeyCode::Backspace};

    constexpr int kSamples = 1000;
    std::vector<double> samples(kSamples);
    for (auto _ : state) {
        for (double& sample : samples) {
            buffer.SetSelection(middle, 0);
            const auto begin = std::chrono::steady_clock::now();
            doc.HandleKey(key);
            const auto end = std::chrono::steady_clock::now();
            sample = std::chrono::duration<double>(end - begin).count();
            doc.Undo();
        }
        std::nth_element(samples.begin(), samples.begin() + kSamples / 2, samples.end());
        state.SetIterationTime(samples[kSamples / 2]);
    }
}
BENCHMARK(BM_Keystroke)
    ->ArgsProduct({{10 << 10, 10 << 20}, {0, 1, 2}})
    ->ArgNames({"bytes", "key"})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
