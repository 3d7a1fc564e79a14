#!/usr/bin/env bash
# A grown-up in the real program: fails the sum, passes it, names a second child on the keyboard, switches between
# the two, silences the game, and finds all of it as it was after a restart.
set -euo pipefail
source "$(dirname "$0")/in_window.sh" "$1" 1280x720 "${2:-}"
save=$work/save
open() { start --launcher "env SDL_AUDIODRIVER=dummy" "$save"; }

# The sum is new at each opening, so the answers are tried in turn; each wrong one closes the gate.
passGate() {
  for try in $(seq 40); do
    remember
    click 962 56
    await "Play sound: snd_click"
    sleep 0.5
    click $((332 + 120 * (try % 4))) 336
    await "captcha_<"
    if since "captcha_<1>"; then
      await "room rm_parental"
      sleep 1
      return
    fi
    sleep 0.5
  done
  fail "no answer opened the gate"
}
profiles() { ls "$save/profiles" | wc -l; }
current() { grep -o '"player":"[0-9a-f]*"' "$save/parent.dat" | cut -d'"' -f4; }
# A name typed on the keyboard: more than fits, in two scripts, with quotes and markup.
typed='Zoë "<b>" Ливияxyz'
kept='"name":"Zoë \"<b>\" Ливия"'

open
await "room rm_langsel"
click 210 30
await "room rm_menu_game"
sleep 1

# A tap beside the sum fails the gate, and the child stays.
remember
click 962 56
await "voice ask_adults_help"
sleep 0.5
click 100 480
await "captcha_<0>"
sleep 1
since "room rm_parental" && fail "a failed gate opened the parental area"
passGate
[[ $(profiles) == 1 ]] || fail "the first run should have made one profile"
first=$(current)

# The strip unfolds, and its last slot makes a new child.
click 111 173
sleep 0.5
remember
click 255 173
await "room rm_menu "
sleep 1
remember
click 512 300
await "message Name"
sleep 0.3
# Rubbing out and typing straight after, as a correcting keyboard does. Letters that the keyboard map lacks are
# mapped one at a time by xdotool, which loses some when they come faster than this.
for _ in $(seq 12); do xdotool key BackSpace; done
LC_ALL=C.UTF-8 xdotool type --delay 200 "$typed"
xdotool key Return
sleep 0.5
for _ in 1 2 3; do
  click 960 450
  sleep 1.5
done
await "room rm_parental"
sleep 1
[[ $(profiles) == 2 ]] || fail "the wizard should have made a second profile"
second=$(current)
[[ $second != "$first" ]] || fail "the new child should be the current one"
grep -qF "$kept" "$save/profiles/$second" || fail "the name was not kept as typed: $(cat "$save/profiles/$second")"

# Back to the first child, and the game made silent.
click 111 173
sleep 0.5
click 255 173
sleep 1
[[ $(current) == "$first" ]] || fail "switching the child did not reach parent.dat"
click 110 464
sleep 0.7
click 328 320
sleep 0.7
grep -q '^music=0' "$save/settings.ini" || fail "the voices switch was not saved"
stop

# After a restart: the same child, the same two names, and no sound at all.
open
await "room rm_menu_game"
sleep 2
! grep -q "^[0-9]* \(sound\|voice\) " "$work/log" || fail "the silenced game made a sound after the restart"
[[ $(current) == "$first" && $(profiles) == 2 ]] || fail "the children changed over the restart"
grep -qF "$kept" "$save/profiles/$second" || fail "the name changed over the restart"
passGate
click 110 464
sleep 0.7
click 328 320
sleep 0.7
grep -q '^music=1' "$save/settings.ini" || fail "the voices did not come back on"
stop
echo "parental corner: the gate, a new child, switching, and silence outlast a restart"
