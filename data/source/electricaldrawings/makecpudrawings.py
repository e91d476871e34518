#!/usr/bin/env python3
"""Writes the connection drawings of the CPUs (the smart relays and the RZV
family) into
data/electricaldrawings/: one 1050 x 700 device-pixel template per drawing,
in the subset the drawing printer reads (docs/drawings.md).

Every terminal symbol is a group whose id the CPU module shows or hides; a
hidden group hides what follows it up to the next group, so each symbol and
its label stand in a group of their own, followed by an unnamed group that
draws again. Terminal labels ("etiket_..." texts) lie inside their symbol's
group and are filled with the operand's name.

Run it again after changing a layout rather than editing the files."""

import os
import sys
from xml.sax.saxutils import escape

FONT = 'font-family="DejaVu Sans"'
BLACK = 'stroke="#000000"'


class Drawing:
    def __init__(self, title):
        self.lines = []
        self.title = title
        self.open = False

    def add(self, text):
        self.lines.append(("    " if self.open else "  ") + text)

    # Starts the next group; what follows is drawn inside it.
    def group(self, ident=None):
        if self.open:
            self.lines.append("  </g>")
        self.lines.append('  <g id="%s">' % ident if ident else "  <g>")
        self.open = True

    def rect(self, x, y, w, h, fill="none", width=2):
        self.add('<rect x="%d" y="%d" width="%d" height="%d" fill="%s" %s stroke-width="%d"/>'
                 % (x, y, w, h, fill, BLACK, width))

    def line(self, x1, y1, x2, y2, width=2):
        self.add('<line x1="%d" y1="%d" x2="%d" y2="%d" %s stroke-width="%d"/>' % (x1, y1, x2, y2, BLACK, width))

    def circle(self, cx, cy, r, fill="none", width=2):
        self.add('<circle cx="%d" cy="%d" r="%d" fill="%s" %s stroke-width="%d"/>' % (cx, cy, r, fill, BLACK, width))

    def polygon(self, points, fill="#000000"):
        text = " ".join("%d,%d" % p for p in points)
        self.add('<polygon points="%s" fill="%s" %s stroke-width="1"/>' % (text, fill, BLACK))

    def text(self, x, y, value, size=14, ident=None, bold=False):
        attributes = 'id="%s" ' % ident if ident else ""
        weight = ' font-weight="bold"' if bold else ""
        self.add('<text %sx="%d" y="%d" %s font-size="%dpx"%s fill="#000000" %s>%s</text>'
                 % (attributes, x, y, FONT, size, weight, BLACK, escape(value)))

    def svg(self, comment):
        if self.open:
            self.lines.append("  </g>")
            self.open = False
        head = ['<?xml version="1.0" encoding="UTF-8"?>',
                "<!-- %s -->" % comment,
                '<svg xmlns="http://www.w3.org/2000/svg" width="1050" height="700" viewBox="0 0 1050 700">']
        return "\n".join(head + self.lines + ["</svg>", ""])


# Places of the housing and the terminal rows.
LEFT, TOP, RIGHT, BOTTOM = 60, 170, 990, 530
INPUT_X = lambda i: 110 + 62 * i
OUTPUT_X = lambda j: 110 + 90 * j


def housing(d, model, inputs, outputs, supply_text="24 V DC"):
    d.group("govde")
    d.rect(LEFT, TOP, RIGHT - LEFT, BOTTOM - TOP, fill="#f4f6f8", width=3)
    # The printer writes the model of the configured CPU here: the template
    # serves more than one model.
    d.text(420, 350, model, size=30, bold=True, ident="modelad")
    d.text(420, 385, supply_text, size=16)
    d.text(850, 260, "SL:0", size=14, ident="slotno")
    for i in range(inputs):
        d.circle(INPUT_X(i), TOP, 8, fill="#ffffff")
        d.text(INPUT_X(i) - 12, TOP + 30 + (20 if i % 2 else 0), "I%d" % i, size=13)
    for j in range(outputs):
        d.circle(OUTPUT_X(j), BOTTOM, 8, fill="#ffffff")
        d.text(OUTPUT_X(j) - 14, BOTTOM - 16, "Q%d" % j, size=13)
    # Supply terminals
    d.circle(860, TOP, 8, fill="#ffffff")
    d.circle(920, TOP, 8, fill="#ffffff")
    d.text(850, TOP + 30, "+", size=16)
    d.text(912, TOP + 30, "-", size=16)


