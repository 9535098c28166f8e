// Speed of re-reading a table: 1,000 and 10,000 rows (the reading stops at
// the 41st row with message 59, after one upper-casing pass over the whole
// text), the same rows without any end tags, and one cell of 1 MB and 4 MB.
// Every case should keep about the same bytes per second at both sizes: the
// text is searched by positions, never copied row by row.

#include "dialogs/table/table_reader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string ManyRows(long rows, bool endTags) {
    const char* row = endTags ? "  <TR>\r\n    <TD>cellule</TD>\r\n    <TD>autre</TD>\r\n  </TR>\r\n"
                              : "<TR><TD>cellule<TD>autre\r\n";
    std::string text = "<TABLE BORDER=1>\r\n";
    for (long i = 0; i < rows; ++i) text += row;
    return text + "</TABLE>\r\n";
}

std::string BigCell(long bytes) {
    std::string text = "<TABLE>\r\n<TR><TD>\r\n";
    while (static_cast<long>(text.size()) < bytes)
        text += "<B>Un texte</B>\tassez long pour remplir la cellule.\r\n";
    return text + "</TD><TD>b</TD></TR>\r\n</TABLE>\r\n";
}

void Read(benchmark::State& state, const std::string& table) {
    for (auto _ : state) {
        const qm::TableReadResult result = qm::ReadTableText(table);
        benchmark::DoNotOptimize(result.design.rowCount);
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(table.size()));
}

void BM_ReadRows(benchmark::State& state) { Read(state, ManyRows(state.range(0), true)); }
BENCHMARK(BM_ReadRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ReadRowsWithoutEndTags(benchmark::State& state) {
    Read(state, ManyRows(state.range(0), false));
}
BENCHMARK(BM_ReadRowsWithoutEndTags)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ReadBigCell(benchmark::State& state) { Read(state, BigCell(state.range(0))); }
BENCHMARK(BM_ReadBigCell)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
