#!/usr/bin/env bash
# Renders every Ogg file of this folder from its score or its recipe, then measures them.
set -euo pipefail
cd "$(dirname "$0")"

readonly soundfont=${SOUNDFONT:-/usr/share/sounds/sf3/MuseScore_General_Lite.sf3}
readonly rate=44100
export SOX_OPTS='-R -D' # The same noise on every run, and no dither.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# perform NAME: plays NAME.abc into $work/NAME.wav. A bar of the wrong length is an error.
perform() {
  abc2midi "$1.abc" -o "$work/$1.mid" >"$work/log"
  if grep -E 'Warning|Error' "$work/log" >&2; then exit 1; fi
  fluidsynth -niq -r $rate -g 0.4 -O s24 -o synth.chorus.active=0 \
    -o synth.reverb.room-size=0.5 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.6 \
    -F "$work/$1.wav" "$soundfont" "$work/$1.mid"
}

# encode NAME QUALITY: turns $work/master.wav into NAME.ogg.
encode() {
  sox "$work/master.wav" -b 16 -t wav - |
    oggenc --quiet --serial 1 --quality "$2" --output "$1.ogg" -
}

# theme NAME BEATS PEAK_DB: whatever rings past the last beat is mixed into the start.
theme() {
  local tempo length
  tempo=$(sed -n 's|^Q:1/4=||p' "$1.abc")
  length=$(($2 * 60 * rate / tempo))
  perform "$1"
  sox "$work/$1.wav" "$work/toned.wav" highpass 55 treble -2 9000
  sox "$work/toned.wav" "$work/body.wav" trim 0 "${length}s"
  sox "$work/toned.wav" "$work/tail.wav" trim "${length}s"
  sox -m "$work/body.wav" "$work/tail.wav" "$work/master.wav" norm "$3"
  encode "$1" 1.5
}

# jingle NAME SECONDS PEAK_DB: a short effect played from a score.
jingle() {
  perform "$1"
  sox "$work/$1.wav" "$work/master.wav" remix - highpass 150 fade h 0.002 "$2" 0.4 norm "$3"
  encode "$1" 3
}

# layer START SOX_EFFECTS...: synthesises one layer of the next effect, START seconds in.
# The high rate keeps sawtooth and square waves from aliasing.
layer() {
  local start=$1
  shift
  sox -r $((rate * 8)) -n -c 1 -r $rate -b 24 "$(mktemp "$work/layer-XXXX.wav")" \
    "$@" rate $rate pad "$start"
}

# effect NAME PEAK_DB [SOX_EFFECTS...]: mixes the layers made since the last effect.
effect() {
  local name=$1 peak=$2
  shift 2
  sox -m "$work"/layer-*.wav "$work/master.wav" highpass 80 "$@" pad 0 0.02 norm "$peak"
  rm "$work"/layer-*.wav
  encode "$name" 3
}

theme main-theme 96 -2.5
theme gameplay-theme 96 -4.5
jingle collect-special-material 0.8 -5
jingle heal-sad-bee 1.2 -5
# shellcheck source-path=SCRIPTDIR
source ./effects.recipes

./measure.py
