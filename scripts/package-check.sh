#!/usr/bin/env bash
# Shows that the Debian package works on a fresh machine: builds the .deb,
# installs it with apt into a fresh minimal Debian 12 made by debootstrap,
# and there starts the program the way a desktop menu does, from its
# desktop entry, on a virtual X display. Checks that the window appears and
# shows the program, that the installed program finds its help file, that
# --version answers, that the desktop entry is valid and that a menu lists
# it under Education with its icon. Screenshots and logs are left in
# build/freshroot/results.
#
# Needs root (debootstrap, chroot, mount) and the network to a Debian
# mirror: the one this machine's apt sources name, or VEKTRA_DEBIAN_MIRROR.
# The fresh system is made once and kept as a tarball, and apt's downloads
# are kept too, so that a second run is fast; every run unpacks a new copy.
set -euo pipefail
cd "$(dirname "$0")/.."
# The real path: the kernel names the fresh system's mounts and processes' roots by it.
top=$(pwd -P)

suite=bookworm
build=$top/build/package
fresh=$top/build/freshroot
root=$fresh/root
tarball=$fresh/$suite-minbase.tar
debs=$fresh/debs
results=$fresh/results
learner=oppilas
chroot=$(command -v chroot)
# What the checks use inside the fresh system, and what every desktop has
# (the icon theme's base and its cache). The package itself is installed
# before them, alone, so that nothing here can hide a dependency it lacks.
tools=(xvfb xdotool x11-apps imagemagick libglib2.0-bin desktop-file-utils python3-xdg lxmenu-data
  hicolor-icon-theme gtk-update-icon-cache)

say() { printf '\n== %s\n' "$*"; }
fail() {
  printf 'package-check: %s\n' "$*" >&2
  exit 1
}

# Runs a command with its output in a log, which is shown only when it fails.
logged() {
  local log=$1
  shift
  if "$@" >"$log" 2>&1; then return 0; fi
  echo "--- last lines of $log:" >&2
  tail -n 30 "$log" >&2
  return 1
}

# --- The mounts and processes of the fresh system, undone on every exit ---

mounts_under() {  # deepest first
  awk -v dir="$1/" 'index($2 "/", dir) == 1 { print $2 }' /proc/self/mounts | sort -r
}

# Processes whose root is the fresh system: only this script starts them.
processes_inside() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && echo "${p#/proc/}"
  done
  return 0
}

stop_processes_inside() {
  local pids
  pids=$(processes_inside)
  [ -z "$pids" ] && return 0
  # shellcheck disable=SC2086
  kill -TERM $pids 2>/dev/null || true
  for _ in $(seq 1 30); do
    [ -z "$(processes_inside)" ] && return 0
    sleep 0.1
  done
  pids=$(processes_inside)
  # shellcheck disable=SC2086
  [ -n "$pids" ] && kill -KILL $pids 2>/dev/null
  return 0
}

unmount_all() {
  local m
  for m in $(mounts_under "$fresh"); do
    umount "$m" 2>/dev/null || umount -l "$m" || echo "package-check: cannot unmount $m" >&2
  done
}

cleanup() {
  stop_processes_inside
  unmount_all
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Never deletes a tree that still has something mounted in it: that would
# reach into the machine's own /proc or /dev.
remove_tree() {
  [ -e "$1" ] || return 0
  [ -z "$(mounts_under "$1")" ] || fail "$1 still has mounts; not removing it"
  rm -rf --one-file-system "$1"
}

# --- The machine's apt sources ---

# "URI SUITE" for every binary source of this machine, one-line and deb822;
# only those debootstrap and apt can reach the same way (no CD-ROMs).
apt_sources() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1 == "deb" {
      i = 2
      if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
      print $i, $(i + 1)
    }' "$f"
  done | awk '$1 ~ /^(https?|ftp|file):/'
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'function flush(  n, m, i, j, u, s) {
           if (types ~ /(^| )deb( |$)/ && enabled != "no") {
             n = split(uris, u, " "); m = split(suites, s, " ")
             for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u[i], s[j]
           }
           types = uris = suites = enabled = ""
         }
         /^#/ { next }
         /^[ \t]*$/ { flush(); next }
         { key = tolower($1); $1 = "" }
         key == "types:" { types = $0 }
         key == "uris:" { uris = $0 }
         key == "suites:" { suites = $0 }
         key == "enabled:" { enabled = tolower($0); gsub(/ /, "", enabled) }
         END { flush() }' "$f"
  done | awk '$1 ~ /^(https?|ftp|file):/'
}