def input_symbol(d, i, present):
    d.group("ip%d" % i)
    if present:
        x = INPUT_X(i)
        # A closing contact between the supply line and the terminal.
        d.line(x, 95, x, 115)
        d.line(x, 115, x + 12, 140)
        d.line(x, 145, x, TOP - 8)
        d.circle(x, 145, 3, fill="#000000")
        d.text(x - 26, 245 + (18 if i % 2 else 0), "IP%d" % i, size=12, ident="etiket_ip%d" % i)


def analog_symbol(d, k, present, label_prefix="etiket_ai"):
    d.group("ai%d" % k)
    if present:
        x = INPUT_X(k)
        # A potentiometer feeding the terminal.
        d.rect(x - 7, 30, 14, 40)
        d.polygon([(x + 16, 45), (x + 8, 50), (x + 16, 55)])
        d.line(x + 16, 50, x + 26, 50)
        d.line(x, 70, x, 80)
        d.line(x, 80, x - 20, 80)
        d.text(x - 26, 12 + (14 if k % 2 else 0), "AI%d" % k, size=11, ident="%s%d" % (label_prefix, k))


def output_symbol(d, j, present):
    d.group("qp%d" % j)
    if present:
        x = OUTPUT_X(j)
        # A load between the terminal and the common line.
        d.line(x, BOTTOM + 8, x, 566)
        d.circle(x, 580, 14)
        d.line(x - 10, 570, x + 10, 590)
        d.line(x + 10, 570, x - 10, 590)
        d.line(x, 594, x, 630)
        d.text(x - 30, 655 + (18 if j % 2 else 0), "QP%d" % j, size=12, ident="etiket_qp%d" % j)


def inputs_common(d, inputs):
    d.group("dicommon")
    d.line(INPUT_X(0) - 30, 95, INPUT_X(inputs - 1) + 10, 95, width=3)
    d.text(INPUT_X(0) - 55, 110, "+24V", size=12)


def outputs_common(d, first, last, label="COM"):
    d.group("qpcommon")
    d.line(OUTPUT_X(first), 630, OUTPUT_X(last) + 30, 630, width=3)
    d.text(OUTPUT_X(last) + 36, 635, label, size=12)


def analog_common(d, channels):
    d.group("aicommon")
    d.line(INPUT_X(0) - 30, 80, INPUT_X(channels - 1), 80, width=1)
    d.text(INPUT_X(0) - 55, 76, "0V", size=11)


def analog_layer(d, text):
    d.group("analayer")
    d.rect(760, 30, 200, 56, fill="#ffffff", width=1)
    d.text(770, 55, text, size=13)
    d.text(770, 76, "0 - 10 V", size=13)


def rlq164r():
    d = Drawing("RLQ-164R")
    housing(d, "RLQ-164R", 6, 4)
    inputs_common(d, 6)
    d.group("dilayer")
    d.rect(70, 400, 300, 40, fill="#ffffff", width=1)
    d.text(80, 426, "Girişler: 24 V DC, PNP", size=13)
    analog_common(d, 6)
    for i in range(6):
        input_symbol(d, i, True)
    for k in range(6):
        analog_symbol(d, k, True)
    for j in range(4):
        output_symbol(d, j, True)
    analog_layer(d, "Analog girişler")
    return d.svg("Connection drawing of the RLQ-164R: six inputs that serve as analog channels too, four relay "
                 "outputs. Device pixels; the subset of docs/drawings.md.")


def rlq2118r():
    # Shared by the RLQ-2118R (11 inputs, 8 outputs, 11 channels) and the
    # RLQ-286UA (8, 6, 8): every symbol of the larger model is there.
    d = Drawing("RLQ-2118R")
    housing(d, "RLQ-2118R / RLQ-286UA", 11, 8)
    inputs_common(d, 11)
    outputs_common(d, 2, 7)
    analog_common(d, 11)
    for i in range(11):
        input_symbol(d, i, True)
    for k in range(11):
        analog_symbol(d, k, True)
    for j in range(8):
        output_symbol(d, j, True)
    analog_layer(d, "Analog girişler")
    return d.svg("Connection drawing of the RLQ-2118R, also printed for the RLQ-286UA. Device pixels; the subset "
                 "of docs/drawings.md.")


