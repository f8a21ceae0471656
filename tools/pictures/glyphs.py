"""Symbols drawn on buttons and icons, each into a square box of a layer: (x, y, side) in
supersampled pixels. Every symbol has a dark rim so it reads on any button colour.
"""
import math

from . import paint as p

OUTLINE = "#24140c"


def _rimmed(layer, mask, fill, rim):
    layer.paint(p.grow(mask, rim), OUTLINE)
    layer.paint(mask, fill)


def _pts(box, unit_points):
    x, y, s = box
    return [(x + u * s, y + v * s) for u, v in unit_points]


def _rect(box, x0, y0, x1, y1):
    x, y, s = box
    return (x + x0 * s, y + y0 * s, x + x1 * s, y + y1 * s)


def scroll(layer, box):
    """The missions: a paper scroll with ticked lines."""
    size, s = layer.size, box[2]
    paper = p.rounded_mask(size, _rect(box, 0.2, 0.14, 0.8, 0.86), s * 0.05)
    _rimmed(layer, paper, p.vertical_gradient(size, "#fff6dc", "#e8cf98"), s * 0.035)
    for y in (0.14, 0.86):
        roll = p.rounded_mask(size, _rect(box, 0.14, y - 0.05, 0.86, y + 0.05), s * 0.05)
        _rimmed(layer, roll, p.vertical_gradient(size, "#d9a45a", "#8c5a26"), s * 0.03)
    for i, y in enumerate((0.34, 0.5, 0.66)):
        tick = p.line_mask(size, _pts(box, [(0.3, y), (0.35, y + 0.04), (0.42, y - 0.04)]), s * 0.035)
        layer.paint(tick, "#3aa64a" if i < 2 else "#b9a47a")
        layer.paint(p.line_mask(size, _pts(box, [(0.5, y), (0.7, y)]), s * 0.03), "#8c6a3a")


def chest(layer, box):
    """The extra box: a treasure chest with a round lid."""
    size, s = layer.size, box[2]
    body = p.rounded_mask(size, _rect(box, 0.14, 0.45, 0.86, 0.84), s * 0.04)
    lid = p.ellipse_mask(size, _rect(box, 0.14, 0.2, 0.86, 0.7))
    lid = p.intersect(lid, p.rounded_mask(size, _rect(box, 0.1, 0.1, 0.9, 0.47), 1))
    shape = p.union(body, lid)
    layer.paint(p.grow(shape, s * 0.035), OUTLINE)
    layer.paint(body, p.vertical_gradient(size, "#c07a3a", "#7a4420"))
    layer.paint(lid, p.vertical_gradient(size, "#d99050", "#a05a28"))
    for x in (0.24, 0.68):
        strap = p.intersect(shape, p.rounded_mask(size, _rect(box, x, 0.1, x + 0.08, 0.9), 1))
        layer.paint(strap, "#ffd24a")
    lock = p.rounded_mask(size, _rect(box, 0.42, 0.4, 0.58, 0.58), s * 0.03)
    _rimmed(layer, lock, p.vertical_gradient(size, "#fff0a0", "#d09a20"), s * 0.02)


def gear(layer, box):
    """Settings."""
    size, s = layer.size, box[2]
    cx, cy = box[0] + s / 2, box[1] + s / 2
    teeth = []
    for i in range(16):
        r = s * (0.4 if i % 2 == 0 else 0.3)
        for da in (-0.09, 0.09):
            a = math.pi * 2 * i / 16 + da
            teeth.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    wheel = p.subtract(p.polygon_mask(size, teeth), p.circle_mask(size, cx, cy, s * 0.12))
    _rimmed(layer, wheel, p.vertical_gradient(size, "#eef2f6", "#8f9aa6"), s * 0.035)


def play(layer, box):
    """A video: a play triangle in a disc."""
    size, s = layer.size, box[2]
    cx, cy = box[0] + s / 2, box[1] + s / 2
    disc = p.circle_mask(size, cx, cy, s * 0.36)
    _rimmed(layer, disc, p.vertical_gradient(size, "#ffffff", "#d8dde6"), s * 0.035)
    tri = p.polygon_mask(size, _pts(box, [(0.42, 0.33), (0.68, 0.5), (0.42, 0.67)]))
    layer.paint(tri, "#e0443a")


