#!/usr/bin/env bash
# Starts the real program as a family would: badly first, then in a window, with a mouse, three times, in the three
# shapes of screen that it fills: 16:9, 2:1 and 4:3.
set -euo pipefail
source "$(dirname "$0")/in_window.sh" "$1" 1440x1080 "${2:-}"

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

# band Y: where a push button placed at Y above the middle stands once the room has fitted itself to the window.
band() { awk -v w="$width" -v h="$height" -v y="$1" 'BEGIN {
  port = w < 2 * h ? w : 2 * h; cut = (512 - 1024 * h / port) / 2; printf "%d\n", cut + (256 - cut) * y / 256 }'; }
# open SOUND-DRIVER WxH: the game in a window of that size, with the save of the runs before.
open() { start --size "$2" --launcher "env SDL_AUDIODRIVER=$1" "$work/save"; }

# The first run has no sound card.
open none 1280x720
await "room rm_langsel"
click 210 "$(band 55)"
await "room rm_menu_game"
click 263 146
await "clrs_map"
xdotool key Escape
await "spend_time"
stop

# The second has one, and remembers the language. Each course button and back button is where it looks to be.
open dummy 1440x720
await "room rm_menu_game"
! grep -q rm_langsel "$work/log" || fail "the language was forgotten"
click 405 368
await "shape_map"
click 56 "$(band 52)"
await "room rm_menu_game" 2
stop

open dummy 1024x768
await "room rm_menu_game"
click 601 151
await "em_map"
click 56 "$(band 52)"
await "room rm_menu_game" 2
# A window made larger while the game runs is drawn whole at its new size, and takes clicks there.
xdotool windowmove "$window" 0 0 windowsize "$window" 1440 1080
width=1440 height=1080
sleep 2
kill -0 "$pid" || fail "the game ended when its window grew"
import -window "$window" "$work/resized.png"
[[ $(convert "$work/resized.png" -crop 200x200+1200+840 -format '%[fx:mean > 0.2]' info:) == 1 ]] ||
  fail "the corner that the larger window added shows nothing"
click 263 146
await "clrs_map"
stop
echo "window: the game starts, takes clicks in each shape of window, ends and remembers"
