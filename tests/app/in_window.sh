# What the scripts that drive the real program in a window share. A script sources it as
#   source "$(dirname "$0")/in_window.sh" BUILD_DIR SCREEN "${2:-}"
# which runs the script again inside a virtual screen of SCREEN (WxH), and then gives it a work folder, the game's log
# and the helpers below. `game` is the program, `build` its folder, `work` the folder that goes at the end.
build=$(readlink -f "$1")
game=$build/brevik
if [[ ${3:-} != inside ]]; then
  exec xvfb-run -a -s "-screen 0 ${2}x24" "$0" "$1" inside
fi
work=$(mktemp -d)
pid=
others=() # more processes to end with the script
trap 'for p in $pid "${others[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
export LANG=en_US.UTF-8 LANGUAGE=
# The room's size in the window, for `click`; `start` sets it.
width=1280 height=720
window=

# fail WHY: the last lines of the log, and the screen as it was, beside the build.
fail() {
  echo "FAILED: $*" >&2
  [[ ! -f $work/log ]] || grep -E -- "${failLines:-.}" "$work/log" | tail -n 15 >&2
  import -window root "$build/window-failed.png" 2>/dev/null && echo "The screen was left in $build/window-failed.png" >&2
  exit 1
}

# The log is read from a mark on, so that what an earlier visit wrote does not count; `start` sets the mark to 0.
mark=0
remember() { mark=$(wc -l <"$work/log"); }
# count TEXT: how many lines since the mark hold it.
count() {
  local lines
  lines=$(tail -n +$((mark + 1)) "$work/log" 2>/dev/null | grep -c -- "$1" || true)
  echo "${lines:-0}"
}
since() { (($(count "$1") > 0)); }
# await TEXT [COUNT]: until COUNT lines since the mark hold TEXT (one by default).
await() {
  for _ in $(seq 900); do
    (($(count "$1") >= ${2:-1})) && return
    kill -0 "$pid" || fail "the game ended while waiting for '$1'"
    sleep 0.1
  done
  fail "never saw '$1'"
}

# click X Y, in the room. The view is the room's 1024 units wide, at most twice as wide as high, and centred on it.
click() {
  local x y
  read -r x y < <(awk -v w="$width" -v h="$height" -v x="$1" -v y="$2" 'BEGIN {
    port = w < 2 * h ? w : 2 * h; unit = port / 1024; top = (512 - 1024 * h / port) / 2
    printf "%d %d\n", (w - port) / 2 + x * unit, (y - top) * unit }')
  xdotool mousemove ${window:+--window "$window"} "$x" "$y" sleep 0.5 click 1
}

# start [--size WxH] [--launcher COMMAND] SAVE-FOLDER [OPTION...]: the game, logging to a fresh log. With a size it
# opens a window of that size and waits for it; without one it fills the screen of 1280x720.
start() {
  local launch=()
  width=1280 height=720 window=
  local sized=
  while [[ $1 == --* ]]; do
    case $1 in
      --size) sized=$2 width=${2%x*} height=${2#*x} ;;
      --launcher) read -ra launch <<<"$2" ;;
    esac
    shift 2
  done
  rm -f "$work/log"
  mark=0
  "${launch[@]}" "$game" --save-dir "$1" --log "$work/log" ${sized:+--window "$sized"} "${@:2}" &
  pid=$!
  if [[ -n $sized ]]; then
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || fail "no window for $sized"
  fi
}
# The game itself, when a launcher stands between.
gameProcess() { pgrep -P "$pid" -x brevik || echo "$pid"; }
# stop [MILLISECONDS]: asks the game to end; fails if it ends badly, takes longer, or missed a picture, sound or line.
stop() {
  local began=${EPOCHREALTIME/./}
  kill -TERM "$(gameProcess)"
  wait "$pid" || fail "the game did not end cleanly"
  pid=
  local took=$(((${EPOCHREALTIME/./} - began) / 1000))
  ! grep -E '^[0-9]+ missing ' "$work/log" >&2 || fail "a picture, sound or line was missing"
  [[ -z ${1:-} ]] || ((took < $1)) || fail "quitting took $took ms"
}
