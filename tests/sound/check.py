#!/usr/bin/python3
"""Measures a recording of the game's mixed output against what the game asked of the mixer.

Usage: check.py [--page] [--may-fall-behind] RECORDING [WINDOW_RECORDING]
Both are raw 16-bit stereo at 44100 Hz; RECORDING.log lies beside the first, on the mixer's clock, which a
page's recording hears some blocks later. The second holds the first seconds of the game in its window,
where the first frames are as slow as a player meets them. With --may-fall-behind the page ran slower than
what it mixes ahead can cover: there the sound may dip, if it fades out and back in.
"""

import re
import subprocess
import sys
from pathlib import Path

import numpy as np

RATE = 44100
AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"
LOUDNESS_RANGE = (-18.0, -14.0)
# A stretch this long below -80 dBFS is a gap. The bottom of a fade passes that level in a moment.
SILENCE = 10 ** (-80 / 20)
LONGEST_SILENCE_SECONDS = 0.005
# Around a change of music: from the call, a little before the mixer hears it, until the next theme has
# come halfway up, past where a switch could click.
CHANGE_WINDOW = (-0.05, 0.6)
CLICK_BAND_HZ = 18500
# Both are near the encoder's floor there; a step rises tens of dB above it.
CLICK_MARGIN_DB = 3
# Amid the music a click rises tens of dB above the music's own bursts around it, which stand up to 10 dB
# above one another, and is heard in so many of the 10 ms of the bursts on either side of it.
CLICK_RISE_DB = 20
CLICK_SPREAD = 5
# The music's own steps are taken from so many seconds on either side of a change, or of a click.
CONTEXT_SECONDS = 3.0
# An effect's sound is left out of the music's steps while it plays, and a little after.
EFFECT_MARGIN = 0.03
# The title theme is heard from its beginning within a buffer of the mixer.
LATEST_START_SECONDS = 0.03
# How closely a stretch of the page's recording must match the buttons' click to be taken for one.
CLICK_MATCH = 0.8
# The page's recording is its output, which comes some blocks after the mixer's clock, and as much later
# again as the sound dipped for in between.
LONGEST_PAGE_DELAY = 0.5
DELAY_DRIFT = 0.015
# A click heard later than this after a touch ended answers another touch, or none: not every one clicks.
LONGEST_TOUCH_WAIT = 0.2
# The browser renders its sound in quanta of so many frames. A run of exact zeros as long, amid the music,
# is sound lost: the bottom of the mixer's own fades lasts a few dozen frames at most.
QUANTUM = 128
# Sound played again is the same quantum of samples as one heard within so many seconds before; louder
# than this, the music never repeats itself exactly.
REPLAY_SECONDS = 0.5
REPLAY_LEVEL = 0.003
# A dip fades within so many seconds of its silence.
DIP_EDGE = 0.012
# Its fade takes so many frames, and in so many frames beside the silence it is less than so loud as the
# music beyond the fade. A cut leaves the music as loud on either side.
DIP_FADE = 256
DIP_NEAREST = 64
DIP_FADED = 0.5
# The theme before a change plays on as it was until it fades: it is found in the seconds before the
# change, where it must match as closely as that, and a step no larger than its own at the same place, with
# a little room for the rounding of both, is its own.
OWN_PROBE_SECONDS = 1.5
OWN_MATCH = 0.95
OWN_ROUNDING = 0.001


def decode(path):
    command = ["sox", str(path), "-t", "f32", "-c", "2", "-r", str(RATE), "-"]
    return np.frombuffer(subprocess.check_output(command), np.float32).reshape(-1, 2)


