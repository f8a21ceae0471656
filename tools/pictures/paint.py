"""Small painting kit on Pillow alone: masks, gradients, soft shadows and glows, outlines, text.

Everything is drawn at SS times the final size and scaled down at the end, which gives smooth
edges without any anti-aliasing of our own. Colours are "#rrggbb" strings or (r, g, b) tuples.
"""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SS = 4  # supersampling factor

FONT_DIR = "/usr/share/fonts/truetype/noto"
FONT_BOLD = FONT_DIR + "/NotoSans-Bold.ttf"
FONT_DISPLAY = FONT_DIR + "/NotoSansDisplay-Bold.ttf"
FONT_SERIF = FONT_DIR + "/NotoSerifDisplay-Bold.ttf"


# ---------------------------------------------------------------------------------------------
# Colours

def rgb(c):
    if isinstance(c, str):
        c = c.lstrip("#")
        return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))
    return tuple(int(round(v)) for v in c[:3])


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return tuple(int(round(x * (1 - t) + y * t)) for x, y in zip(a, b))


def lighten(c, t):
    return mix(c, (255, 255, 255), t)


def darken(c, t):
    return mix(c, (0, 0, 0), t)


# ---------------------------------------------------------------------------------------------
# Geometry (points in supersampled pixels)

def bezier(p0, p1, p2, n=24):
    """Quadratic curve from p0 towards p2 (p2 itself excluded, so curves chain)."""
    out = []
    for i in range(n):
        t = i / n
        out.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
                    (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]))
    return out


def star_points(cx, cy, r_out, r_in, points=5, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = turn + math.pi * i / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular_polygon(cx, cy, r, sides, turn=-math.pi / 2):
    return [(cx + r * math.cos(turn + 2 * math.pi * i / sides), cy + r * math.sin(turn + 2 * math.pi * i / sides))
            for i in range(sides)]


def rotate_points(pts, cx, cy, degrees):
    a = math.radians(degrees)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in pts]


def scale_points(pts, cx, cy, factor):
    return [(cx + (x - cx) * factor, cy + (y - cy) * factor) for x, y in pts]


# ---------------------------------------------------------------------------------------------
# Masks: "L" images, 255 = inside

def empty_mask(size):
    return Image.new("L", size, 0)


def polygon_mask(size, pts):
    m = empty_mask(size)
    ImageDraw.Draw(m).polygon([(float(x), float(y)) for x, y in pts], fill=255)
    return m


def ellipse_mask(size, box):
    m = empty_mask(size)
    ImageDraw.Draw(m).ellipse([float(v) for v in box], fill=255)
    return m


def circle_mask(size, cx, cy, r):
    return ellipse_mask(size, (cx - r, cy - r, cx + r, cy + r))


def rounded_mask(size, box, radius):
    m = empty_mask(size)
    ImageDraw.Draw(m).rounded_rectangle([float(v) for v in box], radius=float(radius), fill=255)
    return m


def line_mask(size, pts, width):
    m = empty_mask(size)
    d = ImageDraw.Draw(m)
    d.line([(float(x), float(y)) for x, y in pts], fill=255, width=max(1, int(round(width))), joint="curve")
    r = width / 2
    for x, y in (pts[0], pts[-1]):
        d.ellipse((x - r, y - r, x + r, y + r), fill=255)
    return m


def union(*masks):
    out = masks[0]
    for m in masks[1:]:
        out = ImageChops.lighter(out, m)
    return out


def intersect(a, b):
    return ImageChops.multiply(a, b)


def subtract(a, b):
    return ImageChops.subtract(a, b)


def shifted(mask, dx, dy):
    return ImageChops.offset(mask, int(round(dx)), int(round(dy)))


def grow(mask, r):
    """The mask widened by about r pixels (a blur, then a steep threshold)."""
    if r <= 0:
        return mask
    soft = mask.filter(ImageFilter.GaussianBlur(r / 2))
    return soft.point(lambda v: min(255, v * 8))


def shrink(mask, r):
    inverted = ImageChops.invert(mask)
    return ImageChops.invert(grow(inverted, r))


def soften(mask, r):
    return mask.filter(ImageFilter.GaussianBlur(r))


def scaled_mask(mask, factor):
    return mask.point(lambda v: int(v * factor))


# ---------------------------------------------------------------------------------------------
# Fills: RGBA images the size of the picture

def solid(size, color, alpha=255):
    return Image.new("RGBA", size, rgb(color) + (alpha,))


def vertical_gradient(size, top, bottom, start=0.0, end=1.0):
    """Top colour above `start`, bottom below `end` (fractions of the height), a ramp between."""
    w, h = size
    ramp = Image.new("L", (1, h))
    y0, y1 = start * h, max(end * h, start * h + 1)
    ramp.putdata([int(255 * min(1, max(0, (y - y0) / (y1 - y0)))) for y in range(h)])
    return Image.composite(solid(size, bottom), solid(size, top), ramp.resize(size))


