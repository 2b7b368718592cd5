#!/bin/bash
# Clicks from the title into the first stage in a 1280x720 window, and prints frame rates and memory.
set -euo pipefail

export XDG_DATA_HOME=$(mktemp -d) SDL_AUDIODRIVER=dummy
trap 'rm -r "$XDG_DATA_HOME"' EXIT
frames=$XDG_DATA_HOME/frames
install -D tests/playthroughs/saves/late.json "$XDG_DATA_HOME/dizerod/preferences.json"

start() {
  LD_PRELOAD=$(find "$PWD/build/release" -name libframe_log.so) "build/release/$1" >"$frames" &
  sleep 2
  echo "$1: first frame after $(head -1 "$frames") ms"
}

# Measures while the given command runs.
measure() {
  local from=$(wc -l <"$frames") what=$1
  "${@:2}"
  tail -n "+$from" "$frames" | awk -v what="$what" -v kb="$(awk '/VmRSS/ { print $2 }' /proc/$!/status)" '
    NR == 1 { first = $1 }
    NR > 1 && $1 - last > worst { worst = $1 - last }
    { last = $1 }
    END { printf "  %-18s %.1f frames a second, longest %.0f ms, %.0f MB\n", what, (NR - 1) * 1000 / (last - first), worst, kb / 1024 }'
}

# X Y SECONDS, over and over.
click() {
  for (( ; $#; )); do
    xdotool mousemove "$1" "$2" sleep 0.1 mousedown 1 sleep 0.05 mouseup 1 sleep "$3"
    shift 3
  done
}

start empty_window
measure idle sleep 1
kill $!

start dizerod
measure title sleep 4
measure "screens and popups" click 640 470 1.5 240 386 1 640 480 5 280 440 2 280 440 4 1160 660 4 1160 660 2 \
  240 250 0.5 880 520 3 820 520 1
measure stage xdotool mousemove 250 480 mousedown 1 mousemove 250 420 sleep 1 mousemove 250 500 sleep 7
kill $!
