#!/usr/bin/env bash
# Installs the distribution packages a command needs, when any is missing.
# Safe to run again: it installs nothing when everything is there.
#
#   scripts/deps.sh run          what building and running the program needs
#   scripts/deps.sh [test]       that and the checks, tests, benchmarks, fuzzing,
#                                the browser build and its tests, packaging
#   scripts/deps.sh --list LIST  prints the packages of LIST, one a line
set -euo pipefail

# Building the program and running it: compiler, build tools, the window
# and font libraries it links and the fonts it opens by name.
run_packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libfreetype-dev libfontconfig1-dev fonts-dejavu-core fonts-dejavu-extra libpng-dev
)
# Everything else the test command uses.
test_packages=(
  "${run_packages[@]}"
  clang clang-format clang-tidy libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-apps imagemagick
  dpkg-dev debootstrap
  libcairo2-dev
  emscripten nodejs chromium
)

usage() {
  echo "usage: scripts/deps.sh [run|test] | --list run|test" >&2
  exit 2
}

list=
which=${1:-test}
case "$which" in
  --list) list=${2:-} ;;
  run | test) ;;
  *) usage ;;
esac
if [ -n "$list" ]; then
  case "$list" in
    run) printf '%s\n' "${run_packages[@]}" ;;
    test) printf '%s\n' "${test_packages[@]}" npm ;;
    *) usage ;;
  esac
  exit 0
fi

if [ "$which" = run ]; then
  packages=("${run_packages[@]}")
else
  packages=("${test_packages[@]}")
fi
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# npm may come with a Node.js that was not installed from the distribution.
if [ "$which" = test ] && ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
  apt_get=(sudo apt-get)
else
  echo "These packages are missing and this user cannot install them: ${missing[*]}" >&2
  echo "Install them as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -q
"${apt_get[@]}" install -y -q "${missing[@]}"
