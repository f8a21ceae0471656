#!/usr/bin/python3
"""Synthesises every sound of Zarvok and writes them under assets/sounds/: effects as WAV, music as Ogg.

Run from anywhere:  /usr/bin/python3 tools/make_sounds.py [--only NAME]

Standard library only. Nine short effects and two music loops (the normal one and the faster
one played during a speed boost), each loop a whole number of bars whose ringing tail wraps to
its start, so it repeats without a seam. The same run gives the same files.

Effects stay 16-bit mono WAV (short, ready at once). The music loops are Ogg Vorbis, encoded by
oggenc (Debian's vorbis-tools) at a fixed stream serial: a tenth of the WAV's size, which the
browser build downloads.

This file is the one list of sound names: the scene's resource paths are "sounds/" + the names
below (the extension is found by the game).
"""
import argparse
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from sounds.synth import (Buffer, bell, note, noise, sine, soft_square, tone, triangle,  # noqa: E402
                          write_wav)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "assets", "sounds")


# ---------------------------------------------------------------------------------------------
# Effects: short, soft at the start, nothing harsh (the coin sound plays several times a second)

def button():
    b = Buffer(0.09)
    b.add(tone(note("A5"), 0.07, sine, 0.6, decay=0.02, glide_to=note("E5")), 0)
    b.add(noise(0.012, 0.25, seed=2, smooth=0.3), 0)
    return b


def unswap():
    """The axe slides back: a soft falling 'boop'."""
    b = Buffer(0.2)
    b.add(tone(note("E5"), 0.16, triangle, 0.6, decay=0.07, glide_to=note("G4")), 0)
    return b


def merge():
    """Two axes become one: a quick rising sparkle."""
    b = Buffer(0.5)
    for i, name in enumerate(("C5", "E5", "G5", "C6")):
        b.add(tone(note(name), 0.3, bell, 0.45, decay=0.12), i * 0.045)
    b.add(noise(0.25, 0.06, seed=3, smooth=0.0, decay=0.08), 0.12)
    return b


def unlock():
    """A new level: a bright arpeggio landing on a held major chord with a shimmer."""
    b = Buffer(1.3)
    for i, name in enumerate(("G4", "C5", "E5", "G5", "C6")):
        b.add(tone(note(name), 0.35, bell, 0.4, decay=0.15), i * 0.07)
    for name in ("C5", "E5", "G5", "C6"):
        b.add(tone(note(name), 0.9, triangle, 0.18, attack=0.02, decay=0.45, vibrato=0.004), 0.35)
    for i in range(8):
        b.add(tone(note("C7") * (1 + 0.06 * (i % 3)), 0.12, sine, 0.1, decay=0.04), 0.4 + i * 0.08)
    return b


def level_up():
    """A player level: a rising scale run and a warm chord."""
    b = Buffer(1.1)
    for i, name in enumerate(("C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6")):
        b.add(tone(note(name), 0.14, soft_square, 0.22, decay=0.06), i * 0.045)
    for name in ("C4", "G4", "C5", "E5"):
        b.add(tone(note(name), 0.7, triangle, 0.2, attack=0.01, decay=0.35), 0.38)
    return b


def coin_get():
    """A coin: the classic two-note ding, short and quiet."""
    b = Buffer(0.22)
    b.add(tone(note("B5"), 0.06, bell, 0.4, decay=0.03), 0)
    b.add(tone(note("E6"), 0.18, bell, 0.4, decay=0.06), 0.05)
    return b


def coin_spend():
    """Paying: a short rattle and two notes going down."""
    b = Buffer(0.25)
    b.add(noise(0.06, 0.2, seed=4, smooth=0.2, decay=0.02), 0)
    b.add(tone(note("E6"), 0.08, bell, 0.35, decay=0.04), 0.02)
    b.add(tone(note("B5"), 0.14, bell, 0.35, decay=0.05), 0.08)
    return b


def open_box():
    """A box opens (also two axes swapping): a wooden knock and a small chime."""
    b = Buffer(0.45)
    b.add(tone(180, 0.12, sine, 0.7, decay=0.03, glide_to=90), 0)
    b.add(noise(0.08, 0.35, seed=5, smooth=0.75, decay=0.025), 0)
    for i, name in enumerate(("G5", "D6")):
        b.add(tone(note(name), 0.25, bell, 0.3, decay=0.09), 0.08 + i * 0.06)
    return b


def move():
    """An axe moved to an empty mat: a soft whoosh and a light tap."""
    b = Buffer(0.22)
    b.add(noise(0.16, 0.35, seed=6, smooth=0.95, smooth_to=0.6, attack=0.06), 0)
    b.add(tone(note("C5"), 0.06, triangle, 0.35, decay=0.02), 0.14)
    return b


