#!/usr/bin/python3
"""Writes the economy tables (assets/tables/axes.tsv and bonus.tsv) from the smooth rules that
assets/tables/README.md describes. Tune the parameters below, not single cells, then run the
balance report (make balance) to see how the new tables play.

Usage: tools/make_tables.py [--check]   (--check: only report whether the files are up to date)
"""
import argparse
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TABLES = os.path.join(ROOT, "assets", "tables")

LEVELS = 60
CYCLE_SECONDS = 0.71  # one earning cycle of an axe
FIRST_EARNINGS = 3
FIRST_PRICE = 100  # the first buys cost 100, 160, 256, 409.6
# (level, factor): the earnings of a level over those of the level below, linear in between.
EARNINGS_GROWTH = [(2, 1.9), (10, 1.75), (20, 1.4), (30, 1.2), (45, 1.14), (60, 1.12)]
# (level, seconds): the first coin price over the axe's own earnings per second, geometric in
# between.
PAYBACK_SECONDS = [(1, 30), (10, 300), (33, 300), (60, 30)]
# (level, rubies): the first ruby price, linear in between.
RUBIES_COST = [(1, 10), (33, 30), (60, 150)]
# The extra box: need and raise price per level.
EXTRA_EXP_BASE, EXTRA_EXP_STEP = 100, 25
EXTRA_COST_BASE, EXTRA_COST_STEP = 10, 5

# The level gifts: row r is player level r + 2; level 21 closes the series and is never paid.
GIFT_LEVELS = range(2, 22)
MAT_GIFT_LEVELS = {2, 3, 4, 5, 6} | set(range(8, 21, 2))
# (player level, rubies) of the gifts, linear or geometric in between.
GIFT_RUBIES, GIFT_RUBIES_GEOMETRIC = [(2, 10), (21, 320)], True
GIFT_FIRST_COINS, GIFT_COINS_FACTOR = 1000, 2

AXE_NAMES = """Twig Flint Stone Bone Copper Tin Bronze Iron Steel Woodsman Hunter Bearded Double
Raider Viking Tomahawk Battle Knight Halberd Crescent Frost Ember Storm Thunder Venom Shadow Moon
Sun Crystal Jade Ruby Sapphire Emerald Obsidian Mithril Runic Dragon Phoenix Titan Colossus Kraken
Leviathan Meteor Comet Nova Nebula Quasar Pulsar Eclipse Aurora Zenith Celestial Astral Void Chaos
Oracle Eternal Infinity Genesis Legend""".split()

AXE_HEADER = ["level", "earnings", "taskCoins", "AxeImg", "ShareImg", "AxeName", "coinsCost",
              "rubiesCost", "extraExp", "extraCost"]
BONUS_HEADER = "playerLevel\tgift (mats,rubies,coins)"
INT32_MAX = 2**31 - 1


def significant(value, digits):
    """Rounded to a number of significant digits, as a whole number."""
    if value <= 0:
        return 0
    scale = 10 ** (digits - 1 - math.floor(math.log10(value)))
    return int(round(round(value * scale) / scale))


def between(points, level, geometric):
    """The value at a level on a curve through (level, value) points."""
    for (low, low_value), (high, high_value) in zip(points, points[1:]):
        if low <= level <= high:
            t = (level - low) / (high - low)
            if geometric:
                return low_value * (high_value / low_value) ** t
            return low_value + (high_value - low_value) * t
    raise ValueError(f"level {level} is outside the curve {points}")


def axe_rows():
    rows = []
    earnings = float(FIRST_EARNINGS)  # unrounded, so rounding does not compound
    for level in range(1, LEVELS + 1):
        if level > 1:
            earnings *= between(EARNINGS_GROWTH, level, geometric=False)
        payback = between(PAYBACK_SECONDS, level, geometric=True)
        price = FIRST_PRICE if level == 1 else significant(earnings / CYCLE_SECONDS * payback, 3)
        picture = f"pictures/axes/axe_{level:02d}.png"
        shown = significant(earnings, 2 if earnings < 1000 else 3)
        rows.append([level, shown, price // 2, picture, picture,
                     f"Axe{level:02d}{AXE_NAMES[level - 1]}", price,
                     round(between(RUBIES_COST, level, geometric=False)),
                     EXTRA_EXP_BASE + EXTRA_EXP_STEP * (level - 1),
                     EXTRA_COST_BASE + EXTRA_COST_STEP * level])
    return rows


def gift_rows():
    rows = []
    for row, level in enumerate(GIFT_LEVELS):
        mats = 1 if level in MAT_GIFT_LEVELS else 0
        coins = significant(GIFT_FIRST_COINS * GIFT_COINS_FACTOR**row, 2)
        rubies = round(between(GIFT_RUBIES, level, GIFT_RUBIES_GEOMETRIC))
        rows.append([level, mats, rubies, coins])
    return rows


def check_rules(axes, gifts):
    """The rules the game holds every table to, and the design's own (see the README)."""
    problems = []
    for i, row in enumerate(axes):
        level, earnings, _, _, _, _, coins, rubies, extra_exp, extra_cost = row
        for name, value in (("earnings", earnings), ("coinsCost", coins), ("rubiesCost", rubies),
                            ("extraExp", extra_exp), ("extraCost", extra_cost)):
            if not 0 < value <= INT32_MAX:
                problems.append(f"level {level}: {name} {value} is not a positive 32-bit integer")
        if i == 0:
            continue
        below = axes[i - 1]
        if not below[1] < earnings <= 2 * below[1]:
            problems.append(f"level {level}: earnings {earnings} not above {below[1]} and at "
                            "most twice it (a merge must not earn more than both axes)")
        if coins <= below[6]:
            problems.append(f"level {level}: coinsCost {coins} not above {below[6]}")
        if rubies < below[7] or extra_exp <= below[8] or extra_cost < below[9]:
            problems.append(f"level {level}: ruby or extra box figures fall")
    for level, *amounts in gifts:
        if any(not 0 <= amount <= INT32_MAX for amount in amounts):
            problems.append(f"gift of level {level}: an amount is not a 32-bit integer of 0 or more")
    for previous, row in zip(gifts, gifts[1:]):
        if row[2] <= previous[2] or row[3] <= previous[3]:
            problems.append(f"gift of level {row[0]}: rubies and coins must rise")
    return problems


def axe_text(rows):
    return "".join("\t".join(map(str, row)) + "\n" for row in [AXE_HEADER] + rows)


def bonus_text(rows):
    lines = [BONUS_HEADER] + [f'{level}\t"{mats},{rubies},{coins}"'
                              for level, mats, rubies, coins in rows]
    return "".join(line + "\n" for line in lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a table differs from the rules")
    args = parser.parse_args()
    axes, gifts = axe_rows(), gift_rows()
    problems = check_rules(axes, gifts)
    if problems:
        sys.exit("make_tables: the rules break the tables:\n  " + "\n  ".join(problems))
    stale = []
    for name, text in (("axes.tsv", axe_text(axes)), ("bonus.tsv", bonus_text(gifts))):
        path = os.path.join(TABLES, name)
        current = None
        if os.path.exists(path):
            with open(path, encoding="utf-8", newline="") as file:
                current = file.read()
        if current == text:
            continue
        stale.append(name)
        if not args.check:
            with open(path, "w", encoding="utf-8", newline="") as file:
                file.write(text)
    if args.check and stale:
        sys.exit(f"make_tables: {', '.join(stale)} differ from the rules; run tools/make_tables.py")
    if not args.check:
        print(f"make_tables: wrote {', '.join(stale)}" if stale else "make_tables: up to date")


if __name__ == "__main__":
    main()
