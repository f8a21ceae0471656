"""Pictures of the user interface: buttons, bars, panels, badges, the tutorial hand, the unlock
window's pieces, the bonus characters, the loading screen and the window icon.

The interface is laid out in a 720 x 1280 canvas and most pictures are stretched to their
rectangle, so each is drawn at about the size it is shown at in that canvas. Pictures meant to be
nine-sliced keep their rounded corners inside the slice border (24 pixels).
"""
import math

from . import axes, board, glyphs
from . import paint as p

OUTLINE = "#24140c"
COLOURS = {  # button colours: top, bottom
    "green": ("#8ee86a", "#2f9a3c"),
    "blue": ("#7cc4ff", "#2a64c8"),
    "orange": ("#ffc266", "#e0701c"),
    "red": ("#ff8a7a", "#c82a2a"),
    "purple": ("#c79aff", "#6a3cc0"),
    "grey": ("#d6dbe2", "#7d8794"),
    "yellow": ("#fff08a", "#e0a818"),
}


# ---------------------------------------------------------------------------------------------
# Buttons

def _button_body(layer, box, colour, radius):
    top, bottom = COLOURS[colour]
    size, s = layer.size, layer.h
    x0, y0, x1, y1 = box
    lip = s * 0.07
    face = p.rounded_mask(size, (x0, y0, x1, y1 - lip), radius)
    whole = p.rounded_mask(size, box, radius)
    layer.shadow(whole, (0, s * 0.03), blur=s * 0.03, opacity=0.35)
    layer.paint(p.grow(whole, s * 0.03), OUTLINE)
    layer.paint(whole, p.darken(bottom, 0.35))
    layer.paint(face, p.vertical_gradient(size, top, bottom, 0.1, 0.85))
    gloss = p.intersect(face, p.rounded_mask(size, (x0 + s * 0.06, y0 + s * 0.05, x1 - s * 0.06, y0 + (y1 - y0) * 0.42),
                                             radius * 0.7))
    layer.paint(gloss, "#ffffff", 0.28)
    return face


def rect_button(colour, width, height, glyph=None):
    """A rounded button; small ones are nine-sliced, wide ones are drawn at their size."""
    layer = p.Layer(width, height)
    m = layer.h * 0.06
    face = _button_body(layer, (m, m, layer.w - m, layer.h - m), colour, min(layer.h * 0.24, p.SS * 20))
    if glyph:
        side = layer.h * 0.62
        glyphs.GLYPHS[glyph](layer, (layer.w / 2 - side / 2, layer.h * 0.14, side))
    return layer.final()


def round_button(colour, side=128, glyph=None):
    layer = p.Layer(side, side)
    s = layer.w
    size = layer.size
    disc = p.circle_mask(size, s / 2, s / 2, s * 0.44)
    face = p.circle_mask(size, s / 2, s * 0.47, s * 0.41)
    top, bottom = COLOURS[colour]
    layer.shadow(disc, (0, s * 0.03), blur=s * 0.03, opacity=0.35)
    layer.paint(p.grow(disc, s * 0.03), OUTLINE)
    layer.paint(disc, p.darken(bottom, 0.35))
    layer.paint(face, p.vertical_gradient(size, top, bottom, 0.15, 0.85))
    layer.paint(p.intersect(face, p.ellipse_mask(size, (s * 0.2, s * 0.1, s * 0.8, s * 0.42))), "#ffffff", 0.25)
    if glyph:
        side_px = s * 0.56
        glyphs.GLYPHS[glyph](layer, (s / 2 - side_px / 2, s * 0.47 - side_px / 2, side_px))
    return layer.final()


def icon(glyph, side=100):
    layer = p.Layer(side, side)
    glyphs.GLYPHS[glyph](layer, (0, 0, layer.w))
    return layer.final()


# ---------------------------------------------------------------------------------------------
# Bars, panels, badges

def pill(top, bottom, width, height, rim=OUTLINE, inset=False):
    layer = p.Layer(width, height)
    size = layer.size
    m = layer.h * 0.08
    shape = p.rounded_mask(size, (m, m, layer.w - m, layer.h - m), (layer.h - 2 * m) / 2)
    layer.paint(p.grow(shape, layer.h * 0.06), rim)
    layer.paint(shape, p.vertical_gradient(size, top, bottom))
    if inset:
        layer.paint(p.subtract(shape, p.shifted(shape, 0, layer.h * 0.12)), "#000000", 0.35)
    else:
        gloss = p.intersect(shape, p.rounded_mask(size, (m * 2, m * 1.5, layer.w - m * 2, layer.h * 0.45), layer.h * 0.2))
        layer.paint(gloss, "#ffffff", 0.35)
    return layer.final()