# The fresh system's sources: the machine's own for the suite, its updates
# and its security fixes, or the mirror named in VEKTRA_DEBIAN_MIRROR.
fresh_sources() {
  if [ -n "${VEKTRA_DEBIAN_MIRROR:-}" ]; then
    echo "deb $VEKTRA_DEBIAN_MIRROR $suite main"
    return
  fi
  apt_sources | awk -v s="$suite" '$2 == s || $2 == s "-updates" || $2 == s "-security" { print "deb", $1, $2, "main" }' |
    sort -u
}

mirror() {
  if [ -n "${VEKTRA_DEBIAN_MIRROR:-}" ]; then
    echo "$VEKTRA_DEBIAN_MIRROR"
    return
  fi
  apt_sources | awk -v s="$suite" '$2 == s { print $1; exit }'
}

# --- Steps ---

prepare_machine() {
  [ "$(id -u)" -eq 0 ] || fail "needs root for debootstrap, chroot and mount: sudo $0"
  say "Packages this machine needs"
  scripts/deps.sh
  [ -f /usr/share/keyrings/debian-archive-keyring.gpg ] || DEBIAN_FRONTEND=noninteractive apt-get install -y -q debian-archive-keyring
}

build_package() {
  say "Building the package in build/package"
  rm -f "$build"/vektra_*.deb
  # Only the program goes into the package: the other programs of the tree
  # are neither built nor packed.
  logged "$results/configure.log" cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVEKTRA_TESTS=OFF -DVEKTRA_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON || fail "configuring build/package failed"
  logged "$results/build.log" cmake --build "$build" --target vektra -j "$(($(nproc) < 8 ? $(nproc) : 8))" ||
    fail "building the program failed"
  logged "$results/cpack.log" bash -c "cd '$build' && cpack" || fail "cpack failed"
  local found=("$build"/vektra_*.deb)
  [ -f "${found[0]}" ] || fail "cpack made no vektra_*.deb in build/package"
  deb=${found[0]}
  version=$(dpkg-deb -f "$deb" Version)
  echo "$(basename "$deb"): Depends: $(dpkg-deb -f "$deb" Depends)"
}

make_tarball() {
  [ -f "$tarball" ] && return 0
  local url tmp=$fresh/bootstrap include=()
  url=$(mirror)
  [ -n "$url" ] || fail "this machine's apt sources name no mirror for Debian $suite; set VEKTRA_DEBIAN_MIRROR to one"
  case $url in https:*) include=(--include=ca-certificates) ;; esac
  say "Making a fresh Debian $suite with debootstrap from $url (once; kept as $(basename "$tarball"))"
  remove_tree "$tmp"
  if ! logged "$results/debootstrap.log" debootstrap --variant=minbase "${include[@]}" "$suite" "$tmp" "$url"; then
    unmount_all
    fail "debootstrap failed (see build/freshroot/results/debootstrap.log)"
  fi
  tar -C "$tmp" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
  remove_tree "$tmp"
}

in_root() {
  env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive chroot "$root" "$@"
}

