#!/usr/bin/env python3
"""Writes the game's sound clips to resources/Audio/ as small mono 22050 Hz 16-bit WAV files:
short synthesised effects (bells, plucks, pops and a soft boom) and a looping tune for each piece
of menu music, with a little room echo so nothing sounds dry.

Run from anywhere: python3 tools/make_sounds.py. The output is deterministic."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "resources" / "Audio"
TAU = 2 * math.pi


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(count, attack, decay_rate, release):
    """A fast rise, an exponential fall and a short fade at the very end (no clicks)."""
    out = []
    for i in range(count):
        t = i / RATE
        rise = min(1.0, t / attack) if attack > 0 else 1.0
        end = min(1.0, (count - i) / (release * RATE)) if release > 0 else 1.0
        out.append(rise * math.exp(-decay_rate * t) * end)
    return out


# A bell's partials: frequency ratio, loudness and how much faster than the first it fades.
BELL_PARTIALS = ((1.0, 1.0, 1.0), (2.0, 0.45, 1.6), (3.01, 0.2, 2.4), (4.17, 0.12, 3.5),
                 (5.43, 0.06, 5.0))
# Partials above this are left out: they would fold back below the Nyquist rate as hiss.
HIGHEST = 0.4 * RATE


def bell(freq, seconds, gain=0.5, decay_rate=5.0, brightness=1.6):
    """A soft bell of a few partials, the higher ones fading first, so it mellows as it rings;
    `brightness` sets how loud the upper partials start."""
    partials = [(freq * r, a * (1 if r == 1.0 else brightness / 1.6), d)
                for r, a, d in BELL_PARTIALS if freq * r < HIGHEST]
    env = envelope(int(seconds * RATE), 0.004, 0.0, 0.03)
    out = []
    for i, e in enumerate(env):
        t = i / RATE
        v = sum(a * math.exp(-decay_rate * d * t) * math.sin(TAU * f * t) for f, a, d in partials)
        out.append(gain * e * v)
    return out


def pluck(freq, seconds, gain=0.5, seed=0, damping=0.996):
    """A plucked string (Karplus-Strong): warm, short, never harsh."""
    rng = random.Random(seed)
    period = max(2, int(RATE / freq))
    ring = [rng.uniform(-1, 1) for _ in range(period)]
    out = []
    for i in range(int(seconds * RATE)):
        v = ring[i % period]
        nxt = ring[(i + 1) % period]
        ring[i % period] = damping * 0.5 * (v + nxt)
        out.append(gain * v)
    return fade_ends(out, 0.003, 0.02)


def fade_ends(samples, rise, fall):
    """Linear ramps at both ends, so a clip never starts or stops on a jump (a click)."""
    up, down = int(rise * RATE), int(fall * RATE)
    for k in range(min(up, len(samples))):
        samples[k] *= k / up
    for k in range(min(down, len(samples))):
        samples[-1 - k] *= k / down
    return samples


def sweep(start, end, seconds, gain=0.5, decay_rate=8.0):
    """A sine gliding from one pitch to another: pops, bloops and whooshes."""
    env = envelope(int(seconds * RATE), 0.002, decay_rate, 0.02)
    out, phase = [], 0.0
    for i, e in enumerate(env):
        t = i / seconds / RATE
        phase += (start * (end / start) ** t) / RATE
        out.append(gain * e * math.sin(TAU * phase))
    return out


def noise(seconds, gain=0.5, decay_rate=8.0, seed=1, smooth=0.5):
    """Low-passed noise with a fall: air, thuds and the crack of a blast."""
    rng = random.Random(seed)
    env = envelope(int(seconds * RATE), 0.002, decay_rate, 0.02)
    out, last = [], 0.0
    for e in env:
        last = last * smooth + rng.uniform(-1, 1) * (1 - smooth)
        out.append(gain * e * last)
    return out


def mix(*tracks):
    length = max(len(t) for t in tracks)
    out = [0.0] * length
    for track in tracks:
        for i, v in enumerate(track):
            out[i] += v
    return out


def at(seconds, track):
    return silence(seconds) + track


def echo(samples, delay=0.09, feedback=0.28, tail=0.25):
    """A small room: a few fading repeats, and room for them at the end."""
    out = samples + silence(tail)
    step = int(delay * RATE)
    for i in range(step, len(out)):
        out[i] += out[i - step] * feedback
    return fade_ends(out, 0.0, 0.03)


def note(name):
    """Frequency of a note like "A4" or "C#5"."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]] + (1 if "#" in name else 0) - (1 if "b" in name[1:] else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def tune(melody, chords, beat, seed):
    """A loop: a bell melody (one note or None per beat), plucked chords (one per two beats),
    a soft bass and a gentle kick on every other beat. What rings past the end carries on at the
    start, so the loop has no seam."""
    length = int(len(melody) * beat * RATE)
    out = [0.0] * length

    def put(start, track):
        for i, v in enumerate(track):
            out[(start + i) % length] += v

    for k, n in enumerate(melody):
        if n:
            put(int(k * beat * RATE), bell(note(n), beat * 1.8, 0.22, 3.5, 1.2))
    for k, chord in enumerate(chords):
        start = int(2 * k * beat * RATE)
        for j, n in enumerate(chord.split()):
            put(start + j * int(0.012 * RATE), pluck(note(n), beat * 2, 0.12, seed + 7 * k + j))
        root = note(chord.split()[0]) / 2
        put(start, sweep(root, root, beat * 1.9, 0.18, 2.5))
    for k in range(0, len(melody), 2):
        put(int(k * beat * RATE), sweep(120, 45, 0.16, 0.35, 18))
    return out