def rlq2108t():
    d = Drawing("RLQ-2108T")
    housing(d, "RLQ-2108T", 10, 8)
    for i in range(10):
        input_symbol(d, i, True)
    # A switched-on channel takes the terminal of the input of its number.
    for k in range(7):
        analog_symbol(d, k, True)
    for j in range(8):
        output_symbol(d, j, True)
    # The counter group takes inputs 7, 8 and 9.
    d.group("enc")
    d.rect(INPUT_X(7) - 20, 30, INPUT_X(9) - INPUT_X(7) + 40, 50, fill="#ffffff")
    d.text(INPUT_X(8) - 20, 60, "ENC", size=16, bold=True)
    for i in (7, 8, 9):
        d.line(INPUT_X(i), 80, INPUT_X(i), TOP - 8)
    d.text(INPUT_X(7) - 16, 100, "A", size=12)
    d.text(INPUT_X(8) - 16, 100, "B", size=12)
    d.text(INPUT_X(9) - 16, 100, "Z", size=12)
    return d.svg("Connection drawing of the RLQ-2108T: ten inputs, seven of them analog channels when switched on, "
                 "eight transistor outputs and the counter group on inputs 7 to 9. Device pixels; the subset of "
                 "docs/drawings.md.")


SENSOR_X = lambda s: 560 + 140 * s


def rlq276tc():
    d = Drawing("RLQ-276TC")
    housing(d, "RLQ-276TC", 7, 6)
    for s in range(2):
        for n, sign in enumerate("+-"):
            d.circle(SENSOR_X(s) + 40 * n, TOP, 8, fill="#ffffff")
            d.text(SENSOR_X(s) + 40 * n - 12, TOP + 30, "T%d%s" % (s, sign), size=13)
    inputs_common(d, 7)
    outputs_common(d, 2, 5)
    # The drawing carries the ids of the family's larger models too; this
    # model has no analog channels and only seven inputs and six outputs.
    d.group("aicommon")
    for i in range(11):
        input_symbol(d, i, i < 7)
    for k in range(11):
        analog_symbol(d, k, False)
    for j in range(8):
        output_symbol(d, j, j < 6)
    for s in range(2):
        x = SENSOR_X(s)
        d.group("sensor%d" % s)
        # A thermocouple: two wires from the terminals joined at the hot end.
        d.line(x, TOP - 8, x, 70)
        d.line(x + 40, TOP - 8, x + 40, 70)
        d.line(x, 70, x + 20, 28)
        d.line(x + 40, 70, x + 20, 28)
        d.circle(x + 20, 28, 5, fill="#000000")
        d.text(x + 48, 60, "TC%d" % s, size=12, ident="etiket_sen%d" % s)
    d.group("analayer")
    d.text(SENSOR_X(1) + 60, 110, "Termokupl girişleri", size=12)
    return d.svg("Connection drawing of the RLQ-276TC: seven inputs, two relay and four transistor outputs, two "
                 "thermocouple inputs. Device pixels; the subset of docs/drawings.md.")