def sell(layer, box):
    """Selling: a coin going down into a slot, with an arrow."""
    size, s = layer.size, box[2]
    tray = p.rounded_mask(size, _rect(box, 0.16, 0.6, 0.84, 0.84), s * 0.06)
    _rimmed(layer, tray, p.vertical_gradient(size, "#a77848", "#6a4422"), s * 0.035)
    layer.paint(p.rounded_mask(size, _rect(box, 0.3, 0.66, 0.7, 0.71), s * 0.02), OUTLINE)
    coin = p.circle_mask(size, box[0] + s * 0.5, box[1] + s * 0.36, s * 0.2)
    _rimmed(layer, coin, p.vertical_gradient(size, "#ffe36a", "#d08a10"), s * 0.035)
    label_face = p.font(p.FONT_DISPLAY, s * 0.26)
    layer.paint(p.text_mask(size, "$", label_face, (box[0] + s * 0.5, box[1] + s * 0.36)), "#a0620a")


def shop(layer, box):
    """The shop: a market stall with a striped awning."""
    size, s = layer.size, box[2]
    base = p.rounded_mask(size, _rect(box, 0.18, 0.46, 0.82, 0.84), s * 0.04)
    _rimmed(layer, base, p.vertical_gradient(size, "#c88a4a", "#8a5428"), s * 0.035)
    layer.paint(p.rounded_mask(size, _rect(box, 0.4, 0.58, 0.6, 0.84), s * 0.02), "#5a3418")
    awning = p.polygon_mask(size, _pts(box, [(0.1, 0.46), (0.22, 0.2), (0.78, 0.2), (0.9, 0.46)]))
    layer.paint(p.grow(awning, s * 0.035), OUTLINE)
    layer.paint(awning, "#ffffff")
    for i in range(4):
        x0 = 0.1 + i * 0.2
        stripe = p.polygon_mask(size, _pts(box, [(x0, 0.46), (x0 + 0.03, 0.2), (x0 + 0.13, 0.2), (x0 + 0.1, 0.46)]))
        layer.paint(p.intersect(stripe, awning), "#e0443a")


def hand(layer, box):
    """A pointing hand, finger up-left, for the tutorial."""
    size, s = layer.size, box[2]
    finger = p.rounded_mask(size, _rect(box, 0.3, 0.08, 0.46, 0.6), s * 0.08)
    palm = p.rounded_mask(size, _rect(box, 0.3, 0.42, 0.82, 0.9), s * 0.16)
    knuckles = p.union(*[p.rounded_mask(size, _rect(box, x, 0.38, x + 0.14, 0.6), s * 0.07)
                         for x in (0.46, 0.58, 0.7)])
    thumb = p.rounded_mask(size, _rect(box, 0.16, 0.5, 0.4, 0.66), s * 0.08)
    shape = p.union(finger, palm, knuckles, thumb)
    layer.shadow(shape, (s * 0.03, s * 0.04), blur=s * 0.03, opacity=0.4)
    layer.paint(p.grow(shape, s * 0.03), OUTLINE)
    layer.paint(shape, p.vertical_gradient(size, "#fff1e0", "#f2c8a0"))
    layer.paint(p.rounded_mask(size, _rect(box, 0.33, 0.1, 0.4, 0.3), s * 0.04), "#ffffff", 0.5)
    cuff = p.rounded_mask(size, _rect(box, 0.5, 0.86, 0.88, 0.98), s * 0.04)
    _rimmed(layer, cuff, "#3f83d9", s * 0.025)


def check(layer, box):
    size, s = layer.size, box[2]
    mark = p.line_mask(size, _pts(box, [(0.22, 0.52), (0.42, 0.72), (0.8, 0.3)]), s * 0.13)
    _rimmed(layer, mark, "#7be07a", s * 0.035)


def _two_strokes(layer, box, first, second, width):
    size, s = layer.size, box[2]
    cross = p.union(p.line_mask(size, _pts(box, first), s * width), p.line_mask(size, _pts(box, second), s * width))
    _rimmed(layer, cross, "#ffffff", s * 0.035)


def close(layer, box):
    _two_strokes(layer, box, [(0.28, 0.28), (0.72, 0.72)], [(0.72, 0.28), (0.28, 0.72)], 0.13)


