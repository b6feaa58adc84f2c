#!/usr/bin/env bash
# The run command's package list against the test command's: every package
# the run command installs the test command installs too, the run list
# holds what building and running the program needs, and none of the
# tools of the tests, benchmarks, fuzzing, the browser build or packaging.
set -uo pipefail
deps=$1/scripts/deps.sh
fail=0

run=$("$deps" --list run) || { echo "deps.sh --list run failed"; exit 1; }
test=$("$deps" --list test) || { echo "deps.sh --list test failed"; exit 1; }

for p in $run; do
  grep -qxF "$p" <<<"$test" || { echo "$p is in the run list but not in the test list"; fail=1; }
done
for p in cmake ninja-build g++ pkg-config libsdl2-dev libfreetype-dev libfontconfig1-dev fonts-dejavu-core \
  fonts-dejavu-extra libpng-dev; do
  grep -qxF "$p" <<<"$run" || { echo "the run list lacks $p"; fail=1; }
done
for p in clang clang-format clang-tidy libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool \
  x11-apps dpkg-dev debootstrap libcairo2-dev emscripten nodejs npm chromium; do
  grep -qxF "$p" <<<"$test" || { echo "the test list lacks $p"; fail=1; }
  if grep -qxF "$p" <<<"$run"; then echo "the run list has the tool $p"; fail=1; fi
done
if [ "$(sort <<<"$run" | uniq -d)" != "" ] || [ "$(sort <<<"$test" | uniq -d)" != "" ]; then
  echo "a list names a package twice"
  fail=1
fi
exit $fail
