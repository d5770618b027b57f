#!/usr/bin/env python3
"""Writes the two short tunes under assets/audio/ (8 kHz, 8-bit mono WAV, made here, free to use).

Run from the repository's root: python3 scripts/make_tones.py
"""
import math
import wave

RATE = 8000


def note(frequency, seconds):
    """A sine note with a soft start and a fading end, as 8-bit samples."""
    count = int(RATE * seconds)
    samples = bytearray()
    for i in range(count):
        t = i / RATE
        envelope = min(1.0, t / 0.02) * (1.0 - i / count) ** 1.5
        value = 0.6 * math.sin(2 * math.pi * frequency * t) + 0.2 * math.sin(4 * math.pi * frequency * t)
        samples.append(int(128 + 100 * envelope * value))
    return bytes(samples)


def write(path, notes):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(b"".join(note(f, s) for f, s in notes))


write("assets/audio/rise.wav", [(523.25, 0.3), (659.25, 0.3), (783.99, 0.6)])  # 1.2 s
write("assets/audio/fall.wav", [(783.99, 0.25), (587.33, 0.25), (392.0, 0.5)])  # 1.0 s
