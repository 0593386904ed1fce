# Sourced by every script: where the build lives and how Wine runs.
# Nothing here depends on the developer's own display, home folder or Wine prefix.
: "${QV_ROOT:=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
: "${BUILD_ROOT:=$QV_ROOT/build}"
: "${DEPS_DIR:=$BUILD_ROOT/deps}"
export QV_ROOT BUILD_ROOT DEPS_DIR
export WINEPREFIX="$BUILD_ROOT/wineprefix"
export WINEDEBUG=-all
export WINEARCH=win64
# Keep Wine from offering its Mono and Gecko installers, and from mirroring every shell link a
# test saves as a menu or desktop entry of the person's own desktop (winemenubuilder). Only the
# environment Wine starts with counts: a test cannot switch the mirroring off for its children.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# QV_JOBS caps the parallel jobs (builds and CTest) when several builds share the machine.
qv_jobs() { echo "${QV_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

# Configures (once) and builds both builds: Windows under build/win, native engine under build/native.
qv_build() {
  local win="$BUILD_ROOT/win" native="$BUILD_ROOT/native"
  [ -f "$win/CMakeCache.txt" ] || cmake -S "$QV_ROOT" -B "$win" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_TOOLCHAIN_FILE="$QV_ROOT/cmake/mingw-w64-x86_64.cmake" -DQV_DEPS_DIR="$DEPS_DIR" >/dev/null
  cmake --build "$win" -j "$(qv_jobs)"
  [ -f "$native/CMakeCache.txt" ] || cmake -S "$QV_ROOT" -B "$native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$native" -j "$(qv_jobs)"
}

# Starts an Xvfb display of our own and a persistent wineserver for our prefix.
# qv_wine_down undoes both; callers trap it.
qv_wine_up() {
  mkdir -p "$BUILD_ROOT"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine: creating the prefix $WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || { echo "wine: wineboot failed" >&2; return 1; }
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
  local n=90
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  QV_XVFB_PID=$!
  export DISPLAY=":$n"
  local i
  for i in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  [ -e "/tmp/.X11-unix/X$n" ] || { echo "wine: Xvfb did not start on $DISPLAY" >&2; return 1; }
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
  local holder="$BUILD_ROOT/wine-desktop.fifo"
  rm -f "$holder"
  mkfifo "$holder"
  wine cmd /c pause 0<>"$holder" >/dev/null 2>&1 &
  wine rundll32 user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1
  echo "wine: prefix $WINEPREFIX, display $DISPLAY"
}

qv_wine_down() {
  wineserver -k 2>/dev/null || true
  rm -f "$BUILD_ROOT/wine-desktop.fifo"
  if [ -n "${QV_XVFB_PID:-}" ]; then kill "$QV_XVFB_PID" 2>/dev/null || true; wait "$QV_XVFB_PID" 2>/dev/null || true; fi
  QV_XVFB_PID=
}
