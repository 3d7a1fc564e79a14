#!/usr/bin/env bash
# Processor time of the idle game menu, as a share of one core: the real program in a virtual screen of 1280x720,
# 20 s from 4 s after the menu shows, and the X server's beside it.
#   tools/idle_menu.sh GAME SAVE [CORES]
# SAVE is a save folder that has chosen a language (the game run once in it); CORES are taskset's, 7-9 by default.
set -euo pipefail
if [[ ${4:-} != inside ]]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$1" "$2" "${3:-7-9}" inside
fi
game=$1 save=$2 cores=$3
rm -f "$save/log"
LANG=en_US.UTF-8 SDL_AUDIODRIVER=dummy taskset -c "$cores" "$game" --save-dir "$save" --log "$save/log" \
  --window 1280x720 &
pid=$!
trap 'kill $pid 2>/dev/null && wait $pid 2>/dev/null || true' EXIT
display=${DISPLAY#:}
server=$(tr -d ' ' <"/tmp/.X${display%%.*}-lock")
for _ in $(seq 300); do
  grep -q "room rm_menu_game" "$save/log" 2>/dev/null && break
  sleep 0.1
done
grep -q "room rm_menu_game" "$save/log" || { echo "the menu never showed" >&2; exit 1; }
sleep 4
# utime + stime, in clock ticks
used() { awk '{print $14 + $15}' "/proc/$1/stat"; }
game0=$(used $pid) server0=$(used "$server")
sleep 20
game1=$(used $pid) server1=$(used "$server")
awk -v g=$((game1 - game0)) -v s=$((server1 - server0)) -v tick="$(getconf CLK_TCK)" \
  'BEGIN { printf "game %.1f %%, X server %.1f %%\n", g / tick / 20 * 100, s / tick / 20 * 100 }'
