#!/usr/bin/env bash
# Builds the fuzz programs (preset fuzz) and fuzzes for a long while: one
# target, or all of fuzz/*_fuzz.cpp side by side, SECONDS each (600 unless
# given). The kept corpus fuzz/corpus/<name>/ is only read: what a run finds
# new goes to build/fuzz/grown/<name>/, an input that fails is kept in
# build/fuzz/findings/<name>/, and the run's log is build/fuzz/logs/<name>.log.
#
#   scripts/fuzz.sh [TARGET|all] [SECONDS] [WORKERS]
#
# WORKERS above 1 runs that many fuzzing processes for each target
# (libFuzzer's -fork), for the slow whole-program target above all.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:-all}
seconds=${2:-600}
workers=${3:-1}
if ! [[ $seconds =~ ^[0-9]+$ && $workers =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [TARGET|all] [SECONDS] [WORKERS]" >&2
  exit 2
fi
names=()
if [ "$target" = all ]; then
  for source in fuzz/*_fuzz.cpp; do names+=("$(basename "$source" .cpp)"); done
elif [ -f "fuzz/$target.cpp" ]; then
  names=("$target")
else
  echo "no fuzz target $target: the targets are fuzz/*_fuzz.cpp" >&2
  exit 2
fi

scripts/deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 6

out=build/fuzz
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0

fuzz_one() {
  local name=$1
  local options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$out/findings/$name/")
  if [ -f "fuzz/$name.dict" ]; then options+=(-dict="fuzz/$name.dict"); fi
  if [ "$workers" -gt 1 ]; then options+=(-fork="$workers"); fi
  local corpora=("$out/grown/$name")
  if [ -d "fuzz/corpus/$name" ]; then corpora+=("fuzz/corpus/$name"); fi
  mkdir -p "$out/grown/$name" "$out/findings/$name" "$out/logs"
  "$out/fuzz/$name" "${options[@]}" "${corpora[@]}" >"$out/logs/$name.log" 2>&1
}

pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' INT TERM
for name in "${names[@]}"; do
  echo "=== $name: fuzzing for $seconds s, log in $out/logs/$name.log ==="
  fuzz_one "$name" &
  pids+=($!)
done

status=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  log=$out/logs/$name.log
  result=0
  wait "${pids[$i]}" || result=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  # With workers libFuzzer prints no final stats, only its progress lines.
  [ -n "$runs" ] || runs=$(sed -n 's/^#\([0-9]*\):.*/\1/p' "$log" | tail -1)
  if [ "$result" -eq 0 ]; then
    echo "$name: nothing found in ${runs:-?} inputs"
    continue
  fi
  status=1
  echo "$name: FOUND a fault (status $result) after ${runs:-?} inputs"
  grep -E '^(SUMMARY|.*Test unit written to)' "$log" | sed 's/^/  /' || true
done
exit $status
