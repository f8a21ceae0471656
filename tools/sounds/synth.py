"""A tiny synthesiser on the standard library: tones with an envelope and a pitch glide, a few
timbres, filtered noise, and mixing into a buffer that may wrap around (for seamless loops).
Samples are floats in -1..1 until they are written as 16-bit mono WAV.
"""
import math
import random
import struct
import wave

RATE = 22050
TWO_PI = 2 * math.pi


def note(name):
    """"A4" -> 440.0; sharps as "C#5"."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if name[1] == "#" else 0)
    octave = int(name[2:] if name[1] == "#" else name[1:])
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def loudness(count, attack, decay):
    """The level of each of `count` samples: a linear rise over `attack` seconds, a short fade at
    the end, and with `decay` a fall to about a third every `decay` seconds (a struck note)."""
    attack_n = max(1, int(attack * RATE))
    release_n = max(1, min(count // 3, int(0.03 * RATE)))
    levels = []
    for i in range(count):
        left = count - i
        level = i / attack_n if i < attack_n else ((left / release_n) ** 2 if left < release_n else 1.0)
        if decay:
            level *= math.exp(-i / (decay * RATE))
        levels.append(level)
    return levels


# Timbres: functions of the phase (radians) giving -1..1.
def sine(phase):
    return math.sin(phase)


def triangle(phase):
    t = (phase / TWO_PI) % 1.0
    return 4 * abs(t - 0.5) - 1


def soft_square(phase):
    """The first odd harmonics of a square wave: round and warm."""
    return (math.sin(phase) + math.sin(3 * phase) / 3 + math.sin(5 * phase) / 6) * 0.8


def bell(phase):
    """Inharmonic partials, like a small bell or a coin."""
    return (math.sin(phase) + 0.5 * math.sin(2.76 * phase) + 0.25 * math.sin(5.4 * phase)) / 1.75


def tone(freq, seconds, timbre=sine, volume=0.5, attack=0.005, decay=None, glide_to=None, vibrato=0.0):
    """One note. `decay`: seconds for the level to fall to about a third (a plucked or struck
    note); None keeps it steady. `glide_to`: end frequency of a pitch slide."""
    count = int(seconds * RATE)
    out = loudness(count, attack, decay)
    phase = 0.0
    for i in range(count):
        f = freq if glide_to is None else freq * (glide_to / freq) ** (i / count)
        if vibrato:
            f *= 1 + vibrato * math.sin(TWO_PI * 5.5 * i / RATE)
        phase += TWO_PI * f / RATE
        out[i] *= timbre(phase) * volume
    return out


def noise(seconds, volume=0.5, seed=1, smooth=0.0, smooth_to=None, attack=0.002, decay=None):
    """White noise through a one-pole low-pass: `smooth` 0 keeps it bright, near 1 makes it dull;
    `smooth_to` sweeps the filter over the sound (a whoosh)."""
    rng = random.Random(seed)
    count = int(seconds * RATE)
    out = loudness(count, attack, decay)
    last = 0.0
    for i in range(count):
        k = smooth if smooth_to is None else smooth + (smooth_to - smooth) * i / count
        last = last * k + rng.uniform(-1, 1) * (1 - k)
        out[i] *= last * volume
    return out


class Buffer:
    """Mono samples to mix into. A looping buffer wraps what runs past its end to its start, so a
    note ringing over the loop point sounds on when the loop starts again."""

    def __init__(self, seconds, loop=False):
        self.samples = [0.0] * int(round(seconds * RATE))
        self.loop = loop

    def add(self, sound, at_seconds, gain=1.0):
        start = int(round(at_seconds * RATE))
        n = len(self.samples)
        for i, v in enumerate(sound):
            j = start + i
            if j >= n:
                if not self.loop:
                    self.samples.extend([0.0] * (j - n + 1))
                    n = len(self.samples)
                else:
                    j %= n
            self.samples[j] += v * gain

    def normalised(self, peak=0.89):
        top = max(1e-9, max(abs(v) for v in self.samples))
        # Soft saturation keeps stacked notes from clipping harshly; then scale to the peak.
        shaped = [math.tanh(1.4 * v / top) for v in self.samples]
        top = max(1e-9, max(abs(v) for v in shaped))
        return [v * peak / top for v in shaped]


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))
