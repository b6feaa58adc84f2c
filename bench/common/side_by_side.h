// Runs the registered benchmarks and shows each group of them side by side.
//
// A benchmark is named "group/engine": "ours" is the project's own code,
// every other engine a peer doing the same work. A run's figure is its
// counter "pixels_per_s" when it has one, else its time per iteration
// (manual time where the benchmark sets it), divided by the counter
// "items_per_iteration" when there is one; the counter "peak_MiB", when
// present, is shown beside it. After Google Benchmark's own lines comes a
// table with, for every peer, the ratio peer time / our time: above 1 our
// code is faster.
#pragma once

#include <string>
#include <vector>

// Takes --table=FILE (appends the table's rows there, tab-separated, for
// scripts/bench.sh) and Google Benchmark's own flags. notes are printed
// under the table and written to the file. 1 when a benchmark failed.
int runSideBySide(int argc, char** argv, const std::vector<std::string>& notes);
