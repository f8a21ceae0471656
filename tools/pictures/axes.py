"""The axes, one picture per level of the axe table.

An axe is drawn upright on a larger canvas (handle along the middle, head at the top), turned so
the handle runs from lower left to upper right, and cut to its square. What tells the levels apart:
- the metal follows the glow band of the level (common, green, blue, purple, orange, red, gold);
- within a band, each level has a silhouette of its own: the head shape cycles through hatchet,
  bearded, double and crescent, and every fourth level of the band adds a spike on top, then a
  spike under the pommel too, so no two levels of a band share their outline; the head grows
  with the level;
- ornaments are added as the level rises: grip wraps (5+), rivets (8+), an engraved line (12+),
  a gem in the head (20+), a pommel gem (40+), a halo with glints (50+);
- the level number sits on a badge in the band's colour, legible for colour-blind players too.
"""
import math

from . import paint as p

SIZE = 150           # picture side in pixels; 100 pixels are one board unit
GROW_UNTIL = 60      # the head reaches its full size at this level
TURN = -35           # degrees; negative turns clockwise

# Glow bands: 0 for levels up to 4, (level div 10) + 1 for 5..49, 6 from 50 on.
BAND_COLOURS = ["#E8D8AE", "#6CDB4C", "#3FA9FF", "#B468FF", "#FF9A1F", "#FF4B3E", "#FFD23A"]
# Metal of each band: shadow, body, shine.
METALS = [
    ("#4f5660", "#9aa3ad", "#e4e8ec"),
    ("#235c31", "#4fae55", "#cdf5bf"),
    ("#213f78", "#3f83d9", "#d2e8ff"),
    ("#43226e", "#8d52d8", "#ead6ff"),
    ("#7d3a0e", "#e07b22", "#ffdcae"),
    ("#6e1414", "#d63a31", "#ffc6bd"),
    ("#7d5a0c", "#e8b526", "#fff4b8"),
]
WOOD = ("#4a2a14", "#8a5a30", "#c08a55")
EBONY = ("#1c120c", "#3b2a20", "#6e5646")
OUTLINE = "#24140c"
SHAPES = ["hatchet", "bearded", "double", "crescent"]


def band_of(level):
    if level <= 4:
        return 0
    if level <= 49:
        return level // 10 + 1
    return 6


def place_in_band(level):
    """0 for the first level of the level's glow band, 1 for the next, and so on."""
    band = band_of(level)
    first = {0: 1, 1: 5, 6: 50}.get(band, (band - 1) * 10)
    return level - first


def shape_of(level):
    return SHAPES[place_in_band(level) % len(SHAPES)]


