#!/usr/bin/python3
"""Measures the decoded Ogg files of this folder, and fails if one would spoil the mix."""

import subprocess
import sys
from pathlib import Path

import numpy as np

RATE = 44100
THEMES = ("main-theme", "gameplay-theme")
MAX_PEAK_DB = -1.0  # The mixer's limiter keeps the sum of several sounds under full scale.
MAX_THEME_DIFFERENCE_DB = 2.0
MAX_SEAM_DIP_DB = 6.0

# The K-weighting of ITU-R BS.1770, which makes power follow perceived loudness.
K_WEIGHTING = ("treble", "4", "1500", "0.707q", "highpass", "38", "0.5q")
# A phone's speaker, roughly: nothing much below 500 Hz, falling 24 dB an octave.
PHONE_SPEAKER = ("highpass", "500", "highpass", "500")
# The hits must stand out of the music on a phone's speaker too.
HITS = ("take-damage", "boss-bee-shoot")
MIN_PHONE_LEAD_LU = 4.0


def decode(path, *effects):
    """Returns stereo frames, as the game's mixer sees them."""
    command = ["sox", path, "-t", "f32", "-c", "2", "-r", str(RATE), "-", *effects]
    return np.frombuffer(subprocess.check_output(command), np.float32).reshape(-1, 2)


def decibels(power):
    return 10 * np.log10(max(power, 1e-12))


def window_powers(frames, seconds):
    """Returns the mean power of every stretch of that length."""
    size = int(seconds * RATE)
    energy = np.cumsum(np.pad(np.square(frames, dtype=float).sum(axis=1), (1, size)))
    return ((energy[size:] - energy[:-size]) / size)[: max(1, len(frames) - size)]


def loudness(path, *effects):
    """Returns LUFS: of a whole theme, or of an effect's loudest tenth of a second."""
    # 6 dB down, and back after, so that the filters' gain cannot clip.
    powers = window_powers(decode(path, "gain", "-6", *effects, *K_WEIGHTING), 0.1)
    return decibels(powers.mean() if path.stem in THEMES else powers.max()) - 0.691 + 6


def seam_faults(frames):
    """Compares the loop point with the rest of the theme."""
    jump = np.abs(frames[0] - frames[-1]).max()
    usual_step = np.percentile(np.abs(np.diff(frames, axis=0)), 95)
    seam = np.concatenate([frames[-RATE // 20 :], frames[: RATE // 20]])
    level = decibels(window_powers(seam, 0.01).min())
    usual_lull = decibels(np.percentile(window_powers(frames, 0.01), 5))
    print(f"  loop point: step {jump:.4f} (usual up to {usual_step:.4f}),"
          f" quietest {level:.1f} dB (usual lull {usual_lull:.1f} dB)")
    if jump > usual_step:
        yield "jumps at the loop point"
    if level < usual_lull - MAX_SEAM_DIP_DB:
        yield "has a gap at the loop point"


def faults(folder):
    levels = {}
    for path in sorted(folder.glob("*.ogg")):
        frames = decode(path)
        peak = decibels(np.abs(frames).max() ** 2)
        levels[path.stem] = loudness(path)
        print(f"{path.stem:25} {len(frames) / RATE:6.2f} s  peak {peak:5.1f} dBFS"
              f"  {levels[path.stem]:5.1f} LUFS  {path.stat().st_size:6} bytes")
        if peak > MAX_PEAK_DB:
            yield f"{path.name} would clip when mixed"
        if path.stem in THEMES:
            yield from (f"{path.name} {fault}" for fault in seam_faults(frames))
    if abs(levels[THEMES[0]] - levels[THEMES[1]]) > MAX_THEME_DIFFERENCE_DB:
        yield "the themes differ in loudness"
    music = loudness(folder / f"{THEMES[1]}.ogg")
    music_on_phone = loudness(folder / f"{THEMES[1]}.ogg", *PHONE_SPEAKER)
    for hit in HITS:
        on_phone = loudness(folder / f"{hit}.ogg", *PHONE_SPEAKER)
        lead, phone_lead = levels[hit] - music, on_phone - music_on_phone
        print(f"{hit}: {lead:4.1f} LU over the stage's theme, {phone_lead:4.1f} LU on a phone's speaker"
              f" (it loses {levels[hit] - on_phone:4.1f} dB there, the theme {music - music_on_phone:4.1f})")
        if phone_lead < MIN_PHONE_LEAD_LU:
            yield f"{hit} is lost in the music on a phone's speaker"


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(__file__).parent)) or 0)