def dark_box(width, height, opacity=0.72):
    """A translucent dark rounded box, nine-sliced behind labels."""
    layer = p.Layer(width, height)
    size = layer.size
    radius = min(layer.h * 0.45, p.SS * 20)
    shape = p.rounded_mask(size, (p.SS, p.SS, layer.w - p.SS, layer.h - p.SS), radius)
    layer.paint(shape, "#1a1020", opacity)
    layer.paint(p.subtract(shape, p.shrink(shape, p.SS * 2)), "#ffffff", 0.18)
    return layer.final()


def panel(width=128, height=128):
    """A window's body: warm parchment in a wooden frame, nine-sliced."""
    layer = p.Layer(width, height)
    size = layer.size
    r = p.SS * 20
    frame = p.rounded_mask(size, (p.SS, p.SS, layer.w - p.SS, layer.h - p.SS), r)
    layer.paint(frame, p.vertical_gradient(size, "#b07a44", "#6e4424"))
    inner = p.rounded_mask(size, (p.SS * 9, p.SS * 9, layer.w - p.SS * 9, layer.h - p.SS * 9), r * 0.6)
    layer.paint(p.grow(inner, p.SS), OUTLINE, 0.7)
    layer.paint(inner, p.vertical_gradient(size, "#fff4d8", "#f0d9a8"))
    return layer.final()


def notice_dot(side=40):
    layer = p.Layer(side, side)
    s = layer.w
    disc = p.circle_mask(layer.size, s / 2, s / 2, s * 0.4)
    layer.paint(p.grow(disc, s * 0.06), "#ffffff")
    layer.paint(disc, p.vertical_gradient(layer.size, "#ff7a6a", "#d0202a"))
    face = p.font(p.FONT_DISPLAY, s * 0.56)
    layer.paint(p.text_mask(layer.size, "!", face, (s / 2, s * 0.48)), "#ffffff")
    return layer.final()


def level_badge(side=96):
    """The player level: a blue shield with a star, the level drawn over it as text."""
    layer = p.Layer(side, side)
    s = layer.w
    size = layer.size
    shield = p.polygon_mask(size, [(s * 0.5, s * 0.06), (s * 0.88, s * 0.2), (s * 0.82, s * 0.62), (s * 0.5, s * 0.94),
                                   (s * 0.18, s * 0.62), (s * 0.12, s * 0.2)])
    layer.shadow(shield, (0, s * 0.03), blur=s * 0.03, opacity=0.35)
    layer.paint(p.grow(shield, s * 0.03), OUTLINE)
    layer.paint(shield, p.vertical_gradient(size, "#7cc4ff", "#2a50a8"))
    layer.paint(p.subtract(shield, p.shrink(shield, s * 0.05)), "#ffffff", 0.5)
    return layer.final()


def sell_highlight(side=150):
    layer = p.Layer(side, side)
    s = layer.w
    ring = p.subtract(p.circle_mask(layer.size, s / 2, s / 2, s * 0.46), p.circle_mask(layer.size, s / 2, s / 2, s * 0.38))
    layer.glow(ring, "#ff5a3a", blur=s * 0.04)
    layer.paint(ring, "#ffd0a0", 0.9)
    return layer.final()


def best_badge(width=150, height=80):
    """A gold ribbon with a crown: the last level of the table."""
    layer = p.Layer(width, height)
    w, h = layer.w, layer.h
    size = layer.size
    ribbon = p.polygon_mask(size, [(0, h * 0.3), (w, h * 0.3), (w * 0.92, h * 0.62), (w, h * 0.94), (0, h * 0.94),
                                   (w * 0.08, h * 0.62)])
    layer.paint(p.grow(ribbon, h * 0.04), OUTLINE)
    layer.paint(ribbon, p.vertical_gradient(size, "#ff8a6a", "#c02a3a"))
    crown = p.polygon_mask(size, [(w * 0.34, h * 0.5), (w * 0.34, h * 0.14), (w * 0.42, h * 0.3), (w * 0.5, h * 0.04),
                                  (w * 0.58, h * 0.3), (w * 0.66, h * 0.14), (w * 0.66, h * 0.5)])
    layer.paint(p.grow(crown, h * 0.04), OUTLINE)
    layer.paint(crown, p.vertical_gradient(size, "#fff08a", "#e0a010"))
    for x in (0.4, 0.5, 0.6):
        layer.paint(p.circle_mask(size, w * x, h * 0.74, h * 0.06), "#fff3c0")
    return layer.final()


