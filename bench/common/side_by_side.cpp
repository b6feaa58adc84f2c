/*
 * Each benchmark run is passed on to Google Benchmark's console output and also filed by group and
 * engine, so that a comparison can be built once all runs are in. take() reduces a run to a
 * Figure, and rows() sets each peer beside the figure of "ours" in its group. The finished rows go
 * to stdout and, when a path was given, to a file. runSideBySide() removes its own flag before the
 * library parses the rest, and asks the reporter for rows only after the benchmarks have run.
 */
#include "common/side_by_side.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>

namespace {

// The unit of value depends on isRate, so two figures can be compared only when their isRate
// agrees. show() and ratio() both test failed before they look at value.
struct Figure {
  bool failed = false;
  bool isRate = false;
  double value = 0;  // seconds per iteration, or pixels per second
  std::optional<double> peakMiB;
};

// Keeps about three significant digits: 7.5 gives "7.50", 42.26 gives "42.3" and 314.2 gives
// "314". The precision is chosen before rounding, so 9.999 comes out as "10.00".
std::string format(double v, const char* unit) {
  char text[64];
  std::snprintf(text, sizeof text, v >= 100 ? "%.0f %s" : v >= 10 ? "%.1f %s" : "%.2f %s", v, unit);
  return text;
}

// A time is shown in the largest of ms, us and ns that leaves at least 1, so 0.0000425 s becomes
// "42.5 us". There is no unit above ms: 2 s reads "2000 ms".
std::string show(const Figure& f) {
  if (f.failed) return "failed";
  std::string text;
  if (f.isRate) {
    text = format(f.value / 1e6, "Mpx/s");
  } else if (f.value >= 1e-3) {
    text = format(f.value * 1e3, "ms");
  } else if (f.value >= 1e-6) {
    text = format(f.value * 1e6, "us");
  } else {
    text = format(f.value * 1e9, "ns");
  }
  if (f.peakMiB) text += ", " + format(*f.peakMiB, "MiB peak");
  return text;
}

// peer time / our time, from times or from rates.
std::optional<double> ratio(const Figure& ours, const Figure& peer) {
  // Values of zero or below give no ratio, which also keeps the division below from a zero
  // divisor.
  if (ours.failed || peer.failed || ours.value <= 0 || peer.value <= 0 || ours.isRate != peer.isRate) return {};
  // A rate grows as time shrinks, so the quotient is turned round: 200 against a peer's 100 Mpx/s
  // gives 2, and so does 5 ms against 10 ms.
  return ours.isRate ? ours.value / peer.value : peer.value / ours.value;
}

class SideBySide : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) take(run);
  }

  struct Row {
    std::string group, ours, peer, peerFigure, ratio;
  };

  bool failed() const { return failed_; }

  std::vector<Row> rows() const {
    std::vector<Row> out;
    // Groups come out in the order they were first reported; walking groups_ itself would sort
    // them by name. at() finds each one because take() enters a new group in both containers.
    for (const std::string& group : order_) {
      const std::map<std::string, Figure>& engines = groups_.at(group);
      const auto ours = engines.find("ours");
      for (const auto& [engine, figure] : engines) {
        if (engine == "ours") continue;
        // Without an "ours" in the group, our figure and the ratio stay "-" and the peer is still
        // listed.
        Row row{group, ours != engines.end() ? show(ours->second) : "-", engine, show(figure), "-"};
        if (ours != engines.end()) {
          if (const auto r = ratio(ours->second, figure)) row.ratio = format(*r, "x");
        }
        out.push_back(row);
      }
      // The loop above skips "ours", so a group with no peer would otherwise vanish from the
      // table.
      if (engines.size() == 1 && ours != engines.end()) out.push_back(Row{group, show(ours->second), "-", "-", "-"});
    }
    return out;
  }

 private:
  void take(const Run& run) {
    // With repetitions the median stands for the runs; without, the run itself.
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") return;
    const std::string& name = run.run_name.function_name;
    // The last slash divides the name, so a group may contain slashes itself: "a/b/ours" is engine
    // "ours" in group "a/b". Names without a slash are left out of the table.
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return;
    const std::string group = name.substr(0, slash);
    const std::string engine = name.substr(slash + 1);
    Figure f;
    f.failed = run.error_occurred;
    // Once set, this stays set, even if a later run replaces the failed figure.
    failed_ = failed_ || f.failed;
    const auto rate = run.counters.find("pixels_per_s");
    if (rate != run.counters.end()) {
      f.isRate = true;
      f.value = rate->second.value;
    } else {
      // The adjusted time is per iteration in the run's own unit, and the multiplier is units per
      // second: 2.5 ms / 1000 = 0.0025 s.
      f.value = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      // A benchmark whose iteration is a batch counts per item of it.
      const auto items = run.counters.find("items_per_iteration");
      if (items != run.counters.end() && items->second.value > 0) f.value /= items->second.value;
    }
    const auto peak = run.counters.find("peak_MiB");
    if (peak != run.counters.end()) f.peakMiB = peak->second.value;
    if (groups_.find(group) == groups_.end()) order_.push_back(group);
    // A later run of the same name overwrites the earlier one. With repetitions, the median
    // arrives after the single runs and so takes their place.
    groups_[group][engine] = f;
  }

  bool failed_ = false;
  std::vector<std::string> order_;
  std::map<std::string, std::map<std::string, Figure>> groups_;
};