def spikes_of(level):
    """Spikes beyond the head's shape: 0, 1 (on top) or 2 (on top and under the pommel)."""
    return min(2, place_in_band(level) // len(SHAPES))


# ---------------------------------------------------------------------------------------------
# Geometry, in units of the picture side (0..1), upright, blade on the left of the handle

def _bit(shape):
    """One blade's outline, on the left of the handle."""
    if shape == "bearded":
        return (p.bezier((0.45, 0.17), (0.33, 0.16), (0.21, 0.12)) +
                p.bezier((0.21, 0.12), (0.08, 0.33), (0.25, 0.58)) +
                p.bezier((0.25, 0.58), (0.33, 0.38), (0.45, 0.34)))
    if shape == "crescent":
        return (p.bezier((0.45, 0.20), (0.33, 0.20), (0.17, 0.07)) +
                p.bezier((0.17, 0.07), (0.01, 0.28), (0.17, 0.50)) +
                p.bezier((0.17, 0.50), (0.33, 0.35), (0.45, 0.33)))
    return (p.bezier((0.45, 0.19), (0.33, 0.18), (0.20, 0.10)) +
            p.bezier((0.20, 0.10), (0.08, 0.27), (0.20, 0.45)) +
            p.bezier((0.20, 0.45), (0.33, 0.35), (0.45, 0.33)))


def _mirror(pts):
    return [(1 - x, y) for x, y in pts]


def _bits(shape):
    left = _bit("hatchet" if shape == "double" else shape)
    if shape in ("double", "crescent"):
        right = _bit("hatchet") if shape == "double" else _bit("crescent")
        return [left, _mirror(right)]
    return [left]


# ---------------------------------------------------------------------------------------------

class _Frame:
    """Maps unit points of the upright axe onto the supersampled working canvas."""

    FIT = 0.86  # the whole axe, shrunk about the middle so the turned head stays inside

    def __init__(self, layer, margin):
        self.layer, self.margin = layer, margin
        self.side = layer.w / (1 + 2 * margin)

    def pt(self, x, y):
        x, y = 0.5 + (x - 0.5) * self.FIT, 0.5 + (y - 0.5) * self.FIT
        return ((x + self.margin) * self.side, (y + self.margin) * self.side)

    def pts(self, points, centre=None, factor=1.0):
        if centre is not None:
            points = p.scale_points(points, centre[0], centre[1], factor)
        return [self.pt(x, y) for x, y in points]

    def len(self, units):
        return units * self.side * self.FIT


def _handle(frame, level, metal, band):
    """The shaft and its pommel: light wood, then dark wood with the top spike, then metal with both."""
    size = frame.layer.size
    top, bottom = frame.pt(0.5, 0.13), frame.pt(0.5, 0.95)
    shaft = p.line_mask(size, [top, bottom], frame.len(0.075))
    grain = (WOOD, EBONY, metal)[spikes_of(level)]
    wood = p.horizontal_gradient(size, grain[0], grain[2], 0.45, 0.55)
    parts = [(shaft, wood)]
    pommel = p.circle_mask(size, *frame.pt(0.5, 0.95), frame.len(0.055))
    parts.append((pommel, p.vertical_gradient(size, metal[2], metal[0], 0.45, 0.55)))
    return parts


def draw_axe(level, badge=True):
    band = band_of(level)
    metal = METALS[band]
    glow = BAND_COLOURS[band]
    shape = shape_of(level)
    grow = 0.84 + 0.2 * min(level - 1, GROW_UNTIL - 1) / (GROW_UNTIL - 1)
    margin = 0.2
    layer = p.Layer(int(SIZE * (1 + 2 * margin)), int(SIZE * (1 + 2 * margin)))
    frame = _Frame(layer, margin)
    size = layer.size
    head_centre = (0.5, 0.27)

    # Shapes first, so one outline can go round the whole axe.
    handle_parts = _handle(frame, level, metal, band)
    bit_masks = [p.polygon_mask(size, frame.pts(b, head_centre, grow)) for b in _bits(shape)]
    socket = p.rounded_mask(size, (*frame.pt(0.40, 0.15), *frame.pt(0.60, 0.37)), frame.len(0.04))
    spikes = []
    if spikes_of(level) >= 1:
        spikes.append(p.polygon_mask(size, frame.pts([(0.41, 0.17), (0.5, -0.08), (0.59, 0.17)],
                                                     head_centre, grow)))
    if spikes_of(level) >= 2:
        spikes.append(p.polygon_mask(size, [frame.pt(0.44, 0.96), frame.pt(0.5, 1.12), frame.pt(0.56, 0.96)]))
    head = p.union(socket, *bit_masks, *spikes[:1])
    everything = p.union(head, *[m for m, _ in handle_parts], *spikes[1:])

    if level >= 50:
        layer.glow(p.grow(everything, frame.len(0.04)), glow, blur=frame.len(0.06), opacity=0.9)
    layer.paint(p.grow(everything, frame.len(0.022)), OUTLINE)

    for mask, fill in handle_parts:
        layer.paint(mask, fill)
    if level >= 5:
        _grip_wraps(layer, frame, handle_parts[0][0], glow, count=2 + min(3, (level - 5) // 10))

    # Blades: dark at the socket, light towards the edge, a bright cutting edge.
    for mask, bit in zip(bit_masks, _bits(shape)):
        facing_left = bit[0][0] < 0.5
        dark_to_light = (metal[2], metal[0]) if facing_left else (metal[0], metal[2])
        layer.paint(mask, p.horizontal_gradient(size, *dark_to_light, 0.15, 0.5) if facing_left
                    else p.horizontal_gradient(size, *dark_to_light, 0.5, 0.85))
        shine = p.vertical_gradient(size, (255, 255, 255), metal[1], 0.1, 0.5)
        layer.paint(p.intersect(mask, p.shifted(mask, 0, frame.len(-0.06))), shine, 0.25)
        edge_shift = frame.len(0.055) * (1 if facing_left else -1)
        edge = p.subtract(mask, p.shifted(mask, edge_shift, 0))
        layer.paint(edge, "#ffffff", 0.75)
        if level >= 12:
            inner = p.subtract(p.shifted(mask, edge_shift * 1.5, 0), p.shifted(mask, edge_shift * 1.85, 0))
            layer.paint(p.intersect(inner, mask), metal[0], 0.7)
    for spike in spikes:
        layer.paint(spike, p.horizontal_gradient(size, metal[0], metal[2], 0.4, 0.6))
    layer.paint(socket, p.horizontal_gradient(size, metal[0], metal[1], 0.3, 0.7))
    band_strip = p.intersect(socket, p.rounded_mask(size, (*frame.pt(0.38, 0.24), *frame.pt(0.62, 0.28)), 2))
    layer.paint(band_strip, p.darken(metal[0], 0.3), 0.8)

    if level >= 8:
        for y in (0.20, 0.32):
            _stud(layer, frame.pt(0.5, y), frame.len(0.025), metal)
    if level >= 20:
        _gem(layer, frame.pt(0.5, 0.26), frame.len(0.055 + 0.01 * min(3, (level - 20) // 10)), glow)
    if level >= 40:
        _gem(layer, frame.pt(0.5, 0.95), frame.len(0.035), glow)
    if level >= 50:
        for (x, y, r) in ((0.16, 0.66, 0.06), (0.84, 0.06, 0.05), (0.80, 0.50, 0.04)):
            _glint(layer, frame.pt(x, y), frame.len(r))

    corner = margin * frame.side
    turned = layer.image.rotate(TURN, resample=p.Image.BICUBIC, center=(corner + frame.side / 2,) * 2)
    layer.image = turned.crop((int(corner), int(corner), int(corner + frame.side), int(corner + frame.side)))
    layer.size = layer.image.size
    if badge:
        _badge(layer, level, band)
    return layer.final((SIZE, SIZE))


def _grip_wraps(layer, frame, shaft, colour, count):
    size = layer.size
    for i in range(count):
        y = 0.66 + i * 0.07
        strip = p.polygon_mask(size, [frame.pt(0.42, y), frame.pt(0.58, y - 0.03),
                                      frame.pt(0.58, y + 0.0), frame.pt(0.42, y + 0.03)])
        layer.paint(p.intersect(strip, shaft), p.vertical_gradient(size, p.lighten(colour, 0.3), p.darken(colour, 0.35)))


def _stud(layer, centre, r, metal):
    size = layer.size
    layer.paint(p.circle_mask(size, *centre, r * 1.35), OUTLINE, 0.8)
    layer.paint(p.circle_mask(size, *centre, r), p.radial_gradient(size, (centre[0] - r / 3, centre[1] - r / 3), r * 1.4,
                                                                   metal[2], metal[0]))


def _gem(layer, centre, r, colour):
    size = layer.size
    facets = p.regular_polygon(*centre, r, 6, turn=0)
    layer.paint(p.grow(p.polygon_mask(size, facets), r * 0.25), OUTLINE)
    layer.paint(p.polygon_mask(size, facets), p.radial_gradient(size, (centre[0] - r / 3, centre[1] - r / 3), r * 1.5,
                                                                p.lighten(colour, 0.6), p.darken(colour, 0.4)))
    layer.paint(p.circle_mask(size, centre[0] - r * 0.35, centre[1] - r * 0.35, r * 0.22), "#ffffff", 0.9)


def _glint(layer, centre, r):
    size = layer.size
    star = p.polygon_mask(size, p.star_points(*centre, r, r * 0.22, points=4))
    layer.glow(star, "#ffffff", blur=r * 0.4, opacity=0.8)
    layer.paint(star, "#ffffff")


def _badge(layer, level, band):
    size = layer.size
    s = layer.w
    cx, cy, r = s * 0.80, s * 0.81, s * 0.145
    colour = BAND_COLOURS[band] if band else "#b59f70"  # the common band's cream is too pale for white digits
    disc = p.circle_mask(size, cx, cy, r)
    layer.shadow(disc, (0, s * 0.012), blur=s * 0.015, opacity=0.5)
    layer.paint(p.grow(disc, s * 0.014), OUTLINE)
    layer.paint(disc, p.vertical_gradient(size, p.lighten(colour, 0.35), p.darken(colour, 0.45), 0.62, 0.96))
    layer.paint(p.subtract(disc, p.circle_mask(size, cx, cy + s * 0.012, r)), "#ffffff", 0.5)
    text = str(level)
    face = p.fitted_font(text, p.FONT_DISPLAY, r * 1.35, r * 1.6)
    p.label(layer, text, face, (cx, cy), fill="#ffffff", outline=OUTLINE, stroke=s * 0.014, shadow=False)