def horizontal_gradient(size, left, right, start=0.0, end=1.0):
    w, h = size
    return vertical_gradient((h, w), left, right, start, end).transpose(Image.TRANSPOSE)


def diagonal_gradient(size, first, second, degrees=45):
    w, h = size
    g = Image.linear_gradient("L").rotate(degrees, resample=Image.BICUBIC, expand=False).resize(size)
    return Image.composite(solid(size, second), solid(size, first), g)


def radial_ramp(side):
    """A side x side "L" picture: 0 at the centre, 255 on the inscribed circle and beyond."""
    # Pillow's own ramp reaches 255 in the corners, 181 at the middle of the edges.
    g = Image.radial_gradient("L").point(lambda v: min(255, v * 255 // 181))
    return g.resize((max(1, int(side)), max(1, int(side))), Image.BICUBIC)


def radial_gradient(size, centre, radius, inner, outer):
    """inner at the centre to outer at `radius` and beyond."""
    side = int(radius * 2)
    g = radial_ramp(side)
    canvas = Image.new("L", size, 255)
    canvas.paste(g, (int(centre[0] - side / 2), int(centre[1] - side / 2)))
    return Image.composite(solid(size, outer), solid(size, inner), canvas)


# ---------------------------------------------------------------------------------------------
# Layers

class Layer:
    """A transparent RGBA picture being painted, at SS times its final size."""

    def __init__(self, width, height, ss=SS):
        self.ss = ss
        self.size = (width * ss, height * ss)
        self.image = Image.new("RGBA", self.size, (0, 0, 0, 0))

    @property
    def w(self):
        return self.size[0]

    @property
    def h(self):
        return self.size[1]

    def paint(self, mask, fill, opacity=1.0):
        """Puts `fill` (a colour or an RGBA image) over the picture where `mask` is set."""
        if not isinstance(fill, Image.Image):
            fill = solid(self.size, fill)
        alpha = ImageChops.multiply(mask, fill.getchannel("A"))
        if opacity < 1:
            alpha = scaled_mask(alpha, opacity)
        top = fill.copy()
        top.putalpha(alpha)
        self.image = Image.alpha_composite(self.image, top)

    def paint_under(self, mask, fill, opacity=1.0):
        """Like paint, but behind what is already there (shadows, glows)."""
        below = Layer.__new__(Layer)
        below.ss, below.size = self.ss, self.size
        below.image = Image.new("RGBA", self.size, (0, 0, 0, 0))
        below.paint(mask, fill, opacity)
        self.image = Image.alpha_composite(below.image, self.image)

    def shadow(self, mask, offset=(0, 0), blur=8, opacity=0.45, color="#1a0e08"):
        self.paint_under(soften(shifted(mask, *offset), blur), color, opacity)

    def glow(self, mask, color, blur, opacity=1.0):
        self.paint_under(soften(mask, blur), color, opacity)

    def outlined(self, mask, fill, outline, width, opacity=1.0):
        """A shape with a dark rim of `width` pixels drawn outside it."""
        self.paint(grow(mask, width), outline, opacity)
        self.paint(mask, fill, opacity)

    def alpha(self):
        return self.image.getchannel("A")

    def final(self, size=None):
        w, h = self.size[0] // self.ss, self.size[1] // self.ss
        img = self.image.resize(size or (w, h), Image.LANCZOS)
        return clear_invisible(img)


def clear_invisible(img):
    """Fully transparent pixels get colour 0: smaller files and no stray fringe colours."""
    alpha = img.getchannel("A")
    visible = alpha.point(lambda v: 255 if v > 0 else 0)
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.paste(img, mask=visible)
    return out


# ---------------------------------------------------------------------------------------------
# Text

def font(path, size):
    return ImageFont.truetype(path, max(1, int(round(size))))


def fitted_font(text, path, size, max_width):
    """The largest size up to `size` at which the text fits `max_width` pixels."""
    s = int(size)
    while s > 6:
        x0, _, x1, _ = font(path, s).getbbox(text)
        if x1 - x0 <= max_width:
            break
        s -= 1
    return font(path, s)


def text_mask(size, text, face, centre, stroke=0):
    m = empty_mask(size)
    ImageDraw.Draw(m).text(centre, text, font=face, fill=255, anchor="mm",
                           stroke_width=int(round(stroke)), stroke_fill=255)
    return m


def label(layer, text, face, centre, fill="#ffffff", outline="#2a1810", stroke=0, shadow=True):
    """A legible label: dark rim, soft drop shadow, then the letters."""
    if stroke:
        rim = text_mask(layer.size, text, face, centre, stroke)
        if shadow:
            layer.shadow(rim, (0, stroke * 0.6), blur=stroke, opacity=0.5)
        layer.paint(rim, outline)
    layer.paint(text_mask(layer.size, text, face, centre), fill)
