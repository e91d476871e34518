"""Records of the command library and their XML form.

A command, its operand slots, its property template and the sections and
page kinds are plain records here; `write_library` turns them into the text
of "PLCData/clib_genel.xml" in the schema the program's library reader
expects. Texts come in pairs: Turkish first, English second, the order of
the program's languages.
"""

from xml.sax.saxutils import escape

# Operand slot kinds with a meaning of their own (the "Tip" of a slot).
KIND_PLAIN = 0
KIND_TYPED = 2          # an operand whose data type must be one of the slot's item names
KIND_TEMPORARY = 3      # a variable the generator makes for the object ("tempvar_<item>_<slot>")
KIND_CHOICE = 4         # a choice among the slot's items; the item value is the C text
KIND_POINTER = 5
KIND_ELEMENT_COUNT = 6  # the element count of the array in the slot named by IOTip
KIND_CHECKBOX = 7
KIND_CALL = 8           # the parameters of a sub-program call

# Data-type names of the operand model, as allowed-type lists of a slot.
BIT = ["Bit"]
BIT_C = ["Bit", "Sbt"]
INT = ["Integer"]
INT_C = ["Integer", "Sbt"]
REAL = ["Real"]
WHOLE = ["Integer", "Word", "Double word", "Byte"]
WHOLE_C = WHOLE + ["Sbt"]
NUMBER = ["Integer", "Word", "Double word", "Byte", "Real"]
NUMBER_C = NUMBER + ["Sbt"]
CONST = ["Sbt"]


def attr(value):
    """An XML attribute value: quoted, with line ends and tabs kept."""
    text = escape(str(value), {'"': "&quot;", "\n": "&#10;", "\r": "&#13;", "\t": "&#9;"})
    return '"' + text + '"'


def series(prefix, pair):
    """The per-language attributes prefix1, prefix2 of a (Turkish, English) pair."""
    if pair is None:
        return []
    if isinstance(pair, str):
        pair = (pair, pair)
    return [(prefix + str(i + 1), text) for i, text in enumerate(pair)]


def element(name, attributes, children=None, indent="  "):
    parts = [f"{key}={attr(value)}" for key, value in attributes if value is not None]
    head = indent + "<" + name + (" " + " ".join(parts) if parts else "")
    if not children:
        return [head + "/>"]
    lines = [head + ">"]
    for child in children:
        lines.extend(child)
    lines.append(indent + "</" + name + ">")
    return lines


class Item:
    """One choice of a choice slot: its name, its C value and its texts."""

    def __init__(self, name, value, texts=None):
        self.name = name
        self.value = value
        self.texts = texts if texts is not None else (name, name)


class Slot:
    """One operand slot of a command ("Operand" element)."""

    def __init__(self, caption, kind=KIND_TYPED, types=None, items=None, visible=True, short=None,
                 io=1, poweron="", flash=False, readonly=False, noreset=False, intables=True):
        if isinstance(caption, str):
            caption = (caption, caption)
        self.caption = caption
        self.kind = kind
        self.types = list(types) if types else []
        self.items = items or []
        self.visible = visible
        self.short = short  # the slot's short name, if not the initials of its English caption
        self.box_caption = None  # the short name a box's slot shows at the left of its box
        self.io = io
        self.poweron = poweron
        self.flash = flash
        self.readonly = readonly
        self.noreset = noreset
        self.intables = intables
        self.x = 0
        self.y = 0
        self.direction = 0

    def display_name(self):
        return self.caption[0]

    def xml(self):
        attributes = [("visible", 1 if self.visible else 0), ("DisplayName", self.display_name()),
                      ("Tip", self.kind), ("IOTip", self.io), ("x", fmt(self.x)), ("y", fmt(self.y)),
                      ("Yon", self.direction)]
        if not self.intables:
            attributes.append(("Tablodagosterme", 1))
        if self.poweron:
            attributes.append(("poweron", self.poweron))
        if self.flash:
            attributes.append(("flashwrite", 1))
        if self.readonly:
            attributes.append(("readonly", 1))
        if self.noreset:
            attributes.append(("poweronresetyok", 1))
        if self.box_caption:
            attributes.append(("kisaad", self.box_caption))
        attributes += series("lng", self.caption)
        children = []
        for name in self.types:
            children.append(element("Operanditem", [("isim", name), ("deger", "")], indent="      "))
        for item in self.items:
            children.append(element("Operanditem", [("isim", item.name), ("deger", item.value)]
                                    + series("lng", item.texts), indent="      "))
        return element("Operand", attributes, children, indent="    ")


