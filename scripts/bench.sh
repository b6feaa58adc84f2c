#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and runs them
# all, then prints one table: benchmark, our figure, each peer's figure and
# the ratio peer time / our time (above 1 our code is faster).
#
#   scripts/bench.sh                      five repetitions interleaved at random, medians
#   scripts/bench.sh --benchmark_filter=repaint   any Google Benchmark flags instead
#
# Every run interleaves the benchmarks' repetitions at random. The real
# window's rows start a virtual X display (Xvfb) of their own.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEKTRA_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target vektra-bench-lines vektra-bench-program vektra-bench-dispatch \
  vektra-bench-startup vektra-bench-window

flags=("$@")
if [ ${#flags[@]} -eq 0 ]; then
  flags=(--benchmark_repetitions=5 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true)
fi
# The runs of every row are interleaved at random with the others', so
# that the load of a shared machine falls on every side alike.
flags+=(--benchmark_enable_random_interleaving=true)
table=$(mktemp)
trap 'rm -f "$table"' EXIT
status=0
for name in lines program dispatch startup window; do
  echo "=== vektra-bench-$name ==="
  # 77: a benchmark that cannot run here (no Xvfb) says so and is left out.
  "$build/bench/vektra-bench-$name" "--table=$table" "${flags[@]}" || { rc=$?; [ "$rc" = 77 ] || status=1; }
done

echo
echo "=== side by side ==="
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "ratio = peer time / our time; above 1 our code is faster"
{
  printf 'benchmark\tours\tpeer\tpeer figure\tratio\n'
  grep -v '^note' "$table"
} | awk -F'\t' '
  { for (i = 1; i <= NF; i++) { cell[NR, i] = $i; if (length($i) > width[i]) width[i] = length($i) } rows = NR }
  END {
    for (r = 1; r <= rows; r++) {
      printf "%-*s  %*s  %-*s  %*s  %s\n", width[1], cell[r, 1], width[2], cell[r, 2], width[3], cell[r, 3],
             width[4], cell[r, 4], cell[r, 5]
    }
  }'
grep '^note' "$table" | cut -f2- | sed 's/^/note: /'
exit $status
