#!/usr/bin/env python3
"""Writes the connection drawings of the expansion modules into
"data/electricaldrawings/".

Run from anywhere:  python3 data/source/electricaldrawings/makemoduledrawings.py [folder]

The drawings keep to the subset the drawing printer reads (docs/drawings.md):
rect, line, circle, polygon and text only, every attribute on every element,
colours as names or #rrggbb, lengths in device pixels, and a drawing of at
most 520 x 700. A module record hides and shows layers by id; a hidden
group hides everything up to the next group start, so each layer is one
flat group and the file starts with a group that is always shown.
"""

import os
import sys
from xml.sax.saxutils import escape

WIDTH = 520
HEIGHT = 700
FONT = 'font-family="DejaVu Sans"'
INK = "#000000"
TERMINAL = "#3a7d44"
HOUSING = "#5a6570"


class Drawing:
    def __init__(self, title, comment):
        self.parts = []
        self.title = title
        self.comment = comment

    def group(self, ident=None):
        self.parts.append('  <g id="%s">' % ident if ident else "  <g>")

    def end(self):
        self.parts.append("  </g>")

    def layer(self, ident, body=None):
        """A flat group: its start, what body() draws, its end."""
        self.group(ident)
        if body:
            body()
        self.end()

    def rect(self, x, y, w, h, fill="none", stroke=INK, width=2):
        self.parts.append('    <rect x="%d" y="%d" width="%d" height="%d" fill="%s" stroke="%s" '
                          'stroke-width="%d"/>' % (x, y, w, h, fill, stroke, width))

    def line(self, x1, y1, x2, y2, stroke=INK, width=2):
        self.parts.append('    <line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="%d"/>'
                          % (x1, y1, x2, y2, stroke, width))

    def circle(self, cx, cy, r, fill="#ffffff", stroke=INK, width=2):
        self.parts.append('    <circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="%d"/>'
                          % (cx, cy, r, fill, stroke, width))

    def polygon(self, points, fill=INK, stroke=INK, width=1):
        text = " ".join("%d,%d" % p for p in points)
        self.parts.append('    <polygon points="%s" fill="%s" stroke="%s" stroke-width="%d"/>'
                          % (text, fill, stroke, width))

    def text(self, x, y, content, size=20, ident=None, bold=False):
        attributes = ' id="%s"' % ident if ident else ""
        weight = "bold" if bold else "normal"
        self.parts.append('    <text%s x="%d" y="%d" %s font-size="%dpx" font-weight="%s" fill="%s">%s</text>'
                          % (attributes, x, y, FONT, size, weight, INK, escape(content)))

    def terminal(self, x, y):
        self.circle(x, y, 8, fill="#ffffff", stroke=TERMINAL, width=3)

    def frame(self):
        """The always-shown first group: housing, model name and slot text."""
        self.group("govde")
        self.rect(4, 4, WIDTH - 8, HEIGHT - 8, fill="none", stroke=HOUSING, width=3)
        self.rect(4, 4, WIDTH - 8, 50, fill="#d9dde2", stroke=HOUSING, width=3)
        # The printer writes the model of the configured module here: a
        # template may serve more than one model.
        self.text(16, 38, self.title, size=26, bold=True, ident="modelad")
        self.text(WIDTH - 110, 38, "SL:", size=22, ident="slotno")
        self.end()

    def write(self, path):
        lines = ['<?xml version="1.0" encoding="UTF-8"?>',
                 "<!-- %s Written by data/source/electricaldrawings/makemoduledrawings.py; only the subset of "
                 "docs/drawings.md. -->" % self.comment,
                 '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                 % (WIDTH, HEIGHT, WIDTH, HEIGHT)]
        lines += self.parts
        lines.append("</svg>")
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write("\n".join(lines) + "\n")


# ---------------------------------------------------------------- digital modules

def input_rows(d, count, top, step, drawn=None):
    """Inputs ip<i>: terminal, contact and label di<i>; the common layer
    joins the contacts to the supply and carries the two polarity marks."""
    drawn = count if drawn is None else drawn
    for i in range(count):
        y = top + i * step
        if i >= drawn:
            d.layer("ip%d" % i)
            continue

        def body(i=i, y=y):
            d.terminal(40, y)
            d.line(48, y, 110, y)
            d.line(110, y, 140, y - 10)
            d.line(150, y, 180, y)
            d.text(190, y + 7, "IP%d" % i, ident="di%d" % i)
        d.layer("ip%d" % i, body)

    def common():
        bottom = top + (drawn - 1) * step
        d.line(180, top, 180, bottom + step)
        d.line(180, bottom + step, 48, bottom + step)
        d.terminal(40, bottom + step)
        d.text(14, bottom + step + 8, "-", size=22, ident="com_pol")
        d.text(188, bottom + step + 8, "+", size=22, ident="tum_pol")
    d.layer("IP_ortakgurup", common)


def output_rows(d, count, top, step, drawn=None, x=270):
    """Outputs qp<j>: terminal, contact and load with the label do<j>."""
    drawn = count if drawn is None else drawn
    for j in range(count):
        y = top + j * step
        if j >= drawn:
            d.layer("qp%d" % j)
            continue

        def body(j=j, y=y):
            d.terminal(x, y)
            d.line(x + 8, y, x + 50, y)
            d.rect(x + 50, y - 8, 26, 16, fill="none", stroke=INK, width=2)
            d.line(x + 76, y, x + 96, y)
            d.text(x + 104, y + 7, "QP%d" % j, ident="do%d" % j)
        d.layer("qp%d" % j, body)


def output_groups(d, top, step, pairs, x=270):
    """QP_kgurup: the common of outputs 2 and 3; QP_ortak: the common of
    outputs 4 to 7, or of every output when pairs is False."""
    if pairs:
        def pair():
            d.line(x - 20, top + 2 * step, x - 20, top + 3 * step)
            d.line(x - 20, top + 3 * step, x - 8, top + 3 * step)
            d.text(x - 60, top + 2 * step + 40, "C", size=20)
        d.layer("QP_kgurup", pair)

        def common():
            d.line(x - 20, top + 4 * step, x - 20, top + 7 * step)
            d.line(x - 20, top + 7 * step, x - 8, top + 7 * step)
            d.text(x - 60, top + 5 * step + 40, "C", size=20)
        d.layer("QP_ortak", common)
    else:
        d.layer("QP_kgurup")

        def common():
            d.line(x - 20, top, x - 20, top + 7 * step)
            d.text(x - 60, top + 3 * step + 40, "C", size=20)
        d.layer("QP_ortak", common)


def digital_io(title, drawn, pairs):
    d = Drawing(title, "Connections of the digital module %s: inputs left, outputs right." % title)
    d.frame()
    input_rows(d, 8, 100, 56, drawn)
    output_rows(d, 8, 100, 56, drawn)
    output_groups(d, 100, 56, pairs)
    return d


def digital_inputs16():
    d = Drawing("VRC-16I", "Connections of the digital input module VRC-16I.")
    d.frame()
    input_rows(d, 16, 84, 34)
    d.layer("QP_kgurup")
    d.layer("QP_ortak")
    return d


def digital_inputs8():
    d = Drawing("VRC-80I", "Connections of the digital input module VRC-80I.")
    d.frame()
    input_rows(d, 8, 100, 56)
    for j in range(8):
        d.layer("qp%d" % j)
    d.layer("QP_kgurup")
    d.layer("QP_ortak")
    return d


def digital_outputs16():
    d = Drawing("VRC-16T", "Connections of the digital output module VRC-16T.")
    d.frame()
    output_rows(d, 16, 84, 34, x=60)

    def common():
        d.line(40, 84, 40, 84 + 15 * 34)
        d.text(14, 84 + 16 * 34, "C", size=20)
    d.layer("QP_ortak", common)
    d.layer("QP_kgurup")
    d.layer("IP_ortakgurup")
    return d


def digital_outputs8():
    d = Drawing("VRC-08T", "Connections of the digital output module VRC-08T.")
    d.frame()
    output_rows(d, 8, 100, 56, x=60)

    def common():
        d.line(40, 100, 40, 100 + 7 * 56)
        d.text(14, 100 + 8 * 56, "C", size=20)
    d.layer("QP_ortak", common)
    for i in range(8):
        d.layer("ip%d" % i)
    d.layer("QP_kgurup")
    d.layer("IP_ortakgurup")
    return d


# ------------------------------------------------------------ temperature modules

def temperature(title, channels):
    d = Drawing(title, "Connections of the universal temperature module %s: per channel the "
                       "value tag and the wiring of its sensor." % title)
    d.frame()
    step = 150 if channels == 4 else 300
    for k in range(channels):
        top = 70 + k * step
        terminals = [top + 22 + 30 * t for t in range(4)]

        def value(k=k, top=top, terminals=terminals):
            d.rect(16, top, WIDTH - 32, step - 12, fill="none", stroke=HOUSING, width=1)
            for y in terminals:
                d.terminal(40, y)
            d.text(300, top + 30, "Sen%d_Val" % k, size=20, ident="chval_%d" % k)
            d.text(300, top + 60, "CH%d" % k, size=18)
        d.layer("ch_val_%d" % k, value)

        def resistor(x, y):
            d.rect(x, y - 10, 40, 20, fill="none", stroke=INK, width=2)

        def rtd(wires, k=k, top=top, terminals=terminals):
            def body():
                resistor(150, terminals[1])
                d.line(48, terminals[0], 130, terminals[0])
                d.line(130, terminals[0], 130, terminals[1])
                d.line(130, terminals[1], 150, terminals[1])
                d.line(190, terminals[1], 210, terminals[1])
                d.line(210, terminals[1], 210, terminals[3])
                d.line(48, terminals[3], 210, terminals[3])
                if wires >= 3:
                    d.line(48, terminals[2], 210, terminals[2])
                if wires >= 4:
                    d.line(48, terminals[1], 120, terminals[1])
                    d.line(120, terminals[1], 130, terminals[1])
                d.text(230, terminals[2] + 7, "PT100", size=18, ident="ch%dkablo_tip%d" % (wires, k))
            return body
        d.layer("Ch%d_PT2Kablo" % k, rtd(2))
        d.layer("Ch%d_PT3Kablo" % k, rtd(3))
        d.layer("Ch%d_PT4Kablo" % k, rtd(4))

        def thermocouple(k=k, terminals=terminals):
            d.line(48, terminals[2], 170, terminals[2], stroke="#c0392b", width=3)
            d.line(48, terminals[3], 170, terminals[3], stroke="#2c3e50", width=3)
            d.line(170, terminals[2], 200, (terminals[2] + terminals[3]) // 2, stroke="#c0392b", width=3)
            d.line(170, terminals[3], 200, (terminals[2] + terminals[3]) // 2, stroke="#2c3e50", width=3)
            d.text(230, terminals[2] + 22, "TC J Tipi", size=18, ident="chTCtip%d" % k)
        d.layer("Ch%d_TC" % k, thermocouple)

        def ntc(terminals=terminals):
            d.line(48, terminals[2], 150, terminals[2])
            resistor(150, terminals[2])
            d.line(145, terminals[2] + 18, 195, terminals[2] - 18)
            d.line(190, terminals[2], 210, terminals[2])
            d.line(210, terminals[2], 210, terminals[3])
            d.line(48, terminals[3], 210, terminals[3])
            d.text(230, terminals[2] + 22, "NTC", size=18)
        d.layer("Ch%d_Ntc" % k, ntc)

        def millivolt(terminals=terminals):
            d.line(48, terminals[2], 170, terminals[2])
            d.line(48, terminals[3], 170, terminals[3])
            d.circle(180, (terminals[2] + terminals[3]) // 2, 14, fill="#ffffff", stroke=INK, width=2)
            d.text(230, terminals[2] + 22, "mV", size=18)
        d.layer("ch%d_mV" % k, millivolt)
    return d


# ----------------------------------------------------------------- analog modules

def analog_input(d, n, top):
    """Input n: its two terminals, a transmitter, its signal type and tag."""
    def body():
        d.rect(16, top, WIDTH - 32, 80, fill="none", stroke=HOUSING, width=1)
        d.terminal(40, top + 24)
        d.terminal(40, top + 56)
        d.text(14, top + 31, "+", size=18)
        d.text(16, top + 63, "-", size=18)
        d.line(48, top + 24, 120, top + 24)
        d.line(48, top + 56, 120, top + 56)
        d.circle(140, top + 40, 20, fill="#ffffff", stroke=INK, width=2)
        d.line(128, top + 52, 152, top + 28)
        d.polygon([(152, 28 + top), (144, 30 + top), (150, 36 + top)])
        d.text(180, top + 34, "AI%d" % n, size=20, bold=True)
        d.text(250, top + 34, "0-10 VDC", size=18, ident="Aitip%d" % n)
        d.text(180, top + 66, "AI%d_Val" % n, size=18, ident="aival%d" % n)
    d.layer("AI%d" % n, body)


def analog_output(d, m, top):
    """Output m: the voltage wiring and the current wiring, one of them drawn."""
    def wiring(unit, type_id, value_id, default_type):
        def body():
            d.rect(16, top, WIDTH - 32, 80, fill="none", stroke=HOUSING, width=1)
            d.terminal(40, top + 24)
            d.terminal(40, top + 56)
            d.line(48, top + 24, 130, top + 24)
            d.line(48, top + 56, 130, top + 56)
            d.rect(130, top + 16, 40, 48, fill="none", stroke=INK, width=2)
            d.text(136, top + 46, unit, size=16)
            d.text(190, top + 34, "AO%d" % m, size=20, bold=True)
            d.text(260, top + 34, default_type, size=18, ident=type_id)
            d.text(190, top + 66, "AO%d_Val" % m, size=18, ident=value_id)
        return body
    d.layer("AO_Volt_layer_%d" % m, wiring("V", "aovolt_tip%d" % m, "ao_val_volt%d" % m, "0-10 VDC"))
    d.layer("AO_mA_layer_%d" % m, wiring("mA", "ao0ma_tip%d" % m, "ao_ma_val_%d" % m, "4-20 mA"))


def analog(title, inputs, outputs):
    """The common analog drawing: places for four inputs and two outputs (a
    model without inputs or outputs keeps their layers empty), or six
    outputs."""
    d = Drawing(title, "Connections of the analog module %s: a channel is drawn when the project uses "
                       "its value tag." % title)
    d.frame()
    if outputs == 6:
        for m in range(6):
            analog_output(d, m, 70 + m * 100)
        return d
    for n in range(4):
        if n < inputs:
            analog_input(d, n, 70 + n * 92)
        else:
            d.layer("AI%d" % n)
    for m in range(2):
        if m < outputs:
            analog_output(d, m, (70 if inputs == 0 else 450) + m * 100)
        else:
            d.layer("AO_Volt_layer_%d" % m)
            d.layer("AO_mA_layer_%d" % m)
    return d


# ------------------------------------------------------ load-cell and weighing modules

def load_cell(title, channels, drawn, with_wiring=True):
    """Per channel its value label and the 4-wire and 6-wire connections of a
    load cell. Channels from drawn on only have empty layers."""
    d = Drawing(title, "Connections of the load-cell module %s: a channel is drawn when the project uses "
                       "its value tag, with the wiring of its wire count." % title)
    d.frame()
    step = 310
    for k in range(channels):
        top = 70 + k * step
        if k >= drawn:
            d.layer("Ch%d_Val" % k)
            d.layer("Ch%d_LC_4Kablolu" % k)
            d.layer("Ch%d_LC_6Kablolu" % k)
            continue
        terminals = [top + 40 + 36 * t for t in range(6)]

        def value(k=k, top=top, terminals=terminals):
            d.rect(16, top, WIDTH - 32, step - 20, fill="none", stroke=HOUSING, width=1)
            for y in terminals:
                d.terminal(40, y)
            for t, name in enumerate(["EXC+", "EXC-", "SIG+", "SIG-", "SEN+", "SEN-"]):
                d.text(56, terminals[t] + 6, name, size=14)
            d.rect(330, top + 90, 120, 90, fill="#eef1f4", stroke=INK, width=2)
            d.text(350, top + 142, "LC%d" % k, size=22, bold=True)
            d.text(250, top + 30, "LC%d_Val" % k, size=20, ident="Ch%dVal" % k)
        d.layer("Ch%d_Val" % k, value)

        def wires(count, k=k, top=top, terminals=terminals):
            def body():
                colours = ["#c0392b", "#2c3e50", "#27ae60", "#f1c40f", "#8e44ad", "#7f8c8d"]
                for t in range(count):
                    y = terminals[t]
                    d.line(110, y, 300, y, stroke=colours[t], width=3)
                    d.line(300, y, 330, top + 100 + t * 14, stroke=colours[t], width=3)
                d.text(130, top + step - 40, "%d Kablolu" % count, size=16)
            return body
        if with_wiring:
            d.layer("Ch%d_LC_4Kablolu" % k, wires(4))
            d.layer("Ch%d_LC_6Kablolu" % k, wires(6))
        else:
            d.layer("Ch%d_LC_4Kablolu" % k)
            d.layer("Ch%d_LC_6Kablolu" % k)
    return d


DRAWINGS = {
    "vrc-88r.svg": lambda: digital_io("VRC-88R", 8, True),
    "vrc-44r.svg": lambda: digital_io("VRC-44R", 4, True),
    "vrc-88t.svg": lambda: digital_io("VRC-88T", 8, False),
    "vrc-16ia.svg": digital_inputs16,
    "vrc-80i.svg": digital_inputs8,
    "vrc-16ta.svg": digital_outputs16,
    "vrc-08t.svg": digital_outputs8,
    "vrc-40u.svg": lambda: temperature("VRC-40U", 4),
    "vrc-20u.svg": lambda: temperature("VRC-20U", 2),
    "vrc-42a.svg": lambda: analog("VRC-42A", 4, 2),
    "vrc-40a.svg": lambda: analog("VRC-40A", 4, 0),
    "vrc-02a.svg": lambda: analog("VRC-02A", 0, 2),
    "vrc-06an.svg": lambda: analog("VRC-06AN", 0, 6),
    "vrc-20l.svg": lambda: load_cell("VRC-20L", 2, 2),
    "vrc-10l.svg": lambda: load_cell("VRC-10L", 1, 1),
    "vrc-20lF.svg": lambda: load_cell("VRC-20LF", 2, 2),
    "vrc-10lF.svg": lambda: load_cell("VRC-10LF", 2, 1),
    "vrc-20lx.svg": lambda: load_cell("VRC-20LX", 2, 2, with_wiring=False),
    "vrc-10lx.svg": lambda: load_cell("VRC-10LX", 1, 1, with_wiring=False),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "electricaldrawings")
    for name, make in DRAWINGS.items():
        make().write(os.path.join(folder, name))


if __name__ == "__main__":
    main()
