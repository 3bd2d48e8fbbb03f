#pragma once
// Chart texts made on the spot for benchmarks: rows at a fixed pace, each
// with the same number of tile entries spread over the four lanes, a share
// of them long, the player and the opponent taking turns entry by entry.
#include <string>

namespace tunefall::bench {

struct ChartShape {
    double firstRowSeconds = 0.5;
    double rowSeconds = 1.0 / 30;
    double lastRowSeconds = 60;
    int entriesPerRow = 4;
    // Every n-th entry is a long tile (0: none).
    int longEvery = 8;
    double longSeconds = 0.6;
    int bpm = 100;
    // The packaged charts' short keys ("a1"..."p1") instead of the long ones.
    bool shortKeys = false;
};

std::string generatedChart(const ChartShape& shape);

}  // namespace tunefall::bench