def rzv():
    # One drawing for all eight RZV models: nine inputs, six outputs (the
    # last four on a common), the counter groups' encoders over inputs 3g to
    # 3g + 2, the analog input and output, the polarity of the inputs.
    d = Drawing("RZV")
    d.group("govde")
    d.rect(LEFT, TOP, RIGHT - LEFT, BOTTOM - TOP, fill="#f4f6f8", width=3)
    d.text(420, 330, "RZV", size=30, bold=True, ident="cpuad")
    d.text(420, 365, "RZV", size=16, ident="cpumodelad")
    d.text(420, 390, "24 V DC", size=16)
    d.text(850, 260, "SL:0", size=14, ident="slotno")
    for i in range(9):
        d.circle(INPUT_X(i), TOP, 8, fill="#ffffff")
        d.text(INPUT_X(i) - 12, TOP + 30 + (20 if i % 2 else 0), "I%d" % i, size=13)
    for j in range(6):
        d.circle(OUTPUT_X(j), BOTTOM, 8, fill="#ffffff")
        d.text(OUTPUT_X(j) - 14, BOTTOM - 16, "Q%d" % j, size=13)
    # The inputs' common and the supply; their signs follow the polarity.
    d.circle(680, TOP, 8, fill="#ffffff")
    d.text(668, TOP + 30, "COM", size=12)
    d.text(676, TOP - 14, "-", size=18, ident="com_pol")
    d.line(INPUT_X(0) - 30, 95, INPUT_X(8) + 10, 95, width=3)
    d.text(INPUT_X(0) - 55, 90, "+", size=18, ident="tum_pol")
    d.circle(860, TOP, 8, fill="#ffffff")
    d.circle(920, TOP, 8, fill="#ffffff")
    d.text(850, TOP + 30, "+", size=16)
    d.text(912, TOP + 30, "-", size=16)
    # Analog terminals.
    d.circle(760, TOP, 8, fill="#ffffff")
    d.text(746, TOP + 30, "AI", size=13)
    d.circle(760, BOTTOM, 8, fill="#ffffff")
    d.text(746, BOTTOM - 16, "AO", size=13)
    for i in range(9):
        x = INPUT_X(i)
        d.group("ip%d" % i)
        # A closing contact between the supply line and the terminal.
        d.line(x, 95, x, 115)
        d.line(x, 115, x + 12, 140)
        d.line(x, 145, x, TOP - 8)
        d.circle(x, 145, 3, fill="#000000")
        d.text(x - 26, 245 + (18 if i % 2 else 0), "IP%d" % i, size=12, ident="di%d" % i)
    for g in range(3):
        a, c = INPUT_X(3 * g), INPUT_X(3 * g + 2)
        d.group("enkoder%d" % g)
        # An encoder with its A, B and Z tracks on three inputs.
        d.rect(a - 20, 20, c - a + 40, 50, fill="#ffffff")
        d.text(a + 30, 50, "ENC", size=16, bold=True)
        for n, track in enumerate("abz"):
            x = INPUT_X(3 * g + n)
            d.line(x, 70, x, TOP - 8)
            d.text(x + 4, 88, track.upper(), size=12, ident="enc_%s_ch%d" % (track, g))
        d.group("enkoder_ab_%d" % g)
        # An encoder with only its A and B tracks.
        d.rect(a - 20, 20, INPUT_X(3 * g + 1) - a + 40, 50, fill="#ffffff")
        d.text(a + 2, 50, "ENC", size=14, bold=True)
        for n, track in enumerate("ab"):
            x = INPUT_X(3 * g + n)
            d.line(x, 70, x, TOP - 8)
            d.text(x + 4, 88, track.upper(), size=12, ident="enc_ab_%s_ch0%d" % (track, g))
    for j in range(6):
        output_symbol_rzv(d, j)
    d.group("qp_2345_com")
    d.line(OUTPUT_X(2), 630, OUTPUT_X(5) + 30, 630, width=3)
    d.text(OUTPUT_X(5) + 36, 635, "COM", size=12)
    d.group("analoggiris")
    # A transmitter feeding the analog input.
    d.rect(735, 30, 50, 50, fill="#ffffff")
    d.line(760, 80, 760, TOP - 8)
    d.text(800, 50, "0-10 VDC", size=12, ident="ai_tip")
    d.text(800, 72, "AI", size=12, ident="ai_ad")
    d.group("analogout")
    # A receiver driven by the analog output.
    d.line(760, BOTTOM + 8, 760, 590)
    d.rect(735, 590, 50, 40, fill="#ffffff")
    d.text(800, 605, "0-20 mA", size=12, ident="ao_tip")
    d.text(800, 627, "AO", size=12, ident="ao_isim")
    d.group("aovolt")
    d.text(752, 617, "V", size=14, bold=True)
    return d.svg("Connection drawing of the RZV CPUs (RZV-196R/T to RZV-496R/T): nine inputs, three of them per "
                 "counter group, six outputs, the analog input and output. Device pixels; the subset of "
                 "docs/drawings.md.")


def output_symbol_rzv(d, j):
    d.group("qp%d" % j)
    x = OUTPUT_X(j)
    # A load between the terminal and the common line.
    d.line(x, BOTTOM + 8, x, 566)
    d.circle(x, 580, 14)
    d.line(x - 10, 570, x + 10, 590)
    d.line(x + 10, 570, x - 10, 590)
    d.line(x, 594, x, 630)
    d.text(x - 30, 655 + (18 if j % 2 else 0), "QP%d" % j, size=12, ident="do%d" % j)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..",
                                                                  "electricaldrawings")
    for name, make in (("rlq_164r.svg", rlq164r), ("rlq_2118r.svg", rlq2118r), ("rlq_2108t.svg", rlq2108t),
                       ("rlq_276tc.svg", rlq276tc), ("cpu_396r.svg", rzv)):
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(make())


if __name__ == "__main__":
    main()
