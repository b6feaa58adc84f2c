#!/usr/bin/env bash
# --help and --version answer on standard output and exit 0 without a
# screen: with no display at all, and ahead of options the host would refuse.
set -uo pipefail
vektra=$1
version=$2
unset DISPLAY WAYLAND_DISPLAY
fail=0

expect() {  # expect NAME STATUS OUTPUT-FILE ERRORS-FILE PATTERN...
  local name=$1 status=$2 out=$3 err=$4
  shift 4
  if [ "$status" -ne 0 ] || [ -s "$err" ]; then
    echo "$name: status $status, stderr:"; cat "$err"; fail=1
  fi
  for pattern in "$@"; do
    if ! grep -qxF -- "$pattern" "$out"; then
      echo "$name: no line \"$pattern\" in:"; cat "$out"; fail=1
    fi
  done
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$vektra" --version > "$work/out" 2> "$work/err"
expect --version $? "$work/out" "$work/err" "vektra $version"
if [ "$(wc -l < "$work/out")" -ne 1 ]; then echo "--version: more than one line"; fail=1; fi

# Every host option is listed, as well as those answered here.
for args in "--help" "--zoom nonsense --help"; do
  # shellcheck disable=SC2086
  "$vektra" $args > "$work/out" 2> "$work/err"
  expect "$args" $? "$work/out" "$work/err" "Usage: vektra [OPTION]..."
  for option in --headless "--screen WxH" "--zoom N" "--replay FILE" "--lesson NAME" "--record FILE" --lessons \
    --help --version; do
    if ! grep -qF -- "  $option " "$work/out"; then echo "$args: \"$option\" not listed"; fail=1; fi
  done
done

# Without those two the host still parses and refuses a bad option.
if "$vektra" --zoom nonsense > /dev/null 2>&1; then echo "a bad option was accepted"; fail=1; fi
exit $fail
