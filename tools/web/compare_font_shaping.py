#!/usr/bin/env python3
"""Compares how two folders of the browser build's fonts (tools/web/subset_fonts.py) draw the
game's texts: every line of every language file is shaped with HarfBuzz (hb-shape, Debian's
libharfbuzz-bin) in each face of both folders, with the face's script and direction as the game
shapes it, and the glyphs placed must be the same outlines at the same places.

    compare_font_shaping.py OLD_FONTS NEW_FONTS

Glyph numbers differ between two cuts of a face, so a glyph is compared by its outline (its
charstring program) instead.
"""
import hashlib
import pathlib
import re
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTFont

from subset_fonts import ROOT, strings_of
# The face table's rows: {"Noto Sans Arabic", "ar", "Arab", true, false},
ROW = re.compile(r'\{"([^"]+)", "[^"]+", (?:"([^"]*)"|nullptr), (true|false), (?:true|false)\}')
GLYPH = re.compile(r"(\d+)=(\d+)(?:@(-?\d+),(-?\d+))?\+(-?\d+)(?:,(-?\d+))?")


def face_options():
    table = (ROOT / "src/platform/text/TextScript.cpp").read_text(encoding="utf-8")
    options = {}
    for family, tag, right_to_left in ROW.findall(table):
        flags = [f"--script={tag}"] if tag else []
        flags.append("--direction=rtl" if right_to_left == "true" else "--direction=ltr")
        options[family.replace(" ", "")] = flags
    return options


def text_lines():
    return [line for path in sorted((ROOT / "assets/i18n").glob("*.json"))
            for text in strings_of(path) for line in text.split("\n") if line]


def outlines(font_path):
    font = TTFont(font_path)
    order = font.getGlyphOrder()
    if "CFF " in font:
        strings = font["CFF "].cff.topDictIndex[0].CharStrings
        programs = []
        for name in order:
            charstring = strings[name]
            charstring.decompile()
            programs.append(repr(charstring.program))
    else:
        glyphs = font["glyf"]
        programs = [repr(glyphs[name].getCoordinates(glyphs)) for name in order]
    return [hashlib.sha1(program.encode()).hexdigest()[:12] for program in programs]


def shaped(font_path, flags, lines_file):
    out = subprocess.run(["hb-shape", "--no-glyph-names", *flags, f"--text-file={lines_file}",
                          str(font_path)], check=True, capture_output=True, text=True).stdout
    drawn = outlines(font_path)
    result = []
    for line in out.splitlines():
        glyphs = []
        for gid, cluster, dx, dy, advance, _ in GLYPH.findall(line):
            glyphs.append((drawn[int(gid)], cluster, dx or "0", dy or "0", advance))
        result.append(glyphs)
    return result


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    old, new = map(pathlib.Path, sys.argv[1:])
    options = face_options()
    lines = text_lines()
    differing = 0
    with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8") as lines_file:
        lines_file.write("\n".join(lines) + "\n")
        lines_file.flush()
        for font in sorted(old.glob("*.otf")):
            flags = options[font.stem.split("-")[0]]
            before = shaped(font, flags, lines_file.name)
            after = shaped(new / font.name, flags, lines_file.name)
            diff = [i for i, (a, b) in enumerate(zip(before, after)) if a != b]
            if len(before) != len(lines) or len(after) != len(lines):
                diff.append(-1)
            differing += len(diff)
            shown = ", ".join(lines[i][:30] for i in diff[:3] if i >= 0)
            print(f"{font.name}: {len(lines) - len(diff)} of {len(lines)} lines the same"
                  + (f" (not: {shown})" if diff else ""))
    sys.exit(1 if differing else 0)


if __name__ == "__main__":
    main()
