#!/usr/bin/env python3
"""Writes the command library shipped with the program: the file
"PLCData/clib_genel.xml" and the pictures and icons of every command in
"PLCData/<language code>/commandimages" and ".../commandicons".

Run from anywhere:  python3 data/source/clib/makeclib.py [data folder]
The data folder defaults to data/PLCData of this checkout. Files of the
pictures folders that no command uses any more are removed.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import ladder  # noqa: E402
import pageobjects  # noqa: E402
import pictures  # noqa: E402
from model import KIND_CALL, KIND_CHECKBOX, PageKind, PageKindGroup, Section, write_library  # noqa: E402

LANGUAGES = ["tr", "en"]  # folder codes, in the order of the languages' texts

PAGE_GROUPS = [
    PageKindGroup("Ladder", "Ladder", ("Ladder programları", "Ladder programs"), [
        PageKind("AnaProgram", "Main program", 0, ("Ana program", "Main program")),
        PageKind("EnerjiProgram", "Power-on program", 1, ("Enerji verilince", "Power-on program")),
        PageKind("HataProgram", "Hardware fault program", 2, ("Donanım hatası", "Hardware fault program"))]),
    PageKindGroup("AltProgram", "Sub-program", ("Alt programlar", "Sub-programs"), [
        PageKind("LadderAltProgram", "Ladder sub-program", 27, ("Ladder alt program", "Ladder sub-program")),
        PageKind("CProgram", "C program", 28, ("C programı", "C program"))]),
    PageKindGroup("WQD SCADA", "Web SCADA", ("Web SCADA", "Web SCADA"), [
        PageKind("WebSayfa", "Web page", 29, ("Web sayfası", "Web page")),
        PageKind("WebKonfig", "Web configuration", 30, ("Scada konfigürasyonu", "SCADA configuration"))]),
    PageKindGroup("RUD Ekran", "Panel screen", ("Panel ekranları", "Panel screens"), [
        PageKind("AnaEkran", "Main screen", 32, ("Ana ekran", "Main screen")),
        PageKind("Ekran", "Screen", 31, ("Ekran", "Screen"))]),
]

SECTIONS = [
    Section(ladder.SEC_CONTACTS, ("Kontaklar", "Contacts")),
    Section(ladder.SEC_COILS, ("Bobinler", "Coils")),
    Section(ladder.SEC_COMPARE, ("Karşılaştırma", "Comparison")),
    Section(ladder.SEC_TIMERS, ("Zamanlayıcılar", "Timers")),
    Section(ladder.SEC_COUNTERS, ("Sayıcılar", "Counters")),
    Section(ladder.SEC_MOVE, ("Veri taşıma", "Moves")),
    Section(ladder.SEC_MATH, ("Aritmetik", "Arithmetic")),
    Section(ladder.SEC_MATH2, ("İleri matematik", "Advanced math")),
    Section(ladder.SEC_LOGIC, ("Bit ve kelime işlemleri", "Bit and word logic")),
    Section(ladder.SEC_CONVERT, ("Dönüşümler", "Conversions")),
    Section(ladder.SEC_ARRAY, ("Dizinler", "Arrays")),
    Section(ladder.SEC_GROUPS, ("Kümeler", "Operand groups")),
    Section(ladder.SEC_FLOW, ("Program akışı", "Program flow")),
    Section(ladder.SEC_CLOCK, ("Saat", "Clock")),
    Section(ladder.SEC_PID, ("PID", "PID")),
    Section(ladder.SEC_MOTION, ("Hızlı giriş/çıkış ve eksen", "High-speed I/O and axes")),
    Section(ladder.SEC_ANALOG, ("Analog", "Analog")),
    Section(ladder.SEC_SYSTEM, ("Sistem ve iletişim", "System and communication")),
    Section(ladder.SEC_WEIGH, ("Tartım", "Weighing")),
    Section(pageobjects.SEC_WEB, ("SCADA nesneleri", "SCADA objects"), family=pageobjects.WEB_KIND),
    Section(pageobjects.SEC_WEB_CONFIG, ("SCADA ayarları", "SCADA settings"), family=pageobjects.CONFIG_KIND),
    Section(pageobjects.SEC_PANEL, ("Panel nesneleri", "Panel objects"), family=pageobjects.PANEL_KIND),
    # The page templates are read by the pages themselves and never placed.
    Section(pageobjects.SEC_TEMPLATES, ("Sayfa şablonları", "Page templates"), visible=False),
]

# Commands that end a rung: nothing can follow them.
NO_OUTPUT = {"JMP"}

HEADER = [
    "The command library: every ladder instruction, web SCADA object and panel",
    "object the editor offers, with its operand slots, C templates, texts in",
    "Turkish and English, pictures and property templates. Written by",
    "data/source/clib/makeclib.py; edit that source and run it again rather",
    "than this file. docs/commands.md describes the library and the rules a",
    "change must keep (stored page objects depend on the property templates).",
]


# Quick-search keys: the user places a ladder command by typing two letters.
# The usual commands get keys of their own; the others take the first free
# pair made from their names.
PREFERRED_KEYS = {
    0: ("na", "no"), 1: ("nk", "nc"), 2: ("yk", "pc"), 3: ("dk", "fc"), 6: ("bo", "ou"), 7: ("tb", "on"),
    4: ("se", "se"), 5: ("re", "re"), 8: ("dg", "tg"), 22: ("zr", "tn"), 23: ("zb", "tf"), 24: ("zd", "tp"),
    27: ("sy", "cu"), 28: ("sa", "cd"), 11: ("es", "eq"), 12: ("ed", "ne"), 13: ("bu", "gt"), 14: ("be", "ge"),
    15: ("kc", "lt"), 16: ("ke", "le"), 18: ("ta", "mv"), 84: ("to", "ad"), 85: ("ci", "sb"), 86: ("ca", "mu"),
    87: ("bl", "dv"), 35: ("ag", "cl"), 36: ("at", "jp"), 37: ("et", "lb"),
}
TURKISH_FOLD = str.maketrans("çğıöşüÇĞİÖŞÜ", "cgiosuCGIOSU")


def key_candidates(name):
    letters = [c for c in name.translate(TURKISH_FOLD).lower() if "a" <= c <= "z"]
    words = [w for w in name.translate(TURKISH_FOLD).lower().replace("/", " ").split() if w[0].isalpha()]
    candidates = []
    if len(words) > 1:
        candidates.append(words[0][0] + words[1][0])
    candidates += [letters[0] + c for c in letters[1:]]
    candidates += [letters[0] + c for c in "abcdefghijklmnopqrstuvwxyz"]
    candidates += [a + b for a in "abcdefghijklmnopqrstuvwxyz" for b in "abcdefghijklmnopqrstuvwxyz"]
    return candidates


def assign_keys(commands):
    for language in range(len(LANGUAGES)):
        used = set()
        for command in commands:
            if command.index in PREFERRED_KEYS:
                used.add(PREFERRED_KEYS[command.index][language])
        for command in commands:
            preferred = PREFERRED_KEYS.get(command.index)
            if preferred:
                key = preferred[language]
            else:
                key = next(k for k in key_candidates(command.names[language]) if k not in used)
                used.add(key)
            if command.keys is None:
                command.keys = ["", ""]
            command.keys[language] = key


def lay_out_ladder(command):
    """Places the operand boxes and connection points of a ladder command.
    Positions are those of the command on the page, whose picture is framed
    by one pixel on every side."""
    visible = [slot for slot in command.slots if slot.visible]
    if command.symbol:
        width, height = pictures.SYMBOL_W + 2, pictures.SYMBOL_PICTURE_H + 2
        wire = 1 + pictures.SLOT_BAND + pictures.SYMBOL_H // 2
        for slot in visible:
            # The live value shows below the symbol.
            slot.x, slot.y, slot.direction = 0, 2, height - 1
    else:
        width = pictures.BOX_W + 2
        wire = pictures.INPUT_Y
        for row, slot in enumerate(visible):
            slot.x = width - pictures.SLOT_W
            slot.y = 1 + pictures.TITLE_H + pictures.ROW_H * row + 1
            slot.direction = 0
            # The page writes it at the left of the slot's box, in letters
            # the user can read at every zoom; a check box and a call's
            # parameters show their caption themselves.
            if slot.kind not in (KIND_CHECKBOX, KIND_CALL):
                slot.box_caption = short_caption(slot)
    command.y_offset = pictures.WIRE_Y - wire
    command.input_point = (0, wire)
    command.output_point = None if command.key in NO_OUTPUT else (width, wire)


def short_caption(slot):
    if slot.short:
        return slot.short
    return "".join(word[0] for word in slot.caption[1].split()[:2]).upper()


def ladder_picture(command, language):
    if command.symbol:
        return pictures.symbol_picture(command.symbol)
    rows = len([slot for slot in command.slots if slot.visible])
    return pictures.box_picture(command.shorts[language], rows, command.key not in NO_OUTPUT)


def ladder_icon(command, language):
    if command.symbol:
        return pictures.symbol_icon(command.symbol)
    return pictures.box_icon(command.shorts[language])


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(content)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "PLCData")
    commands = sorted(ladder.COMMANDS, key=lambda c: c.index)
    objects = pageobjects.WEB + pageobjects.PANEL + pageobjects.TEMPLATES
    order = commands[-1].order if commands else 0
    for c in pageobjects.WEB + pageobjects.PANEL:
        order += 10
        c.order = order

    indices = [c.index for c in commands + objects]
    duplicates = sorted({i for i in indices if indices.count(i) > 1})
    if duplicates:
        sys.exit("command indices used twice: %s" % duplicates)
    keys = [c.key for c in commands + objects]
    if len(set(keys)) != len(keys):
        sys.exit("command names used twice")

    # Commands of the command list in list order (order number, then
    # descending index); the page templates are never listed.
    listed = sorted(commands + pageobjects.WEB + pageobjects.PANEL, key=lambda c: (c.order, -c.index))
    assign_keys(listed)
    for template in pageobjects.TEMPLATES:
        template.keys = ["", ""]

    written = {lang: {"commandimages": set(), "commandicons": set()} for lang in LANGUAGES}
    for command in commands + objects:
        name = command.key.lower() + ".svg"
        command.image = command.icon = name
        if not command.is_page_object():
            lay_out_ladder(command)
        for number, lang in enumerate(LANGUAGES):
            if command.is_page_object():
                kind = -1 if command in pageobjects.TEMPLATES else command.shape
                picture, icon = pictures.object_picture(kind), pictures.object_icon(kind)
            else:
                picture, icon = ladder_picture(command, number), ladder_icon(command, number)
            write(os.path.join(data, lang, "commandimages", name), picture)
            write(os.path.join(data, lang, "commandicons", name), icon)
            written[lang]["commandimages"].add(name)
            written[lang]["commandicons"].add(name)

    for lang in LANGUAGES:
        for folder, names in written[lang].items():
            path = os.path.join(data, lang, folder)
            for stale in set(os.listdir(path)) - names:
                os.remove(os.path.join(path, stale))

    write(os.path.join(data, "clib_genel.xml"),
          write_library(PAGE_GROUPS, SECTIONS, commands + objects, HEADER))


if __name__ == "__main__":
    main()
