#!/usr/bin/env bash
# Starts the real program as a family would: badly first, then in a window, with a mouse, twice.
set -euo pipefail
game=$(readlink -f "$1")/brevik
if [[ ${2:-} != inside ]]; then
  exec xvfb-run -a -s '-screen 0 1280x720x24' "$0" "$1" inside
fi
work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill $pid 2>/dev/null; rm -rf "$work"' EXIT
export LANG=en_US.UTF-8 LANGUAGE=

fail() {
  echo "FAILED: $*" >&2
  [[ ! -f $work/log ]] || tail -n 15 "$work/log" >&2
  exit 1
}

# refuses WORDS COMMAND...: it ends badly, with a last line that holds the words.
refuses() {
  local said
  said=$(timeout 20 "${@:2}" --save-dir "$work/unused" 2>&1) && fail "should have refused: ${*:2}"
  [[ ${said##*$'\n'} == brevik:*"$1"* ]] || fail "expected a line about '$1', got: $said"
}
refuses --window "$game" --window huge
refuses --frobnicate "$game" --frobnicate
refuses "pictures and sounds" "$game" --data-dir "$work"
refuses "config file" "$game" --config "$work/absent.json"
refuses display env -u DISPLAY -u WAYLAND_DISPLAY "$game"

await() {
  for _ in $(seq 600); do
    grep -qs -- "$1" "$work/log" && return
    kill -0 "$pid" || fail "the game ended while waiting for '$1'"
    sleep 0.1
  done
  fail "never saw '$1'"
}
# click X Y, in the room: at 1280x720 a unit is 1.25 pixels, and the view starts at y = -32.
click() { xdotool mousemove $(($1 * 5 / 4)) $((($2 + 32) * 5 / 4)) sleep 0.5 click 1; }
start() {
  rm -f "$work/log"
  SDL_AUDIODRIVER=$1 "$game" --save-dir "$work/save" --log "$work/log" &
  pid=$!
}
stop() {
  kill -TERM "$pid"
  wait "$pid" || fail "the game did not end cleanly"
  pid=
}

# The first run has no sound card.
start none
await "room rm_langsel"
click 210 30
await "room rm_menu_game"
click 263 146
await "room rm_menu_map"
xdotool key Escape
await "spend_time"
stop

# The second has one, and remembers the language.
start dummy
await "room rm_menu_game"
! grep -q rm_langsel "$work/log" || fail "the language was forgotten"
click 263 146
await "room rm_menu_map"
stop
echo "window: the game starts, takes clicks, ends and remembers"
