"""Pictures and icons of the commands, drawn as small SVG files.

The program loads a picture through Qt's image reader, which renders an SVG
at the size its width and height give; the command then takes the picture's
size (plus a frame of one pixel on each side) on the ladder page. All
pictures share one style: black strokes on a transparent ground, titles in
DejaVu Sans on a pale blue band.

Ladder geometry: a page cell is 90 wide and 110 high, and the wires of a
rung run 50 below the top of the cells. A contact or coil is 70 wide: its
operand's box fills a band at the top of its picture and the symbol stands
below it, with the wire through the symbol's middle. A box command is 82
wide: a title band, then one row of 17 for each visible operand, whose box
(drawn by the page, with the operand's short name at its left) fills the
row, with the wire at the height of the first row.
"""

from xml.sax.saxutils import escape

FONT = "DejaVu Sans"
STROKE = "#000000"
BAND = "#dde6f5"
FILL = "#f5f8fc"

SYMBOL_W, SYMBOL_H = 68, 38     # the drawing of a contact or coil
SLOT_BAND = 18                  # the band above it that holds the operand's box
SYMBOL_PICTURE_H = SLOT_BAND + SYMBOL_H
BOX_W = 80                      # picture width of a box command
TITLE_H = 13
ROW_H = 17
WIRE_Y = 50                     # height of the wires below the top of a cell
INPUT_Y = 20                    # a box's input below its top
SLOT_W = 70                     # width of an operand's box on the page (fixed by the scene)
ICON = 24


def svg(width, height, body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{width}" '
            f'height="{height}" viewBox="0 0 {width} {height}">\n' + body + "</svg>\n")


def text(x, y, content, size, anchor="middle", weight="normal", colour=STROKE):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'fill="{colour}" text-anchor="{anchor}">{escape(content)}</text>\n')


def line(x1, y1, x2, y2, width=2, colour=STROKE):
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" stroke-width="{width}"/>\n'


def rect(x, y, w, h, fill="none", stroke=STROKE, width=1.5, radius=0):
    r = f' rx="{radius}" ry="{radius}"' if radius else ""
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}"{r} fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{width}"/>\n')


def fitted(content, width, largest):
    """A font size at which the text fits the width (DejaVu is about 0.62 em wide)."""
    if not content:
        return largest
    return max(5, min(largest, int(width / (0.62 * len(content)))))


# ---------------------------------------------------------------- symbols
# A contact or coil drawn in SYMBOL_W x SYMBOL_H; `bold` thickens the strokes
# and letters for the icon, which shows the drawing at a third of its size.
def _contact(extra="", letter="", bold=1.0):
    w, h, mid = SYMBOL_W, SYMBOL_H, SYMBOL_H // 2
    body = line(0, mid, 26, mid, 2 * bold) + line(42, mid, w, mid, 2 * bold)
    body += line(26, 5, 26, h - 5, 3 * bold) + line(42, 5, 42, h - 5, 3 * bold)
    if extra == "slash":
        body += line(22, h - 6, 46, 6, 2 * bold)
    if letter:
        body += text(34, mid + 4 * bold, letter, 11 * bold, weight="bold")
    return body


def _coil(extra="", letter="", bold=1.0):
    w, h, mid = SYMBOL_W, SYMBOL_H, SYMBOL_H // 2
    body = line(0, mid, 22, mid, 2 * bold) + line(46, mid, w, mid, 2 * bold)
    body += (f'<path d="M 28 5 Q 18 {mid} 28 {h - 5}" fill="none" stroke="{STROKE}" stroke-width="{2.5 * bold}"/>\n'
             f'<path d="M 40 5 Q 50 {mid} 40 {h - 5}" fill="none" stroke="{STROKE}" stroke-width="{2.5 * bold}"/>\n')
    if extra == "slash":
        body += line(26, h - 8, 42, 8, 2 * bold)
    if letter:
        body += text(34, mid + 4 * bold, letter, 11 * bold, weight="bold")
    return body


