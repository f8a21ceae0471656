#!/usr/bin/python3
"""Draws every picture of Zarvok from code and writes them under assets/pictures/.

Run from the repository root:  /usr/bin/python3 tools/make_pictures.py
(`--sheet DIR` also writes contact sheets of the axes and of the other pictures to DIR.)

Needs only Debian's python3-pil and python3-numpy, and the Noto fonts (fonts-noto-core) for the
few letters and digits. Nothing is downloaded or copied: every shape, gradient and texture is made
here, drawn at 4x its size and averaged down, so edges are smooth. Same input, same bytes: the
random textures come from fixed seeds and PNGs carry no time stamp.
"""
import json
import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "assets", "pictures")
SS = 4  # supersampling factor
F32 = np.float32

FONT_DIR = "/usr/share/fonts/truetype/noto"
FONT_BOLD = os.path.join(FONT_DIR, "NotoSans-Bold.ttf")
FONT_DISPLAY = os.path.join(FONT_DIR, "NotoSansDisplay-Bold.ttf")
FONT_SERIF = os.path.join(FONT_DIR, "NotoSerifDisplay-Bold.ttf")

# Glow colour bands of the axes: 0 for levels <= 4, (v div 10) + 1 for 5..49, 6 for
# >= 50. The same colours tint the level badge; assets/pictures/glow_bands.json repeats them for
# the scene's `lightcolor` arrays.
BANDS = ["#F4E7C5", "#6CDB4C", "#3FA9FF", "#B468FF", "#FF9A1F", "#FF4B3E", "#FFD23A"]
BAND_NAMES = ["common", "green", "blue", "purple", "orange", "red", "gold"]


def band_of(level):
    if level <= 4:
        return 0
    if level <= 49:
        return level // 10 + 1
    return 6


# --------------------------------------------------------------------------------------------
# Colours and small maths

def hexc(h, a=None):
    h = h.lstrip("#")
    c = [int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4)]
    return np.array(c, F32)


def mix(a, b, t):
    return np.asarray(a, F32) * (1 - t) + np.asarray(b, F32) * t


def lighten(c, t):
    return mix(c, (1, 1, 1), t)


def darken(c, t):
    return mix(c, (0, 0, 0), t)


def ramp(stops, t):
    """Colour ramp: stops is a list of colours spread evenly over 0..1; t an array."""
    stops = [np.asarray(s, F32) for s in stops]
    t = np.clip(t, 0, 1) * (len(stops) - 1)
    i = np.minimum(t.astype(np.int32), len(stops) - 2)
    f = (t - i)[..., None]
    arr = np.stack(stops)
    return arr[i] * (1 - f) + arr[i + 1] * f


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0, 1)
    return t * t * (3 - 2 * t)


def bezier(p0, p1, p2, n=24):
    """Quadratic Bezier points from p0 to p2 (p0 included, p2 excluded)."""
    out = []
    for i in range(n):
        t = i / n
        x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
        y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
        out.append((x, y))
    return out


def cubic(p0, p1, p2, p3, n=28):
    out = []
    for i in range(n):
        t = i / n
        a, b, c, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0],
                    a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def ellipse_pts(cx, cy, rx, ry, n=64, start=0.0):
    return [(cx + rx * math.cos(start + 2 * math.pi * i / n), cy + ry * math.sin(start + 2 * math.pi * i / n))
            for i in range(n)]


