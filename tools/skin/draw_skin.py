#!/usr/bin/python3
"""Draw the installer's skin images.

Reads resources/skin/catalogue.tsv for the list of images (id, file name,
size, RGB or RGBA, frame width of two-frame strips) and draws each picture
with Pillow, captions in WenQuanYi Micro Hei.  The PNG files are committed,
so a build needs neither Pillow nor the font; run this script again after
changing a picture:

    /usr/bin/python3 tools/skin/draw_skin.py [--out DIR]

Shapes are drawn four times larger and reduced with a box filter, which gives
their edges real partial coverage: semi-transparent alpha on RGBA images
(the toolkit premultiplies them before blending) and mixed colours on RGB
ones.  Captions are drawn at the final size so that the font's own
anti-aliasing keeps them sharp.  The output is deterministic: Pillow writes
no time stamp or text chunk, so the same sources give the same bytes.
"""

import argparse
import csv
import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SKIN_DIR = os.path.join(ROOT, "resources", "skin")
FONT_FILE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
SS = 4  # supersampling factor for shapes

# Palette: light grey pages, one green family for everything active.
PAGE = (240, 242, 241)
SWEEP = (214, 237, 219)
GREEN = (38, 168, 78)
GREEN_TOP = (62, 190, 100)
GREEN_BOTTOM = (30, 150, 68)
HOT_TOP = (92, 214, 128)
HOT_BOTTOM = (48, 182, 90)
GREEN_DARK = (22, 118, 52)
GREY_ICON = (128, 134, 131)
GREY_TEXT = (108, 114, 111)
DARK_TEXT = (52, 60, 56)
BTN_GREY_TOP = (238, 240, 239)
BTN_GREY_BOTTOM = (222, 225, 223)
BTN_GREY_EDGE = (190, 195, 192)
WHITE = (255, 255, 255)
TRACK = (222, 226, 224)
TRACK_EDGE = (200, 205, 202)
WHITE_GAIN = 1.6  # coverage gain for white captions on green


# --------------------------------------------------------------------------
# Catalogue

def read_catalogue(path):
    """The image list: a list of dicts with integer id, size and frame width."""
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    entries = []
    for row in rows:
        entries.append({
            "id": int(row["id"]),
            "file": row["file"],
            "width": int(row["width"]),
            "height": int(row["height"]),
            "kind": row["kind"],
            "frame_width": int(row["frame_width"]),
            "needs_white": row["needs_white"] == "yes",
        })
    return entries


# --------------------------------------------------------------------------
# Drawing helpers

_fonts = {}


def font(px):
    if px not in _fonts:
        _fonts[px] = ImageFont.truetype(FONT_FILE, px, index=0)
    return _fonts[px]


def big(w, h, mode="RGBA", colour=(0, 0, 0, 0)):
    """A supersampled canvas for a w x h picture."""
    return Image.new(mode, (w * SS, h * SS), colour)


def sbox(box):
    """Scale a box given in final pixels (right and bottom exclusive) to the
    supersampled canvas, in Pillow's inclusive form."""
    x0, y0, x1, y1 = box
    return [round(x0 * SS), round(y0 * SS), round(x1 * SS) - 1, round(y1 * SS) - 1]


def spoints(points):
    return [(round(x * SS), round(y * SS)) for x, y in points]


def mask(canvas):
    return Image.new("L", canvas.size, 0)


def rrect_mask(canvas, box, radius):
    m = mask(canvas)
    ImageDraw.Draw(m).rounded_rectangle(sbox(box), radius=round(radius * SS), fill=255)
    return m