def write(name, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = min(1.0, 0.85 / peak)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(v * scale * 32767)) for v in samples))


def chime(notes, step, gain=0.4, ring=0.5):
    return mix(*(at(i * step, bell(note(n), ring, gain, 4.0)) for i, n in enumerate(notes)))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    # A bomb: a deep thump under a soft crack, 0.7 s in all.
    boom = mix(sweep(110, 38, 0.7, 0.7, 4.5), noise(0.7, 0.5, 7, seed=2, smooth=0.8),
               noise(0.12, 0.25, 30, seed=5, smooth=0.3))
    write("tnt", boom[:int(0.7 * RATE)])
    # Breaking cells: a bright pop and a little sparkle.
    write("smash", echo(mix(sweep(520, 1300, 0.12, 0.5, 14), at(0.05, bell(note("E6"), 0.3, 0.25)),
                            noise(0.08, 0.15, 40, seed=3, smooth=0.2))))
    write("destroyed", echo(mix(sweep(400, 1000, 0.1, 0.45, 16), at(0.04, bell(note("G6"), 0.25, 0.2)))))
    # Longer chains of breaking cells: the same pop a few steps higher, then a longer run of bells.
    for tier, (lift, run) in enumerate([(3, ["G6", "B6"]), (5, ["G6", "B6", "D7"]),
                                        (7, ["G6", "B6", "D7", "G7"])], 1):
        up = 2 ** (lift / 12)
        write("chain%d" % tier, echo(mix(sweep(400 * up, 1000 * up, 0.1, 0.45, 16),
                                         at(0.04, chime(run, 0.07, 0.2, 0.35)))))
    # A recoloured cell: a quick upward pair of bells.
    write("change", echo(chime(["C6", "G6"], 0.06, 0.3, 0.3)))
    # Firing: a soft whoosh with a rising bloop.
    write("shoot", mix(noise(0.22, 0.35, 10, seed=4, smooth=0.85), sweep(260, 620, 0.16, 0.4, 12)))
    # Buttons.
    write("click", sweep(1300, 900, 0.06, 0.5, 45))
    write("button", mix(sweep(700, 1000, 0.07, 0.45, 30), bell(note("A6"), 0.12, 0.12, 20)))
    # The ball touching a cell.
    write("B01", sweep(640, 420, 0.09, 0.5, 28))
    write("B02", sweep(900, 600, 0.09, 0.5, 28))
    write("CountDown", bell(note("A5"), 0.2, 0.45, 12, 0.8))
    write("win", echo(mix(chime(["C5", "E5", "G5"], 0.11, 0.35, 0.4),
                          at(0.33, mix(bell(note("C6"), 0.9, 0.4, 2.5), bell(note("E6"), 0.9, 0.25, 2.5),
                                       bell(note("G6"), 0.9, 0.2, 2.5)))), tail=0.4))
    write("lose", echo(chime(["G4", "E4", "C4"], 0.22, 0.35, 0.5) +
                       bell(note("C4"), 0.6, 0.3, 2.5), tail=0.3))

    beat = 0.25
    write("bgm", tune(["E5", "G5", "A5", "G5", "E5", None, "D5", "C5",
                       "D5", "E5", "G5", "E5", "D5", None, "C5", None],
                      ["C4 E4 G4", "A3 C4 E4", "F3 A3 C4", "G3 B3 D4",
                       "C4 E4 G4", "A3 C4 E4", "F3 A3 C4", "G3 B3 D4"], beat, 10))
    write("bgm1", tune(["C5", "E5", "G5", "E5", "A5", "G5", "E5", "D5",
                        "C5", "D5", "E5", "G5", "E5", "D5", "C5", None],
                       ["C4 E4 G4", "A3 C4 E4", "F3 A3 C4", "G3 B3 D4",
                        "C4 E4 G4", "F3 A3 C4", "G3 B3 D4", "C4 E4 G4"], beat, 20))
    write("bgm2", tune(["G4", "B4", "D5", "B4", "C5", "E5", "D5", "B4",
                        "A4", "C5", "B4", "G4", "A4", "B4", "G4", None],
                       ["G3 B3 D4", "C4 E4 G4", "D4 F#4 A4", "G3 B3 D4",
                        "E3 G3 B3", "C4 E4 G4", "D4 F#4 A4", "G3 B3 D4"], beat, 30))
    write("bgm3", tune(["A4", "C5", "E5", "A5", "G5", "E5", "D5", "E5",
                        "C5", "D5", "E5", "C5", "B4", "C5", "A4", None],
                       ["A3 C4 E4", "F3 A3 C4", "C4 E4 G4", "G3 B3 D4",
                        "A3 C4 E4", "F3 A3 C4", "E3 G#3 B3", "A3 C4 E4"], beat, 40))


if __name__ == "__main__":
    main()