# A command of the learner's session: their own user, their home folder as
# the current one, their display. In a subshell that becomes the command,
# so that $! of a backgrounded call is the command's own process.
as_learner() {
  # shellcheck disable=SC2016 # the learner's shell expands them
  (exec env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="/home/$learner" USER="$learner" LOGNAME="$learner" \
    LANG=C.UTF-8 XDG_RUNTIME_DIR="/run/user/$learner_uid" DISPLAY="${display:-}" \
    "$chroot" --userspec="$learner:$learner" "$root" /bin/sh -c 'cd "$HOME" && exec "$@"' sh "$@")
}

unpack_fresh_system() {
  say "Unpacking a fresh system into build/freshroot/root"
  remove_tree "$root"
  mkdir -p "$root" "$debs"
  tar -C "$root" -xf "$tarball"
  fresh_sources >"$root/etc/apt/sources.list"
  [ -s "$root/etc/apt/sources.list" ] || fail "no apt source for the fresh system"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mount -t proc proc "$root/proc"
  mount --bind /dev/pts "$root/dev/pts"
  mount --bind "$debs" "$root/var/cache/apt/archives"
}

install_package() {
  say "Installing $(basename "$deb") with apt"
  cp "$deb" "$root/tmp/"
  logged "$results/apt-update.log" in_root apt-get update --error-on=any || fail "apt-get update failed in the fresh system"
  # Without recommendations: what the package depends on must be enough.
  logged "$results/apt-install.log" in_root sh -c "cd /tmp && apt-get install -y --no-install-recommends ./$(basename "$deb")" ||
    fail "apt-get could not install the package"
  in_root dpkg -L vektra | sed 's/^/  /'
  local missing
  missing=$(in_root ldd /usr/bin/vektra | grep 'not found' || true)
  [ -z "$missing" ] || fail "libraries the package does not bring in: $missing"
}

check_version() {
  say "vektra --version"
  local out
  out=$(in_root vektra --version) || fail "vektra --version failed"
  echo "$out"
  [ "$out" = "vektra $version" ] || fail "vektra --version says \"$out\", not \"vektra $version\""
}

# The pictures a window must show, made by the installed program without a
# screen: at the start, with the help open, and with the help open by a
# copy of the program that has no help file beside it or among its data.
reference_pictures() {
  say "Reference pictures from the installed program without a screen"
  mkdir -p "$root/tmp/vektra-check/lonely"
  cp "$root/usr/bin/vektra" "$root/tmp/vektra-check/lonely/"
  chown -R "$learner_uid:$learner_uid" "$root/tmp/vektra-check"
  replay_start_and_help help | as_learner vektra --headless --replay - 2>"$results/headless.log" ||
    fail "the installed program failed without a screen: $(cat "$results/headless.log")"
  [ ! -s "$results/headless.log" ] || fail "the installed program complained: $(cat "$results/headless.log")"
  replay_start_and_help nohelp | as_learner sh -c 'cd /tmp/vektra-check/lonely && exec ./vektra --headless --replay -' ||
    fail "the lone copy of the program failed"
  cp "$root"/tmp/vektra-check/ref-*.png "$results/"
}

# The pointer is put where the window's check puts it, so that nothing
# under it can look different.
replay_start_and_help() {
  printf '%s\n' 'move 0 0' 'shot /tmp/vektra-check/ref-start.png' 'key Alt+A' 'key A' \
    "shot /tmp/vektra-check/ref-$1.png" quit
}

install_tools() {
  say "Installing the checks' tools: ${tools[*]}"
  logged "$results/apt-tools.log" in_root apt-get install -y --no-install-recommends "${tools[@]}" ||
    fail "apt-get could not install the checks' tools"
}

icon_cached() { grep -q vektra "$root/usr/share/icons/hicolor/icon-theme.cache"; }