def temp(data_type, poweron="0", noreset=False, flash=False):
    """A hidden variable that the generator declares for the object."""
    return Slot(("Ara değişken", "Work variable"), kind=KIND_TEMPORARY, types=[data_type], visible=False,
                poweron=poweron, noreset=noreset, flash=flash, intables=False)


def fmt(number):
    if float(number).is_integer():
        return str(int(number))
    return repr(float(number))


class Prop:
    """One property of a page object's template ("Property" element)."""

    def __init__(self, group, name, kind, default, caption=None, hint=None, hidden="0", items=None,
                 group_caption=None, minver=0):
        self.group = group
        self.name = name
        self.kind = kind
        if not isinstance(default, tuple):
            default = (default, default)
        self.default = default
        self.caption = caption if caption is not None else (name, name)
        if isinstance(self.caption, str):
            self.caption = (self.caption, self.caption)
        self.hint = hint
        self.hidden = hidden
        self.items = items or []
        self.group_caption = group_caption if group_caption is not None else (group, group)
        self.minver = minver

    def key(self):
        return self.group + "_" + self.name

    def xml(self):
        attributes = [("isim", self.name), ("tip", self.kind), ("anabaslik", self.group)]
        if self.hidden != "0":
            attributes.append(("gorunmez", self.hidden))
        if self.minver:
            attributes.append(("minver", self.minver))
        attributes += series("lngd", self.default)
        attributes += series("lngi", self.caption)
        attributes += series("lngCpt", self.group_caption)
        if self.hint:
            attributes += series("lngHnt", self.hint)
        children = []
        for item in self.items:
            # The stored value of a choice is its code; the codes are the same
            # in every language, so a project reads back in any language.
            children.append(element("Comboitem", [("isim", item.name), ("val", item.value)]
                                    + series("lngi", item.texts) + series("lngv", (item.value, item.value)),
                                    indent="        "))
        return element("Property", attributes, children, indent="      ")