def read_log(path):
    """Returns the theme changes, the one-shots and the first start of the title theme."""
    volumes, names, heard = {}, {}, None
    changes, shots, title_start, started = [], [], None, {}
    lines = [line.split() for line in path.read_text().splitlines()]
    for index, (time, call, *rest) in enumerate(lines):
        time = float(time)
        if call == "start":
            voice, name, volume = rest[0], rest[1], float(rest[2])
            names[voice], volumes[voice] = name, volume
            if name.endswith("-theme"):
                title_start = time if title_start is None and name == "main-theme" else title_start
            else:
                started[voice] = time
        elif call == "adjust":
            volumes[rest[0]] = float(rest[1])
        elif call == "stop":
            volumes.pop(rest[0], None)
            # A voice that is not a theme counts as an effect while it plays.
            if rest[0] in started:
                shots.append((started.pop(rest[0]), names[rest[0]], time, 1.0))
        elif call == "once":
            shots.append((time, rest[0], None, float(rest[2])))
        # What the mixer is asked within one of its buffers happens at once.
        if index + 1 < len(lines) and float(lines[index + 1][0]) == time:
            continue
        themes = [voice for voice, volume in volumes.items() if volume > 0 and names[voice].endswith("-theme")]
        # The newest theme that can be heard is the one that plays.
        playing = names[max(themes, key=int)] if themes else None
        if playing != heard:
            if heard is not None and playing is not None:
                changes.append((time, heard, playing))
            heard = playing
    return changes, shots, title_start


def correlate(heard, probe):
    """The sum of products of the probe with the heard at each lag where it lies wholly inside."""
    size = 1 << int(np.ceil(np.log2(len(heard) + len(probe))))
    correlation = np.fft.irfft(np.fft.rfft(heard, size) * np.conj(np.fft.rfft(probe, size)), size)
    return correlation[: len(heard) - len(probe) + 1]


def clicks_heard(recording):
    """Where the buttons' click is heard best, in seconds."""
    clip = decode(AUDIO / "click.ogg").sum(axis=1)
    mono = recording.sum(axis=1).astype(float)
    correlation = correlate(mono, clip)
    power = np.concatenate(([0], np.cumsum(mono * mono)))
    energy = np.sqrt(np.maximum(power[len(clip):] - power[: -len(clip)], 1e-12))
    match = correlation / (energy * np.linalg.norm(clip) + 1e-12)
    times = []
    for at in np.flatnonzero(match >= CLICK_MATCH):
        # The best match of each run of near ones.
        if times and at - times[-1] < len(clip):
            times[-1] = at if match[at] > match[times[-1]] else times[-1]
        else:
            times.append(at)
    return np.array(times) / RATE


def page_delays(recording, shots, dips):
    """How long after the mixer's clock the page's recording hears the mix, at each click that is heard
    clearly: the times at which it is known, the delays, and how many clicks were asked for. It stays
    the same between clicks, but for the silence of each of the `dips` (in seconds of the recording, when
    and how long) that came between, and a little for the blocks of the mixer. A click heard as another
    sound rises under it, or too soon after another, is not heard clearly."""
    asked = np.array([time for time, name, _, _ in shots if name == "click"])
    heard = clicks_heard(recording)
    # Taken before the first dip, which delays all that comes after it.
    first = asked[asked < dips[0][0]] if dips else asked
    lags = (heard[None, :] - (first if len(first) >= len(asked) / 4 else asked)[:, None]).ravel()
    lags = np.round(lags[(lags >= 0) & (lags < LONGEST_PAGE_DELAY)], 3)
    if not len(lags):
        return np.zeros(0), np.zeros(0), len(asked)
    values, counts = np.unique(lags, return_counts=True)
    delay = values[np.argmax(counts)]
    known, delays = [], []
    for time in asked:
        # The dips since the last click heard clearly may have put this one later.
        since = known[-1] + delays[-1] if known else 0
        later = sum(length for at, length in dips if since <= at < time + delay)
        near = heard[(heard >= time + delay - DELAY_DRIFT) & (heard <= time + delay + later + DELAY_DRIFT)]
        if len(near):
            delay = near[np.argmin(np.abs(near - time - delay))] - time
            known.append(time)
            delays.append(delay)
    return np.array(known), np.array(delays), len(asked)


def silences(recording, start):
    """The runs of exact zeros of a quantum or longer, from the frame `start` to the last sound: where they
    begin, and how long they last, in frames."""
    silent = ~recording.any(axis=1)
    silent[:start] = False
    sounding = np.flatnonzero(~silent)
    if len(sounding):
        silent[sounding[-1]:] = False
    edges = np.diff(np.concatenate(([0], silent.astype(np.int8), [0])))
    runs = [(begin, end - begin) for begin, end in zip(np.flatnonzero(edges == 1), np.flatnonzero(edges == -1))]
    return [(begin, frames) for begin, frames in runs if frames >= QUANTUM]


