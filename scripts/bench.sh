#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and runs them
# all, then prints one table: benchmark, our figure, each peer's figure and
# the ratio peer time / our time (above 1 our code is faster).
#
#   scripts/bench.sh                      five repetitions interleaved at random, medians
#   scripts/bench.sh --benchmark_filter=repaint   any Google Benchmark flags instead
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEKTRA_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target vektra-bench-lines vektra-bench-program vektra-bench-dispatch \
  vektra-bench-startup

flags=("$@")
if [ ${#flags[@]} -eq 0 ]; then
  flags=(--benchmark_repetitions=5 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true)
fi
table=$(mktemp)
trap 'rm -f "$table"' EXIT
status=0
for name in lines program dispatch startup; do
  echo "=== vektra-bench-$name ==="
  "$build/bench/vektra-bench-$name" "--table=$table" "${flags[@]}" || status=1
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
