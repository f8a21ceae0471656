"""Icons of the other Quillmoor apps that the cross-promotion corner shows: a rounded tile in the
app's colours with its emblem, drawn at the size the link window shows it (the corner shrinks it).
"""
from . import board
from . import paint as p

OUTLINE = "#24140c"

# File name -> tile top and bottom colours, and the emblem: a picture of the game drawn at a side.
APPS = {
    "gemwright": ("#5fd6c4", "#146b74", lambda side: [(board.ruby(side), 0.5, 0.52)]),
    "coinfall": ("#8fc8ff", "#2544a8",
                 lambda side: [(board.coin(int(side * 0.58)), x, y) for x, y in ((0.34, 0.38), (0.66, 0.42), (0.48, 0.64))]),
    "starloom": ("#d7a4ff", "#4b2190", lambda side: [(board.star(side), 0.5, 0.5)]),
}


def app_tile(name, side=220):
    top, bottom, emblem = APPS[name]
    layer = p.Layer(side, side)
    s, size = layer.w, layer.size
    tile = p.rounded_mask(size, (s * 0.06, s * 0.06, s * 0.94, s * 0.94), s * 0.2)
    layer.shadow(tile, (0, s * 0.025), blur=s * 0.025, opacity=0.35)
    layer.paint(p.grow(tile, s * 0.025), OUTLINE)
    layer.paint(tile, p.vertical_gradient(size, top, bottom, 0.05, 0.95))
    layer.paint(p.soften(p.circle_mask(size, s / 2, s * 0.52, s * 0.3), s * 0.08), "#ffffff", 0.25)
    for picture, cx, cy in emblem(int(side * 0.62)):
        big = picture.resize((picture.width * p.SS, picture.height * p.SS), p.Image.LANCZOS)
        layer.image.alpha_composite(big, (int(cx * s - big.width / 2), int(cy * s - big.height / 2)))
    gloss = p.intersect(tile, p.rounded_mask(size, (s * 0.1, s * 0.09, s * 0.9, s * 0.42), s * 0.15))
    layer.paint(gloss, "#ffffff", 0.18)
    return layer.final()


def catalogue():
    """Relative path -> drawing function of every promoted app's icon."""
    return {f"promo/{name}.png": lambda n=name: app_tile(n) for name in APPS}