def replays(recording):
    """Where a quantum of the recording repeats, sample by sample, one heard shortly before: the frame it
    begins at, and how far back the first one is, in frames; a run of them counts once."""
    # Each frame as one number, and each quantum of them hashed.
    samples = np.round(recording * 32768).astype(np.int64)
    frames = (samples[:, 0] << 16) + (samples[:, 1] & 0xFFFF)
    count = len(frames) - QUANTUM + 1
    if count <= 0:
        return []
    weights = np.random.default_rng(1).integers(1, 2**62, QUANTUM)
    hashes = np.zeros(count, np.int64)
    for at, weight in enumerate(weights):
        hashes += frames[at : at + count] * weight
    power = np.concatenate(([0], np.cumsum(np.square(recording, dtype=float).mean(axis=1))))
    loud = np.flatnonzero(power[QUANTUM:] - power[:-QUANTUM] > QUANTUM * REPLAY_LEVEL**2)
    order = loud[np.argsort(hashes[loud], kind="stable")]
    found = {}
    for first, second in zip(order[:-1], order[1:]):
        lag = abs(int(second) - int(first))
        later = max(int(first), int(second))
        same = np.array_equal(recording[first : first + QUANTUM], recording[second : second + QUANTUM])
        if hashes[first] == hashes[second] and 0 < lag <= REPLAY_SECONDS * RATE and same:
            found[later] = lag
    runs = []
    for at in sorted(found):
        if not runs or at - runs[-1][2] > QUANTUM:
            runs.append([at, found[at], at])
        runs[-1][2] = at
    return [(at, lag) for at, lag, _ in runs]


def steps_of_theme_before(recording, theme, end, ignored):
    """The steps of the theme that plays up to the frame `end`, from there on, at the place where it goes
    on in the recording, times its gain there; None where it is not found. `ignored`: the frames with
    another sound in them."""
    start = end - seconds_to_frames(OWN_PROBE_SECONDS)
    if start < 0:
        return None
    probe = recording[start:end].sum(axis=1)
    mono = theme.sum(axis=1)
    # A theme loops, so the stretch may run over its end.
    lag = int(np.argmax(correlate(np.concatenate((mono, mono[: len(probe)])), probe))) % len(mono)
    heard = np.take(mono, np.arange(lag, lag + len(probe)), mode="wrap")
    clean = ~ignored[start:end]
    if not clean.any():
        return None
    probe, heard = probe[clean], heard[clean]
    if probe @ heard / (np.linalg.norm(probe) * np.linalg.norm(heard) + 1e-12) < OWN_MATCH:
        return None
    gain = probe @ heard / (heard @ heard + 1e-12)
    # From the frame before `end`, for the steps into the frames from `end` on.
    place = np.arange(lag + end - start - 1, lag + len(recording) - start) % len(mono)
    return gain * np.abs(np.diff(theme[place], axis=0)).max(axis=1)


def decibels(power):
    return 10 * np.log10(max(power, 1e-12))


def seconds_to_frames(seconds):
    return int(round(seconds * RATE))


def longest_silence(frames, ignored):
    quiet = (np.abs(frames).max(axis=1) < SILENCE) & ~ignored
    longest = run = 0
    for is_quiet in quiet:
        run = run + 1 if is_quiet else 0
        longest = max(longest, run)
    return longest / RATE


def loudness(raw, start, end):
    """Integrated loudness (LUFS) and true peak (dBFS) of a part of the recording, by ffmpeg."""
    command = ["ffmpeg", "-nostats", "-hide_banner", "-f", "s16le", "-ar", str(RATE), "-ac", "2",
               "-ss", f"{start:.3f}", "-t", f"{end - start:.3f}", "-i", str(raw),
               "-af", "ebur128=peak=true", "-f", "null", "-"]
    report = subprocess.run(command, capture_output=True, text=True, check=True).stderr
    summary = report[report.rindex("Summary:"):]
    integrated = float(re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", summary).group(1))
    peak = float(re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary).group(1))
    return integrated, peak


