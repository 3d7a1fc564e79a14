#!/usr/bin/env bash
# Starts the real program as a family would: badly first, then in a window, with a mouse, three times, in the three
# shapes of screen that it fills: 16:9, 2:1 and 4:3.
set -euo pipefail
game=$(readlink -f "$1")/brevik
picture=$(readlink -f "$1")/window-failed.png
if [[ ${2:-} != inside ]]; then
  exec xvfb-run -a -s '-screen 0 1440x1080x24' "$0" "$1" inside
fi
work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill $pid 2>/dev/null; rm -rf "$work"' EXIT
export LANG=en_US.UTF-8 LANGUAGE=

fail() {
  echo "FAILED: $*" >&2
  [[ ! -f $work/log ]] || tail -n 15 "$work/log" >&2
  import -window root "$picture" && echo "The screen was left in $picture" >&2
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
# seen PATTERN: how many lines of the log hold it.
seen() { grep -cs -- "$1" "$work/log" || true; }
# awaitMore PATTERN COUNT: until more than COUNT lines hold it.
awaitMore() {
  for _ in $(seq 600); do
    (($(seen "$1") > $2)) && return
    kill -0 "$pid" || fail "the game ended while waiting for another '$1'"
    sleep 0.1
  done
  fail "never saw '$1' again"
}

# click X Y, in the room. The view is the room's 1024 units wide, at most twice as wide as high, and centred on it.
click() {
  local x y
  read -r x y < <(awk -v w="$width" -v h="$height" -v x="$1" -v y="$2" 'BEGIN {
    port = w < 2 * h ? w : 2 * h; unit = port / 1024; top = (512 - 1024 * h / port) / 2
    printf "%d %d\n", (w - port) / 2 + x * unit, (y - top) * unit }')
  xdotool mousemove --window "$window" "$x" "$y" sleep 0.5 click 1
}
# band Y: where a push button placed at Y above the middle stands once the room has fitted itself to the window.
band() { awk -v w="$width" -v h="$height" -v y="$1" 'BEGIN {
  port = w < 2 * h ? w : 2 * h; cut = (512 - 1024 * h / port) / 2; printf "%d\n", cut + (256 - cut) * y / 256 }'; }
# start AUDIO WxH
start() {
  rm -f "$work/log"
  width=${2%x*} height=${2#*x}
  SDL_AUDIODRIVER=$1 "$game" --save-dir "$work/save" --log "$work/log" --window "$2" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || fail "no window for $2"
}
stop() {
  kill -TERM "$pid"
  wait "$pid" || fail "the game did not end cleanly"
  pid=
  ! grep -E '^[0-9]+ missing ' "$work/log" >&2 || fail "a picture, sound or line was missing"
}

# The first run has no sound card.
start none 1280x720
await "room rm_langsel"
click 210 "$(band 55)"
await "room rm_menu_game"
click 263 146
await "clrs_map"
xdotool key Escape
await "spend_time"
stop

# The second has one, and remembers the language. Each course button and back button is where it looks to be.
start dummy 1440x720
await "room rm_menu_game"
! grep -q rm_langsel "$work/log" || fail "the language was forgotten"
click 405 368
await "shape_map"
click 56 "$(band 52)"
awaitMore "room rm_menu_game" 1
stop

start dummy 1024x768
await "room rm_menu_game"
click 601 151
await "em_map"
click 56 "$(band 52)"
awaitMore "room rm_menu_game" 1
stop
echo "window: the game starts, takes clicks in each shape of window, ends and remembers"