SYMBOLS = {
    "no": lambda bold: _contact(bold=bold),
    "nc": lambda bold: _contact("slash", bold=bold),
    "p": lambda bold: _contact(letter="P", bold=bold),
    "n": lambda bold: _contact(letter="N", bold=bold),
    "coil": lambda bold: _coil(bold=bold),
    "ncoil": lambda bold: _coil("slash", bold=bold),
    "set": lambda bold: _coil(letter="S", bold=bold),
    "reset": lambda bold: _coil(letter="R", bold=bold),
    "toggle": lambda bold: _coil(letter="T", bold=bold),
    "pcoil": lambda bold: _coil(letter="P", bold=bold),
    "ncoilp": lambda bold: _coil(letter="N", bold=bold),
}


def symbol_picture(name):
    return svg(SYMBOL_W, SYMBOL_PICTURE_H,
               f'<g transform="translate(0 {SLOT_BAND})">\n' + SYMBOLS[name](1.0) + "</g>\n")


def symbol_icon(name):
    body = SYMBOLS[name](2.2)
    scale = ICON / SYMBOL_W
    return svg(ICON, ICON, f'<g transform="translate(0 {ICON / 2 - SYMBOL_H * scale / 2:.2f}) scale({scale:.4f})">\n'
               + body + "</g>\n")


# ------------------------------------------------------------------ boxes
def box_height(visible_slots):
    return TITLE_H + ROW_H * max(1, visible_slots) + 4


def box_picture(title, rows, has_output=True):
    """A box with its title band and one row per visible operand. The short
    name of each operand is no part of the picture: the page writes it in
    the operand's box, where there is room to read it."""
    h = box_height(rows)
    body = rect(0.75, 0.75, BOX_W - 1.5, h - 1.5, FILL)
    body += f'<rect x="1.5" y="1.5" width="{BOX_W - 3}" height="{TITLE_H - 1.5}" fill="{BAND}" stroke="none"/>\n'
    body += line(0.75, TITLE_H, BOX_W - 0.75, TITLE_H, 1)
    body += text(BOX_W / 2, TITLE_H - 3, title, fitted(title, BOX_W - 6, 9), weight="bold")
    if not has_output:
        # A command that ends its rung shows a stop bar on its right edge.
        body += line(BOX_W - 2, 2, BOX_W - 2, h - 2, 3)
    return svg(BOX_W, h, body)


def box_icon(short):
    # The outline stays a whole pixel wide where the icon is drawn at two
    # thirds of its size (the favourites palette): the light fill alone would
    # not stand out from a light button.
    body = rect(1, 3, ICON - 2, ICON - 6, FILL, width=1.6, radius=2)
    body += text(ICON / 2, ICON / 2 + 3, short, fitted(short, ICON - 4, 9), weight="bold")
    return svg(ICON, ICON, body)


