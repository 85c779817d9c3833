#!/usr/bin/python3
"""Draws the program's own pictures into Tavo/res (bitmaps and PNGs by resource id, the icon).

    scripts/gen-art.py          rewrites every picture; commit the files it changes

Needs Pillow (Debian package python3-pil) and the Noto CJK fonts (fonts-noto-cjk). The pictures
are kept in the repository, so building the program never runs this script.
"""

import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Tavo", "res")
FONT_DIR = "/usr/share/fonts/opentype/noto"

PRODUCT = "岚舟物流云"
CAPTION_BLUE = (59, 106, 153)  # the main window's caption colour
DEEP_BLUE = (24, 66, 116)
PANEL = (244, 247, 251)
INK = (96, 108, 122)
RED = (255, 0, 0)  # transparent colour of the icon strips
WHITE = (255, 255, 255)


def font(size, bold=False):
    name = "NotoSansCJK-Bold.ttc" if bold else "NotoSansCJK-Regular.ttc"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size, index=2)  # index 2: SC


def save(image, kind, name):
    folder = os.path.join(ROOT, kind)
    os.makedirs(folder, exist_ok=True)
    image.save(os.path.join(folder, name + ".png"), optimize=True)


def centred_text(draw, box, text, fnt, fill):
    left, top, right, bottom = box
    l, t, r, b = draw.textbbox((0, 0), text, font=fnt)
    x = left + (right - left - (r - l)) / 2 - l
    y = top + (bottom - top - (b - t)) / 2 - t
    draw.text((x, y), text, font=fnt, fill=fill)


def draw_mark(draw, x, y, size, fill):
    """The product's mark: a sail boat over two waves, inside a size x size square."""
    s = size / 32.0
    draw.polygon([(x + 15 * s, y + 3 * s), (x + 15 * s, y + 19 * s), (x + 5 * s, y + 19 * s)], fill=fill)
    draw.polygon([(x + 17 * s, y + 6 * s), (x + 17 * s, y + 19 * s), (x + 26 * s, y + 19 * s)], fill=fill)
    draw.polygon([(x + 3 * s, y + 21 * s), (x + 29 * s, y + 21 * s), (x + 25 * s, y + 25 * s),
                  (x + 7 * s, y + 25 * s)], fill=fill)
    width = max(1, round(1.6 * s))
    for row in (27.5, 30.5):
        points = [(x + (2 + i * 0.5) * s, y + (row + math.sin(i * 0.5) * 0.9) * s) for i in range(57)]
        draw.line(points, fill=fill, width=width)


