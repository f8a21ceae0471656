#!/usr/bin/python3
"""Draws every picture of Zarvok from code and writes them under assets/pictures/.

Run from anywhere:  /usr/bin/python3 tools/make_pictures.py [--sheet FILE] [--only PREFIX]
  --sheet FILE   also writes a contact sheet of everything drawn, to look at the art at a glance
  --only PREFIX  draws only the pictures whose path starts with PREFIX (e.g. "ui/btn")

Needs only Debian's python3-pil and the Noto fonts (fonts-noto-core). Nothing is downloaded or
copied: every shape and gradient is drawn here. The same run gives the same files.

This file is the one list of picture names: the scene's resource paths are
"pictures/" + the paths below. The axe pictures follow the axe table (assets/tables/axes.tsv,
column 3) when it exists; the language tiles follow the language table of the game's code. The
desktop's menu icons, the game's icon at the sizes of the icon theme, go to packaging/icons/
(`--only icons/`), from where the install puts them into share/icons/hicolor/.
"""
import argparse
import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pictures import axes, board, promo, ui  # noqa: E402
from pictures.paint import Image  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "assets", "pictures")
PACKAGING = os.path.join(ROOT, "packaging")
DESKTOP_ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
AXE_TABLE = os.path.join(ROOT, "assets", "tables", "axes.tsv")
LANGUAGE_TABLE = os.path.join(ROOT, "src", "shell", "Language.cpp")
DEFAULT_AXE_LEVELS = 60
BONUS_CHARACTERS = 4


def axe_levels():
    """The number of axe levels: the rows of the axe table, or a default before it exists."""
    if not os.path.exists(AXE_TABLE):
        return DEFAULT_AXE_LEVELS
    with open(AXE_TABLE, encoding="utf-8") as table:
        rows = [line for line in table.read().splitlines()[1:] if line.strip()]
    return len(rows)


def language_names():
    """(name, code) of every language the game offers, read from its language table."""
    with open(LANGUAGE_TABLE, encoding="utf-8") as source:
        return re.findall(r'\{"(\w+)", "([\w-]+)", "', source.read())


def catalogue():
    """Every picture: relative path -> a function that draws it."""
    pictures = {}
    for level in range(1, axe_levels() + 1):
        pictures[f"axes/axe_{level:02d}.png"] = lambda level=level: axes.draw_axe(level)
    pictures.update(board.catalogue())

    def ui_picture(name, draw):
        pictures[f"ui/{name}.png"] = draw

    for colour in ui.COLOURS:
        ui_picture(f"btn_{colour}", lambda c=colour: ui.rect_button(c, 96, 96))
    for name, colour, glyph in (("btn_round", "blue", None), ("btn_missions", "orange", "scroll"),
                                ("btn_extra_box", "purple", "chest"), ("btn_settings", "grey", "gear"),
                                ("btn_free_rubies", "red", "play"), ("btn_sell", "red", "sell"),
                                ("btn_close", "red", "close"), ("btn_share", "blue", "share"),
                                ("btn_daily", "green", "calendar"), ("btn_language", "blue", "globe"),
                                ("btn_links", "blue", "link"), ("btn_info", "blue", "info")):
        ui_picture(name, lambda c=colour, g=glyph: ui.round_button(c, 128, g))
    ui_picture("btn_buy", lambda: ui.rect_button("green", 240, 130))
    ui_picture("btn_shop", lambda: ui.rect_button("orange", 240, 130))
    for glyph in ui.glyphs.GLYPHS:
        ui_picture(f"icon_{glyph}", lambda g=glyph: ui.icon(g))
    ui_picture("shop", lambda: ui.icon("shop", 96))
    for name, draw in (("coin", board.coin), ("ruby", board.ruby), ("speed", board.speed), ("star", board.star),
                       ("glow", board.glow)):
        ui_picture(name, draw)
    ui_picture("buy_axe", ui.buy_axe)
    ui_picture("notice_dot", ui.notice_dot)
    ui_picture("level_badge", ui.level_badge)
    ui_picture("sell_highlight", ui.sell_highlight)
    ui_picture("balance_bar", lambda: ui.dark_box(96, 56))
    ui_picture("tip_bg", lambda: ui.dark_box(96, 72, opacity=0.82))
    ui_picture("panel", ui.panel)
    ui_picture("exp_bar_bg", lambda: ui.pill("#2a1e34", "#4a3a58", 184, 32, inset=True))
    ui_picture("exp_bar_fill", lambda: ui.pill("#8ee86a", "#2f9a3c", 184, 32))
    ui_picture("loading_bar_bg", lambda: ui.pill("#2a1e34", "#4a3a58", 480, 48, inset=True))
    ui_picture("loading_bar_fill", lambda: ui.pill("#fff08a", "#e0a818", 480, 48))
    ui_picture("loading_bg", lambda: ui.loading_background(360, 640))  # smooth: drawn stretched
    ui_picture("logo", lambda: ui.logo(320))
    ui_picture("guide_hand", ui.guide_hand)
    ui_picture("merge_light", ui.merge_light)
    ui_picture("axe_stand", ui.axe_stand)
    ui_picture("axe_placeholder", ui.axe_placeholder)
    ui_picture("best_badge", ui.best_badge)
    for index in range(BONUS_CHARACTERS):
        ui_picture(f"bonus_chara_{index}", lambda i=index: ui.bonus_character(i))
    for name, code in language_names():
        pictures[f"flags/{name.lower()}_flag.png"] = lambda c=code: ui.flag(c)
    pictures.update(promo.catalogue())
    pictures["icon.png"] = lambda: ui.app_icon(64)  # the window's icon: small, read before the first frame
    return pictures


def contact_sheet(drawn, path, cell=136, columns=10):
    rows = (len(drawn) + columns - 1) // columns
    sheet = Image.new("RGBA", (cell * columns, cell * rows), (40, 34, 50, 255))
    for i, (_, picture) in enumerate(drawn):
        thumb = picture.convert("RGBA")  # some pictures are drawn in other modes
        thumb.thumbnail((cell - 8, cell - 8))
        sheet.alpha_composite(thumb, ((i % columns) * cell + 4, (i // columns) * cell + 4))
    sheet.save(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sheet", help="also write a contact sheet of the pictures to this file")
    parser.add_argument("--only", default="", help="draw only the paths that start with this")
    args = parser.parse_args()
    drawn = []
    outputs = [(OUT, rel, draw) for rel, draw in catalogue().items()]
    outputs += [(PACKAGING, f"icons/{side}x{side}.png", lambda side=side: ui.app_icon(side))
                for side in DESKTOP_ICON_SIZES]
    for folder, rel, draw in outputs:
        if not rel.startswith(args.only):
            continue
        picture = draw()
        path = os.path.join(folder, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        picture.save(path, optimize=True)
        drawn.append((rel, picture))
    if args.sheet:
        contact_sheet(drawn, args.sheet)
    print(f"make_pictures: {len(drawn)} pictures in {os.path.relpath(OUT, ROOT)}/ and "
          f"{os.path.relpath(PACKAGING, ROOT)}/icons/")


if __name__ == "__main__":
    main()
