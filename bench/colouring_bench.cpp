// Whole-document colouring speed and the cost of one keystroke in a small
// and in a large document, on pages from bench/gen_html.py.

#include "editor/class_scanner.h"
#include "editor/colouring.h"
#include "editor/coloured_rtf.h"
#include "editor/editor_document.h"
#include "editor/memory_buffer.h"
#include "generated_page.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <map>
#include <string>

namespace {

std::string CachedPage(long bytes) {
    static std::map<long, std::string> cache;
    auto it = cache.find(bytes);
    if (it == cache.end()) it = cache.emplace(bytes, qm::bench::GeneratedPage(bytes)).first;
    return it->second;
}

// Colour a whole page and load it into a buffer.
void BM_WholeDocumentColouring(benchmark::State& state) {
    const std::string page = CachedPage(state.range(0));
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

// The classes of every character of a page, the scan behind every
// whole-document load. For instructions per byte run it under
// valgrind --tool=callgrind --toggle-collect='qm::ScanClasses*'
// with --benchmark_filter=BM_ClassScan and divide by the bytes scanned.
void BM_ClassScan(benchmark::State& state) {
    const std::string page = CachedPage(state.range(0));
    std::vector<qm::CharClass> classes(page.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(qm::ScanClasses(page, qm::CharClass::Text, classes.data()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(page.size()));
}
BENCHMARK(BM_ClassScan)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// The two halves of a whole-document load, measured apart.
void BM_BuildRtf(benchmark::State& state) {
    const std::string page = CachedPage(state.range(0));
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
    const std::string page = CachedPage(state.range(0));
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
    const std::string page = CachedPage(state.range(0));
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

// One character typed in the middle of a comment made of a long run of
// dashes: the re-scan must stop near the caret, so the time stays flat as
// the run grows.
void BM_KeystrokeInDashComment(benchmark::State& state) {
    const std::string page = "<!--" + std::string(static_cast<std::size_t>(state.range(0)), '-') +
                             "-->";
    qm::MemoryBuffer buffer;
    qm::EditorShared shared;
    qm::LoadColouredDocument(buffer, page, shared.styles, nullptr);
    qm::EditorDocument doc(buffer, shared);
    const qm::KeyEvent key{qm::KeyCode::Character, false, false, false, 'x'};
    for (auto _ : state) {
        buffer.SetSelection(buffer.Length() / 2, 0);
        doc.HandleKey(key);
        state.PauseTiming();
        doc.Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KeystrokeInDashComment)
    ->Arg(10 << 10)
    ->Arg(2 << 20)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