def share(layer, box):
    """Three linked dots."""
    size, s = layer.size, box[2]
    dots = [(0.7, 0.26), (0.3, 0.5), (0.7, 0.74)]
    links = p.union(p.line_mask(size, _pts(box, dots[:2]), s * 0.07), p.line_mask(size, _pts(box, dots[1:]), s * 0.07))
    discs = p.union(*[p.circle_mask(size, box[0] + u * s, box[1] + v * s, s * 0.13) for u, v in dots])
    _rimmed(layer, p.union(links, discs), "#ffffff", s * 0.035)


def gift(layer, box):
    size, s = layer.size, box[2]
    body = p.rounded_mask(size, _rect(box, 0.18, 0.42, 0.82, 0.86), s * 0.03)
    lid = p.rounded_mask(size, _rect(box, 0.12, 0.3, 0.88, 0.46), s * 0.03)
    bow = p.union(p.ellipse_mask(size, _rect(box, 0.26, 0.12, 0.5, 0.32)), p.ellipse_mask(size, _rect(box, 0.5, 0.12, 0.74, 0.32)))
    shape = p.union(body, lid, bow)
    layer.paint(p.grow(shape, s * 0.035), OUTLINE)
    layer.paint(body, p.vertical_gradient(size, "#ff7a8a", "#c0304a"))
    layer.paint(lid, p.vertical_gradient(size, "#ff96a4", "#d8405a"))
    ribbon = p.union(p.rounded_mask(size, _rect(box, 0.44, 0.3, 0.56, 0.86), 1), bow)
    layer.paint(p.intersect(ribbon, shape), "#ffd24a")


def speaker(layer, box, on=True):
    size, s = layer.size, box[2]
    body = p.polygon_mask(size, _pts(box, [(0.16, 0.38), (0.32, 0.38), (0.52, 0.2), (0.52, 0.8), (0.32, 0.62),
                                           (0.16, 0.62)]))
    _rimmed(layer, body, "#ffffff", s * 0.035)
    if on:
        for r in (0.16, 0.28):
            arc = [(0.52 + r * math.cos(a), 0.5 + r * math.sin(a)) for a in [(-0.8 + 1.6 * i / 12) for i in range(13)]]
            _rimmed(layer, p.line_mask(size, _pts(box, arc), s * 0.06), "#ffffff", s * 0.03)
    else:
        _cross_out(layer, box)


def note(layer, box, on=True):
    size, s = layer.size, box[2]
    heads = p.union(p.ellipse_mask(size, _rect(box, 0.18, 0.62, 0.4, 0.8)), p.ellipse_mask(size, _rect(box, 0.56, 0.54, 0.78, 0.72)))
    stems = p.union(p.rounded_mask(size, _rect(box, 0.34, 0.24, 0.4, 0.72), 1), p.rounded_mask(size, _rect(box, 0.72, 0.16, 0.78, 0.64), 1))
    beam = p.polygon_mask(size, _pts(box, [(0.34, 0.24), (0.78, 0.16), (0.78, 0.28), (0.34, 0.36)]))
    _rimmed(layer, p.union(heads, stems, beam), "#ffffff", s * 0.035)
    if not on:
        _cross_out(layer, box)


def bell(layer, box, on=True):
    size, s = layer.size, box[2]
    dome = p.union(p.ellipse_mask(size, _rect(box, 0.26, 0.16, 0.74, 0.62)),
                   p.polygon_mask(size, _pts(box, [(0.26, 0.4), (0.74, 0.4), (0.84, 0.72), (0.16, 0.72)])))
    clapper = p.circle_mask(size, box[0] + s * 0.5, box[1] + s * 0.78, s * 0.08)
    _rimmed(layer, p.union(dome, clapper), p.vertical_gradient(size, "#fff3a0", "#e0a020"), s * 0.035)
    if not on:
        _cross_out(layer, box)