def title_offset(recording, start):
    """How far into the title theme the recording begins, and how well the two match."""
    theme = decode(AUDIO / "main-theme.ogg").sum(axis=1)
    theme_onset = np.argmax(np.abs(theme) > SILENCE)
    probe = theme[theme_onset + RATE // 4 : theme_onset + RATE // 4 + RATE]
    begin = max(0, seconds_to_frames(start) - RATE // 2)
    heard = recording[begin : begin + 4 * RATE].sum(axis=1)
    correlation = correlate(heard, probe)
    lag = int(np.argmax(correlation))
    match = correlation[lag] / (np.linalg.norm(probe) * np.linalg.norm(heard[lag : lag + len(probe)]) + 1e-12)
    onset = begin + np.argmax(np.abs(heard) > SILENCE)
    piece_start = begin + lag - RATE // 4
    return (onset - piece_start) / RATE, match


def read_raw(path):
    return np.fromfile(path, np.int16).reshape(-1, 2).astype(np.float32) / 32768


def check_window(raw):
    """The first seconds of the game in its window, recorded without a log."""
    offset, match = title_offset(read_raw(raw), 0)
    print(f"{Path(raw).name}: the title theme starts {offset:.3f} s into the piece (match {match:.2f})")
    return ["the title theme's first second is missing"] if offset > LATEST_START_SECONDS or match < 0.9 else []


def high_band(recording):
    """The power above 18.5 kHz of every 10 ms, in dB: a step is heard as a burst there, and the themes,
    encoded below it, hardly reach it."""
    mono = recording.sum(axis=1).astype(float)
    spectrum = np.fft.rfft(mono)
    spectrum[np.fft.rfftfreq(len(mono), 1 / RATE) < CLICK_BAND_HZ] = 0
    high = np.fft.irfft(spectrum, len(mono))
    size = RATE // 100
    powers = np.add.reduceat(high * high, np.arange(0, len(high), size)) / size
    return np.repeat(10 * np.log10(powers + 1e-20), size)[: len(mono)]


def main(raw, is_page=False, may_fall_behind=False):
    raw = Path(raw)
    recording = read_raw(raw)
    changes, shots, title_start = read_log(Path(f"{raw}.log"))
    length = len(recording) / RATE
    faults = []
    print(f"{raw.name}: {length:.1f} s, {len(changes)} changes of music, {len(shots)} effects")
    # Before the title theme the page is silent until a touch.
    quiet = silences(recording, np.argmax(np.abs(recording).max(axis=1) > 0))
    dips = [(at / RATE, frames / RATE) for at, frames in quiet]
    if quiet:
        print(f"  {len(quiet)} silences of {min(frames for _, frames in quiet)} to"
              f" {max(frames for _, frames in quiet)} frames, at " + ", ".join(f"{at:.2f}" for at, _ in dips) + " s")
        if not may_fall_behind:
            faults.append(f"{len(quiet)} silences amid the music, the first at {dips[0][0]:.2f} s")
    repeated = replays(recording)
    if repeated:
        print("  played again: " + ", ".join(f"{at / RATE:.2f} s, from {lag / RATE * 1000:.0f} ms before"
                                             for at, lag in repeated))
        faults.append(f"{len(repeated)} stretches played again, the first at {repeated[0][0] / RATE:.2f} s")
    if is_page:
        touches = Path(f"{raw}.touches")
        if touches.exists():
            ended = np.array([int(line) for line in touches.read_text().split()]) / RATE
            clicks = clicks_heard(recording)
            after = [clicks[clicks > time][:1] - time for time in ended]
            waits = np.array([wait[0] for wait in after if len(wait) and wait[0] < LONGEST_TOUCH_WAIT])
            if len(waits):
                print(f"  a click heard {waits.min() * 1000:.0f} to {waits.max() * 1000:.0f} ms (median"
                      f" {np.median(waits) * 1000:.0f}) after its touch ended, {len(waits)} times")
        known, delays, asked = page_delays(recording, shots, dips)
        if len(known):
            print(f"  {len(known)} of {asked} clicks heard clearly, {delays.min() * 1000:.0f} to"
                  f" {delays.max() * 1000:.0f} ms after the mixer's clock")
        if len(known) < asked / 2:
            faults.append(f"the buttons' click is heard {len(known)} times for {asked} asked for")

        def heard(time):
            # As at the last click heard clearly, or at the first.
            return time + delays[max(np.searchsorted(known, time, "right") - 1, 0)] if len(known) else time

        changes = [(heard(time), before, after) for time, before, after in changes]
        shots = [(heard(time), name, end and heard(end), pitch) for time, name, end, pitch in shots]
        title_start = heard(title_start)

    lengths = {name: len(decode(AUDIO / f"{name}.ogg")) / RATE for name in {shot[1] for shot in shots}}
    shots = [(time, end or time + lengths[name] / pitch) for time, name, end, pitch in shots]
    with_effect = np.zeros(len(recording), bool)
    in_change = np.zeros(len(recording), bool)
    dipping = np.zeros(len(recording), bool)
    for time, end in shots:
        with_effect[seconds_to_frames(time - EFFECT_MARGIN) : seconds_to_frames(end + EFFECT_MARGIN)] = True
    for time, _, _ in changes:
        in_change[seconds_to_frames(time + CHANGE_WINDOW[0]) : seconds_to_frames(time + CHANGE_WINDOW[1])] = True
    for at, frames in quiet:
        dipping[max(at - seconds_to_frames(DIP_EDGE), 0) : at + frames + seconds_to_frames(DIP_EDGE)] = True
    steps = np.abs(np.diff(recording, axis=0, prepend=recording[:1])).max(axis=1)
    bursts = high_band(recording)
    music_only = ~with_effect & ~in_change & ~dipping
    music_only[: seconds_to_frames(title_start + 0.5)] = False
    # The bursts are measured as if the recording went round, from its end to its beginning.
    music_only[-seconds_to_frames(0.1) :] = False

    themes = {}

    def theme_named(name):
        if name not in themes:
            themes[name] = decode(AUDIO / f"{name}.ogg")
        return themes[name]

    def around(start, end):
        frames = np.zeros(len(recording), bool)
        frames[max(seconds_to_frames(start - CONTEXT_SECONDS), 0) : seconds_to_frames(end + CONTEXT_SECONDS)] = True
        return frames

    def is_smooth(window, stepping, at, what):
        """Whether the steps and bursts of the frames `stepping` of `window` stay within those of the music
        around it, printing them."""
        step = steps[window][stepping].max() if stepping.any() else 0
        # The music's own steps, in the seconds on either side, played as they always are.
        own_step = steps[around(window.start / RATE, window.stop / RATE) & music_only].max(initial=0)
        music = ~with_effect[window]
        burst = bursts[window][music].max() if music.any() else -200
        own_burst = bursts[around(window.start / RATE, window.stop / RATE) & music_only].max(initial=-200)
        print(f"  {at:7.2f} s {what}: step {step:.4f} (the music's own up to {own_step:.4f}),"
              f" above {CLICK_BAND_HZ / 1000} kHz {burst:.0f} dB (the music's own up to {own_burst:.0f} dB)",
              end="")
        if step > own_step:
            faults.append(f"a step of {step:.4f} at {at:.2f} s, larger than the music's {own_step:.4f}")
        if burst > own_burst + CLICK_MARGIN_DB:
            faults.append(f"a click at {at:.2f} s: {burst:.0f} dB above {CLICK_BAND_HZ} Hz against the music's"
                          f" {own_burst:.0f} dB")

    for time, before, after in changes:
        window = slice(seconds_to_frames(time + CHANGE_WINDOW[0]), seconds_to_frames(time + CHANGE_WINDOW[1]))
        silence = longest_silence(recording[window], dipping[window])
        quietest = decibels(np.convolve(np.square(recording[window]).mean(axis=1), np.ones(RATE // 100),
                                        "valid").min() / (RATE // 100))
        # Leaving out a step that the theme before it makes by itself there, at the start of the change or
        # as it fades.
        stepping = ~with_effect[window]
        theirs = steps_of_theme_before(recording, theme_named(before), window.start, with_effect | dipping)
        if theirs is not None:
            stepping &= steps[window] > theirs[: window.stop - window.start] + OWN_ROUNDING
        is_smooth(window, stepping, time, f"{before} to {after}")
        print(f", quietest 10 ms {quietest:.0f} dBFS, silent for {silence * 1000:.0f} ms")
        if silence > LONGEST_SILENCE_SECONDS:
            faults.append(f"a gap of {silence * 1000:.0f} ms at {time:.2f} s")

    # Anywhere else in the music, a click rises above the music's own bursts around it.
    size = RATE // 100
    starts = np.arange(0, len(recording), size)
    clean = np.flatnonzero(music_only[starts])
    context = CONTEXT_SECONDS * 100
    last = None
    for at in clean:
        near = clean[(np.abs(clean - at) <= context) & (np.abs(clean - at) > CLICK_SPREAD)]
        own = bursts[starts[near]].max(initial=-200)
        if bursts[starts[at]] > own + CLICK_RISE_DB and (last is None or at - last > CLICK_SPREAD):
            faults.append(f"a click at {at / 100:.2f} s: {bursts[starts[at]]:.0f} dB above {CLICK_BAND_HZ} Hz"
                          f" against the music's {own:.0f} dB around it")
            last = at

    if may_fall_behind:
        def loudest(edge, side, start, end):
            """The loudest sample from `start` to `end` frames away from the edge, on its side."""
            near, far = (edge + start, edge + end) if side > 0 else (edge - end, edge - start)
            return np.abs(recording[max(near, 0) : max(far, 0)]).max(initial=0)

        for at, frames in quiet:
            for edge, side in ((at, -1), (at + frames, 1)):
                nearest = loudest(edge, side, 0, DIP_NEAREST)
                beyond = loudest(edge, side, DIP_FADE, 2 * DIP_FADE)
                print(f"  {edge / RATE:7.2f} s the edge of a dip: up to {nearest:.3f} beside the silence, and"
                      f" {beyond:.3f} beyond its fade")
                if nearest > DIP_FADED * beyond:
                    faults.append(f"a dip cut off at {edge / RATE:.2f} s, without a fade")

    offset, match = title_offset(recording, title_start)
    print(f"  the title theme starts {offset:.3f} s into the piece (match {match:.2f})")
    if offset > LATEST_START_SECONDS or match < 0.9:
        faults.append("the title theme's first second is missing")

    into_stages = [time for time, _, after in changes if after == "gameplay-theme"]
    back_out = [time for time, before, _ in changes if before == "gameplay-theme"] + [length]
    parts = [("title", title_start, into_stages[0] if into_stages else length)]
    parts += [(f"stage {number}", start, end)
              for number, (start, end) in enumerate(zip(into_stages, back_out), 1)]
    for name, start, end in parts:
        integrated, peak = loudness(raw, start, end)
        print(f"  {name}: {end - start:5.1f} s, {integrated:5.1f} LUFS integrated, true peak {peak:5.1f} dBFS")
        if not LOUDNESS_RANGE[0] <= integrated <= LOUDNESS_RANGE[1]:
            faults.append(f"the {name} is at {integrated:.1f} LUFS")

    starts = np.array([seconds_to_frames(time) for time, _ in shots])
    ends = np.array([seconds_to_frames(end) for _, end in shots])
    overlaps = [(int(((starts <= start) & (ends > start)).sum()), start) for start in starts] or [(0, 0)]
    most, when = max(overlaps)
    busiest = recording[when : when + RATE // 2]
    peak = np.abs(recording).max()
    print(f"  loudest sample {20 * np.log10(peak):.1f} dBFS; at most {most} effects at once, at {when / RATE:.2f} s,"
          f" where the loudest is {20 * np.log10(np.abs(busiest).max() + 1e-12):.1f} dBFS")
    pickups = [line.split() for line in Path(f"{raw}.log").read_text().splitlines() if " once collect-material " in line]
    if len(pickups) > 1:
        times = np.array([float(line[0]) for line in pickups])
        cents = 1200 * np.log2([float(line[4]) for line in pickups])
        print(f"  pollen picked up {len(pickups)} times, every {np.median(np.diff(times)):.2f} s (median),"
              f" at {cents.min():+.0f} to {cents.max():+.0f} cents, {len(set(np.round(cents)))} pitches")
    if peak >= 32767 / 32768:
        faults.append(f"{int((np.abs(recording) >= 32767 / 32768).sum())} samples at full scale")
    return faults


if __name__ == "__main__":
    options = {argument for argument in sys.argv[1:] if argument.startswith("--")}
    arguments = [argument for argument in sys.argv[1:] if not argument.startswith("--")]
    found = main(arguments[0], "--page" in options, "--may-fall-behind" in options)
    found += check_window(arguments[1]) if len(arguments) > 1 else []
    print("\n".join(found) or "  all within bounds")
    sys.exit(1 if found else 0)
