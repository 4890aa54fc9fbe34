#!/usr/bin/env python3
"""Writes the game's sounds under data/audio/ by simple synthesis (wave and math only).

coin.wav     a bright two-note pick-up, about 0.3 s
chime.wav    a soft bell arpeggio for a finished construction or tier upgrade
click.wav    a short wooden tick for buttons
levelup.wav  a little fanfare for a new player level
buy.wav      a quick rising "ka-ching" of two plucks and a tick for a bought level, about 0.2 s
reel.wav     the hero unlock reel: ticks that slow down over 2.6 s, then a bright chime
music.wav    a gentle 24 s loop (100 beats a minute, ten bars) that wraps without a seam

Mono, 16 bit, 22050 Hz. Deterministic: the same bytes on every run.
Usage: python3 tools/audio/make_sounds.py [repository root]
"""

import math
import os
import sys
import wave

RATE = 22050
TWO_PI = 2 * math.pi


def midi(name):
    """'C4' -> 60, 'F#5' -> 78."""
    steps = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    n = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        n += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        n -= 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + n


def freq(m):
    return 440.0 * 2 ** ((m - 69) / 12)


class Track:
    def __init__(self, seconds, loop=False):
        self.n = int(seconds * RATE)
        self.buf = [0.0] * self.n
        self.loop = loop

    def add(self, start, samples):
        i0 = int(start * RATE)
        for k, v in enumerate(samples):
            i = i0 + k
            if i >= self.n:
                if not self.loop:
                    break
                i %= self.n
            self.buf[i] += v

    def write(self, path, peak=0.85):
        top = max(1e-9, max(abs(v) for v in self.buf))
        scale = peak / top
        data = bytearray()
        for v in self.buf:
            s = int(round(max(-1.0, min(1.0, v * scale)) * 32767))
            data += s.to_bytes(2, "little", signed=True)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(bytes(data))


def tone(f, dur, partials=((1, 1.0),), attack=0.005, decay=None, release=0.03, vibrato=0.0, bend=0.0, amp=1.0):
    """One note: additive partials (ratio, level), attack, exponential decay or a held note with release."""
    n = int(dur * RATE)
    out = []
    phase = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        tail = dur - t
        if tail < release:
            env *= max(0.0, tail / release)
        ff = f * (1 + bend * math.exp(-t * 40)) * (1 + vibrato * math.sin(TWO_PI * 5.2 * t) * min(1.0, t * 3))
        v = 0.0
        for j, (ratio, level) in enumerate(partials):
            phase[j] += TWO_PI * ff * ratio / RATE
            v += level * math.sin(phase[j])
        out.append(v * env * amp)
    return out


class Noise:
    """A tiny linear congruential generator so the noise is the same on every run."""

    def __init__(self, seed=12345):
        self.s = seed

    def __call__(self):
        self.s = (self.s * 1103515245 + 12345) & 0x7FFFFFFF
        return self.s / 0x3FFFFFFF - 1.0


def tick(dur=0.04, amp=1.0, seed=7, tone_f=0.0, decay=0.006):
    rnd = Noise(seed)
    out = []
    prev = 0.0
    for i in range(int(dur * RATE)):
        t = i / RATE
        # a softened (low-passed) noise burst
        prev = prev * 0.55 + rnd() * 0.45
        v = prev * math.exp(-t / decay)
        if tone_f:
            v += 0.8 * math.sin(TWO_PI * tone_f * (1 - 0.4 * min(1.0, t * 30)) * t) * math.exp(-t / (decay * 1.6))
        out.append(v * amp)
    return out


BELL = ((1, 1.0), (2.0, 0.25), (2.76, 0.18), (5.4, 0.06))
PLUCK = ((1, 1.0), (2, 0.35), (3, 0.12), (4, 0.05))
FLUTE = ((1, 1.0), (2, 0.18), (3, 0.05))
BASS = ((1, 1.0), (2, 0.3), (3, 0.08))


def coin():
    tr = Track(0.32)
    tr.add(0.0, tone(freq(midi("B5")), 0.08, PLUCK, attack=0.002, decay=0.05, release=0.01, amp=0.7))
    tr.add(0.07, tone(freq(midi("E6")), 0.25, PLUCK, attack=0.002, decay=0.08, release=0.04, bend=0.01))
    tr.add(0.07, tone(freq(midi("E7")), 0.18, ((1, 1.0),), attack=0.002, decay=0.04, amp=0.15))
    return tr


def chime():
    tr = Track(1.5)
    for k, name in enumerate(("G5", "C6", "E6", "G6")):
        tr.add(k * 0.09, tone(freq(midi(name)), 1.5 - k * 0.09, BELL, attack=0.004, decay=0.45, release=0.2,
                              amp=0.8 - k * 0.08))
    return tr


def click():
    tr = Track(0.06)
    tr.add(0.0, tick(0.06, 1.0, seed=3, tone_f=1600, decay=0.007))
    return tr


