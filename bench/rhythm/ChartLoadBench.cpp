// What loading a chart costs against a bare JSON parse of the same text
// (nlohmann::json::parse), timed in turn in the same run: for every packaged
// chart and for a generated one of about 2 MB in the packaged short keys.
// Counters: parse_us (bare parse), chart_us (the chart's records built from
// the text, short keys expanded), ratio (chart / parse), notes (in the
// chart) and allocations (made by one chart load).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "rhythm/SongLevelFile.h"
#include "support/AllocationCount.h"
#include "support/GeneratedChart.h"

namespace tunefall::bench {
namespace {

using Steady = std::chrono::steady_clock;

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// About 2 MB: a long song with a dense chart.
std::string largeChart() {
    ChartShape shape;
    shape.shortKeys = true;
    shape.rowSeconds = 0.09;
    shape.lastRowSeconds = 300;
    shape.entriesPerRow = 4;
    return generatedChart(shape);
}

SongLevelFile loadChart(const std::string& text) {
    SongLevelFile chart;
    chart.id = "bench";
    chart.Parse(text);
    return chart;
}

std::size_t notesOf(const SongLevelFile& chart) {
    std::size_t notes = 0;
    for (const ChartSegment& segment : chart.segments) {
        for (const ChartRow& row : segment.notes) {
            for (const ChartTileEntry& entry : row) notes += entry.notes.size() + entry.extra_notes.size();
        }
    }
    return notes;
}

void chartAgainstParse(benchmark::State& state, const std::string& text) {
    const std::uint64_t before = allocationsSoFar();
    const std::size_t notes = notesOf(loadChart(text));
    state.counters["allocations"] = double(allocationsSoFar() - before);
    state.counters["notes"] = double(notes);
    double parse = 0, chart = 0;
    for (auto _ : state) {
        const Steady::time_point began = Steady::now();
        nlohmann::json document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
        const Steady::time_point parsed = Steady::now();
        SongLevelFile loaded = loadChart(text);
        benchmark::DoNotOptimize(loaded.segments.data());
        const Steady::time_point built = Steady::now();
        parse += std::chrono::duration<double>(parsed - began).count();
        chart += std::chrono::duration<double>(built - parsed).count();
    }
    const double n = double(state.iterations());
    state.counters["parse_us"] = parse / n * 1e6;
    state.counters["chart_us"] = chart / n * 1e6;
    state.counters["ratio"] = parse > 0 ? chart / parse : 0;
    state.counters["kB"] = double(text.size()) / 1000;
}

// The texts are read or generated when their benchmark runs, so that the
// other benchmarks of the binary (the memory ones above all) do not carry them.
const bool registered = [] {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TUNEFALL_ASSETS_DIR) / "Level")) {
        const std::string name = "chartLoad/" + entry.path().stem().string();
        benchmark::RegisterBenchmark(name.c_str(), [file = entry.path()](benchmark::State& state) {
            chartAgainstParse(state, readFile(file));
        })->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("chartLoad/generated-2MB",
                                 [](benchmark::State& state) { chartAgainstParse(state, largeChart()); })
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace tunefall::bench
