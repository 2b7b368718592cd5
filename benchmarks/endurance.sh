#!/bin/bash
# The checks that take too long for every commit.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
late=tests/playthroughs/saves/late.json

# Each tap of the sound button saves.
cp $late "$work/save.json"
printf 'tap soundButton\n%.0s' {1..20000} >"$work/saving.txt"
printf 'tap JOGAR\ntap stage6\ntap Fácil\nexpect text Trovask\n' >"$work/loading.txt"
for _ in {1..200}; do
  build/release/playtest --save "$work/save.json" "$work/saving.txt" &
  sleep "0.$((RANDOM % 300 + 100))"
  kill -KILL $!
  wait $! 2>/dev/null || true
  build/release/playtest --save "$work/save.json" "$work/loading.txt"
done
echo "Killed 200 times while saving: the save always loaded."

for minutes in 10 60 120; do
  printf 'load %s\nmonkey %s\n' "$PWD/$late" $((minutes * 3600)) >"$work/monkey.txt"
  /usr/bin/time -f "$minutes minutes of monkey: at most %M kB" build/release/playtest "$work/monkey.txt"
done

for script in tests/playthroughs/monkey-*.txt; do
  seq 20 | xargs -P "$(nproc)" -I SEED build/test/playtest --seed SEED "$script"
  echo "$script: 20 seeds clean under the sanitizers."
done