def levelup():
    tr = Track(1.6)
    for k, name in enumerate(("C5", "E5", "G5")):
        tr.add(k * 0.11, tone(freq(midi(name)), 0.2, PLUCK, attack=0.003, decay=0.12, release=0.05, amp=0.7))
    tr.add(0.33, tone(freq(midi("C6")), 1.2, FLUTE, attack=0.02, release=0.4, vibrato=0.006, amp=0.7))
    for name in ("C4", "E4", "G4"):
        tr.add(0.33, tone(freq(midi(name)), 1.2, PLUCK, attack=0.01, decay=0.5, release=0.3, amp=0.3))
    for k in range(5):
        tr.add(0.4 + k * 0.12, tone(freq(midi("G6")) * (1 + k * 0.12), 0.25, BELL, attack=0.002, decay=0.08,
                                     amp=0.15))
    return tr


def buy():
    tr = Track(0.22)
    tr.add(0.0, tick(0.03, 0.6, seed=11, tone_f=2400, decay=0.004))
    tr.add(0.02, tone(freq(midi("G5")), 0.07, PLUCK, attack=0.002, decay=0.04, release=0.01, amp=0.6))
    tr.add(0.06, tone(freq(midi("D6")), 0.15, PLUCK, attack=0.002, decay=0.06, release=0.03, bend=0.015, amp=0.7))
    return tr


# Ten bars of eighth notes. A note name starts a note, "." holds it, "r" is a rest.
CHORDS = ["C", "Am", "F", "G", "C", "Am", "Dm", "G", "F", "G"]
CHORD_TONES = {"C": ("C3", "E3", "G3"), "Am": ("A2", "C3", "E3"), "F": ("F2", "A2", "C3"),
               "G": ("G2", "B2", "D3"), "Dm": ("D3", "F3", "A3")}
MELODY = [
    "E5 . G5 . A5 G5 E5 .",
    "C5 . E5 . D5 C5 A4 .",
    "A4 C5 D5 . F5 . E5 D5",
    "D5 . . B4 G4 . r .",
    "E5 G5 C6 . B5 . G5 .",
    "A5 . G5 E5 . D5 C5 .",
    "D5 F5 A5 . G5 F5 D5 .",
    "B4 D5 G5 . F5 . D5 .",
    "C5 . A4 . C5 D5 F5 .",
    "E5 . D5 . B4 . G4 .",
]


def music():
    beat = 0.6
    eighth = beat / 2
    bars = len(CHORDS)
    tr = Track(bars * 4 * beat, loop=True)
    for b, chord in enumerate(CHORDS):
        t0 = b * 4 * beat
        r, third, fifth = (midi(x) for x in CHORD_TONES[chord])
        # bass: root on one, fifth on three
        tr.add(t0, tone(freq(r - 12), beat * 1.9, BASS, attack=0.01, decay=0.9, release=0.15, amp=0.55))
        tr.add(t0 + 2 * beat, tone(freq(fifth - 12), beat * 1.9, BASS, attack=0.01, decay=0.9, release=0.15,
                                   amp=0.45))
        # a soft plucked arpeggio
        pattern = [r, fifth, r + 12, third + 12, fifth + 12, third + 12, r + 12, fifth]
        for k, m in enumerate(pattern):
            tr.add(t0 + k * eighth, tone(freq(m), 0.7, PLUCK, attack=0.004, decay=0.22, release=0.1,
                                         amp=0.22 if k % 2 else 0.28))
        # a pad under it all
        for m in (r + 12, third + 12, fifth + 12):
            tr.add(t0, tone(freq(m), 4 * beat, ((1, 1.0), (2, 0.1)), attack=0.5, release=0.6, amp=0.05))
        # a quiet shaker on the off-beats
        for k in range(8):
            tr.add(t0 + k * eighth, tick(0.05, 0.05 if k % 2 else 0.025, seed=b * 8 + k + 1, decay=0.012))
    # melody
    for b, bar in enumerate(MELODY):
        tokens = bar.split()
        k = 0
        while k < len(tokens):
            tok = tokens[k]
            if tok in (".", "r"):
                k += 1
                continue
            length = 1
            while k + length < len(tokens) and tokens[k + length] == ".":
                length += 1
            start = b * 4 * beat + k * eighth
            dur = length * eighth + 0.05
            tr.add(start, tone(freq(midi(tok)), dur, FLUTE, attack=0.03, decay=1.6, release=0.08,
                               vibrato=0.004, amp=0.34))
            k += length
    return tr


def reel():
    # The reel's boxes pass under the window ever more slowly (an ease-out over 2.6 s), one tick each.
    tr = Track(3.4)
    spin, boxes = 2.6, 13
    for k in range(boxes + 1):
        p = k / boxes
        t = spin * (1 - (1 - p) ** (1 / 3))
        tr.add(t, tick(0.05, 0.8, seed=11 + k, tone_f=1200 + 40 * k, decay=0.006))
    for k, name in enumerate(("C6", "E6", "G6", "C7")):
        tr.add(spin + k * 0.07, tone(freq(midi(name)), 0.8 - k * 0.07, BELL, attack=0.003, decay=0.3, release=0.15,
                                     amp=0.7 - k * 0.08))
    return tr


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
    out = os.path.join(root, "data", "audio")
    for name, make in (("coin", coin), ("chime", chime), ("click", click), ("levelup", levelup),
                       ("buy", buy), ("reel", reel), ("music", music)):
        make().write(os.path.join(out, name + ".wav"), peak=0.7 if name == "music" else 0.85)
        print("wrote", os.path.join("data", "audio", name + ".wav"))


if __name__ == "__main__":
    main()