class Command:
    """One library entry ("Komut" element)."""

    def __init__(self, index, key, names, shorts, hints, section, slots=(), tag="", family="",
                 header="", kind="", favourite=False, order=0, code=None, picture=None, symbol=None,
                 props=None, shape=0, aspect=0, title=None, old=False, passes_output=False):
        self.index = index
        self.key = key
        self.names = names
        self.shorts = shorts  # short titles per language, drawn in box pictures
        self.keys = None      # two-letter quick-search keys per language, given by the writer
        self.hints = hints
        self.section = section
        self.slots = list(slots)
        self.tag = tag
        self.family = family
        self.header = header
        self.kind = kind
        self.favourite = favourite
        self.order = order
        self.code = code or {}
        self.picture = picture  # the picture record made by the layout
        self.symbol = symbol    # the drawing of a contact or coil, or None for a box
        self.props = props
        self.shape = shape
        self.aspect = aspect
        self.title = title      # box title per language; the short names when None
        self.old = old
        # A box whose output bit is what the wire after it carries: its Code
        # template names that bit, and the build feeds what follows the box
        # by it instead of nesting it in the box's input ("akis" = "cikis").
        self.passes_output = passes_output
        if passes_output and not self.code.get("Code"):
            raise ValueError("command %d passes its output on but has no Code template" % index)
        self.input_point = (0, 0)
        self.output_point = None
        self.y_offset = 0
        self.image = ""
        self.icon = ""

    def is_page_object(self):
        return "SCADA" in self.kind or "RLQ" in self.kind

    def xml(self, section_number):
        attributes = [("indexno", self.index), ("isim", self.key), ("tip", 3 if self.is_page_object() else 1),
                      ("operands", len(self.slots)), ("bolumno", section_number), ("tagad", self.tag),
                      ("family", self.family), ("headerfile", self.header), ("imaj", self.image),
                      ("ikon", self.icon), ("imajYOffset", fmt(self.y_offset)), ("shortname", self.keys[0]),
                      ("komuttipi", self.kind), ("eskikomut", 1 if self.old else 0),
                      ("sikkullanilan", 1 if self.favourite else 0), ("komutOrderNo", self.order)]
        if self.passes_output:
            attributes.append(("akis", "cikis"))
        attributes += series("lng", self.names)
        attributes += series("short", self.keys)
        children = []
        if not self.is_page_object():
            children.append(element("IPPort", [("x", fmt(self.input_point[0])), ("y", fmt(self.input_point[1]))],
                                    indent="    "))
            if self.output_point is None:
                children.append(element("OPPort", [("x", "NULL"), ("y", fmt(self.input_point[1]))], indent="    "))
            else:
                children.append(element("OPPort", [("x", fmt(self.output_point[0])),
                                                   ("y", fmt(self.output_point[1]))], indent="    "))
        children.append(element("Hints", [("toolhint", self.hints[0]), ("butonhint", self.names[0])]
                                + series("lng", self.hints), indent="    "))
        for block in CODE_BLOCKS:
            text = self.code.get(block)
            if text:
                children.append(element(block, [("ckod", text)], indent="    "))
        for slot in self.slots:
            children.append(slot.xml())
        if self.is_page_object():
            children.append(element("SCADA", [("anasekil", self.shape), ("EnBoyLock", self.aspect)], indent="    "))
            props = [p.xml() for p in self.props or []]
            children.append(element("ScadaObject", [], props, indent="    ") if props
                            else ["    <ScadaObject/>"])
        return element("Komut", attributes, children)


# The twelve code-block elements, in the order they are written.
CODE_BLOCKS = ["Code", "CodeWork", "CodeBlokBas", "NotCode", "BlokSonu", "CodeMs", "fnCode", "fninitCode",
               "defineCode", "MainLoopHeader", "ifsonu", "LAdderSonu"]


class Section:
    def __init__(self, key, names, family="", visible=True, picture=""):
        self.key = key
        self.names = names
        self.family = family
        self.visible = visible
        self.picture = picture

    def xml(self, number):
        return element("Bolum", [("isim", self.key), ("visible", "1" if self.visible else "0"),
                                 ("imaj", self.picture), ("idxno", number), ("tip", self.family)]
                       + series("lng", self.names))


class PageKind:
    def __init__(self, key, lang_name, page_type, names, tag=""):
        self.key = key
        self.lang_name = lang_name
        self.page_type = page_type
        self.names = names
        self.tag = tag


class PageKindGroup:
    def __init__(self, key, lang_name, names, kinds):
        self.key = key
        self.lang_name = lang_name
        self.names = names
        self.kinds = kinds

    def xml(self):
        children = [element("Detay", [("isim", k.key), ("langisim", k.lang_name), ("tipid", k.page_type),
                                      ("tagad", k.tag)] + series("lng", k.names), indent="    ")
                    for k in self.kinds]
        return element("AltProgram", [("isim", self.key), ("langisim", self.lang_name)] + series("lng", self.names),
                       children)


def write_library(page_groups, sections, commands, header_comment):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>']
    lines += ["<!-- " + line + " -->" if line else "" for line in header_comment]
    lines.append("<KomutKutuphanesi>")
    lines += element("SuiteAyar", [("onlinechksumkontrol", 1), ("lngpacketcount", 2)])
    for group in page_groups:
        lines += group.xml()
    section_number = {}
    for number, section in enumerate(sections):
        section_number[section.key] = number
        lines += section.xml(number)
    for command in commands:
        lines += command.xml(section_number[command.section])
    lines.append("</KomutKutuphanesi>")
    return "\n".join(lines) + "\n"
