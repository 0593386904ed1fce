# Sourced by every script: where the build lives and how Wine runs.
# Nothing here depends on the developer's own display, home folder or Wine prefix.
: "${QV_ROOT:=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
: "${BUILD_ROOT:=$QV_ROOT/build}"
: "${DEPS_DIR:=$BUILD_ROOT/deps}"
export QV_ROOT BUILD_ROOT DEPS_DIR
# ccache (CMakeLists.txt): paths below the checkout are hashed relative to it and the build
# folder's own path is left out, so two checkouts share their compiled objects.
export CCACHE_BASEDIR="$QV_ROOT" CCACHE_NOHASHDIR=1
: "${CCACHE_MAXSIZE:=20G}"
export CCACHE_MAXSIZE
# Wine names Unix files in the locale's character set: without a UTF-8 locale (a bare CI shell
# has none) a file name beyond ASCII cannot be written at all.
case "${LC_ALL:-${LC_CTYPE:-${LANG:-}}}" in
  *UTF-8* | *utf8* | *UTF8* | *utf-8*) ;;
  *) export LC_ALL=C.UTF-8 ;;
esac
export WINEPREFIX="$BUILD_ROOT/wineprefix"
export WINEDEBUG=-all
export WINEARCH=win64
# Keep Wine from offering its Mono and Gecko installers, and from mirroring every shell link a
# test saves as a menu or desktop entry of the person's own desktop (winemenubuilder). Only the
# environment Wine starts with counts: a test cannot switch the mirroring off for its children.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# QV_JOBS caps the parallel jobs (builds and CTest) when several builds share the machine.
qv_jobs() { echo "${QV_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

# Configures a build folder that has not been configured yet: QV_ROOT's project with the deps
# folder and the given options. With Ninja where it is installed: it starts a target's
# compilations while the libraries it links are still being built (the Makefiles wait for each
# library in turn), so every core stays busy. A folder keeps the generator it was made with.
#   qv_configure FOLDER [cmake options...]
qv_configure() {
  local dir="$1"; shift
  [ -f "$dir/CMakeCache.txt" ] && return 0
  local generator=()
  if command -v ninja >/dev/null; then generator=(-G Ninja); fi
  cmake -S "$QV_ROOT" -B "$dir" "${generator[@]}" -DQV_DEPS_DIR="$DEPS_DIR" "$@" >/dev/null
}

# Configures (once) and builds. Without arguments everything of both builds: Windows under
# build/win, the native engine under build/native. With target names, only those targets of the
# Windows build (and what they need).
qv_build() {
  local win="$BUILD_ROOT/win" native="$BUILD_ROOT/native"
  qv_configure "$win" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$QV_ROOT/cmake/mingw-w64-x86_64.cmake" || return
  if (($#)); then
    cmake --build "$win" -j "$(qv_jobs)" --target "$@"
    return
  fi
  cmake --build "$win" -j "$(qv_jobs)"
  qv_configure "$native" -DCMAKE_BUILD_TYPE=Debug || return
  cmake --build "$native" -j "$(qv_jobs)"
}

# The free space of the file system that holds PATH (or its nearest existing parent), for messages.
qv_free_space() {
  local path="$1"
  while [ ! -e "$path" ] && [ "$path" != / ]; do path=$(dirname "$path"); done
  df -h --output=avail "$path" 2>/dev/null | tail -n 1 | tr -d ' '
}

# A Wine environment of our own: the prefix PREFIX with its own Xvfb display, its own persistent
# wineserver, Wine's services and the desktop started detached, and its own recycle bin. The
# variables a program needs to run in it go to STATE/env (sourced by qv_wine_up and by
# scripts/wine-test). Each command that uses an environment is written down in STATE/users (its
# process id): a second command of the same build root (scripts/run while scripts/test runs)
# uses the running environment as it is, and qv_wine_down ends an environment only when the last
# of its commands leaves it.
#   qv_wine_env_up PREFIX STATE
qv_wine_env_up() {
  local prefix="$1" state="$2"
  mkdir -p "$state/users"
  if qv_wine_env_in_use "$state"; then
    # Another command's environment, running or still starting (a new prefix takes minutes).
    while ! [ -s "$state/env" ] && qv_wine_env_in_use "$state"; do sleep 0.1; done
    : >"$state/users/$$"
    [ -s "$state/env" ] && return 0
    echo "wine: the environment of $prefix that another command started did not start" >&2
    return 1
  fi
  # Written first, so that no other command takes the environment for abandoned while it starts.
  : >"$state/users/$$"
  rm -f "$state/env"
  export WINEPREFIX="$prefix"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine: creating the prefix $WINEPREFIX"
    # A prefix takes about 1 GB; a disk that fills up while wineboot writes it is the usual
    # reason for a failure, so the message says how much room there was.
    local out
    if ! out=$(wineboot --init 2>&1 </dev/null); then
      echo "wine: wineboot failed for $WINEPREFIX ($(qv_free_space "$WINEPREFIX") free there):" >&2
      printf '%s\n' "$out" | tail -n 20 >&2
      rm -rf "$WINEPREFIX"
      return 1
    fi
    wineserver -w
  fi
  # A new prefix links the user's Desktop, Documents and the like to the person's home folder;
  # they become folders of the prefix, so nothing a test writes there lands outside the build.
  local link
  for link in "$WINEPREFIX"/drive_c/users/*/*; do
    if [ -L "$link" ]; then rm -f "$link" && mkdir -p "$link"; fi
  done
  # Wine looks for its own fonts (Marlett for the caption buttons, Tahoma for dialogs) in
  # "<data folder>\..\fonts", a path its file layer refuses, so without help they are never
  # loaded and window frames show "0 1 r" for their buttons. Fonts in the prefix's own Fonts
  # folder are always loaded: link Wine's there.
  local fonts
  for fonts in /usr/share/wine/fonts /usr/local/share/wine/fonts /opt/wine/share/wine/fonts; do
    [ -d "$fonts" ] || continue
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    for link in "$fonts"/*; do
      [ -e "$WINEPREFIX/drive_c/windows/Fonts/${link##*/}" ] || ln -s "$link" "$WINEPREFIX/drive_c/windows/Fonts/"
    done
    break
  done
  # An Xvfb left over from an earlier run of this environment.
  if [ -f "$state/xvfb.pid" ]; then
    local old; old=$(cat "$state/xvfb.pid")
    if grep -qa Xvfb "/proc/$old/cmdline" 2>/dev/null; then kill "$old" 2>/dev/null || true; fi
    rm -f "$state/xvfb.pid"
  fi
  # Xvfb chooses a free display number itself and writes it to the descriptor, so environments
  # set up side by side (ours and other builds') never race for one.
  local number="$state/display-number"
  rm -f "$number"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" </dev/null >/dev/null 2>&1 &
  echo $! >"$state/xvfb.pid"
  local i
  for i in $(seq 1 100); do [ -s "$number" ] && break; sleep 0.1; done
  [ -s "$number" ] || { echo "wine: Xvfb did not start for $WINEPREFIX" >&2; return 1; }
  export DISPLAY=":$(tr -dc 0-9 <"$number")"
  # A wineserver left over from an earlier run of this prefix would refuse "-p".
  wineserver -k 2>/dev/null || true
  wineserver -p
  # Start Wine's own services now, detached from our output: started by a test, they would
  # inherit its pipes and keep CTest waiting for an end of output that never comes.
  wine cmd /c exit </dev/null >/dev/null 2>&1
  # This display has no window manager. Wine's unmanaged windows draw their own frames and
  # captions, and showing, activating or hiding one does not wait (seconds) for a window
  # manager's answer. Set before any window exists; scripts/run takes it back on a person's display.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
  # The same holds for the desktop window's process (explorer /desktop): Wine starts it for the
  # first program that asks for the desktop window, and every Wine process inherits its starter's
  # stderr. It ends a second after the last program has left the desktop, so a test that started
  # it while window tests kept following each other stayed "running" after it had passed, until
  # CTest's timeout. Start the desktop here, detached, and keep it open until qv_wine_down with
  # a console program that waits on a pipe nobody writes to.
  local holder="$state/wine-desktop.fifo"
  rm -f "$holder"
  mkfifo "$holder"
  wine cmd /c pause 0<>"$holder" >/dev/null 2>&1 &
  wine rundll32 user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1
  # The recycle bin Wine uses (the freedesktop trash below XDG_DATA_HOME), never the person's.
  mkdir -p "$state/xdg-data"
  printf 'export WINEPREFIX=%q DISPLAY=%q XDG_DATA_HOME=%q\n' "$WINEPREFIX" "$DISPLAY" "$state/xdg-data" >"$state/env"
}

# Whether a command still running uses the environment of STATE; forgets those that have ended.
qv_wine_env_in_use() {
  local user used=1
  for user in "$1"/users/*; do
    [ -e "$user" ] || continue
    if kill -0 "${user##*/}" 2>/dev/null; then used=0; else rm -f "$user"; fi
  done
  return "$used"
}

# Starts the Wine environment of the build's prefix (build/wineprefix), or joins it when another
# command of the build root runs it, and exports its variables into this shell. With SLOTS > 1,
# also SLOTS - 1 further environments, set up side by side, and a CTest resource file of this
# command's own that offers all of them as "wine" slots, so that
# `ctest -j SLOTS --resource-spec-file "$QV_WINE_RESOURCES"` runs each test in an environment of
# its own (scripts/wine-test picks it). qv_wine_down leaves them again.
#   qv_wine_up [SLOTS]
qv_wine_up() {
  local slots="${1:-1}" slot
  export QV_WINE_SLOTS="$BUILD_ROOT/wine-slots"
  export QV_WINE_RESOURCES="$QV_WINE_SLOTS/resources-$$.json"
  mkdir -p "$QV_WINE_SLOTS"
  rm -f "$QV_WINE_RESOURCES"
  qv_wine_env_up "$BUILD_ROOT/wineprefix" "$QV_WINE_SLOTS/0" || { rm -f "$QV_WINE_SLOTS/0/users/$$"; return 1; }
  local pids=()
  for ((slot = 1; slot < slots; slot++)); do
    (qv_wine_env_up "$QV_WINE_SLOTS/$slot/prefix" "$QV_WINE_SLOTS/$slot" >"$QV_WINE_SLOTS/$slot.log" 2>&1) &
    pids+=($!)
  done
  local pid
  for pid in "${pids[@]}"; do wait "$pid" || true; done
  # A further environment that did not start is left out of the resource file: the tests then
  # run on fewer environments, which is slower but still every test. The first one must start.
  local entries="" started=0
  for ((slot = 0; slot < slots; slot++)); do
    if [ ! -s "$QV_WINE_SLOTS/$slot/env" ]; then
      rm -f "$QV_WINE_SLOTS/$slot/users/$$"
      echo "wine: environment $slot did not start, the tests go on without it:" >&2
      cat "$QV_WINE_SLOTS/$slot.log" >&2 2>/dev/null || true
      continue
    fi
    entries+="${entries:+,}{\"id\":\"$slot\",\"slots\":1}"
    started=$((started + 1))
  done
  printf '{"version":{"major":1,"minor":0},"local":[{"wine":[%s]}]}\n' "$entries" >"$QV_WINE_RESOURCES"
  source "$QV_WINE_SLOTS/0/env"
  echo "wine: prefix $WINEPREFIX, display $DISPLAY$( ((started > 1)) && echo ", and $((started - 1)) further environments under $QV_WINE_SLOTS")"
}

# Leaves every environment this command started or joined, and ends each one that no other
# command still uses (also one a killed command left behind): a command never ends an
# environment another one works in (the test slots of scripts/test).
qv_wine_down() {
  local state
  for state in "$BUILD_ROOT"/wine-slots/*/; do
    rm -f "$state/users/$$"
    ! qv_wine_env_in_use "$state" || continue
    [ -f "$state/env" ] || [ -f "$state/xvfb.pid" ] || continue
    (source "$state/env" 2>/dev/null; [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null) || true
    rm -f "$state/env" "$state/wine-desktop.fifo"
    if [ -f "$state/xvfb.pid" ]; then
      local pid; pid=$(cat "$state/xvfb.pid")
      kill "$pid" 2>/dev/null || true
      rm -f "$state/xvfb.pid"
    fi
  done
  rm -f "$BUILD_ROOT/wine-slots/resources-$$.json"
}