# ----------------------------------------------------------- page objects
def _shape(kind, w, h):
    """A small drawing of a page object of element kind `kind` in w x h."""
    m = 2
    grey, blue, dark = "#c0c0c0", "#3c8dbc", "#505050"
    if kind in (0, 23):
        return rect(m, m, w - 2 * m, h - 2 * m, grey)
    if kind in (1, 24):
        return (f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - m}" ry="{h / 2 - m}" fill="{grey}" '
                f'stroke="{STROKE}" stroke-width="1.5"/>\n')
    if kind == 2:
        import math
        r = min(w, h) / 2 - m
        points = " ".join(f"{w / 2 + r * math.cos(2 * math.pi * k / 6):.1f},{h / 2 + r * math.sin(2 * math.pi * k / 6):.1f}"
                          for k in range(6))
        return f'<polygon points="{points}" fill="{grey}" stroke="{STROKE}" stroke-width="1.5"/>\n'
    if kind == 3:
        return line(m, m, w - m, h - m, 2)
    if kind in (4, 14):
        r = min(w, h) / 2 - m
        return (f'<circle cx="{w / 2}" cy="{h / 2}" r="{r}" fill="{FILL}" stroke="{STROKE}" stroke-width="1.5"/>\n'
                + line(w / 2, h / 2, w / 2 + r * 0.6, h / 2 - r * 0.6, 2, "#e60000")
                + (f'<circle cx="{w / 2}" cy="{h / 2}" r="{r * 0.55}" fill="none" stroke="{blue}" '
                   f'stroke-width="{r * 0.3:.1f}"/>\n' if kind == 14 else ""))
    if kind in (5, 19):
        return text(w / 2, h / 2 + 4, "Abc", fitted("Abc", w - 4, 12), weight="bold")
    if kind in (6, 20):
        return rect(m, m + 4, w - 2 * m, h - 2 * m - 8, "#ffffff") + text(w / 2, h / 2 + 4, "123", fitted("123", w - 8, 11))
    if kind in (7, 15):
        return (rect(m, h / 2 - 4, w - 2 * m, 8, "#d2d6de") + rect(m, h / 2 - 4, (w - 2 * m) * 0.6, 8, blue)
                + (rect(w * 0.6 - 3, h / 2 - 7, 6, 14, "#ffffff") if kind == 15 else ""))
    if kind in (8, 22):
        return rect(m, m + 3, w - 2 * m, h - 2 * m - 6, "#d4d0c8", radius=5) + text(w / 2, h / 2 + 3, "OK", 9, weight="bold")
    if kind in (9, 25, 12, 26, 13):
        body = rect(m, m, w - 2 * m, h - 2 * m, "#eaf4ff")
        body += (f'<polygon points="{m + 2},{h - m - 2} {w * 0.4},{h * 0.35} {w * 0.6},{h * 0.6} '
                 f'{w * 0.75},{h * 0.45} {w - m - 2},{h - m - 2}" fill="#5a9e3a" stroke="none"/>\n')
        body += f'<circle cx="{w * 0.75}" cy="{h * 0.3}" r="{min(w, h) * 0.1}" fill="#f0c000" stroke="none"/>\n'
        if kind in (12, 26, 13):
            body += text(w - m - 3, h - m - 2, "1", 8, anchor="end", weight="bold")
        return body
    if kind in (10, 21):
        return (rect(m, m + 3, w - 2 * m, h - 2 * m - 6, "#ffffff") + text(w / 2 - 3, h / 2 + 3, "42", 9)
                + line(w - 9, m + 6, w - 9, h - m - 6, 1) + text(w - 5, h / 2 + 3, "±", 7))
    if kind in (11, 16):
        label = "PLC" if kind == 11 else "IP"
        return (rect(m, m, w - 2 * m, h - 2 * m, FILL) + text(w / 2, h / 2 + 3, label, 9, weight="bold")
                + (f'<circle cx="{w - 7}" cy="{m + 5}" r="3" fill="#00e600" stroke="none"/>\n' if kind == 11 else ""))
    if kind == 17:
        return (rect(m, m, w - 2 * m, h - 2 * m, "#ffffff") + line(m + 4, m + 3, m + 4, h - m - 4, 1)
                + line(m + 4, h - m - 4, w - m - 3, h - m - 4, 1)
                + f'<polyline points="{m + 5},{h - m - 6} {w * 0.4},{h * 0.45} {w * 0.6},{h * 0.6} {w - m - 4},{m + 5}" '
                  f'fill="none" stroke="#e60000" stroke-width="1.5"/>\n')
    if kind in (18, 27):
        return rect(m, m + 3, w - 2 * m, h - 2 * m - 6, "#ffffff") + text(w / 2, h / 2 + 3, "MSG", fitted("MSG", w - 8, 9))
    if kind == -1:  # page templates
        return (rect(m, m, w - 2 * m, h - 2 * m, "#ffffff") + rect(m, m, w - 2 * m, 6, dark)
                + line(m + 4, m + 12, w - m - 4, m + 12, 1) + line(m + 4, m + 18, w * 0.6, m + 18, 1))
    return rect(m, m, w - 2 * m, h - 2 * m, grey)


OBJECT_W, OBJECT_H = 48, 32


def object_picture(kind):
    return svg(OBJECT_W, OBJECT_H, _shape(kind, OBJECT_W, OBJECT_H))


def object_icon(kind):
    return svg(ICON, ICON, _shape(kind, ICON, ICON))