def globe(layer, box):
    size, s = layer.size, box[2]
    cx, cy = box[0] + s / 2, box[1] + s / 2
    disc = p.circle_mask(size, cx, cy, s * 0.36)
    _rimmed(layer, disc, p.vertical_gradient(size, "#7fd0ff", "#2f7fd0"), s * 0.035)
    for mask in (p.subtract(p.ellipse_mask(size, _rect(box, 0.36, 0.14, 0.64, 0.86)),
                            p.ellipse_mask(size, _rect(box, 0.4, 0.17, 0.6, 0.83))),
                 p.rounded_mask(size, _rect(box, 0.14, 0.485, 0.86, 0.515), 1),
                 p.rounded_mask(size, _rect(box, 0.485, 0.14, 0.515, 0.86), 1)):
        layer.paint(p.intersect(mask, disc), "#ffffff", 0.8)


def lock(layer, box):
    size, s = layer.size, box[2]
    shackle = p.subtract(p.rounded_mask(size, _rect(box, 0.3, 0.14, 0.7, 0.6), s * 0.2),
                         p.rounded_mask(size, _rect(box, 0.38, 0.22, 0.62, 0.6), s * 0.12))
    body = p.rounded_mask(size, _rect(box, 0.22, 0.44, 0.78, 0.86), s * 0.06)
    layer.paint(p.grow(p.union(shackle, body), s * 0.035), OUTLINE)
    layer.paint(shackle, "#c9d1da")
    layer.paint(body, p.vertical_gradient(size, "#ffe070", "#d09a20"))
    layer.paint(p.circle_mask(size, box[0] + s * 0.5, box[1] + s * 0.62, s * 0.05), OUTLINE)


def plus(layer, box):
    _two_strokes(layer, box, [(0.5, 0.24), (0.5, 0.76)], [(0.24, 0.5), (0.76, 0.5)], 0.16)


def calendar(layer, box):
    size, s = layer.size, box[2]
    page = p.rounded_mask(size, _rect(box, 0.16, 0.2, 0.84, 0.86), s * 0.06)
    _rimmed(layer, page, "#ffffff", s * 0.035)
    top = p.intersect(page, p.rounded_mask(size, _rect(box, 0.1, 0.1, 0.9, 0.38), 1))
    layer.paint(top, "#e0443a")
    for x in (0.32, 0.68):
        _rimmed(layer, p.rounded_mask(size, _rect(box, x - 0.03, 0.12, x + 0.03, 0.28), s * 0.03), "#c9d1da", s * 0.02)
    face = p.font(p.FONT_DISPLAY, s * 0.32)
    layer.paint(p.text_mask(size, "7", face, (box[0] + s * 0.5, box[1] + s * 0.62)), "#3b2c44")


def link(layer, box):
    size, s = layer.size, box[2]
    rings = []
    for cx, cy in ((0.38, 0.6), (0.62, 0.4)):
        outer = p.rounded_mask(size, _rect(box, cx - 0.2, cy - 0.12, cx + 0.2, cy + 0.12), s * 0.12)
        inner = p.rounded_mask(size, _rect(box, cx - 0.12, cy - 0.05, cx + 0.12, cy + 0.05), s * 0.05)
        rings.append(p.subtract(outer, inner))
    _rimmed(layer, p.union(*rings), "#ffffff", s * 0.035)


def info(layer, box):
    size, s = layer.size, box[2]
    face = p.font(p.FONT_SERIF, s * 0.62)
    mask = p.text_mask(size, "i", face, (box[0] + s * 0.5, box[1] + s * 0.5))
    _rimmed(layer, mask, "#ffffff", s * 0.035)


def _cross_out(layer, box):
    size, s = layer.size, box[2]
    bar = p.line_mask(size, _pts(box, [(0.18, 0.82), (0.82, 0.18)]), s * 0.08)
    _rimmed(layer, bar, "#e0443a", s * 0.03)


GLYPHS = {
    "scroll": scroll, "chest": chest, "gear": gear, "play": play, "sell": sell, "shop": shop, "hand": hand,
    "check": check, "close": close, "share": share, "gift": gift, "globe": globe, "lock": lock, "plus": plus,
    "calendar": calendar, "link": link, "info": info,
    "sound_on": lambda l, b: speaker(l, b, True), "sound_off": lambda l, b: speaker(l, b, False),
    "music_on": lambda l, b: note(l, b, True), "music_off": lambda l, b: note(l, b, False),
    "notice_on": lambda l, b: bell(l, b, True), "notice_off": lambda l, b: bell(l, b, False),
}