# On a desktop the program comes after the icon cache: its triggers must
# take the icon in on installing and out on removing, and removing must
# leave none of the package's files behind.
reinstall_on_desktop() {
  say "Removing the package and installing it again, the icon cache in place"
  icon_cached || fail "the icon cache made after installing lacks the icon"
  logged "$results/apt-remove.log" in_root apt-get remove -y vektra || fail "apt-get could not remove the package"
  local f left=""
  for f in /usr/bin/vektra /usr/share/vektra /usr/share/applications/vektra.desktop \
    /usr/share/icons/hicolor/32x32/apps/vektra.png; do
    if [ -e "$root$f" ]; then left+=" $f"; fi
  done
  [ -z "$left" ] || fail "removing the package left:$left"
  if icon_cached; then fail "the icon cache keeps the icon after removing"; fi
  logged "$results/apt-reinstall.log" in_root sh -c "cd /tmp && apt-get install -y --no-install-recommends ./$(basename "$deb")" ||
    fail "apt-get could not install the package again"
  icon_cached || fail "installing did not bring the icon into the icon cache"
  echo "removed cleanly; the icon cache follows"
}

check_desktop_entry() {
  say "desktop-file-validate /usr/share/applications/vektra.desktop"
  local out
  out=$(in_root desktop-file-validate /usr/share/applications/vektra.desktop 2>&1) ||
    fail "desktop-file-validate rejects the entry: $out"
  [ -z "$out" ] || fail "desktop-file-validate remarks: $out"
  echo "accepted"
}

# A menu as the freedesktop menu rules build it (the LXDE layout), and the
# icon as a desktop's icon theme finds it.
check_menu() {
  say "The desktop menu"
  cat >"$root/tmp/vektra-check/menu.py" <<'PY'
import xdg.IconTheme
import xdg.Menu

def entries(menu, path):
    for entry in menu.getEntries():
        if isinstance(entry, xdg.Menu.Menu):
            yield from entries(entry, path + [entry.getName()])
        elif isinstance(entry, xdg.Menu.MenuEntry):
            yield path, entry

for path, entry in entries(xdg.Menu.parse(), []):
    if entry.DesktopFileID == "vektra.desktop":
        desktop = entry.DesktopEntry
        print("menu: " + " > ".join(path + [desktop.getName()]))
        print("icon: " + str(xdg.IconTheme.getIconPath(desktop.getIcon(), 32)))
PY
  local out
  out=$(as_learner env XDG_MENU_PREFIX=lxde- python3 /tmp/vektra-check/menu.py) || fail "reading the menu failed"
  echo "$out"
  grep -q '^menu: .*Education > VEKTRA$' <<<"$out" ||
    fail "the menu does not list VEKTRA under Education"
  grep -qx 'icon: /usr/share/icons/hicolor/32x32/apps/vektra.png' <<<"$out" || fail "the menu finds no icon for VEKTRA"
}

start_display() {
  say "A virtual X display in the fresh system"
  mkdir -p "$root/tmp/.X11-unix" && chmod 1777 "$root/tmp/.X11-unix"
  : >"$root/tmp/vektra-check/display"
  as_learner Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$root/tmp/vektra-check/display" \
    2>"$results/xvfb.log" &
  for _ in $(seq 1 100); do
    [ -s "$root/tmp/vektra-check/display" ] && break
    sleep 0.1
  done
  [ -s "$root/tmp/vektra-check/display" ] || fail "Xvfb did not start: $(cat "$results/xvfb.log")"
  display=":$(head -n 1 "$root/tmp/vektra-check/display")"
  echo "display $display"
}