def gradient(width, height, top, bottom):
    image = Image.new("RGB", (width, height))
    draw = ImageDraw.Draw(image)
    for y in range(height):
        t = y / max(1, height - 1)
        draw.line([(0, y), (width, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return image


def login_background():
    """Bitmap 455, 320 x 480: the name above, the two captions over the places of the fields."""
    image = Image.new("RGB", (320, 480), PANEL)
    image.paste(gradient(320, 196, DEEP_BLUE, CAPTION_BLUE), (0, 0))
    draw = ImageDraw.Draw(image)
    # A wave closes the blue head.
    draw.polygon([(0, 196)] + [(x, 190 + 6 * math.sin(x / 320 * 2 * math.pi)) for x in range(0, 321, 4)]
                 + [(320, 196)], fill=PANEL)
    draw_mark(draw, 128, 38, 64, WHITE)
    centred_text(draw, (0, 110, 320, 150), PRODUCT, font(30, True), WHITE)
    centred_text(draw, (0, 152, 320, 172), "物流云平台  ·  用户登录", font(13), (200, 220, 240))
    # Captions just above the user name box (y 231) and the password box (y 279).
    captions = font(13)
    draw.text((94, 210), "用户名", font=captions, fill=INK)
    draw.text((94, 258), "密码", font=captions, fill=INK)
    for top in (230, 278):
        draw.rounded_rectangle((92, top - 1, 257, top + 26), 3, outline=(200, 210, 222))
    return image


def field_icon(kind):
    """Bitmaps 138 (user) and 137 (password): 30 x 36 pictures beside the two boxes."""
    scale = 4
    image = Image.new("RGB", (30 * scale, 36 * scale), PANEL)
    draw = ImageDraw.Draw(image)

    def box(*coords):
        return [c * scale for c in coords]

    if kind == "user":
        draw.ellipse(box(10, 7, 20, 17), fill=CAPTION_BLUE)
        draw.pieslice(box(5, 19, 25, 39), 180, 360, fill=CAPTION_BLUE)
    else:
        draw.arc(box(9, 6, 21, 20), 180, 360, fill=CAPTION_BLUE, width=2 * scale)
        draw.line(box(9, 13, 9, 17), fill=CAPTION_BLUE, width=2 * scale)
        draw.line(box(21, 13, 21, 17), fill=CAPTION_BLUE, width=2 * scale)
        draw.rounded_rectangle(box(6, 16, 24, 30), 2 * scale, fill=CAPTION_BLUE)
        draw.ellipse(box(13.5, 20, 16.5, 23), fill=PANEL)
        draw.line(box(15, 22, 15, 26), fill=PANEL, width=scale + 2)
    return image.resize((30, 36), Image.LANCZOS)


def button_face(caption, fill, border):
    """The login window's buttons, 94 x 36, caption included (state bitmaps are copied as they are)."""
    scale = 4
    image = Image.new("RGB", (94 * scale, 36 * scale), PANEL)
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((0, 0, 94 * scale - 1, 36 * scale - 1), 5 * scale, fill=fill, outline=border,
                           width=scale)
    centred_text(draw, (0, 0, 94 * scale, 36 * scale), caption, font(15 * scale, True), WHITE)
    return image.resize((94, 36), Image.LANCZOS)


def print_button(caption, hover):
    """The waybill print dialog's buttons, 110 x 40 on the row's grey bar, caption included."""
    scale = 4
    fill, border = ((84, 134, 184), (59, 106, 153)) if hover else ((59, 106, 153), (44, 88, 132))
    image = Image.new("RGB", (110 * scale, 40 * scale), (220, 219, 219))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((scale, scale, 109 * scale - 1, 39 * scale - 1), 6 * scale, fill=fill, outline=border,
                           width=scale)
    centred_text(draw, (0, 0, 110 * scale, 40 * scale), caption, font(15 * scale, True), WHITE)
    return image.resize((110, 40), Image.LANCZOS)


def print_marker(text, printed):
    """The print row's marker, 72 x 40: a stamp reading 已打 (green) or 未打 (grey)."""
    scale = 4
    colour = (46, 139, 87) if printed else (150, 150, 150)
    image = Image.new("RGB", (72 * scale, 40 * scale), (220, 219, 219))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((3 * scale, 4 * scale, 69 * scale, 36 * scale), 5 * scale, fill=WHITE, outline=colour,
                           width=2 * scale)
    centred_text(draw, (0, 0, 72 * scale, 40 * scale), text, font(18 * scale, True), colour)
    return image.resize((72, 40), Image.LANCZOS)


def print_dialog_pictures():
    """The waybill print dialog's markers and its buttons (normal and hover), by bitmap id."""
    pictures = {267: print_marker("已打", True), 276: print_marker("未打", False),
                472: print_button("打印预览", False)}
    buttons = {268: "打印标签", 270: "打印回单", 272: "打印托运单", 274: "打印信封", 277: "0运费打印"}
    for normal, caption in buttons.items():
        pictures[normal] = print_button(caption, False)
        pictures[normal + 1] = print_button(caption, True)
    return pictures


def logo():
    """PNG 410, 120 x 28, on the caption colour: the mark and the short name."""
    image = Image.new("RGB", (120, 28), CAPTION_BLUE)
    draw = ImageDraw.Draw(image)
    draw_mark(draw, 2, 1, 26, WHITE)
    draw.text((34, 13), "岚舟", font=font(18, True), fill=WHITE, anchor="lm")
    return image


def program_icon():
    """Icon 128, 48 x 48: the mark on a rounded blue square."""
    scale = 4
    image = Image.new("RGBA", (48 * scale, 48 * scale), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((0, 0, 48 * scale - 1, 48 * scale - 1), 10 * scale, fill=CAPTION_BLUE + (255,))
    draw_mark(draw, 6 * scale, 6 * scale, 36 * scale, WHITE + (255,))
    return image.resize((48, 48), Image.LANCZOS)


def icon_cell(strip, index, painter):
    cell = Image.new("RGB", (16, 16), RED)
    painter(ImageDraw.Draw(cell))
    strip.paste(cell, (index * 16, 0))


def check_box(ticked, grey=False):
    frame = (160, 160, 160) if grey else (110, 120, 135)
    face = (235, 235, 235) if grey else WHITE
    mark = (150, 150, 150) if grey else CAPTION_BLUE

    def paint(draw):
        draw.rectangle((2, 2, 13, 13), fill=face, outline=frame)
        if ticked:
            draw.line([(4, 8), (7, 11), (12, 4)], fill=mark, width=2)
    return paint


def triangle(direction, colour=(80, 90, 105)):
    shapes = {
        "right": [(6, 4), (11, 8), (6, 12)],
        "left": [(10, 4), (5, 8), (10, 12)],
        "up": [(4, 10), (8, 5), (12, 10)],
        "down": [(4, 6), (8, 11), (12, 6)],
    }

    def paint(draw):
        draw.polygon(shapes[direction], fill=colour)
    return paint


def tree_mark(expanded):
    def paint(draw):
        draw.rectangle((3, 3, 12, 12), fill=WHITE, outline=(120, 130, 145))
        draw.line([(5, 8), (10, 8)], fill=(40, 50, 60))
        if not expanded:
            draw.line([(8, 5), (8, 10)], fill=(40, 50, 60))
    return paint


def funnel(draw):
    draw.polygon([(2, 3), (13, 3), (9, 8), (9, 13), (6, 11), (6, 8)], fill=(40, 110, 200))


def shared_strip():
    """Bitmap 148: 36 icons of 16 x 16 in one strip, red transparent. Fixed places: 0/1 boxes,
    5..8 arrows, 9 the drop-down arrow, 10/11 sort arrows, 12/13 tree marks, 29 filter mark."""
    strip = Image.new("RGB", (576, 16), RED)
    cells = {
        0: check_box(False), 1: check_box(True), 2: check_box(False, True), 3: check_box(True, True),
        5: triangle("right"), 6: triangle("left"), 7: triangle("up"), 8: triangle("down"),
        9: triangle("down", (60, 70, 85)), 10: triangle("up", (40, 110, 200)),
        11: triangle("down", (40, 110, 200)), 12: tree_mark(False), 13: tree_mark(True), 29: funnel,
    }
    for index, paint in cells.items():
        icon_cell(strip, index, paint)
    return strip


MARKER_COLOURS = [(229, 57, 53), (30, 136, 229), (67, 160, 71), (251, 140, 0), (142, 36, 170),
                  (0, 151, 167), (121, 85, 72), (216, 27, 96), (124, 179, 66), (57, 73, 171)]


def marker(index):
    colour = MARKER_COLOURS[index % len(MARKER_COLOURS)]
    shape = index // len(MARKER_COLOURS)

    def paint(draw):
        if shape == 0:
            draw.ellipse((3, 3, 12, 12), fill=colour, outline=WHITE)
        elif shape == 1:
            draw.rectangle((4, 4, 11, 11), fill=colour, outline=WHITE)
        else:
            draw.polygon([(8, 2), (14, 8), (8, 14), (2, 8)], fill=colour, outline=WHITE)
    return paint


def marker_strip():
    """Bitmap 10013: 34 icons of 16 x 16, red transparent: 0/1 check boxes, 31/32 greyed boxes,
    the others point markers of the charts."""
    strip = Image.new("RGB", (34 * 16, 16), RED)
    for index in range(34):
        if index in (0, 1, 31, 32):
            paint = check_box(index in (1, 32), index >= 31)
        else:
            paint = marker(index - 2)
        icon_cell(strip, index, paint)
    return strip


def balloon():
    """Bitmap 647: the chart's white value balloon, 50 x 40, red transparent."""
    image = Image.new("RGB", (50, 40), RED)
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((0, 0, 49, 31), 6, fill=WHITE, outline=(150, 160, 170))
    draw.polygon([(19, 31), (25, 39), (31, 31)], fill=WHITE, outline=(150, 160, 170))
    draw.line([(20, 31), (30, 31)], fill=WHITE)
    return image


def page_background():
    """Bitmap 463: the 130 x 130 tile behind tab pages, a quiet light face."""
    image = Image.new("RGB", (130, 130), (246, 248, 251))
    draw = ImageDraw.Draw(image)
    for p in range(0, 130, 10):
        for q in range(0, 130, 10):
            draw.point((p + 5, q + 5), fill=(236, 240, 245))
    return image


def stamp_strip(width, texts):
    """A strip of red rubber stamps on white (the mask colour), each slightly rotated."""
    strip = Image.new("RGB", (width * len(texts), 56), WHITE)
    for index, text in enumerate(texts):
        scale = 3
        layer = Image.new("RGBA", (width * scale, 56 * scale), (0, 0, 0, 0))
        draw = ImageDraw.Draw(layer)
        red = (214, 38, 38, 255)
        draw.rounded_rectangle((5 * scale, 9 * scale, (width - 5) * scale, 47 * scale), 5 * scale,
                               outline=red, width=2 * scale)
        draw.rounded_rectangle((8 * scale, 12 * scale, (width - 8) * scale, 44 * scale), 3 * scale,
                               outline=red, width=scale)
        size = 20 if len(text) <= 2 else 17
        centred_text(draw, (0, 9 * scale, width * scale, 47 * scale), text, font(size * scale, True), red)
        layer = layer.rotate(8, resample=Image.BICUBIC).resize((width, 56), Image.LANCZOS)
        cell = Image.new("RGB", (width, 56), WHITE)
        cell.paste(layer, (0, 0), layer)
        strip.paste(cell, (index * width, 0))
    return strip


def form_stamp(text):
    """A framed red stamp over an entry form (192 x 100, shown at 64 x 32), transparent around."""
    red = (214, 38, 38, 255)

    def paint(draw, s):
        draw.rounded_rectangle((6 * s, 8 * s, 186 * s, 92 * s), 10 * s, outline=red, width=6 * s)
        draw.rounded_rectangle((16 * s, 18 * s, 176 * s, 82 * s), 6 * s, outline=red, width=2 * s)
        centred_text(draw, (0, 8 * s, 192 * s, 92 * s), text, font(44 * s, True), red)
    return supersampled(192, 100, paint, scale=2)


def record_arrow(direction, hover):
    """The previous or next record button's arrow on the caption band (24 x 24)."""
    colour = (255, 255, 255, 255) if hover else (214, 226, 240, 255)

    def paint(draw, s):
        points = [(15, 5), (7, 12), (15, 19)] if direction == "left" else [(9, 5), (17, 12), (9, 19)]
        draw.line([(x * s, y * s) for x, y in points], fill=colour, width=3 * s, joint="curve")
    return supersampled(24, 24, paint)


def form_pictures():
    """The entry forms' stamps and record navigation arrows, by PNG resource id."""
    return {434: form_stamp("审核"), 435: form_stamp("结清"), 436: form_stamp("对账"),
            450: record_arrow("left", True), 451: record_arrow("left", False),
            452: record_arrow("right", True), 453: record_arrow("right", False)}


def query_button(text, face):
    """Bitmaps 180..183: the yes/no box's 80 x 32 buttons, the caption white on grey."""
    image = Image.new("RGB", (80, 32), face)
    centred_text(ImageDraw.Draw(image), (0, 0, 80, 32), text, font(15, True), WHITE)
    return image


def clear_icon():
    """PNG 444: the combo box's clear mark under the pointer, 16 x 16 on white."""
    scale = 4
    image = Image.new("RGB", (16 * scale, 16 * scale), WHITE)
    draw = ImageDraw.Draw(image)
    draw.ellipse((1 * scale, 1 * scale, 15 * scale - 1, 15 * scale - 1), fill=(150, 158, 168))
    for a, b in (((5, 5), (11, 11)), ((11, 5), (5, 11))):
        draw.line([(a[0] * scale, a[1] * scale), (b[0] * scale, b[1] * scale)], fill=WHITE,
                  width=int(1.6 * scale))
    return image.resize((16, 16), Image.LANCZOS)


# ---- the workspace: tile icons, tab marks, tool bar and home page pictures ----

def supersampled(width, height, painter, scale=4, background=(0, 0, 0, 0)):
    """Draws at scale x the size through painter(draw, s) and shrinks smoothly."""
    big = Image.new("RGBA", (width * scale, height * scale), background)
    painter(ImageDraw.Draw(big), scale)
    return big.resize((width, height), Image.LANCZOS)


def tile_glyph(shape, colour):
    """A 36 x 36 tile icon: one of ten pictograms in the colour."""
    def paint(d, s):
        def box(x0, y0, x1, y1):
            return [x0 * s, y0 * s, x1 * s, y1 * s]

        def line(points, width):
            d.line([(x * s, y * s) for x, y in points], fill=colour, width=round(width * s), joint="curve")

        def poly(points):
            d.polygon([(x * s, y * s) for x, y in points], fill=colour)

        def ring(cx, cy, r, width):
            d.ellipse(box(cx - r, cy - r, cx + r, cy + r), outline=colour, width=round(width * s))

        if shape == 0:  # a sheet with lines
            d.rounded_rectangle(box(9, 5, 27, 31), radius=2 * s, outline=colour, width=2 * s)
            for y in (12, 17, 22):
                d.rectangle(box(13, y, 23, y + 2), fill=colour)
        elif shape == 1:  # a truck
            d.rounded_rectangle(box(4, 10, 22, 24), radius=s, fill=colour)
            poly([(23, 14), (29, 14), (33, 19), (33, 24), (23, 24)])
            for x in (10, 27):
                d.ellipse(box(x - 3.5, 23.5, x + 3.5, 30.5), fill=colour)
        elif shape == 2:  # a parcel
            poly([(18, 5), (31, 11), (18, 17), (5, 11)])
            poly([(5, 13), (17, 19), (17, 32), (5, 26)])
            poly([(19, 19), (31, 13), (31, 26), (19, 32)])
        elif shape == 3:  # a coin
            ring(18, 18, 12, 2.4)
            line([(13, 11), (18, 18), (23, 11)], 2.2)
            line([(18, 18), (18, 26)], 2.2)
            line([(13, 19), (23, 19)], 2)
            line([(13, 23), (23, 23)], 2)
        elif shape == 4:  # bars
            for i, h in enumerate((10, 18, 14, 24)):
                d.rectangle(box(6 + i * 7, 30 - h, 11 + i * 7, 30), fill=colour)
            d.rectangle(box(4, 30, 32, 32), fill=colour)
        elif shape == 5:  # a person
            d.ellipse(box(12, 6, 24, 18), fill=colour)
            poly([(7, 32), (9, 22), (14, 19), (22, 19), (27, 22), (29, 32)])
        elif shape == 6:  # a gear
            for i in range(8):
                a = i * math.pi / 4
                line([(18 + 9 * math.cos(a), 18 + 9 * math.sin(a)), (18 + 14 * math.cos(a), 18 + 14 * math.sin(a))], 4.5)
            ring(18, 18, 9, 5)
        elif shape == 7:  # a list
            for y in (9, 17, 25):
                d.ellipse(box(6.7, y - 1.3, 11.3, y + 3.3), fill=colour)
                d.rectangle(box(14, y, 30, y + 2.5), fill=colour)
        elif shape == 8:  # a store house
            poly([(3, 15), (18, 5), (33, 15)])
            d.rectangle(box(5, 15, 8, 31), fill=colour)
            d.rectangle(box(28, 15, 31, 31), fill=colour)
            for y in (19, 23, 27):
                d.rectangle(box(11, y, 25, y + 2.2), fill=colour)
        else:  # a map pin
            ring(18, 13, 7, 4)
            poly([(11, 18), (25, 18), (18, 32)])
    return supersampled(36, 36, paint)


# The PNG ids of the menu's tiles. PNG 182 is a tile's icon; bitmap 182 is the question box's
# "否" face: each kind has its own picture under the number.
TILE_ICONS = [182, 187, 227, 249] + list(range(336, 342)) + list(range(343, 348)) + list(range(349, 410)) + [
    415, 417, 419, 420, 448, 458, 459, 460, 461, 465, 467, 468, 469, 470, 475, 476, 480]
# Tiles without a coloured circle show their icon in blue on the white face.
PLAIN_TILE_ICONS = {182, 187, 249}


def close_mark(hover):
    def paint(d, s):
        if hover:
            d.ellipse([0.5 * s, 0.5 * s, 15.5 * s, 15.5 * s], fill=(220, 60, 60))
        ink = WHITE if hover else (230, 236, 245)
        d.line([(5 * s, 5 * s), (11 * s, 11 * s)], fill=ink, width=round(1.8 * s))
        d.line([(11 * s, 5 * s), (5 * s, 11 * s)], fill=ink, width=round(1.8 * s))
    return supersampled(16, 16, paint)


def menu_mark(colour):
    def paint(d, s):
        for y in (3, 7, 11):
            d.rounded_rectangle([2 * s, y * s, 14 * s, (y + 2) * s], radius=s, fill=colour)
    return supersampled(16, 16, paint)


def bell(colour):
    def paint(d, s):
        d.polygon([(x * s, y * s) for x, y in [(9, 23), (10, 13), (13, 8), (19, 8), (22, 13), (23, 23), (26, 26), (6, 26)]],
                  fill=colour)
        d.ellipse([13.4 * s, 25.4 * s, 18.6 * s, 30.6 * s], fill=colour)
        d.ellipse([14 * s, 4.5 * s, 18 * s, 8.5 * s], fill=colour)
    return supersampled(32, 32, paint)


def message_mark(colour):
    def paint(d, s):
        d.rounded_rectangle([1.5 * s, 2.5 * s, 14.5 * s, 11.5 * s], radius=2 * s, fill=colour)
        d.polygon([(4 * s, 11 * s), (8 * s, 11 * s), (4 * s, 14.5 * s)], fill=colour)
    return supersampled(16, 16, paint)


def lens_mark(colour):
    def paint(d, s):
        d.ellipse([1.3 * s, 1.3 * s, 11.7 * s, 11.7 * s], outline=colour, width=round(1.8 * s))
        d.line([(10 * s, 10 * s), (14.5 * s, 14.5 * s)], fill=colour, width=round(2.4 * s))
    return supersampled(16, 16, paint)


def home_background():
    """Bitmap 307: the home page's field, tiled; a deep blue that lightens to the lower right."""
    width, height = 480, 300
    image = Image.new("RGB", (width, height))
    pixels = image.load()
    for y in range(height):
        for x in range(width):
            t = x / width * 0.6 + y / height * 0.4
            pixels[x, y] = (round(38 + 30 * t), round(72 + 34 * t), round(112 + 40 * t))
    return image


def status_picture(colour, caption, painter):
    """A 60 x 60 status picture: a disc with a pictogram and its caption below it."""
    def paint(d, s):
        d.ellipse([1 * s, 1 * s, 59 * s, 59 * s], fill=colour)
        painter(d, s)
    image = supersampled(60, 60, paint, background=(255, 255, 255, 255)).convert("RGB")
    draw = ImageDraw.Draw(image)
    centred_text(draw, (0, 38, 60, 56), caption, font(11 if len(caption) < 4 else 9, bold=True), WHITE)
    return image


def status_pictures():
    white = WHITE

    def parcel(d, s):
        d.rounded_rectangle([19 * s, 12 * s, 41 * s, 32 * s], radius=2 * s, fill=white)

    def truck(d, s):
        d.rectangle([12 * s, 14 * s, 34 * s, 28 * s], fill=white)
        d.polygon([(35 * s, 18 * s), (42 * s, 18 * s), (47 * s, 23 * s), (47 * s, 28 * s), (35 * s, 28 * s)], fill=white)
        for x in (19, 40):
            d.ellipse([(x - 3.5) * s, 27 * s, (x + 3.5) * s, 34 * s], fill=white)

    def fleet(d, s):
        for dx in (0, 8):
            d.rectangle([(13 + dx) * s, (12 + dx / 2) * s, (33 + dx) * s, (24 + dx / 2) * s], outline=white,
                        width=2 * s)

    def sheet(d, s):
        d.rounded_rectangle([21 * s, 9 * s, 39 * s, 34 * s], radius=2 * s, fill=white)
        d.line([(25 * s, 23 * s), (29 * s, 28 * s), (36 * s, 17 * s)], fill=(0, 168, 158), width=3 * s)

    def coin(d, s):
        d.ellipse([19 * s, 9 * s, 41 * s, 31 * s], outline=white, width=3 * s)
        d.line([(25 * s, 14 * s), (30 * s, 20 * s), (35 * s, 14 * s)], fill=white, width=2 * s)
        d.line([(30 * s, 20 * s), (30 * s, 27 * s)], fill=white, width=2 * s)

    return {
        589: status_picture((255, 152, 0), "待运", parcel),
        592: status_picture((58, 151, 254), "在途", truck),
        666: status_picture((38, 166, 91), "在途车辆", fleet),
        654: status_picture((0, 168, 158), "回单", sheet),
        663: status_picture((210, 77, 87), "核销", coin),
    }


def slide_handle(height, pointing_right, hover):
    """The home page's thin handles: a bar with a chevron, lighter under the pointer."""
    def paint(d, s):
        d.rounded_rectangle([0, 0, 12 * s - 1, height * s - 1], radius=5 * s,
                            fill=(255, 255, 255, 110 if hover else 60))
        m = height / 2
        ink = (255, 255, 255, 255 if hover else 200)
        a, b = (4, 8) if pointing_right else (8, 4)
        d.line([(a * s, (m - 5) * s), (b * s, m * s), (a * s, (m + 5) * s)], fill=ink, width=round(1.8 * s))
    return supersampled(12, height, paint, scale=2)


def workspace_pictures():
    pictures = {}
    for icon in TILE_ICONS:
        colour = (33, 150, 243, 255) if icon in PLAIN_TILE_ICONS else (255, 255, 255, 255)
        pictures[icon] = tile_glyph((icon * 7) % 10, colour)
    pictures.update({
        202: close_mark(False),
        199: close_mark(True),
        203: menu_mark((255, 255, 255, 255)),
        205: menu_mark((0, 255, 255, 255)),
        304: bell((200, 200, 200, 255)),
        303: bell((235, 40, 40, 255)),
        306: message_mark((211, 211, 211, 255)),
        305: message_mark((250, 0, 0, 255)),
        333: lens_mark((255, 255, 255, 255)),
        332: lens_mark((250, 0, 0, 255)),
        307: home_background(),
        650: slide_handle(380, True, False),
        658: slide_handle(380, True, True),
        662: slide_handle(380, False, False),
        657: slide_handle(380, False, True),
        649: slide_handle(110, True, False),
        648: slide_handle(110, True, True),
        660: slide_handle(110, False, False),
        661: slide_handle(110, False, True),
    })
    pictures.update(status_pictures())
    return pictures


def move_button(direction, twice, state):
    """Bitmaps 348..353 and 771..776: the two-list picker's move buttons, 48 x 30: one arrow
    (add, remove) or two (add all, remove all), down or up, in the normal, hover and disabled
    states."""
    face, ink = {"normal": ((236, 242, 249), CAPTION_BLUE), "hover": (CAPTION_BLUE, WHITE),
                 "disabled": ((226, 228, 231), (168, 172, 178))}[state]
    scale = 4
    w, h = 48 * scale, 30 * scale
    image = Image.new("RGB", (w, h), WHITE)
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((0, 0, w - 1, h - 1), radius=5 * scale, fill=face,
                           outline=(176, 190, 206) if state != "hover" else CAPTION_BLUE, width=scale)
    centres = [18, 30] if twice else [24]
    for cx in centres:
        x = cx * scale
        if direction == "down":
            shaft, head = (7, 15), [(x - 6 * scale, 15 * scale), (x + 6 * scale, 15 * scale), (x, 23 * scale)]
        else:
            shaft, head = (15, 23), [(x - 6 * scale, 15 * scale), (x + 6 * scale, 15 * scale), (x, 7 * scale)]
        draw.rectangle((x - int(1.5 * scale), shaft[0] * scale, x + int(1.5 * scale), shaft[1] * scale), fill=ink)
        draw.polygon(head, fill=ink)
    return image.resize((48, 30), Image.LANCZOS)


def row_button(kind, state):
    """Bitmaps 354..359: the list rows' remove (a cross) and select (three dots) buttons, 50 x 24,
    in the normal, hover and disabled states, faced like the move buttons."""
    face, ink = {"normal": ((236, 242, 249), CAPTION_BLUE), "hover": (CAPTION_BLUE, WHITE),
                 "disabled": ((226, 228, 231), (168, 172, 178))}[state]
    scale = 4
    w, h = 50 * scale, 24 * scale
    image = Image.new("RGB", (w, h), WHITE)
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((0, 0, w - 1, h - 1), radius=5 * scale, fill=face,
                           outline=(176, 190, 206) if state != "hover" else CAPTION_BLUE, width=scale)
    cx, cy = 25 * scale, 12 * scale
    if kind == "remove":
        arm = 6 * scale
        for dx in (-1, 1):
            draw.line((cx - arm, cy - dx * arm, cx + arm, cy + dx * arm), fill=ink, width=int(2.5 * scale))
    else:
        for x in (cx - 8 * scale, cx, cx + 8 * scale):
            r = int(2.2 * scale)
            draw.ellipse((x - r, cy - r, x + r, cy + r), fill=ink)
    return image.resize((50, 24), Image.LANCZOS)


def caption_button(kind, face, ink):
    """Bitmaps 251..266 and 280..287: the caption buttons of caption styles 1 to 4, 24 x 24: a
    close cross, a maximise square, a restore pair of squares or a minimise bar on the caption
    colour, drawn lighter for hover."""
    scale = 4
    size = 24 * scale
    image = Image.new("RGB", (size, size), face)
    draw = ImageDraw.Draw(image)
    c = size / 2
    arm = 5 * scale
    width = int(1.6 * scale)
    if kind == "close":
        draw.line((c - arm, c - arm, c + arm, c + arm), fill=ink, width=width)
        draw.line((c - arm, c + arm, c + arm, c - arm), fill=ink, width=width)
    elif kind == "maximize":
        draw.rectangle((c - arm, c - arm, c + arm, c + arm), outline=ink, width=width)
    elif kind == "restore":
        small = 4 * scale
        draw.rectangle((c - small + 2 * scale, c - small - 2 * scale, c + small + 2 * scale, c + small - 2 * scale),
                       outline=ink, width=width)
        draw.rectangle((c - small - 2 * scale, c - small + 2 * scale, c + small - 2 * scale, c + small + 2 * scale),
                       fill=face, outline=ink, width=width)
    else:
        draw.line((c - arm, c + 2 * scale, c + arm, c + 2 * scale), fill=ink, width=width)
    return image.resize((24, 24), Image.LANCZOS)


def caption_buttons():
    """The caption-button images of each caption style: (normal, hover) per button."""
    def lighter(colour):
        return tuple(part + (255 - part) // 4 for part in colour)
    styles = [
        ((138, 87, 37), {"close": (260, 261), "maximize": (262, 263), "restore": (266, 259),
                         "minimize": (264, 265)}),
        ((59, 106, 153), {"close": (253, 254), "maximize": (251, 252), "restore": (258, 257),
                          "minimize": (255, 256)}),
        ((27, 49, 94), {"close": (281, 282), "maximize": (283, 284), "restore": (287, 280),
                        "minimize": (285, 286)}),
    ]
    pictures = {}
    for face, buttons in styles:
        for kind, (normal, hover) in buttons.items():
            pictures[normal] = caption_button(kind, face, WHITE)
            pictures[hover] = caption_button(kind, lighter(face), WHITE)
    return pictures


def main():
    bitmaps = {
        455: login_background(),
        138: field_icon("user"),
        137: field_icon("password"),
        10008: button_face("登 录", (59, 106, 153), (44, 88, 132)),
        10007: button_face("登 录", (84, 134, 184), (59, 106, 153)),
        10009: button_face("登 录", (40, 80, 122), (30, 64, 102)),
        10011: button_face("取 消", (150, 160, 172), (132, 142, 155)),
        10010: button_face("取 消", (172, 182, 194), (150, 160, 172)),
        10012: button_face("取 消", (122, 132, 145), (105, 115, 128)),
        410: logo(),
        148: shared_strip(),
        10013: marker_strip(),
        647: balloon(),
        463: page_background(),
        248: stamp_strip(118, ["出库", "待出", "待入", "待检货", "待移库", "已出库", "已入库", "上架中",
                               "下架中", "已移库", "完成", "待上架", "待拣货", "作废", "已审核"]),
        279: stamp_strip(80, ["作废", "已结", "待运", "在途", "到货", "签收", "收回", "返厂", "待提", "提货",
                              "待办", "办理", "生效"]),
        180: query_button("是", (80, 84, 90)),
        181: query_button("是", (120, 126, 134)),
        182: query_button("否", (80, 84, 90)),
        183: query_button("否", (120, 126, 134)),
        444: clear_icon(),
    }
    pictures = workspace_pictures()
    # The menu's tile icons are PNG resources, an id space apart from the bitmaps' (the move
    # buttons' bitmaps 348..353 share their numbers).
    pngs = {icon: pictures.pop(icon) for icon in TILE_ICONS}
    pngs.update(form_pictures())
    bitmaps.update(pictures)
    bitmaps.update(print_dialog_pictures())
    moves = {"add": ("down", False, (352, 353, 351)), "add_all": ("down", True, (776, 771, 775)),
             "remove": ("up", False, (349, 350, 348)), "remove_all": ("up", True, (773, 774, 772))}
    for direction, twice, ids in moves.values():
        for state, resource_id in zip(("normal", "hover", "disabled"), ids):
            bitmaps[resource_id] = move_button(direction, twice, state)
    bitmaps.update(caption_buttons())
    rows = {"remove": (359, 354, 358), "select": (356, 357, 355)}
    for kind, ids in rows.items():
        for state, resource_id in zip(("normal", "hover", "disabled"), ids):
            bitmaps[resource_id] = row_button(kind, state)
    for resource_id, image in bitmaps.items():
        save(image, "bitmap", str(resource_id))
    for resource_id, image in pngs.items():
        save(image, "png", str(resource_id))
    save(program_icon(), "icon", "128")
    return 0


if __name__ == "__main__":
    sys.exit(main())
