#!/usr/bin/env python3
"""Writes the game's sound clips to resources/Audio/ as small mono 22050 Hz 16-bit WAV files:
short synthesised effects and a few seconds of looping tune for each piece of menu music.

Run from anywhere: python3 tools/make_sounds.py. The output is deterministic."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "resources" / "Audio"


def tone(freq, seconds, shape="sine", gain=0.5, attack=0.005, release=0.05):
    """One note with a short linear attack and release; freq may be a function of t."""
    count = int(seconds * RATE)
    phase = 0.0
    out = []
    for i in range(count):
        t = i / RATE
        f = freq(t) if callable(freq) else freq
        phase += f / RATE
        p = phase % 1.0
        if shape == "square":
            v = 1.0 if p < 0.5 else -1.0
        elif shape == "triangle":
            v = 4 * abs(p - 0.5) - 1
        else:
            v = math.sin(2 * math.pi * p)
        env = min(1.0, t / attack if attack else 1.0, (seconds - t) / release if release else 1.0)
        out.append(v * gain * max(0.0, env))
    return out


def noise(seconds, gain=0.6, decay=8.0, seed=1, smooth=0.0):
    """A noise burst with an exponential decay; smooth > 0 low-passes it (a duller thud)."""
    rng = random.Random(seed)
    out, last = [], 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        v = rng.uniform(-1, 1)
        last = last * smooth + v * (1 - smooth)
        out.append(last * gain * math.exp(-decay * t))
    return out


def decay(samples, rate):
    return [v * math.exp(-rate * i / RATE) for i, v in enumerate(samples)]


def mix(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def seq(*parts):
    return [v for part in parts for v in part]


def note(name):
    """Frequency of a note like "A4" or "C#5"."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]] + (1 if "#" in name else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def tune(melody, bass, beat):
    """A loop: the melody on a triangle, the bass on a soft square, one entry per beat."""
    lead = seq(*(tone(note(n), beat, "triangle", 0.30, release=0.04) if n else [0.0] * int(beat * RATE)
                 for n in melody))
    low = seq(*(tone(note(n), beat * 2, "square", 0.08, release=0.03) for n in bass))
    return mix(lead, low)


def write(name, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = min(1.0, 0.9 / peak)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(v * scale * 32767)) for v in samples))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write("tnt", mix(noise(0.7, 0.8, 6, seed=2, smooth=0.6),
                     tone(lambda t: 90 - 60 * t, 0.7, "sine", 0.6, release=0.4)))
    write("smash", mix(noise(0.35, 0.6, 12, seed=3, smooth=0.2),
                       tone(lambda t: 700 - 1200 * t, 0.3, "square", 0.15)))
    write("destroyed", decay(tone(lambda t: 500 + 900 * t, 0.22, "sine", 0.6), 10))
    write("change", seq(tone(note("E5"), 0.08, "square", 0.25), tone(note("B5"), 0.1, "square", 0.25)))
    write("shoot", mix(noise(0.2, 0.3, 14, seed=4, smooth=0.5),
                       tone(lambda t: 300 + 1500 * t, 0.18, "sine", 0.3)))
    write("click", decay(tone(1400, 0.05, "sine", 0.6, release=0.02), 40))
    write("button", decay(tone(1000, 0.06, "triangle", 0.6, release=0.02), 35))
    write("B01", decay(tone(700, 0.07, "sine", 0.6, release=0.02), 30))
    write("B02", decay(tone(1200, 0.07, "sine", 0.6, release=0.02), 30))
    write("CountDown", tone(880, 0.12, "square", 0.25, release=0.03))
    write("win", seq(*(tone(note(n), d, "triangle", 0.5) for n, d in
                       [("C5", 0.12), ("E5", 0.12), ("G5", 0.12), ("C6", 0.5)])))
    write("lose", seq(*(tone(note(n), d, "triangle", 0.5) for n, d in
                        [("G4", 0.2), ("F#4", 0.2), ("F4", 0.2), ("E4", 0.6)])))

    beat = 0.2
    write("bgm1", tune(["C5", "E5", "G5", "E5", "A5", "G5", "E5", "D5",
                        "C5", "D5", "E5", "G5", "E5", "D5", "C5", None],
                       ["C3", "A2", "F2", "G2", "C3", "A2", "G2", "C3"], beat))
    write("bgm2", tune(["G4", "B4", "D5", "B4", "C5", "E5", "D5", "B4",
                        "A4", "C5", "B4", "G4", "A4", "B4", "G4", None],
                       ["G2", "C3", "D3", "G2", "E2", "C3", "D3", "G2"], beat))
    write("bgm3", tune(["A4", "C5", "E5", "A5", "G5", "E5", "D5", "E5",
                        "C5", "D5", "E5", "C5", "B4", "C5", "A4", None],
                       ["A2", "F2", "C3", "G2", "A2", "F2", "E2", "A2"], beat))
    write("bgm", tune(["E5", "G5", "A5", "G5", "E5", "D5", "C5", "D5",
                       "E5", "G5", "C6", "A5", "G5", "E5", "D5", None],
                      ["C3", "E3", "F3", "G3", "C3", "A2", "G2", "C3"], beat))


if __name__ == "__main__":
    main()
