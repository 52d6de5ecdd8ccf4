// Table loading: rows per second for a synthetic table of 100k DRGun rows in the text and the
// binary form, against a bare TAB split of the same text. The "vs_split" counter is the load's
// time per row divided by the bare split's: how much the row grammar costs over just cutting cells.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/tables/DRGun.h"
#include "game/data/tables/DataTableConverter.h"
#include "platform/framework/data/DataTable.h"

namespace {

// Compares two table loaders with a plain cell splitter on the same generated rows. GunText builds
// the text once, and GunBytes converts that text once to the binary form, so both loaders read
// equal data. The load benchmarks time each pass themselves and hand the seconds per row to
// Report, which sets them against the cached result of BareSplitSecondsPerRow. The row count is
// the divisor throughout, so changing it rescales the data and the figures together.
constexpr int kRows = 100'000;

const std::string& GunText()
{
    static const std::string text = [] {
        std::string t;
        // A generated row is at most 71 bytes long, so 90 per row covers the whole text and the
        // string does not regrow while it is built.
        t.reserve(static_cast<std::size_t>(kRows) * 90);
        t += "#\tId\tGunName\tSound\tAttackValue\tShootIntervalTime\tAimType\tMagazine\tVibrateValue\t"
             "Sentivity\tRecoil\tLensFov\tReloadTime\tMASS\tFieldOfFire\n";
        for (int i = 0; i < kRows; ++i) {
            // The leading tab leaves the cell under "#" empty, followed by 14 values to match the
            // 15 headings. Row i = 100 starts with id 1100, "Rifle 3", sound 10002 and attack
            // 150.5. Ids never repeat.
            t += "\t" + std::to_string(1000 + i) + "\tRifle " + std::to_string(i % 97) + "\t" +
                 std::to_string(10002 + i % 4) + "\t" + std::to_string(50 + i % 200) + ".5\t1.25\t1\t" +
                 std::to_string(5 + i % 10) + "\t30\t0.55\t2.75\t4.5\t2.25\t3.125\t" + std::to_string(600 + i % 400) +
                 "\n";
        }
        return t;
    }();
    return text;
}

const std::vector<std::uint8_t>& GunBytes()
{
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> b;
        std::string error;
        // There is no benchmark state here to report a failure to, so a failed conversion ends the
        // program.
        if (!game::DataTableConverter::TextToBinary("Gun", GunText(), b, error)) {
            std::abort();
        }
        return b;
    }();
    return bytes;
}

// Cuts every line into its cells and touches each: the least any text reader has to do.
double BareSplitSecondsPerRow()
{
    static const double perRow = [] {
        // Fetched before the clock starts, so that generating the text is not counted as
        // splitting.
        const std::string_view text = GunText();
        const auto start = std::chrono::steady_clock::now();
        constexpr int kRepeats = 5;
        std::size_t cells = 0;
        for (int r = 0; r < kRepeats; ++r) {
            std::vector<std::string_view> columns;
            std::size_t pos = 0;
            while (pos < text.size()) {
                std::size_t end = text.find('\n', pos);
                // A last line without a newline runs to the end of the text; pos then passes the
                // size and the loop ends.
                if (end == std::string_view::npos) end = text.size();
                const std::string_view line = text.substr(pos, end - pos);
                columns.clear();
                std::size_t c = 0;
                while (true) {
                    const std::size_t tab = line.find('\t', c);
                    // On the last cell tab is npos, and substr cuts the oversized length at the
                    // end of the line. A line with two tabs therefore gives three cells, empty
                    // ones included.
                    columns.push_back(line.substr(c, tab - c));
                    if (tab == std::string_view::npos) break;
                    c = tab + 1;
                }
                cells += columns.size();
                benchmark::DoNotOptimize(columns.data());
                pos = end + 1;
            }
        }
        benchmark::DoNotOptimize(cells);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        return elapsed.count() / (kRepeats * kRows);
    }();
    return perRow;
}

// rows_per_s comes from the wall time summed by the caller, while the items figure uses the
// library's own timer. A load of 1 microsecond per row against a split of 0.2 gives a vs_split of
// 5.
void Report(benchmark::State& state, double secondsPerRow)
{
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["rows_per_s"] = benchmark::Counter(1.0 / secondsPerRow);
    state.counters["vs_split"] = secondsPerRow / BareSplitSecondsPerRow();
}

// The same splitting loop as the baseline, but under the library's timer, so the splitter gets a
// line of its own in the results.
void BM_BareTabSplit(benchmark::State& state)
{
    for (auto _ : state) {
        const std::string_view text = GunText();
        std::vector<std::string_view> columns;
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            const std::string_view line = text.substr(pos, end - pos);
            columns.clear();
            std::size_t c = 0;
            while (true) {
                const std::size_t tab = line.find('\t', c);
                columns.push_back(line.substr(c, tab - c));
                if (tab == std::string_view::npos) break;
                c = tab + 1;
            }
            benchmark::DoNotOptimize(columns.data());
            pos = end + 1;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_LoadGunText(benchmark::State& state)
{
    const std::string& text = GunText();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        fw::DataTable<game::DRGun> table;
        std::string error;
        if (!table.ParseText(text, nullptr, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(table.Count());
        // The clock is read while the table is still alive, so the summed time covers building and
        // parsing it but not destroying it.
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Report(state, seconds / (static_cast<double>(state.iterations()) * kRows));
}

void BM_LoadGunBinary(benchmark::State& state)
{
    // Fetching the bytes first keeps both the text generation and the conversion out of the timed
    // loop.
    const auto& bytes = GunBytes();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        fw::DataTable<game::DRGun> table;
        std::string error;
        if (!table.ParseBinary(bytes, nullptr, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(table.Count());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Iterations become a double before the multiplication, so the product of passes and rows is
    // not formed in integers.
    Report(state, seconds / (static_cast<double>(state.iterations()) * kRows));
}

}  // namespace

BENCHMARK(BM_BareTabSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGunText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGunBinary)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