def merge_light(width=600, height=180):
    """The light sweep between the two merging axes: a bright streak fading to both sides."""
    layer = p.Layer(width, height)
    w, h = layer.w, layer.h
    streak = p.soften(p.ellipse_mask(layer.size, (w * 0.05, h * 0.38, w * 0.95, h * 0.62)), h * 0.08)
    layer.paint(p.soften(p.ellipse_mask(layer.size, (w * 0.15, h * 0.1, w * 0.85, h * 0.9)), h * 0.15), "#fff3b0", 0.6)
    layer.paint(streak, "#ffffff")
    return layer.final()


def axe_stand(width=320, height=110):
    """The pedestal the new axe is shown on."""
    layer = p.Layer(width, height)
    w, h = layer.w, layer.h
    size = layer.size
    top = p.ellipse_mask(size, (w * 0.06, h * 0.1, w * 0.94, h * 0.6))
    side = p.union(p.rounded_mask(size, (w * 0.06, h * 0.35, w * 0.94, h * 0.7), 1),
                   p.ellipse_mask(size, (w * 0.06, h * 0.45, w * 0.94, h * 0.95)))
    layer.paint(p.grow(p.union(top, side), h * 0.03), OUTLINE)
    layer.paint(side, p.vertical_gradient(size, "#8a6a9a", "#3f2c4e"))
    layer.paint(top, p.vertical_gradient(size, "#d8c0e8", "#9a7ab0"))
    return layer.final()