def vgradient(size, top, bottom, mode="RGBA"):
    """An image of the given size whose colour runs from top to bottom."""
    w, h = size
    column = Image.new(mode, (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        c = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        if mode == "RGBA" and len(c) == 3:
            c = c + (255,)
        column.putpixel((0, y), c)
    return column.resize((w, h), Image.NEAREST)


def paint(canvas, m, source):
    """Put a colour or an image of the canvas's size through a mask."""
    if isinstance(source, tuple):
        if canvas.mode == "RGBA" and len(source) == 3:
            source = source + (255,)
        source = Image.new(canvas.mode, canvas.size, source)
    canvas.paste(source, (0, 0), m)


def reduce(canvas, w, h):
    # Pillow reduces RGBA images in premultiplied form, so colours at
    # partially covered edges stay true instead of darkening.
    return canvas.resize((w, h), Image.BOX)


def text_mask(size, xy, text, px, anchor="mm"):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).text(xy, text, font=font(px), fill=255, anchor=anchor)
    return m


def put_text(im, xy, text, px, colour, anchor="mm", gain=1.0):
    """Draw a caption at final size: over transparency it becomes coverage
    in the alpha channel, over opaque pixels a normal anti-aliased blend.
    A gain above 1 strengthens the coverage of thin strokes; light captions
    on a dark face need it to look as heavy as dark ones on a light face,
    and it gives their stems fully covered, pure-coloured pixels."""
    m = text_mask(im.size, xy, text, px, anchor)
    if gain != 1.0:
        m = m.point(lambda v: min(255, round(v * gain)))
    if im.mode == "RGBA":
        layer = Image.new("RGBA", im.size, colour + (0,))
        layer.putalpha(m)
        im.alpha_composite(layer)
    else:
        im.paste(colour, (0, 0, im.width, im.height), m)


def text_width(text, px):
    return font(px).getlength(text)


def strip(fw, h, frame):
    """Two frames side by side: frame(state) gives frame 0 (normal or clear)
    and frame 1 (hot or set)."""
    first = frame(0)
    im = Image.new(first.mode, (2 * fw, h))
    im.paste(first, (0, 0))
    im.paste(frame(1), (fw, 0))
    return im


def lightning(cx, cy, s):
    """A lightning bolt centred on (cx, cy), s pixels high."""
    pts = [(0.10, -0.50), (-0.28, 0.06), (-0.02, 0.06), (-0.12, 0.50),
           (0.28, -0.08), (0.02, -0.08), (0.14, -0.50)]
    return [(cx + x * s, cy + y * s) for x, y in pts]


# --------------------------------------------------------------------------
# Page background

def draw_background(e):
    w, h = e["width"], e["height"]
    im = Image.new("RGB", (w, h), PAGE)
    # The sweep: a broad soft glow from the top left corner and one brighter
    # curved band through it.  Both are blurred masks, so they fade out long
    # before the progress bar and the buttons lower down.
    glow = Image.new("L", (w, h), 0)
    ImageDraw.Draw(glow).ellipse([-330, -300, 330, 150], fill=190)
    glow = glow.filter(ImageFilter.GaussianBlur(45))
    im.paste(SWEEP, (0, 0, w, h), glow)
    band = Image.new("L", (w, h), 0)
    ImageDraw.Draw(band).arc([-420, -330, 420, 190], 0, 95, fill=150, width=14)
    band = band.filter(ImageFilter.GaussianBlur(7))
    im.paste((200, 232, 208), (0, 0, w, h), band)
    d = ImageDraw.Draw(im)
    d.rectangle([0, 0, w - 1, h - 1], outline=GREEN)
    return im


# --------------------------------------------------------------------------
# Logo, banner, mascot, finish notice

def draw_logo(e):
    w, h = e["width"], e["height"]
    c = big(w, h)
    icon = (2, 2, 33, 33)
    paint(c, rrect_mask(c, icon, 7), vgradient(c.size, GREEN_TOP, GREEN_BOTTOM))
    bolt = mask(c)
    ImageDraw.Draw(bolt).polygon(spoints(lightning(17.5, 17.5, 22)), fill=255)
    paint(c, bolt, WHITE)
    im = reduce(c, w, h)
    put_text(im, (40, 16), "Pellar", 19, GREEN_DARK, anchor="ls")
    x = 40 + text_width("Pellar", 19) + 3
    put_text(im, (x, 16), "游戏加速器", 17, DARK_TEXT, anchor="ls")
    put_text(im, (41, 31), "网游加速 · 稳定低延迟", 11, GREY_TEXT, anchor="ls")
    return im


def draw_banner(e):
    w, h = e["width"], e["height"]
    im = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    put_text(im, (w / 2, 26), "欢迎使用Pellar加速器", 21, DARK_TEXT)
    put_text(im, (w / 2, 54), "一键加速，畅玩不卡顿", 14, GREEN)
    # Short rules either side of the slogan.
    c = big(w, h)
    d = ImageDraw.Draw(c)
    half = text_width("一键加速，畅玩不卡顿", 14) / 2
    for x0, x1 in ((w / 2 - half - 40, w / 2 - half - 10), (w / 2 + half + 10, w / 2 + half + 40)):
        d.rounded_rectangle(sbox((x0, 53.5, x1, 55)), radius=SS, fill=GREEN + (150,))
    im.alpha_composite(reduce(c, w, h))
    return im


def draw_mascot(e):
    w, h = e["width"], e["height"]
    c = big(w, h)
    d = ImageDraw.Draw(c)
    # A soft pale disc behind the figure and speed streaks trailing left.
    d.ellipse(sbox((22, 10, 188, 168)), fill=GREEN + (34,))
    for y, x0, length in ((62, 12, 42), (88, 4, 52), (114, 14, 38)):
        d.rounded_rectangle(sbox((x0, y, x0 + length, y + 5)), radius=2.5 * SS, fill=GREEN + (120,))
    # Body with a darker rim.
    body = (58, 40, 172, 150)
    d.ellipse(sbox(body), fill=GREEN_DARK + (255,))
    inner = mask(c)
    ImageDraw.Draw(inner).ellipse(sbox((60.5, 42.5, 169.5, 147.5)), fill=255)
    paint(c, inner, vgradient(c.size, (96, 208, 128), (34, 156, 72)))
    # Belly with a bolt on it.
    d.ellipse(sbox((84, 92, 146, 144)), fill=(226, 245, 230, 255))
    d.polygon(spoints(lightning(115, 118, 30)), fill=GREEN + (255,))
    # Feet.
    d.ellipse(sbox((80, 140, 106, 156)), fill=GREEN_DARK + (255,))
    d.ellipse(sbox((124, 140, 150, 156)), fill=GREEN_DARK + (255,))
    # Eyes looking ahead (to the right, where the text is).
    for ex in (98, 134):
        d.ellipse(sbox((ex - 12, 58, ex + 12, 86)), fill=(255, 255, 255, 255))
        d.ellipse(sbox((ex - 3, 66, ex + 9, 80)), fill=(40, 48, 44, 255))
        d.ellipse(sbox((ex + 3, 68, ex + 7, 72)), fill=(255, 255, 255, 255))
    # Cheeks and smile.
    d.ellipse(sbox((76, 84, 90, 92)), fill=(250, 160, 150, 170))
    d.ellipse(sbox((142, 84, 156, 92)), fill=(250, 160, 150, 170))
    d.arc(sbox((104, 78, 128, 96)), 20, 160, fill=(40, 48, 44, 255), width=round(2.2 * SS))
    # Headset: band over the head, ear cups and a microphone.
    band = (52, 22, 178, 132)
    d.arc(sbox(band), 190, 350, fill=(60, 66, 64, 255), width=round(6 * SS))
    d.rounded_rectangle(sbox((50, 70, 64, 104)), radius=5 * SS, fill=(60, 66, 64, 255))
    d.rounded_rectangle(sbox((166, 70, 180, 104)), radius=5 * SS, fill=(60, 66, 64, 255))
    d.line(spoints([(172, 100), (168, 116), (152, 124)]), fill=(60, 66, 64, 255),
           width=round(3 * SS), joint="curve")
    d.ellipse(sbox((145, 119, 155, 129)), fill=GREEN_DARK + (255,))
    # Feature chips under the slogan.
    chips = ["低延迟", "防掉线", "一键加速"]
    x = 206
    chip_boxes = []
    for label in chips:
        cw = text_width(label, 13) + 22
        chip_boxes.append((x, 118, x + cw, 142, label))
        d.rounded_rectangle(sbox((x, 118, x + cw, 142)), radius=12 * SS, fill=GREEN + (255,))
        d.rounded_rectangle(sbox((x + 1.25, 119.25, x + cw - 1.25, 140.75)), radius=10.75 * SS,
                            fill=(244, 251, 246, 255))
        x += cw + 10
    im = reduce(c, w, h)
    put_text(im, (204, 50), "加速中，马上开玩", 28, GREEN_DARK, anchor="ls")
    put_text(im, (206, 84), "Pellar智能选路，为您的游戏保驾护航", 15, DARK_TEXT, anchor="ls")
    put_text(im, (206, 104), "稳定低延迟，告别卡顿与掉线", 13, GREY_TEXT, anchor="ls")
    for x0, y0, x1, y1, label in chip_boxes:
        put_text(im, ((x0 + x1) / 2, (y0 + y1) / 2), label, 13, GREEN_DARK)
    return im


def cut_corner_panel(w, h, top_cut, bottom_cut):
    """Alpha mask of a panel whose corners are cut like its window region."""
    m = Image.new("L", (w * SS, h * SS), 0)
    pts = [(0, top_cut), (top_cut, 0), (w - top_cut, 0), (w, top_cut),
           (w, h - bottom_cut), (w - bottom_cut, h), (bottom_cut, h), (0, h - bottom_cut)]
    ImageDraw.Draw(m).polygon(spoints(pts), fill=255)
    return m.resize((w, h), Image.BOX)


def draw_finish_notice(e):
    w, h = e["width"], e["height"]
    # The notice is blended onto a black surface without premultiplication,
    # so its straight colours are what shows; the window region cuts the
    # corners.  The colour therefore runs to the very edge and only the
    # alpha channel carries the cut corners.
    c = Image.new("RGB", (w * SS, h * SS), (70, 76, 73))
    d = ImageDraw.Draw(c)
    d.rectangle(sbox((1, 1, w - 1, h - 1)), fill=(58, 63, 61))
    d.ellipse(sbox((22, 22, 72, 72)), fill=GREEN)
    d.line(spoints([(34, 47), (44, 57), (61, 38)]), fill=WHITE, width=round(5 * SS), joint="curve")
    for x, y in ((34, 47), (44, 57), (61, 38)):
        d.ellipse(sbox((x - 2.5, y - 2.5, x + 2.5, y + 2.5)), fill=WHITE)
    rgb = c.resize((w, h), Image.BOX)
    put_text(rgb, (88, 45), "Pellar加速器已成功安装", 19, WHITE, anchor="ls", gain=WHITE_GAIN)
    put_text(rgb, (89, 68), "祝您游戏畅快，一路低延迟", 13, (196, 204, 200), anchor="ls")
    im = rgb.convert("RGBA")
    im.putalpha(cut_corner_panel(w, h, 2, 2))
    return im


def draw_dialog_panel(e):
    w, h = e["width"], e["height"]
    # Blended onto black without premultiplication, like the notice: the
    # colours fill the whole rectangle and the alpha follows the dialog's
    # cut-corner window shape.  A white card inside the green-edged light
    # grey frame carries the message and the buttons.
    c = Image.new("RGB", (w * SS, h * SS), GREEN)
    d = ImageDraw.Draw(c)
    inset = [(1, 3), (3, 1), (w - 3, 1), (w - 1, 3), (w - 1, h - 4), (w - 4, h - 1), (4, h - 1), (1, h - 4)]
    d.polygon(spoints(inset), fill=(236, 239, 237))
    d.rounded_rectangle(sbox((10, 10, w - 10, h - 10)), radius=5 * SS, fill=(214, 220, 216))
    d.rounded_rectangle(sbox((11, 11, w - 11, h - 11)), radius=4 * SS, fill=WHITE)
    im = c.resize((w, h), Image.BOX).convert("RGBA")
    im.putalpha(cut_corner_panel(w, h, 2, 3))
    return im


# --------------------------------------------------------------------------
# Buttons

def pill_button(w, h, radius, state, caption, px, green=True):
    """A rounded button: green with a white caption, or grey with a dark one.
    Frame 1 (hot) is a brighter green, or for the grey button a pale green
    face with a green edge and caption."""
    c = big(w, h)
    body = (0, 0, w, h)
    if green:
        edge = GREEN_DARK if state == 0 else (36, 150, 70)
        top, bottom = (GREEN_TOP, GREEN_BOTTOM) if state == 0 else (HOT_TOP, HOT_BOTTOM)
        ink = WHITE
    else:
        edge = BTN_GREY_EDGE if state == 0 else GREEN
        top, bottom = (BTN_GREY_TOP, BTN_GREY_BOTTOM) if state == 0 else ((240, 250, 242), (222, 242, 228))
        ink = DARK_TEXT if state == 0 else GREEN_DARK
    paint(c, rrect_mask(c, body, radius), edge)
    paint(c, rrect_mask(c, (1, 1, w - 1, h - 1), radius - 1), vgradient(c.size, top, bottom))
    im = reduce(c, w, h)
    if caption:
        put_text(im, (w / 2, h / 2), caption, px, ink, gain=WHITE_GAIN if ink == WHITE else 1.0)
    return im


def draw_quick_install(e):
    fw, h = e["frame_width"], e["height"]

    def frame(state):
        im = pill_button(fw, h, 10, state, "", 0)
        # Caption with a bolt in front of it, centred as one group.
        cap, px = "极速安装", 28
        tw = text_width(cap, px)
        gap, bw = 10, 22
        x0 = (fw - (bw + gap + tw)) / 2
        c = big(fw, h)
        b = mask(c)
        ImageDraw.Draw(b).polygon(spoints(lightning(x0 + bw / 2, h / 2, 30)), fill=255)
        paint(c, b, WHITE)
        im.alpha_composite(reduce(c, fw, h))
        put_text(im, (x0 + bw + gap, h / 2 + 1), cap, px, WHITE, anchor="lm", gain=WHITE_GAIN)
        return im

    return strip(fw, h, frame)


def small_button(green, caption):
    def draw(e):
        fw, h = e["frame_width"], e["height"]
        return strip(fw, h, lambda s: pill_button(fw, h, 5, s, caption, 13, green=green))
    return draw


def draw_next(e):
    fw, h = e["frame_width"], e["height"]
    return strip(fw, h, lambda s: pill_button(fw, h, 8, s, "下一步", 20))


def draw_browse(e):
    fw, h = e["frame_width"], e["height"]

    def frame(state):
        # Joins the path box on its left, so only the right corners round.
        c = big(fw, h)
        edge = (150, 200, 164) if state == 0 else GREEN
        paint(c, rrect_mask(c, (-8, 0, fw, h), 5), edge)
        face = WHITE if state == 0 else GREEN
        paint(c, rrect_mask(c, (-8, 1, fw - 1, h - 1), 4), face)
        im = reduce(c, fw, h)
        ink = GREEN_DARK if state == 0 else WHITE
        put_text(im, (fw / 2, h / 2), "更改路径", 14, ink, gain=WHITE_GAIN if ink == WHITE else 1.0)
        return im

    return strip(fw, h, frame)


def draw_path_box(e):
    w, h = e["width"], e["height"]
    c = big(w, h)
    # White field with a grey frame; square on the right, where the browse
    # button continues it.
    paint(c, rrect_mask(c, (0, 0, w + 8, h), 5), (196, 204, 199))
    paint(c, rrect_mask(c, (1, 1, w + 8, h - 1), 4), WHITE)
    return reduce(c, w, h)


def arrow_link(fw, h, caption, state, pointing, colour0, colour1, px):
    """A caption with a small chevron; frame 1 is green and underlined."""
    im = Image.new("RGBA", (fw, h), (0, 0, 0, 0))
    ink = colour0 if state == 0 else colour1
    tw = text_width(caption, px)
    cy = h / 2
    c = big(fw, h)
    d = ImageDraw.Draw(c)
    if pointing == "right":
        x0 = (fw - (tw + 4 + 6)) / 2
        tx = x0
        ax = x0 + tw + 4
        pts = [(ax, cy - 4), (ax + 4, cy), (ax, cy + 4)]
    else:
        x0 = (fw - (6 + 4 + tw)) / 2
        ax = x0 + 5
        tx = x0 + 10
        pts = [(ax, cy - 4), (ax - 4, cy), (ax, cy + 4)]
    d.line(spoints(pts), fill=ink + (255,), width=round(1.5 * SS), joint="curve")
    if state == 1:
        d.rectangle(sbox((tx, cy + px / 2 + 1, tx + tw, cy + px / 2 + 2)), fill=ink + (255,))
    im.alpha_composite(reduce(c, fw, h))
    put_text(im, (tx, cy), caption, px, ink, anchor="lm")
    return im


def draw_change_path_link(e):
    fw, h = e["frame_width"], e["height"]
    return strip(fw, h, lambda s: arrow_link(fw, h, "更改路径", s, "right", GREEN, (20, 190, 80), 12))


def draw_back_link(e):
    fw, h = e["frame_width"], e["height"]
    # The back button shows only the top 24 rows: draw within them.
    return strip(fw, h, lambda s: _back_frame(fw, h, s))


def _back_frame(fw, h, state):
    top = arrow_link(fw, 24, "返回", state, "left", GREY_TEXT, GREEN, 13)
    im = Image.new("RGBA", (fw, h), (0, 0, 0, 0))
    im.paste(top, (0, 0))
    return im


def frame_icon(kind):
    """Minimise and close: a grey symbol, a green one when hot, on a
    transparent ground."""
    def draw(e):
        fw, h = e["frame_width"], e["height"]

        def frame(state):
            c = big(fw, h)
            d = ImageDraw.Draw(c)
            ink = (GREY_ICON if state == 0 else GREEN) + (255,)
            cx, cy = fw / 2, h / 2
            if kind == "close":
                r = 5
                for a, b in (((cx - r, cy - r), (cx + r, cy + r)), ((cx - r, cy + r), (cx + r, cy - r))):
                    d.line(spoints([a, b]), fill=ink, width=round(1.6 * SS))
            else:
                d.rounded_rectangle(sbox((cx - 6, cy + 0.5, cx + 6, cy + 2.5)), radius=SS, fill=ink)
            return reduce(c, fw, h)

        return strip(fw, h, frame)
    return draw


def draw_checkbox(e):
    fw, h = e["frame_width"], e["height"]

    def frame(state):
        # RGB: the control fills its surface with white and copies the frame,
        # so the pure white outside the rounded box is see-through on screen
        # and the face uses an off-white that stays visible.
        c = Image.new("RGB", (fw * SS, h * SS), WHITE)
        d = ImageDraw.Draw(c)
        edge = (164, 170, 167) if state == 0 else GREEN
        d.rounded_rectangle(sbox((0, 0, 13, 13)), radius=3 * SS, fill=edge)
        d.rounded_rectangle(sbox((1, 1, 12, 12)), radius=2 * SS, fill=(250, 251, 250))
        tick = (196, 201, 198) if state == 0 else GREEN
        d.line(spoints([(3.3, 6.6), (5.6, 9.0), (9.9, 4.0)]), fill=tick, width=round(1.8 * SS), joint="curve")
        return c.resize((fw, h), Image.BOX)

    return strip(fw, h, frame)


# --------------------------------------------------------------------------
# Progress bar
#
# The track is blended onto the page at (25, 340); the bar pieces are opaque
# RGB pictures copied on top of it, rows 341 to 353.  Their rounded ends must
# therefore show the composed track colour around them, which the pieces
# take from the track and page actually drawn here.

BAR_TOP = (110, 214, 140)
BAR_BOTTOM = (32, 152, 70)


def _track():
    w, h = 500, 15
    c = big(w, h)
    paint(c, rrect_mask(c, (0, 0, w, h), 4), TRACK_EDGE)
    paint(c, rrect_mask(c, (1, 1, w - 1, h - 1), 3), TRACK)
    return reduce(c, w, h)


def draw_track(e):
    return _track()


def _track_on_page(x, width):
    """The composed pixels of page plus track for bar rows 341..353, track
    columns x..x+width-1, with the toolkit's premultiplied blend."""
    page = draw_background({"width": 550, "height": 400})
    track = _track()
    out = Image.new("RGB", (width, 13))
    for yy in range(13):
        for xx in range(width):
            r, g, b, a = track.getpixel((x + xx, 1 + yy))
            pr, pg, pb = page.getpixel((25 + x + xx, 341 + yy))
            out.putpixel((xx, yy), tuple(s * a // 255 + p * (255 - a) // 255
                                         for s, p in ((r, pr), (g, pg), (b, pb))))
    return out


def _bar_piece(ground, shape_box, radius, extra=None):
    """Green bar over a ground picture: the bar is a rounded box in
    supersampled coordinates, extra(draw) adds marks on it."""
    w, h = ground.size
    c = ground.resize((w * SS, h * SS), Image.NEAREST)
    m = mask(c)
    ImageDraw.Draw(m).rounded_rectangle(sbox(shape_box), radius=round(radius * SS), fill=255)
    c.paste(vgradient(c.size, BAR_TOP, BAR_BOTTOM, mode="RGB"), (0, 0), m)
    if extra:
        extra(ImageDraw.Draw(c))
    return c.resize((w, h), Image.BOX)


def draw_bar_left(e):
    ground = _track_on_page(1, 5)
    return _bar_piece(ground, (0, 0, 12, 13), 5)


def draw_bar_fill(e):
    return vgradient((1, 13), BAR_TOP, BAR_BOTTOM, mode="RGB")


def draw_bar_right(e):
    # The right end sits at page x 519..523, track columns 494..498.
    ground = _track_on_page(494, 5)
    return _bar_piece(ground, (-7, 0, 5, 13), 5)


def bar_head(count):
    def draw(e):
        w, h = e["width"], e["height"]
        ground = Image.new("RGB", (w, h), TRACK)

        def chevrons(d):
            ink = (226, 250, 232)
            for i in range(count):
                x = 14 - 5 * i
                d.line(spoints([(x - 2.5, 2.8), (x + 1.5, 6.5), (x - 2.5, 10.2)]), fill=ink,
                       width=round(1.7 * SS), joint="curve")

        return _bar_piece(ground, (-8, 0, 20, 13), 5, chevrons)
    return draw


# --------------------------------------------------------------------------

DRAWERS = {
    201: draw_background,
    202: draw_logo,
    205: frame_icon("close"),
    206: draw_quick_install,
    207: frame_icon("minimise"),
    208: draw_checkbox,
    209: draw_change_path_link,
    210: draw_path_box,
    211: draw_browse,
    212: draw_next,
    213: draw_track,
    214: draw_back_link,
    215: draw_dialog_panel,
    216: small_button(False, "取消安装"),
    217: small_button(True, "继续安装"),
    218: draw_bar_left,
    219: draw_bar_fill,
    220: draw_bar_right,
    221: bar_head(1),
    222: bar_head(2),
    223: bar_head(3),
    225: draw_finish_notice,
    226: draw_mascot,
    227: draw_banner,
    228: small_button(True, "是"),
    229: small_button(False, "否"),
    230: small_button(True, "确定"),
}


def main(argv):
    ap = argparse.ArgumentParser(description="Draw the installer's skin images.")
    ap.add_argument("--catalogue", default=os.path.join(SKIN_DIR, "catalogue.tsv"))
    ap.add_argument("--out", default=SKIN_DIR, help="folder for the PNG files")
    args = ap.parse_args(argv)

    entries = read_catalogue(args.catalogue)
    missing = [e["id"] for e in entries if e["id"] not in DRAWERS]
    if missing:
        sys.exit("no drawing for catalogue ids: %s" % ", ".join(map(str, missing)))
    os.makedirs(args.out, exist_ok=True)
    total = 0
    for e in entries:
        im = DRAWERS[e["id"]](e)
        size = (e["width"], e["height"])
        if im.size != size or im.mode != e["kind"]:
            sys.exit("image %d came out %s %s, the catalogue says %s %s"
                     % (e["id"], im.mode, im.size, e["kind"], size))
        path = os.path.join(args.out, e["file"])
        im.save(path, "PNG", optimize=True)
        total += os.path.getsize(path)
    print("%d images, %d bytes, in %s" % (len(entries), total, args.out))


if __name__ == "__main__":
    main(sys.argv[1:])