# ---------------------------------------------------------------------------------------------
# Music: the same four chords, calm for the board, faster and brighter during a boost

PROGRESSION = [  # root, chord tones
    ("C", ("C", "E", "G")),
    ("G", ("G", "B", "D")),
    ("A", ("A", "C", "E")),
    ("F", ("F", "A", "C")),
]
MELODY = ["E5", "G5", "A5", "G5", "D5", "G5", "B5", "A5", "C5", "E5", "A5", "G5", "F5", "A5", "C6", "A5"]


def _loop(bpm, bars, play_bar):
    """A seamless loop of `bars` bars of four beats; play_bar(buffer, bar, root, chord, start, beat)
    adds one bar's notes."""
    beat = 60 / bpm
    b = Buffer(bars * 4 * beat, loop=True)
    for bar in range(bars):
        root, chord = PROGRESSION[bar % 4]
        play_bar(b, bar, root, chord, bar * 4 * beat, beat)
    return b


def _calm_bar(b, bar, root, chord, start, beat):
    for name in chord:  # a soft pad
        b.add(tone(note(name + "4"), 4 * beat, triangle, 0.07, attack=0.4, vibrato=0.003), start)
    for k in (0, 2, 2.5):  # bass
        b.add(tone(note(root + "2"), beat * 1.2, soft_square, 0.22, decay=0.35), start + k * beat)
    for step in range(8):  # a plucked arpeggio in eighths
        name = chord[(step * 2 + (step // 4)) % 3]
        octave = "5" if step % 4 != 3 else "6"
        b.add(tone(note(name + octave), beat * 1.2, bell, 0.09, decay=0.18), start + step * beat / 2)
    if bar >= 4:  # the second half brings a little tune
        for k in range(4):
            b.add(tone(note(MELODY[(bar - 4) * 4 + k]), beat * 0.9, sine, 0.16, attack=0.02, decay=0.5,
                       vibrato=0.004), start + k * beat)


def _boost_bar(b, bar, root, chord, start, beat):
    for k in range(4):
        at = start + k * beat
        b.add(tone(110, 0.14, sine, 0.5, decay=0.05, glide_to=45), at)                    # kick
        b.add(noise(0.05, 0.12, seed=7 + k, smooth=0.0, decay=0.015), at + beat / 2)       # hi-hat
        for half in (0, 0.5):                                                             # driving bass
            b.add(tone(note(root + "2"), beat * 0.45, soft_square, 0.2, decay=0.12), at + half * beat)
    for step in range(16):  # a quick sixteenth arpeggio, up and down
        order = (0, 1, 2, 1)[step % 4]
        octave = "5" if step < 8 else "6"
        b.add(tone(note(chord[order] + octave), beat * 0.5, bell, 0.08, decay=0.09), start + step * beat / 4)
    for k in range(4):
        b.add(tone(note(MELODY[(bar % 4) * 4 + k]), beat * 0.8, soft_square, 0.08, attack=0.01, decay=0.3),
              start + k * beat)


def music_normal():
    return _loop(96, 8, _calm_bar)


def music_boost():
    return _loop(132, 8, _boost_bar)


SOUNDS = {
    "button": button, "unswap": unswap, "merge": merge, "unlock": unlock, "level_up": level_up,
    "coin_get": coin_get, "coin_spend": coin_spend, "open_box": open_box, "move": move,
    "music_normal": music_normal, "music_boost": music_boost,
}

# Effects peak lower than the music's loudest moments so a burst of coins stays pleasant.
EFFECT_PEAK, MUSIC_PEAK = 0.7, 0.8


def write_ogg(path, buffer):
    with tempfile.TemporaryDirectory() as folder:
        wav = os.path.join(folder, "music.wav")
        write_wav(wav, buffer)
        # Quality 3: about 45 kbit/s for this mono 22 kHz music; --serial keeps the output stable.
        subprocess.run(["oggenc", "--quiet", "--quality", "3", "--serial", "1", "--discard-comments",
                        "--output", path, wav], check=True)
    stale = os.path.splitext(path)[0] + ".wav"  # the game would find either; keep one
    if os.path.exists(stale):
        os.remove(stale)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", default="", help="make only the sounds whose name starts with this")
    args = parser.parse_args()
    os.makedirs(OUT, exist_ok=True)
    made = 0
    for name, compose in SOUNDS.items():
        if not name.startswith(args.only):
            continue
        if name.startswith("music"):
            write_ogg(os.path.join(OUT, name + ".ogg"), compose().normalised(MUSIC_PEAK))
        else:
            write_wav(os.path.join(OUT, name + ".wav"), compose().normalised(EFFECT_PEAK))
        made += 1
    print(f"make_sounds: {made} sounds in {os.path.relpath(OUT, ROOT)}/")


if __name__ == "__main__":
    main()
