#!/usr/bin/env bash
# Checks that every C++ file of the project is laid out as .clang-format says.
# With --fix it rewrites the files that differ instead.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "Layout differs from .clang-format; scripts/format.sh --fix rewrites the files." >&2
  exit 1
fi
echo "Layout checked: ${#files[@]} files."