# Waits some 10 s at most until the window (at x y, w h) shows exactly the
# reference picture. The window's last picture stays in results/NAME.png,
# the whole screen in results/NAME-screen.png.
window_shows() {
  local reference=$1 name=$2 count=""
  for _ in $(seq 1 20); do
    as_learner sh -c 'xwd -root -silent >/tmp/vektra-check/screen.xwd' || return 1
    as_learner convert xwd:/tmp/vektra-check/screen.xwd -crop "${w}x${h}+${x}+${y}" +repage \
      "/tmp/vektra-check/$name.png" || return 1
    count=$(as_learner compare -metric AE "/tmp/vektra-check/$name.png" "$reference" null: 2>&1) || true
    [ "$count" = 0 ] && break
    sleep 0.2
  done
  cp "$root/tmp/vektra-check/$name.png" "$results/"
  as_learner convert xwd:/tmp/vektra-check/screen.xwd "/tmp/vektra-check/$name-screen.png"
  cp "$root/tmp/vektra-check/$name-screen.png" "$results/"
  [ "$count" = 0 ] || {
    echo "$count pixels of the window differ from $reference" >&2
    return 1
  }
}

launch_from_menu() {
  say "Starting VEKTRA from /usr/share/applications/vektra.desktop (gio launch)"
  as_learner gio launch /usr/share/applications/vektra.desktop >"$results/launch.log" 2>&1 ||
    fail "gio launch failed: $(cat "$results/launch.log")"
  wid=$(as_learner timeout 20 xdotool search --sync --onlyvisible --name '^VEKTRA$' 2>/dev/null | head -n 1) || true
  [ -n "$wid" ] || fail "no window named VEKTRA appeared within 20 s"
  app_pid=$(as_learner xdotool getwindowpid "$wid") || fail "the window names no process"
  [ "$(readlink "/proc/$app_pid/exe")" = "$root/usr/bin/vektra" ] ||
    fail "the window belongs to $(readlink "/proc/$app_pid/exe"), not the installed /usr/bin/vektra"
  # shellcheck disable=SC2034 # all set by getwindowgeometry --shell
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(as_learner xdotool getwindowgeometry --shell "$wid")"
  x=$X y=$Y w=$WIDTH h=$HEIGHT
  echo "window $wid of process $app_pid (/usr/bin/vektra): ${w}x${h} at $x,$y"
  as_learner xdotool windowfocus --sync "$wid" mousemove "$x" "$y" >/dev/null 2>&1 || true
  window_shows /tmp/vektra-check/ref-start.png start || fail "the window does not show the program's start"
  echo "the window shows the program's start: results/start.png"
}

check_help() {
  say "The help (Apua > Avustus) in the window"
  as_learner xdotool key alt+a a
  if cmp -s "$root/tmp/vektra-check/ref-help.png" "$root/tmp/vektra-check/ref-nohelp.png"; then
    fail "the installed program shows the same help page as a copy without a help file"
  fi
  window_shows /tmp/vektra-check/ref-help.png help || fail "the help viewer did not show the help file's contents"
  echo "the help viewer shows vektra.hlp from /usr/share/vektra: results/help.png"
}

# The help viewer stands at the right of the program's screen, over the
# toolbar's "Lopeta"; its close box is at (986, 53) on a 1024 wide screen.
close_program() {
  say "Closing the program (the help's close box, then Tiedosto > Lopeta)"
  as_learner xdotool mousemove $((x + 986)) $((y + 53)) click 1
  sleep 0.5
  as_learner xdotool key alt+t l
  for _ in $(seq 1 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$app_pid" 2>/dev/null; then
    kill -KILL "$app_pid"
    fail "the program did not end after Tiedosto > Lopeta"
  fi
  echo "ended"
}

main() {
  prepare_machine
  remove_tree "$results"
  mkdir -p "$results"
  build_package
  make_tarball
  unpack_fresh_system
  install_package
  check_version
  in_root useradd -m -s /bin/bash "$learner"
  learner_uid=$(in_root id -u "$learner")
  install -d -o "$learner_uid" -g "$learner_uid" -m 0700 "$root/run/user/$learner_uid"
  reference_pictures
  install_tools
  reinstall_on_desktop
  check_desktop_entry
  check_menu
  start_display
  launch_from_menu
  check_help
  close_program
  say "All checks passed; pictures and logs in build/freshroot/results"
}

main "$@"
