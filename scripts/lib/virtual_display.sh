# Sourced by the scripts that play the game in a real window: a virtual display of their own
# (Xvfb) with a window manager (openbox), both ended, with anything else the script adds to
# `pids`, when the script exits. Sets `tmp` (a folder removed at exit) and DISPLAY.
#   start_virtual_display WxH

tmp=$(mktemp -d)
pids=()
virtual_display_cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap virtual_display_cleanup EXIT

start_virtual_display() {
  # Xvfb picks a free display number and writes it to fd 3.
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$tmp/display")"
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
}