void printTable(const std::vector<SideBySide::Row>& rows, const std::vector<std::string>& notes) {
  // The starting widths are the lengths of the headings printed below. The ratio comes last and
  // needs no padding.
  std::size_t w[4] = {9, 4, 4, 11};
  for (const auto& r : rows) {
    w[0] = std::max(w[0], r.group.size());
    w[1] = std::max(w[1], r.ours.size());
    w[2] = std::max(w[2], r.peer.size());
    w[3] = std::max(w[3], r.peerFigure.size());
  }
  auto line = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                  const std::string& e) {
    std::printf("%-*s  %*s  %-*s  %*s  %s\n", static_cast<int>(w[0]), a.c_str(), static_cast<int>(w[1]), b.c_str(),
                static_cast<int>(w[2]), c.c_str(), static_cast<int>(w[3]), d.c_str(), e.c_str());
  };
  std::printf("\nSide by side (ratio = peer time / our time; above 1 ours is faster)\n");
  line("benchmark", "ours", "peer", "peer figure", "ratio");
  for (const auto& r : rows) line(r.group, r.ours, r.peer, r.peerFigure, r.ratio);
  for (const std::string& n : notes) std::printf("note: %s\n", n.c_str());
  std::fflush(stdout);
}

void appendTable(const std::string& path, const std::vector<SideBySide::Row>& rows,
                 const std::vector<std::string>& notes) {
  // Append mode keeps the rows already there, so several runs can fill one file.
  std::ofstream out(path, std::ios::app);
  for (const auto& r : rows)
    out << r.group << '\t' << r.ours << '\t' << r.peer << '\t' << r.peerFigure << '\t' << r.ratio << '\n';
  for (const std::string& n : notes) out << "note\t" << n << '\n';
}

}  // namespace

int runSideBySide(int argc, char** argv, const std::vector<std::string>& notes) {
  std::string table;
  int kept = 0;
  // Kept arguments move down over the removed ones in place. argv[0] is kept whatever it says, and
  // the last of several --table= flags wins.
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::strncmp(argv[i], "--table=", 8) == 0) {
      table = argv[i] + 8;
      continue;
    }
    argv[kept++] = argv[i];
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  SideBySide reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto rows = reporter.rows();
  printTable(rows, notes);
  if (!table.empty()) appendTable(table, rows, notes);
  return reporter.failed() ? 1 : 0;
}
