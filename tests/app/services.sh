#!/usr/bin/env bash
# The real program and the outside world. With no config file it opens no internet socket at all. Against the local
# server its map shows a banner on one side and then on the other, an advert shows and closes at its cross, and the next
# request within 30 seconds shows nothing; analytics arrive in both forms. With a server that never answers, it quits
# at once.
set -euo pipefail
source "$(dirname "$0")/in_window.sh" "$1" 1280x720 "${2:-}"
export SDL_AUDIODRIVER=dummy
failLines='^[0-9]+ (room|service)'

# enter SAVE [OPTION...]: a first launch, through the language screen to the course map of colours.
enter() {
  start ${launcher:+--launcher "$launcher"} "$work/$1" "${@:2}"
  await "room rm_langsel"
  click 210 30
  await "room rm_menu_game"
  click 263 146
  await "room rm_menu_map"
}
# The frame of the last line that holds TEXT.
frameOf() { grep -- "$1" "$work/log" | tail -n 1 | cut -d' ' -f1; }

# From the map into its first level and home again; with banners, while one stands on the right and not over the level.
throughLevel() {
  [[ -z ${banners:-} ]] || await "banner 0 right" $(($(count "banner 0 right") + 1))
  click 190 300
  await "room rm_way1" $(($(count "room rm_way1") + 1))
  click 45 45
  await "room rm_menu_map" $(($(count "room rm_menu_map") + 1))
}

# Alone, it speaks to nobody.
launcher="strace -f -qq -e trace=connect -o $work/trace" enter alone
throughLevel
stop
! grep -E 'sa_family=AF_INET6?\b' "$work/trace" || fail "an internet socket was opened without a config file"

"$build/brevik-serve" --port 0 --out "$work/served" >"$work/served.log" &
server=$!
others+=("$server")
for _ in $(seq 100); do [[ -s $work/served/config.json ]] && break || sleep 0.1; done
enter served --config "$work/served/config.json"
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
others+=("$silent")
for _ in $(seq 100); do [[ -s $work/port ]] && break || sleep 0.1; done
host=127.0.0.1:$(<"$work/port")
cat >"$work/silent.json" <<EOF
{"packs_url": "http://$host/packs/", "remote_config_url": "http://$host/remote.json",
 "analytics1_url": "http://$host/analytics1", "analytics2_url": "http://$host/analytics2",
 "mediation_host": "$host", "promotion_host": "$host"}
EOF
enter silent --config "$work/silent.json"
stop 1500
echo "services: no socket alone; banners alternate, adverts keep 30 s apart, analytics arrive, a silent server lets go"
