#!/usr/bin/env bash
# The real program and the outside world. With no config file it opens no internet socket at all. Against the local
# server its map shows a banner on one side and then on the other, an advert shows and closes at its cross, and the next
# request within 30 seconds shows nothing; analytics arrive in both forms. With a server that never answers, it quits
# at once.
set -euo pipefail
build=$(readlink -f "$1")
game=$build/brevik
if [[ ${2:-} != inside ]]; then
  exec xvfb-run -a -s '-screen 0 1280x720x24' "$0" "$1" inside
fi
work=$(mktemp -d)
pid= server= silent=
trap 'for p in $pid $server $silent; do kill $p 2>/dev/null || true; done; rm -rf "$work"' EXIT
export LANG=en_US.UTF-8 LANGUAGE= SDL_AUDIODRIVER=dummy

fail() {
  echo "FAILED: $*" >&2
  [[ ! -f $work/log ]] || grep -E '^[0-9]+ (room|service)' "$work/log" | tail -n 15 >&2
  exit 1
}

# How many lines of the log hold TEXT.
count() {
  local lines
  lines=$(grep -cs -- "$1" "$work/log" || true)
  echo "${lines:-0}"
}
# await TEXT [COUNT]: until the log holds TEXT COUNT times.
await() {
  for _ in $(seq 900); do
    (($(count "$1") >= ${2:-1})) && return
    kill -0 "$pid" || fail "the game ended while waiting for '$1'"
    sleep 0.1
  done
  fail "never saw '$1'"
}
# The frame of the last line that holds TEXT.
frameOf() { grep -- "$1" "$work/log" | tail -n 1 | cut -d' ' -f1; }
# click X Y, in the room: at 1280x720 a unit is 1.25 pixels, and the view starts at y = -32.
click() { xdotool mousemove $(($1 * 5 / 4)) $((($2 + 32) * 5 / 4)) sleep 0.5 click 1; }

# start SAVE [OPTION...]: a first launch, through the language screen to the course map of colours.
start() {
  rm -f "$work/log"
  ${launcher:-} "$game" --save-dir "$work/$1" --log "$work/log" "${@:2}" &
  pid=$!
  await "room rm_langsel"
  click 210 30
  await "room rm_menu_game"
  click 263 146
  await "room rm_menu_map"
}
# The game itself, under strace too.
gameProcess() { pgrep -P "$pid" -x brevik || echo "$pid"; }
# stop [MILLISECONDS]: asks the game to end, and fails if it takes longer.
stop() {
  local began=${EPOCHREALTIME/./}
  kill -TERM "$(gameProcess)"
  wait "$pid" || fail "the game did not end cleanly"
  pid=
  ! grep -E '^[0-9]+ missing ' "$work/log" >&2 || fail "a picture, sound or line was missing"
  local took=$(((${EPOCHREALTIME/./} - began) / 1000))
  [[ -z ${1:-} ]] || ((took < $1)) || fail "quitting took $took ms"
}
# From the map into its first level and home again; with banners, while one stands on the right and not over the level.
throughLevel() {
  [[ -z ${banners:-} ]] || await "banner 0 right" $(($(count "banner 0 right") + 1))
  click 190 300
  await "room rm_way1" $(($(count "room rm_way1") + 1))
  click 45 45
  await "room rm_menu_map" $(($(count "room rm_menu_map") + 1))
}

# Alone, it speaks to nobody.
launcher="strace -f -qq -e trace=connect -o $work/trace" start alone
throughLevel
stop
! grep -E 'sa_family=AF_INET6?\b' "$work/trace" || fail "an internet socket was opened without a config file"

"$build/brevik-serve" --port 0 --out "$work/served" >"$work/served.log" &
server=$!
for _ in $(seq 100); do [[ -s $work/served/config.json ]] && break || sleep 0.1; done
start served --config "$work/served/config.json"
banners=yes
await "banner 1 left"
await "banner 0 right"
await "interstitial_load med"
throughLevel
await "interstitial_show"
click 968 24
await "interstitial_closed"
shown=$(count "interstitial_show")
throughLevel
sleep 2
(($(frameOf "interstitial request") - $(frameOf "interstitial_closed") < 900)) || fail "the second request came too late"
(($(count "interstitial_show") == shown)) || fail "an advert showed within 30 seconds of the last"
stop 1500
grep -q '^analytics1 .*"text":"to_map,' "$work/served.log" || fail "no analytics of the first form arrived"
grep -q '^analytics2 .*"text":"{\\"to_map\\":\\"' "$work/served.log" || fail "no analytics of the second form arrived"

# A server that takes every connection and never answers.
python3 -c '
import socket
s = socket.create_server(("127.0.0.1", 0))
print(s.getsockname()[1], flush=True)
held = []
while True: held.append(s.accept())
' >"$work/port" &
silent=$!
for _ in $(seq 100); do [[ -s $work/port ]] && break || sleep 0.1; done
host=127.0.0.1:$(<"$work/port")
cat >"$work/silent.json" <<EOF
{"packs_url": "http://$host/packs/", "remote_config_url": "http://$host/remote.json",
 "analytics1_url": "http://$host/analytics1", "analytics2_url": "http://$host/analytics2",
 "mediation_host": "$host", "promotion_host": "$host"}
EOF
start silent --config "$work/silent.json"
stop 1500
echo "services: no socket alone; banners alternate, adverts keep 30 s apart, analytics arrive, a silent server lets go"
