#!/usr/bin/env python3
"""Writes the browser build's fonts: each script's face of src/platform/text/TextScript.cpp,
found on this machine as the desktop finds it (fontconfig), cut down to the characters of the
game's texts and to the OpenType features HarfBuzz applies by itself (fontTools' default list:
the game asks for no other; tools/web/compare_font_shaping.py shows the texts drawn the same).

A CJK face keeps the characters of its own language only (its collection is by far the largest);
every other face keeps those of all the texts it can draw. Every face keeps the languages' own
names (the language list shows each in its own script, whatever the current language).
Names: <family without spaces>-Regular.otf and -Bold.otf, as the web build's font lookup opens them.
"""
import argparse
import json
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
# The face table's rows: {"Noto Sans Thai", "th", "Thai", false, false},
ROW = re.compile(r'\{"([^"]+)", "([^"]+)", (?:"[^"]*"|nullptr), (?:true|false), (true|false)\}')
# The face table names a CJK language by its fontconfig code; the texts are filed by the game's.
TEXT_FILE_OF_CJK = {"zh-cn": "zh"}


def faces():
    table = (ROOT / "src/platform/text/TextScript.cpp").read_text(encoding="utf-8")
    rows = [(family, language, cjk == "true") for family, language, cjk in ROW.findall(table)]
    if not rows:
        sys.exit("subset_fonts: no face table found in src/platform/text/TextScript.cpp")
    return rows


def strings_of(text_file):
    """Every string of a language file."""
    found = []

    def walk(value):
        if isinstance(value, str):
            found.append(value)
        elif isinstance(value, dict):
            for item in value.values():
                walk(item)
        elif isinstance(value, list):
            for item in value:
                walk(item)

    walk(json.loads(text_file.read_text(encoding="utf-8")))
    return found


def characters_of(text_file):
    return set("".join(strings_of(text_file)))


# The Thai and Lao shapers split SARA AM into NIKHAHIT and SARA AA before they look up glyphs
# (other characters are taken apart only when the face lacks them): those pieces stay in the face.
SHAPED_APART = {"\u0e33": "\u0e4d\u0e32", "\u0eb3": "\u0ecd\u0eb2"}


def with_shaped_pieces(chars):
    return set(chars).union(*(SHAPED_APART.get(char, "") for char in chars))


def own_names():
    source = (ROOT / "src/shell/LanguageNames.cpp").read_text(encoding="utf-8")
    return set("".join(re.findall(r'"([^"]*)"', source)))


def system_face(family, language, bold):
    pattern = f"{family}:lang={language}:weight={'bold' if bold else 'regular'}"
    out = subprocess.run(["fc-match", "-f", "%{file}\n%{index}\n%{family}", pattern],
                         check=True, capture_output=True, text=True).stdout.split("\n")
    if family not in out[2].split(","):
        sys.exit(f'subset_fonts: "{family}" is not installed (fc-match gives {out[2]})')
    return out[0], int(out[1] or 0)


def characters_drawn(font_path, index=0):
    from fontTools.ttLib import TTFont
    return {chr(c) for c in TTFont(font_path, fontNumber=index, lazy=True).getBestCmap()}


def check_coverage(texts, faces_of):
    """Every character of a language file that one of the machine's faces for that language
    draws is drawn by one of the cut-down faces the site ships for it."""
    for language, chars in sorted(texts.items()):
        machine = set().union(*(source for source, _ in faces_of(language)))
        site = set().union(*(cut for _, cut in faces_of(language)))
        lost = sorted(c for c in chars & machine if c not in site)
        if lost:
            sys.exit(f"subset_fonts: the fonts for {language} lost {''.join(lost)!r}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--all-features", action="store_true",
                        help="keep every OpenType feature (to compare the site's faces with)")
    args = parser.parse_args()
    features = ["--layout-features=*"] if args.all_features else []
    args.out.mkdir(parents=True, exist_ok=True)
    texts = {path.stem: characters_of(path) for path in sorted((ROOT / "assets/i18n").glob("*.json"))}
    always = {chr(c) for c in range(0x20, 0x7F)} | own_names()
    everything = set().union(*texts.values()) | always
    drawn = []  # (text file of a CJK face or None, bold, the machine face's and the cut's characters)
    for family, language, cjk in faces():
        text_file = TEXT_FILE_OF_CJK.get(language, language)
        own = texts[text_file] | always
        wanted = own if cjk else everything
        for bold in (False, True):
            source, index = system_face(family, language, bold)
            name = family.replace(" ", "") + ("-Bold.otf" if bold else "-Regular.otf")
            chars = args.out / (name + ".txt")
            chars.write_text("".join(sorted(with_shaped_pieces(wanted))), encoding="utf-8")
            subprocess.run([sys.executable, "-m", "fontTools.subset", source, f"--font-number={index}",
                            f"--text-file={chars}", *features, "--no-hinting",
                            "--desubroutinize", f"--output-file={args.out / name}"], check=True)
            chars.unlink()
            drawn.append((text_file if cjk else None, bold,
                          (characters_drawn(source, index), characters_drawn(args.out / name))))
    # A language's texts are drawn with every face but the other languages' CJK ones.
    check_coverage(texts, lambda language: [pair for cjk_file, bold, pair in drawn
                                            if cjk_file in (None, language) and bold])
    check_coverage(texts, lambda language: [pair for cjk_file, bold, pair in drawn
                                            if cjk_file in (None, language) and not bold])


if __name__ == "__main__":
    main()
