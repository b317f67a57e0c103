# Sourced by the scripts that run our Windows programs under Wine: one Wine
# prefix inside a build folder, an optional private virtual display, and the
# settings our programs need (Japanese font replacements, windows that Wine
# manages itself because no window manager runs).

# wine_env_init PREFIX_DIR: exports the Wine settings and sets $wine.
wine_env_init() {
  # Debian's wine64 package keeps wine64 and wineserver in /usr/lib/wine.
  export PATH="$PATH:/usr/lib/wine"
  wine=$(command -v wine || command -v wine64)
  export WINEPREFIX="$1"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="   # no Mono/Gecko install prompts
  xvfb_pid=""
  display_file=""
}

# wine_start_display: a private virtual display; sets DISPLAY. False when
# Xvfb did not come up.
wine_start_display() {
  display_file=$(mktemp)
  # Xvfb picks a free display number itself and writes it to the given fd.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  [ -s "$display_file" ] || return 1
  export DISPLAY=":$(head -1 "$display_file")"
}

# wine_prepare_prefix: makes the prefix on first use; the settings are
# (re)written every time because `wine reg add` is cheap and keeps an old
# prefix correct too.
wine_prepare_prefix() {
  mkdir -p "$WINEPREFIX"
  [ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot -i >/dev/null 2>&1
  for face in 'ＭＳ Ｐ明朝:IPAPMincho' 'MS UI Gothic:IPAPGothic' 'MS Shell Dlg:IPAPGothic'; do
    "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%%:*}" /d "${face##*:}" /f >/dev/null 2>&1
  done
  # No window manager runs on the virtual display: windows that Wine hands to
  # one wait up to 2 s for it on every unmap, so Wine manages them all itself.
  "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wineserver -w
}

# wait_for_class CLASS: until a window of that program exists on the display
# (Wine names a window's X class after its program; 10 s at most).
wait_for_class() {
  for _ in $(seq 100); do
    xdotool search --class "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "no window of $1 appeared"; return 1
}

# wine_stop: ends every program of the prefix and the private display.
wine_stop() {
  wineserver -k >/dev/null 2>&1
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  fi
  [ -n "$display_file" ] && rm -f "$display_file"
  return 0
}