def rounded_rect_pts(x0, y0, x1, y1, r, n=10):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for i in range(n + 1):
            a = math.radians(a0 + 90 * i / n)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star_pts(cx, cy, r_out, r_in, points=5, rot=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rot + math.pi * i / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# --------------------------------------------------------------------------------------------
# Masks (float arrays 0..1 in pixel space)

def poly_mask(w, h, pts):
    im = Image.new("L", (w, h), 0)
    ImageDraw.Draw(im).polygon([(float(x), float(y)) for x, y in pts], fill=255)
    return np.asarray(im, F32) / 255.0


def ellipse_mask(w, h, cx, cy, rx, ry):
    ys, xs = np.mgrid[0:h, 0:w].astype(F32) + 0.5
    d = ((xs - cx) / rx) ** 2 + ((ys - cy) / ry) ** 2
    # one pixel of soft edge
    r = min(rx, ry)
    return np.clip((1 - np.sqrt(d)) * r + 0.5, 0, 1).astype(F32)


def line_mask(w, h, pts, width):
    im = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(im)
    d.line([(float(x), float(y)) for x, y in pts], fill=255, width=max(1, int(round(width))), joint="curve")
    r = width / 2
    for x, y in (pts[0], pts[-1]):
        d.ellipse((x - r, y - r, x + r, y + r), fill=255)
    return np.asarray(im, F32) / 255.0


def shift(m, dx, dy):
    """out[y, x] = m[y - dy, x - dx] with zeros outside."""
    dx, dy = int(round(dx)), int(round(dy))
    out = np.zeros_like(m)
    h, w = m.shape[:2]
    ys0, ys1 = max(0, dy), min(h, h + dy)
    xs0, xs1 = max(0, dx), min(w, w + dx)
    if ys0 >= ys1 or xs0 >= xs1:
        return out
    out[ys0:ys1, xs0:xs1] = m[ys0 - dy:ys1 - dy, xs0 - dx:xs1 - dx]
    return out


def dilate(m, r):
    """Octagonal dilation by about r pixels."""
    out = m.copy()
    steps = int(round(r))
    for i in range(steps):
        n = out.copy()
        np.maximum(n[1:], out[:-1], out=n[1:])
        np.maximum(n[:-1], out[1:], out=n[:-1])
        np.maximum(n[:, 1:], out[:, :-1], out=n[:, 1:])
        np.maximum(n[:, :-1], out[:, 1:], out=n[:, :-1])
        if i % 2 == 1:
            d = n.copy()
            np.maximum(d[1:, 1:], out[:-1, :-1], out=d[1:, 1:])
            np.maximum(d[:-1, :-1], out[1:, 1:], out=d[:-1, :-1])
            np.maximum(d[1:, :-1], out[:-1, 1:], out=d[1:, :-1])
            np.maximum(d[:-1, 1:], out[1:, :-1], out=d[:-1, 1:])
            n = d
        out = n
    return out


def erode(m, r):
    return 1.0 - dilate(1.0 - m, r)


def _box1d(a, r, axis):
    if r < 1:
        return a
    pad = [(0, 0)] * a.ndim
    pad[axis] = (r + 1, r)
    p = np.pad(a, pad, mode="edge").cumsum(axis=axis, dtype=np.float64)
    n = a.shape[axis]
    hi = np.take(p, np.arange(2 * r + 1, 2 * r + 1 + n), axis=axis)
    lo = np.take(p, np.arange(0, n), axis=axis)
    return ((hi - lo) / (2 * r + 1)).astype(F32)


def blur(a, radius):
    """About Gaussian: three box passes."""
    r = int(round(radius / 1.7))
    if r < 1:
        return a
    for _ in range(3):
        a = _box1d(a, r, 0)
        a = _box1d(a, r, 1)
    return a


def value_noise(w, h, cells, seed, octaves=3):
    rng = np.random.RandomState(seed)
    out = np.zeros((h, w), F32)
    amp, tot = 1.0, 0.0
    for o in range(octaves):
        c = max(2, int(cells * (2 ** o)))
        g = rng.rand(c + 1, c + 1).astype(F32)
        im = Image.fromarray(g, "F").resize((w, h), Image.BICUBIC)
        out += np.asarray(im, F32) * amp
        tot += amp
        amp *= 0.5
    return np.clip(out / tot, 0, 1)


# --------------------------------------------------------------------------------------------
# Canvas: premultiplied RGBA float

class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.p = np.zeros((h, w, 3), F32)
        self.a = np.zeros((h, w), F32)
        self._grid = None

    @property
    def grid(self):
        if self._grid is None:
            ys, xs = np.mgrid[0:self.h, 0:self.w].astype(F32) + 0.5
            self._grid = (xs, ys)
        return self._grid

    def paint(self, mask, color, opacity=1.0):
        a = np.clip(mask * opacity, 0, 1).astype(F32)
        col = np.asarray(color, F32)
        if col.ndim == 1:
            col = col[:3]
        a3 = a[..., None]
        self.p = col * a3 + self.p * (1 - a3)
        self.a = a + self.a * (1 - a)

    def glow(self, mask, color, amount=1.0):
        """Adds light (screen-like) without changing alpha."""
        col = np.asarray(color, F32)
        add = (mask * amount)[..., None] * col * self.a[..., None]
        self.p = np.minimum(self.p + add, self.a[..., None])

    def over(self, other, opacity=1.0):
        a = other.a * opacity
        self.p = other.p * opacity + self.p * (1 - a[..., None])
        self.a = a + self.a * (1 - a)

    def under(self, other):
        a = self.a
        self.p = self.p + other.p * (1 - a[..., None])
        self.a = a + other.a * (1 - a)

    def rgba(self, factor=SS):
        p, a = self.p, self.a
        if factor > 1:
            h, w = self.h // factor, self.w // factor
            p = p[:h * factor, :w * factor].reshape(h, factor, w, factor, 3).mean(axis=(1, 3))
            a = a[:h * factor, :w * factor].reshape(h, factor, w, factor).mean(axis=(1, 3))
        rgb = np.where(a[..., None] > 1e-6, p / np.maximum(a[..., None], 1e-6), 0)
        out = np.concatenate([np.clip(rgb, 0, 1), np.clip(a, 0, 1)[..., None]], axis=2)
        out = np.round(out * 255).astype(np.uint8)
        # fully transparent pixels: zero colour (better compression, no stray fringe values)
        out[out[..., 3] == 0] = 0
        return Image.fromarray(out, "RGBA")


def text_mask(w, h, text, font_path, size, cx, cy, stroke=0, anchor="mm"):
    im = Image.new("L", (w, h), 0)
    font = ImageFont.truetype(font_path, int(round(size)))
    ImageDraw.Draw(im).text((cx, cy), text, font=font, fill=255, anchor=anchor, stroke_width=int(round(stroke)),
                            stroke_fill=255)
    return np.asarray(im, F32) / 255.0


def fit_font(text, font_path, size, max_w):
    """Largest size <= size whose text fits max_w pixels."""
    s = int(size)
    while s > 6:
        f = ImageFont.truetype(font_path, s)
        x0, y0, x1, y1 = f.getbbox(text)
        if x1 - x0 <= max_w:
            return s
        s -= 1
    return s


def save(img, rel):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)
    return path


OUTLINE = hexc("#2a1810")