def axe_placeholder(side=200):
    """Shown only until the window puts the real axe pictures in: a faint silhouette."""
    picture = axes.draw_axe(1).resize((side, side), p.Image.LANCZOS)
    faint = p.Image.new("RGBA", picture.size, (255, 255, 255, 0))
    faint.putalpha(picture.getchannel("A").point(lambda v: v // 4))
    return faint


def guide_hand(side=128):
    return icon("hand", side)


def buy_axe(side=96):
    return axes.draw_axe(1).resize((side, side), p.Image.LANCZOS)


# ---------------------------------------------------------------------------------------------
# Characters of the bonus offer: round merchants in four colours with a coin sack

CHARACTERS = [("#ffb36a", "#e07a2a"), ("#8fd6ff", "#3a8ad8"), ("#b7f08a", "#4aa83a"), ("#f0a0e8", "#b04ab0")]


def bonus_character(index, side=160):
    light, dark = CHARACTERS[index % len(CHARACTERS)]
    layer = p.Layer(side, side)
    s = layer.w
    size = layer.size
    body = p.ellipse_mask(size, (s * 0.16, s * 0.18, s * 0.84, s * 0.9))
    layer.shadow(body, (0, s * 0.03), blur=s * 0.03, opacity=0.35)
    layer.paint(p.grow(body, s * 0.03), OUTLINE)
    layer.paint(body, p.vertical_gradient(size, light, dark, 0.2, 0.9))
    hat = p.polygon_mask(size, [(s * 0.26, s * 0.3), (s * 0.5, s * 0.02), (s * 0.74, s * 0.3)])
    layer.paint(p.grow(hat, s * 0.025), OUTLINE)
    layer.paint(hat, p.vertical_gradient(size, "#ffe36a", "#d08a10"))
    for x in (0.4, 0.6):
        eye = p.ellipse_mask(size, (s * (x - 0.045), s * 0.42, s * (x + 0.045), s * 0.54))
        layer.paint(eye, OUTLINE)
        layer.paint(p.circle_mask(size, s * (x + 0.015), s * 0.45, s * 0.015), "#ffffff")
    smile = [(s * (0.42 + 0.16 * i / 10), s * (0.62 + 0.05 * math.sin(math.pi * i / 10))) for i in range(11)]
    layer.paint(p.line_mask(size, smile, s * 0.025), OUTLINE)
    for x in (0.32, 0.68):
        layer.paint(p.circle_mask(size, s * x, s * 0.6, s * 0.04), "#ff6a8a", 0.45)
    coin_side = int(s * 0.34 / p.SS)
    coin = board.coin(coin_side).resize((int(s * 0.34), int(s * 0.34)), p.Image.LANCZOS)
    layer.image.alpha_composite(coin, (int(s * 0.6), int(s * 0.62)))
    return layer.final()


# ---------------------------------------------------------------------------------------------
# Loading screen, logo, window icon

def loading_background(width=720, height=1280):
    layer = p.Layer(width, height, ss=1)
    w, h = layer.w, layer.h
    size = layer.size
    layer.paint(p.Image.new("L", size, 255), p.vertical_gradient(size, "#3a2a5a", "#140c22"))
    layer.paint(p.soften(p.circle_mask(size, w * 0.5, h * 0.36, w * 0.55), w * 0.15), "#7a4ab0", 0.45)
    for i in range(22):  # faint sparkles, placed on a fixed pattern
        x = (0.07 + 0.61803 * i) % 1.0
        y = (0.11 + 0.41421 * i * 1.3) % 1.0
        r = w * (0.004 + 0.004 * (i % 3))
        layer.paint(p.polygon_mask(size, p.star_points(w * x, h * y, r * 3, r * 0.6, points=4)), "#ffffff", 0.35)
    # Saved without an alpha channel: the client knows it hides everything under it.
    return layer.final().convert("RGB")


def logo(side=420):
    """Two crossed axes over the game's name."""
    layer = p.Layer(side, side)
    s = layer.w
    axe_side = int(s * 0.78)
    for level, mirrored in ((20, True), (50, False)):
        picture = axes.draw_axe(level, badge=False).resize((axe_side, axe_side), p.Image.LANCZOS)
        if mirrored:
            picture = picture.transpose(p.Image.FLIP_LEFT_RIGHT)
        layer.image.alpha_composite(picture, (int((s - axe_side) / 2), int(s * 0.0)))
    face = p.fitted_font("ZARVOK", p.FONT_DISPLAY, s * 0.24, s * 0.92)
    p.label(layer, "ZARVOK", face, (s / 2, s * 0.8), fill=p.vertical_gradient(layer.size, "#fff3a0", "#ffa820", 0.7, 0.88),
            outline=OUTLINE, stroke=s * 0.025)
    return layer.final()


def app_icon(side=256):
    layer = p.Layer(side, side)
    s = layer.w
    tile = p.rounded_mask(layer.size, (s * 0.04, s * 0.04, s * 0.96, s * 0.96), s * 0.2)
    layer.paint(tile, p.vertical_gradient(layer.size, "#6a4ab0", "#24163e"))
    layer.paint(p.soften(p.circle_mask(layer.size, s / 2, s / 2, s * 0.36), s * 0.08), "#ffd23a", 0.45)
    picture = axes.draw_axe(50, badge=False).resize((int(s * 0.9), int(s * 0.9)), p.Image.LANCZOS)
    layer.image.alpha_composite(picture, (int(s * 0.05), int(s * 0.05)))
    return layer.final()


def flag(code, width=120, height=80):
    """A language's tile: two deep colours picked from the code, darkest in the middle, where the
    game writes the language's own name in white (the name is a text, so every script shows)."""
    palette = ["#b8322a", "#2f69b8", "#3a8a40", "#b58a12", "#6f3fb0", "#b05f16", "#22878a"]
    seed = sum(ord(c) * (i + 1) for i, c in enumerate(code))
    first, second = palette[seed % len(palette)], palette[(seed // 7 + 3) % len(palette)]
    layer = p.Layer(width, height)
    w, h = layer.w, layer.h
    size = layer.size
    tile = p.rounded_mask(size, (p.SS * 2, p.SS * 2, w - p.SS * 2, h - p.SS * 2), h * 0.14)
    layer.paint(p.grow(tile, p.SS * 2), OUTLINE)
    layer.paint(tile, first)
    layer.paint(p.intersect(tile, p.polygon_mask(size, [(w * 0.55, 0), (w, 0), (w, h), (w * 0.35, h)])), second)
    band = p.intersect(tile, p.rounded_mask(size, (0, h * 0.24, w, h * 0.76), 0))
    layer.paint(band, p.darken(first, 0.45))
    return layer.final()
