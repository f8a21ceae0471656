"""Pictures of the board: the mats, the glow behind axes, sparks, the five boxes, the coin, ruby,
speed and star icons (also used by the HUD) and the hand shadow under a dragged axe.

Sizes are chosen for 100 picture pixels per board unit: mats sit 1.7 units apart, so a mat is
160 pixels; a box fills most of its mat.
"""
import math

from . import paint as p

OUTLINE = "#24140c"
BOX_WOODS = [  # plank colours per box band: plain wood, iron-bound, blue, purple, gold
    ("#7a4a22", "#b57a40", "#6e6e78"),
    ("#6b4526", "#a8744a", "#a7b2bd"),
    ("#2d4f86", "#4f86d6", "#d9e6f5"),
    ("#4b2d7a", "#8c5cd0", "#efd9ff"),
    ("#805a12", "#d9a72c", "#fff0b0"),
]


def mat(highlight):
    layer = p.Layer(160, 160)
    s = layer.w
    size = layer.size
    tile = p.rounded_mask(size, (s * 0.05, s * 0.05, s * 0.95, s * 0.95), s * 0.16)
    layer.shadow(tile, (0, s * 0.025), blur=s * 0.02, opacity=0.55, color="#0c0710")
    rim = "#f7e27a" if highlight else "#3b2c44"
    layer.paint(tile, rim)
    inner = p.rounded_mask(size, (s * 0.1, s * 0.1, s * 0.9, s * 0.9), s * 0.12)
    top, bottom = ("#7be07a", "#2f8f4a") if highlight else ("#5b4a68", "#3f3149")
    layer.paint(inner, p.vertical_gradient(size, top, bottom))
    # a lighter rim at the top edge and a soft inner vignette: the tile reads as a shallow dish
    layer.paint(p.subtract(inner, p.shifted(inner, 0, s * 0.03)), "#ffffff", 0.25)
    layer.paint(p.subtract(inner, p.shrink(inner, s * 0.06)), "#000000", 0.18)
    if highlight:
        layer.glow(p.subtract(p.grow(tile, s * 0.03), tile), "#fff6a0", blur=s * 0.03)
    for dx, dy in ((0.2, 0.2), (0.8, 0.2), (0.2, 0.8), (0.8, 0.8)):
        layer.paint(p.circle_mask(size, s * dx, s * dy, s * 0.018), "#ffffff", 0.18)
    return layer.final()


