// Whole-document colouring speed and the cost of one keystroke in a small
// and in a large document. Pages come from the shared generator; set
// QM_BENCH_PAGE_DIR to keep the generated pages between runs.

#include "editor/colouring.h"
#include "editor/coloured_rtf.h"
#include "editor/editor_document.h"
#include "editor/memory_buffer.h"

#include <benchmark/benchmark.h>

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

// One key in the middle of a page: a typed character, Enter, Backspace.
// Each iteration types then takes the key back, so the text stays the same.
void BM_Keystroke(benchmark::State& state) {
    const std::string page = GeneratedPage(state.range(0));
    qm::MemoryBuffer buffer;
    qm::EditorShared shared;
    qm::LoadColouredDocument(buffer, page, shared.styles, nullptr);
    qm::EditorDocument doc(buffer, shared);
    // A place in plain text in the middle of the page.
    int middle = buffer.Find("\r\n<p", buffer.Length() / 2);
    middle = middle < 0 ? buffer.Length() / 2 : middle;
    const qm::KeyEvent key = state.range(1) == 0   ? qm::KeyEvent{qm::KeyCode::Character, false, false, false, 'x'}
                             : state.range(1) == 1 ? qm::KeyEvent{qm::KeyCode::Enter}
                                                   : qm::KeyEvent{qm::KeyCode::Backspace};
    for (auto _ : state) {
        buffer.SetSelection(middle, 0);
        doc.HandleKey(key);
        state.PauseTiming();
        doc.Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Keystroke)
    ->ArgsProduct({{10 << 10, 10 << 20}, {0, 1, 2}})
    ->ArgNames({"bytes", "key"})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