def glow():
    """White, tinted by the axe's band colour when drawn: bright in the middle, gone at the rim."""
    layer = p.Layer(130, 130)
    falloff = p.radial_ramp(layer.w)
    layer.image = p.solid(layer.size, "#ffffff")
    layer.image.putalpha(falloff.point(lambda v: max(0, 255 - v) ** 2 // 255))
    return layer.final()


def spark():
    layer = p.Layer(32, 32)
    s = layer.w
    size = layer.size
    layer.paint(p.soften(p.circle_mask(size, s / 2, s / 2, s * 0.22), s * 0.1), "#ffffff", 0.9)
    layer.paint(p.polygon_mask(size, p.star_points(s / 2, s / 2, s * 0.5, s * 0.1, points=4)), "#ffffff")
    return layer.final()


def box(band):
    dark, light, metal = BOX_WOODS[band]
    layer = p.Layer(140, 140)
    s = layer.w
    size = layer.size
    body = p.rounded_mask(size, (s * 0.12, s * 0.28, s * 0.88, s * 0.9), s * 0.05)
    lid = p.rounded_mask(size, (s * 0.08, s * 0.16, s * 0.92, s * 0.38), s * 0.06)
    layer.shadow(p.union(body, lid), (0, s * 0.03), blur=s * 0.03, opacity=0.5)
    layer.paint(p.grow(p.union(body, lid), s * 0.02), OUTLINE)
    layer.paint(body, p.vertical_gradient(size, light, dark))
    for y in (0.5, 0.7):  # planks
        layer.paint(p.rounded_mask(size, (s * 0.12, s * y, s * 0.88, s * (y + 0.012)), 1), OUTLINE, 0.5)
    layer.paint(lid, p.vertical_gradient(size, p.lighten(light, 0.2), light))
    for x in (0.22, 0.72):  # metal bands over lid and body
        strap = p.rounded_mask(size, (s * x, s * 0.16, s * (x + 0.07), s * 0.9), s * 0.015)
        layer.paint(strap, p.horizontal_gradient(size, p.lighten(metal, 0.3), p.darken(metal, 0.3), x, x + 0.07))
    lock = p.rounded_mask(size, (s * 0.42, s * 0.32, s * 0.58, s * 0.52), s * 0.03)
    layer.paint(p.grow(lock, s * 0.012), OUTLINE)
    layer.paint(lock, p.vertical_gradient(size, "#ffe9a0", "#c08a1e"))
    layer.paint(p.circle_mask(size, s * 0.5, s * 0.41, s * 0.02), OUTLINE)
    label = "?"
    face = p.font(p.FONT_DISPLAY, s * 0.26)
    p.label(layer, label, face, (s * 0.5, s * 0.7), fill="#fff7dc", outline=OUTLINE, stroke=s * 0.018)
    return layer.final()


def _disc(layer, top, bottom):
    """A round token filling the picture, with a dark rim; its mask."""
    s, size = layer.w, layer.size
    disc = p.circle_mask(size, s / 2, s / 2, s * 0.44)
    layer.paint(p.grow(disc, s * 0.03), OUTLINE)
    layer.paint(disc, p.vertical_gradient(size, top, bottom))
    return disc


def coin(side=100):
    layer = p.Layer(side, side)
    s = layer.w
    size = layer.size
    disc = _disc(layer, "#ffe36a", "#d08a10")
    inner = p.circle_mask(size, s / 2, s / 2, s * 0.33)
    layer.paint(inner, p.vertical_gradient(size, "#e7a41a", "#ffd84a"))
    layer.paint(p.polygon_mask(size, p.star_points(s / 2, s / 2, s * 0.2, s * 0.09)), "#fff3b0")
    layer.paint(p.intersect(disc, p.circle_mask(size, s * 0.38, s * 0.32, s * 0.16)), "#ffffff", 0.35)
    return layer.final()


def ruby(side=100):
    layer = p.Layer(side, side)
    s = layer.w
    size = layer.size
    outline = [(0.3, 0.2), (0.7, 0.2), (0.92, 0.42), (0.5, 0.9), (0.08, 0.42)]
    pts = [(x * s, y * s) for x, y in outline]
    gem = p.polygon_mask(size, pts)
    layer.paint(p.grow(gem, s * 0.03), OUTLINE)
    layer.paint(gem, p.vertical_gradient(size, "#ff7a9a", "#b3123c"))
    facets = [([(0.3, 0.2), (0.7, 0.2), (0.62, 0.42), (0.38, 0.42)], "#ffc2d0", 0.8),
              ([(0.08, 0.42), (0.38, 0.42), (0.5, 0.9)], "#d81e4e", 0.7),
              ([(0.92, 0.42), (0.62, 0.42), (0.5, 0.9)], "#8c0d2e", 0.6)]
    for facet, colour, alpha in facets:
        layer.paint(p.polygon_mask(size, [(x * s, y * s) for x, y in facet]), colour, alpha)
    layer.paint(p.polygon_mask(size, p.star_points(s * 0.36, s * 0.3, s * 0.09, s * 0.02, points=4)), "#ffffff")
    return layer.final()


def speed(side=100):
    """A lightning bolt in a blue disc: the speed boost."""
    layer = p.Layer(side, side)
    s = layer.w
    size = layer.size
    _disc(layer, "#6cc6ff", "#1f5fc4")
    bolt = [(0.56, 0.12), (0.28, 0.54), (0.47, 0.54), (0.4, 0.88), (0.72, 0.42), (0.53, 0.42), (0.62, 0.12)]
    mask = p.polygon_mask(size, [(x * s, y * s) for x, y in bolt])
    layer.paint(p.grow(mask, s * 0.02), OUTLINE)
    layer.paint(mask, p.vertical_gradient(size, "#fff7b0", "#ffc21a"))
    return layer.final()


def star(side=100):
    layer = p.Layer(side, side)
    s = layer.w
    size = layer.size
    mask = p.polygon_mask(size, p.star_points(s / 2, s * 0.53, s * 0.46, s * 0.21))
    layer.paint(p.grow(mask, s * 0.03), OUTLINE)
    layer.paint(mask, p.vertical_gradient(size, "#fff08a", "#f0a010"))
    layer.paint(p.intersect(mask, p.circle_mask(size, s * 0.4, s * 0.36, s * 0.14)), "#ffffff", 0.45)
    return layer.final()


def hand_shadow():
    """A soft dark spot under the finger while an axe is dragged."""
    layer = p.Layer(120, 120)
    s = layer.w
    layer.paint(p.soften(p.ellipse_mask(layer.size, (s * 0.18, s * 0.3, s * 0.82, s * 0.7)), s * 0.08), "#000000", 0.45)
    return layer.final()


def catalogue():
    """Relative path -> drawing function of every board picture."""
    out = {"board/mat_normal.png": lambda: mat(False), "board/mat_highlight.png": lambda: mat(True),
           "board/glow.png": glow, "board/spark.png": spark, "board/hand_shadow.png": hand_shadow}
    out.update({f"board/box_{band}.png": (lambda band=band: box(band)) for band in range(len(BOX_WOODS))})
    out.update({"board/coin.png": coin, "board/ruby.png": ruby, "board/speed.png": speed, "board/star.png": star})
    return out
