"""The ladder instructions of the library.

Every command's C is written as the templates the scene fills (operand
placeholders "(ParN)" for a slot's C value and "[ParN]" for its operand's
name) and the pre-build pass places:

- Code: the condition that lets the rest of the rung run ("if (Code) {...}");
  of a box that passes its output on (see output() below), that output;
- CodeBlokBas: a statement at the command's place, inside the conditions of
  the commands to its left, so it runs while the rung reaches it;
- NotCode: a statement at the start of the rung, run every scan before the
  rung's conditions (work values cleared, edge memories);
- ifsonu: a statement right after the whole rung, run every scan (the
  outputs of coils that depend on what the rung decided); of a box that
  passes its output on, the box's evaluation, run every scan once every
  path into the box is decided and before what follows it;
- CodeMs: a statement of the 1 ms function;
- defineCode: preprocessor lines placed once before the PID set-up;
- headerfile: a helper file of the compiler folder included once.

"{Work:name}" in any of them is the generator's work Bit of that name (see
work() below).

An edge is kept in a hidden one-byte work variable: bit 1 holds whether the
rung (or operand) is active in this scan, bit 0 whether it was in the last.
"""

from model import (BIT, BIT_C, CONST, INT, INT_C, KIND_CALL, KIND_CHOICE, KIND_ELEMENT_COUNT, KIND_PLAIN,
                   NUMBER, NUMBER_C, REAL, WHOLE, WHOLE_C, Command, Item, Slot, temp)

REAL_C = ["Real", "Sbt"]
INT_REAL = ["Integer", "Real"]

# Edge memories (see the module comment).
SHIFT = "{t} = (unsigned char)((({t}) >> 1) & 1);"
MARK = "{t} |= 2;"
NOT_BEFORE = "!(({t}) & 1)"


def shift(t):
    return SHIFT.format(t=t)


def mark(t):
    return MARK.format(t=t)


def first_scan(t):
    return NOT_BEFORE.format(t=t)


# A command whose result is a Bit that its rung decides (a coil, a pulse, a
# flag) computes it into a work value of the written operand and writes the
# operand at the end of the rung: "{Work:name}" is the generator's work Bit
# of that name (keyed by the operand, not by the command, so that two coils
# of one operand on one page still OR). The rung's paths compute the work
# value; every contact of the rung reads the operand as it stood when the
# rung began, the previous scan's value of the rung's own outputs.
def work(name):
    return "{Work:" + name + "}"


def slot_work(slot):
    """The work value of the operand in a slot."""
    return work("[Par%d]" % slot)


def slot_result(slot):
    """The rung-end statement that writes a slot's operand from its work value."""
    return "(Par%d) = %s;" % (slot, slot_work(slot))


COMMANDS = []


def command(index, key, names, shorts, hints, section, slots=(), **kw):
    c = Command(index, key, names, shorts, hints, section, slots, **kw)
    c.order = len(COMMANDS) * 10 + 10
    COMMANDS.append(c)
    return c


def s(caption, types=None, short=None, **kw):
    return Slot(caption, types=types, short=short, **kw)


def choice(caption, items=(), short=None, **kw):
    return Slot(caption, kind=KIND_CHOICE, items=list(items), short=short, **kw)


# The substitution fills a group choice only in a text that names a group
# attribute; the other texts of a group command carry the group as a comment.
GROUP_NOTE = " /* {ParK0} */"
GROUP_NOTE3 = " /* {ParK0} {ParK1} {ParK2} */"


def group_slot(caption, short="G"):
    # The editor fills the groups of the project in as the slot's choices.
    return Slot(caption, kind=KIND_CHOICE, short=short)


TIME_BASES = [Item("ms", "1", ("ms", "ms")), Item("10ms", "10", ("10 ms", "10 ms")),
              Item("100ms", "100", ("100 ms", "100 ms")), Item("s", "1000", ("sn", "s"))]

# ---------------------------------------------------------------- contacts
SEC_CONTACTS = "Kontaklar"

command(0, "NO", ("Normalde açık kontak", "Normally open contact"), ("NA", "NO"),
        ("Operand 1 iken akışı geçirir.", "Passes power while the operand is 1."), SEC_CONTACTS,
        [s(("Operand", "Operand"), BIT)], family="kontak", favourite=True, symbol="no",
        code={"Code": "(Par0)"})
command(1, "NC", ("Normalde kapalı kontak", "Normally closed contact"), ("NK", "NC"),
        ("Operand 0 iken akışı geçirir.", "Passes power while the operand is 0."), SEC_CONTACTS,
        [s(("Operand", "Operand"), BIT)], family="kontak", favourite=True, symbol="nc",
        code={"Code": "!(Par0)"})
command(2, "PKONTAK", ("Yükselen kenar kontağı", "Rising edge contact"), ("YK", "PC"),
        ("Operand 0'dan 1'e geçtiği taramada akışı geçirir.",
         "Passes power in the scan in which the operand changes from 0 to 1."), SEC_CONTACTS,
        [s(("Operand", "Operand"), BIT), temp("Bit")], family="kontak", symbol="p",
        code={"NotCode": "(Par1) = (unsigned char)((((Par1) << 1) | ((Par0) ? 1 : 0)) & 3);",
              "Code": "((Par1) == 1)"})
command(3, "NKONTAK", ("Düşen kenar kontağı", "Falling edge contact"), ("DK", "NC-"),
        ("Operand 1'den 0'a geçtiği taramada akışı geçirir.",
         "Passes power in the scan in which the operand changes from 1 to 0."), SEC_CONTACTS,
        [s(("Operand", "Operand"), BIT), temp("Bit")], family="kontak", symbol="n",
        code={"NotCode": "(Par1) = (unsigned char)((((Par1) << 1) | ((Par0) ? 1 : 0)) & 3);",
              "Code": "((Par1) == 2)"})

# ------------------------------------------------------------------- coils
SEC_COILS = "Bobinler"

command(6, "OUT", ("Bobin", "Coil"), ("BOB", "OUT"),
        ("Akış geldiğinde operandı 1, gelmediğinde 0 yapar.", "Sets the operand to 1 with power, to 0 without."),
        SEC_COILS, [s(("Operand", "Operand"), BIT)], family="bobin", favourite=True, symbol="coil",
        code={"NotCode": slot_work(0) + " = 0;", "CodeBlokBas": slot_work(0) + " = 1;",
              "ifsonu": slot_result(0)})
command(7, "OUTN", ("Ters bobin", "Negated coil"), ("TBOB", "OUTN"),
        ("Akış geldiğinde operandı 0, gelmediğinde 1 yapar.", "Sets the operand to 0 with power, to 1 without."),
        SEC_COILS, [s(("Operand", "Operand"), BIT)], family="bobin", symbol="ncoil",
        code={"NotCode": slot_work(0) + " = 1;", "CodeBlokBas": slot_work(0) + " = 0;",
              "ifsonu": slot_result(0)})
command(4, "SET", ("Set bobini", "Set coil"), ("SET", "SET"),
        ("Akış geldiğinde operandı 1 yapar; akış kesilince değer korunur.",
         "Sets the operand to 1 with power; the value stays when the power goes."), SEC_COILS,
        [s(("Operand", "Operand"), BIT)], family="bobin", favourite=True, symbol="set",
        code={"CodeBlokBas": "(Par0) = 1;"})
command(5, "RST", ("Reset bobini", "Reset coil"), ("RST", "RST"),
        ("Akış geldiğinde operandı 0 yapar; akış kesilince değer korunur.",
         "Sets the operand to 0 with power; the value stays when the power goes."), SEC_COILS,
        [s(("Operand", "Operand"), BIT)], family="bobin", favourite=True, symbol="reset",
        code={"CodeBlokBas": "(Par0) = 0;"})
command(8, "TOGGLE", ("Değiştir bobini", "Toggle coil"), ("DEĞ", "TGL"),
        ("Akışın her gelişinde operandı tersine çevirir.", "Inverts the operand each time the power comes."),
        SEC_COILS, [s(("Operand", "Operand"), BIT), temp("Bit")], family="bobin", symbol="toggle",
        code={"NotCode": shift("(Par1)"),
              "CodeBlokBas": "if (" + first_scan("(Par1)") + ") { (Par0) = !(Par0); } " + mark("(Par1)")})
command(9, "PULSEP", ("Yükselen kenar bobini", "Rising edge coil"), ("YKB", "PLS"),
        ("Akışın geldiği taramada operandı bir tarama boyunca 1 yapar.",
         "Sets the operand to 1 for one scan when the power comes."), SEC_COILS,
        [s(("Operand", "Operand"), BIT), temp("Bit")], family="bobin", symbol="pcoil",
        code={"NotCode": shift("(Par1)") + " " + slot_work(0) + " = 0;",
              "CodeBlokBas": "if (" + first_scan("(Par1)") + ") { " + slot_work(0) + " = 1; } " + mark("(Par1)"),
              "ifsonu": slot_result(0)})
command(10, "PULSEN", ("Düşen kenar bobini", "Falling edge coil"), ("DKB", "PLF"),
        ("Akışın kesildiği taramada operandı bir tarama boyunca 1 yapar.",
         "Sets the operand to 1 for one scan when the power goes."), SEC_COILS,
        [s(("Operand", "Operand"), BIT), temp("Bit")], family="bobin", symbol="ncoilp",
        code={"NotCode": shift("(Par1)"), "CodeBlokBas": mark("(Par1)"),
              "ifsonu": "(Par0) = ((Par1) == 1);"})

# -------------------------------------------------------------- comparison
SEC_COMPARE = "Karşılaştırma"
COMPARES = [(11, "EQ", "==", ("Eşit", "Equal"), ("=", "=="), "eşit olduğunda", "equals"),
            (12, "NE", "!=", ("Eşit değil", "Not equal"), ("<>", "<>"), "eşit olmadığında", "differs from"),
            (13, "GT", ">", ("Büyük", "Greater"), (">", ">"), "büyük olduğunda", "is greater than"),
            (14, "GE", ">=", ("Büyük eşit", "Greater or equal"), (">=", ">="), "büyük ya da eşit olduğunda",
             "is greater than or equal to"),
            (15, "LT", "<", ("Küçük", "Less"), ("<", "<"), "küçük olduğunda", "is less than"),
            (16, "LE", "<=", ("Küçük eşit", "Less or equal"), ("<=", "<="), "küçük ya da eşit olduğunda",
             "is less than or equal to")]
for index, key, op, names, shorts, tr_when, en_when in COMPARES:
    command(index, "CMP" + key, ("Karşılaştır " + names[0].lower(), "Compare " + names[1].lower()), shorts,
            ("A, B'den " + tr_when + " akışı geçirir." if op not in ("==", "!=") else
             "A ile B " + tr_when + " akışı geçirir.", "Passes power while A " + en_when + " B."),
            SEC_COMPARE, [s("A", NUMBER_C, "A"), s("B", NUMBER_C, "B")], family="karsilastir",
            favourite=(index == 11), code={"Code": "KYB_CMP((Par0), " + op + ", (Par1))"})
command(17, "RANGE", ("Aralıkta", "In range"), ("ARA", "RNG"),
        ("Değer alt ve üst sınır arasında (sınırlar dahil) iken akışı geçirir.",
         "Passes power while the value lies between the limits, limits included."), SEC_COMPARE,
        [s(("Değer", "Value"), NUMBER_C, "V"), s(("Alt", "Low"), NUMBER_C, "L"),
         s(("Üst", "High"), NUMBER_C, "H")], family="karsilastir",
        code={"Code": "(KYB_CMP((Par1), <=, (Par0)) && KYB_CMP((Par0), <=, (Par2)))"})

# ------------------------------------------------------------------ timers
SEC_TIMERS = "Zamanlayıcılar"
TIMER_SLOTS = lambda: [s(("Çıkış", "Output"), BIT, "Q"), s(("Süre", "Preset"), WHOLE_C, "PT"),
                       choice(("Zaman tabanı", "Time base"), TIME_BASES, "TB"),
                       s(("Geçen", "Elapsed"), INT, "ET"), temp("Bit"),
                       s(("Sayaç", "Counter"), INT, "C", noreset=True)]
# A timer counts its time in steps of its time base: the counter holds the
# steps gone by (the elapsed time, which ET shows, and what a retentive
# counter keeps), a hidden work variable the milliseconds of the step under
# way. So a timer reaches any preset of up to 2147483647 steps, also 30 days
# in seconds (in milliseconds that would pass the largest Integer), and its
# output comes exactly when the preset's milliseconds have passed. The build
# refuses a constant preset beyond 2147483647 steps; the count stops there.
def timer_step(when, step):
    """The 1 ms statement: while `when`, one more millisecond of the step."""
    return ("if (" + when + " && KYB_CMP((Par5), <, (Par1)) && (Par5) < 2147483647 && ++" + step + " >= (Par2)) "
            "{ " + step + " = 0; (Par5)++; }")


def timer_restart(step):
    return "(Par5) = 0; " + step + " = 0;"


# A box with an output bit (the timers, the blinker, the counters, the group
# limit check, the PID time-proportioned output) passes its output on: what follows the box runs while the box's output is on,
# whatever the box's input does (a counter's output after its input drops,
# an off-delay timer's through its delay, a pulse for its whole time). Its
# Code template names the output bit; the build evaluates the box (its
# rung-end statement) once every path into it is decided and feeds what
# follows by the output of this scan, outside the box's input conditions.
def output(slot, note=""):
    return "(Par%d)" % slot + note


command(22, "TON", ("Çekme gecikmeli zaman rölesi", "On-delay timer"), ("TON", "TON"),
        ("Akış süre boyunca kesintisiz gelince çıkışı 1 yapar; akış kesilince sıfırlanır.",
         "Sets the output when the power has been on for the preset time; resets when the power goes."),
        SEC_TIMERS, TIMER_SLOTS() + [temp("Integer")], tag="Timer1", family="zaman", favourite=True,
        passes_output=True,
        code={"NotCode": "(Par4) = 0;", "CodeBlokBas": "(Par4) = 1;", "Code": output(0),
              "CodeMs": timer_step("(Par4)", "(Par6)"),
              "ifsonu": "if (!(Par4)) { " + timer_restart("(Par6)") + " } (Par3) = (Par5); "
                        "(Par0) = ((Par4) && KYB_CMP((Par5), >=, (Par1)));"})
command(23, "TOF", ("Bırakma gecikmeli zaman rölesi", "Off-delay timer"), ("TOF", "TOF"),
        ("Akış gelince çıkışı 1 yapar; akış kesildikten süre sonra 0 yapar.",
         "Sets the output with power; clears it when the power has been off for the preset time."),
        SEC_TIMERS, TIMER_SLOTS() + [temp("Integer")], tag="Timer1", family="zaman",
        passes_output=True,
        code={"NotCode": "(Par4) = 0;", "CodeBlokBas": "(Par4) = 1;", "Code": output(0),
              "CodeMs": timer_step("!(Par4) && (Par0)", "(Par6)"),
              "ifsonu": "if ((Par4)) { " + timer_restart("(Par6)") + " (Par0) = 1; } "
                        "else if (KYB_CMP((Par5), >=, (Par1))) { (Par0) = 0; } (Par3) = (Par5);"})
command(24, "TP", ("Darbe zaman rölesi", "Pulse timer"), ("TP", "TP"),
        ("Akışın gelişinde çıkışı süre boyunca 1 yapar.", "Sets the output for the preset time when the power comes."),
        SEC_TIMERS, TIMER_SLOTS() + [temp("Bit"), temp("Integer")], tag="Timer1", family="zaman",
        passes_output=True,
        code={"NotCode": "(Par4) = 0;", "CodeBlokBas": "(Par4) = 1;", "Code": output(0),
              "CodeMs": timer_step("(Par0)", "(Par7)"),
              "ifsonu": "if ((Par4) && !(Par6) && !(Par0)) { (Par0) = 1; " + timer_restart("(Par7)") + " } "
                        "if ((Par0) && KYB_CMP((Par5), >=, (Par1))) { (Par0) = 0; } "
                        "if (!(Par0) && !(Par4)) { " + timer_restart("(Par7)") + " } (Par6) = (Par4); "
                        "(Par3) = (Par5);"})
command(25, "TONR", ("Toplamalı zaman rölesi", "Accumulating timer"), ("TTOP", "TONR"),
        ("Akışın geldiği süreleri toplar; toplam süreye ulaşınca çıkışı 1 yapar. Sıfırlama girişi toplamı siler.",
         "Adds up the times the power is on; sets the output when the sum reaches the preset. "
         "The reset input clears the sum."), SEC_TIMERS,
        [s(("Çıkış", "Output"), BIT, "Q"), s(("Süre", "Preset"), WHOLE_C, "PT"),
         choice(("Zaman tabanı", "Time base"), TIME_BASES, "TB"), s(("Geçen", "Elapsed"), INT, "ET"), temp("Bit"),
         s(("Sayaç", "Counter"), INT, "C", noreset=True), s(("Sıfırla", "Reset"), BIT_C, "R"), temp("Integer")],
        tag="Timer1", family="zaman",
        passes_output=True,
        code={"NotCode": "(Par4) = 0;", "CodeBlokBas": "(Par4) = 1;", "Code": output(0),
              "CodeMs": timer_step("(Par4)", "(Par7)"),
              "ifsonu": "if ((Par6)) { " + timer_restart("(Par7)") + " } (Par3) = (Par5); "
                        "(Par0) = KYB_CMP((Par5), >=, (Par1));"})
# The blinker and the stable weight count their milliseconds in a Double word,
# so that any time a Double word holds (49 days) is reached.
command(26, "BLINK", ("Flaşör", "Blinker"), ("FLŞ", "BLK"),
        ("Akış varken çıkışı açık ve kapalı sürelerle yakıp söndürür.",
         "While the power is on, switches the output on and off for the given times."), SEC_TIMERS,
        [s(("Çıkış", "Output"), BIT, "Q"), s(("Açık süre (ms)", "On time (ms)"), WHOLE_C, "ON"),
         s(("Kapalı süre (ms)", "Off time (ms)"), WHOLE_C, "OFF"), temp("Bit"), temp("Double word")],
        tag="Timer1", family="zaman",
        passes_output=True,
        code={"NotCode": "(Par3) = 0;", "CodeBlokBas": "(Par3) = 1;", "Code": output(0),
              "CodeMs": "if ((Par3) && (Par4) < 4294967295u) (Par4)++;",
              "ifsonu": "if (!(Par3)) { (Par4) = 0; (Par0) = 0; } else if ((Par0) && KYB_CMP((Par4), >=, (Par1))) "
                        "{ (Par0) = 0; (Par4) = 0; } else if (!(Par0) && KYB_CMP((Par4), >=, (Par2))) "
                        "{ (Par0) = 1; (Par4) = 0; }"})

# ---------------------------------------------------------------- counters
SEC_COUNTERS = "Sayıcılar"
# The smallest Integer, written so that C reads it as an int: a count stops
# there and at 2147483647.
INTEGER_MIN = "(-2147483647 - 1)"
COUNTER_SLOTS = lambda: [s(("Çıkış", "Output"), BIT, "Q"), s(("Hedef", "Preset"), WHOLE_C, "PV"),
                         s(("Değer", "Count"), INT, "CV"), s(("Sıfırla", "Reset"), BIT_C, "R"), temp("Bit")]
command(27, "CTU", ("Yukarı sayıcı", "Up counter"), ("CTU", "CTU"),
        ("Akışın her gelişinde sayar; hedefe ulaşınca çıkışı 1 yapar. Sıfırla girişi sayıyı siler.",
         "Counts every time the power comes; sets the output at the preset. The reset input clears the count."),
        SEC_COUNTERS, COUNTER_SLOTS(), tag="Counter", family="sayici", favourite=True,
        passes_output=True,
        code={"NotCode": shift("(Par4)"), "CodeBlokBas": mark("(Par4)"), "Code": output(0),
              "ifsonu": "if ((Par4) == 2 && (Par2) < 2147483647) { (Par2)++; } if ((Par3)) { (Par2) = 0; } "
                        "(Par0) = KYB_CMP((Par2), >=, (Par1));"})
command(28, "CTD", ("Aşağı sayıcı", "Down counter"), ("CTD", "CTD"),
        ("Akışın her gelişinde bir azaltır; sıfıra inince çıkışı 1 yapar. Yükle girişi sayıyı hedefe kurar.",
         "Counts down every time the power comes; sets the output at zero. The load input sets the count "
         "to the preset."), SEC_COUNTERS,
        [s(("Çıkış", "Output"), BIT, "Q"), s(("Hedef", "Preset"), WHOLE_C, "PV"), s(("Değer", "Count"), INT, "CV"),
         s(("Yükle", "Load"), BIT_C, "LD"), temp("Bit")], tag="Counter", family="sayici",
        passes_output=True,
        code={"NotCode": shift("(Par4)"), "CodeBlokBas": mark("(Par4)"), "Code": output(0),
              "ifsonu": "if ((Par4) == 2 && (Par2) > " + INTEGER_MIN + ") { (Par2)--; } if ((Par3)) { (Par2) = (Par1); } "
                        "(Par0) = ((Par2) <= 0);"})
command(29, "CTUD", ("Yukarı/aşağı sayıcı", "Up/down counter"), ("CTUD", "CTUD"),
        ("Akışın her gelişinde yön girişi 0 iken artırır, 1 iken azaltır; hedefe ulaşınca çıkışı 1 yapar.",
         "Counts up, or down while the direction input is 1, every time the power comes; sets the output "
         "at the preset."), SEC_COUNTERS,
        COUNTER_SLOTS() + [s(("Aşağı", "Down"), BIT_C, "DN")], tag="Counter", family="sayici",
        passes_output=True,
        code={"NotCode": shift("(Par4)"), "CodeBlokBas": mark("(Par4)"), "Code": output(0),
              "ifsonu": "if ((Par4) == 2) { if ((Par5)) { if ((Par2) > " + INTEGER_MIN + ") (Par2)--; } "
                        "else if ((Par2) < 2147483647) (Par2)++; } if ((Par3)) { (Par2) = 0; } "
                        "(Par0) = KYB_CMP((Par2), >=, (Par1));"})
command(30, "CRST", ("Sayıcı sıfırla", "Counter reset"), ("CRST", "CRST"),
        ("Akış geldiğinde sayıcı değerini sıfırlar.", "Clears the counter's count while the power is on."),
        SEC_COUNTERS, [s(("Değer", "Count"), INT, "CV")], tag="Counter", family="sayici",
        code={"CodeBlokBas": "(Par0) = 0;"})

# ------------------------------------------------------------------- moves
SEC_MOVE = "Veri taşıma"
command(18, "MOV", ("Taşı", "Move"), ("TAŞI", "MOV"),
        ("Akış geldiğinde kaynağı hedefe yazar.", "Writes the source into the destination while the power is on."),
        SEC_MOVE, [s(("Kaynak", "Source"), NUMBER_C + ["Bit"], "IN"), s(("Hedef", "Destination"), NUMBER + ["Bit"], "OUT")],
        family="tasi", favourite=True, code={"CodeBlokBas": "(Par1) = KYB_STORE({ParTip1}, (Par1), (Par0));"})
command(19, "XCH", ("Değiş tokuş", "Exchange"), ("DEĞİŞ", "XCH"),
        ("Akış geldiğinde iki operandın değerlerini değiştirir.", "Swaps the values of the two operands."),
        SEC_MOVE, [s("A", NUMBER, "A"), s("B", NUMBER, "B")], family="tasi",
        code={"CodeBlokBas": "{ __typeof__((Par0)) kyb_t = (Par0); (Par0) = KYB_STORE({ParTip0}, (Par0), (Par1)); "
                             "(Par1) = KYB_STORE({ParTip1}, (Par1), kyb_t); }"})
command(20, "MOVP", ("Kenarda taşı", "Move on edge"), ("KTAŞI", "MOVP"),
        ("Akışın geldiği taramada kaynağı bir kez hedefe yazar.",
         "Writes the source into the destination once, in the scan in which the power comes."),
        SEC_MOVE, [s(("Kaynak", "Source"), NUMBER_C + ["Bit"], "IN"), s(("Hedef", "Destination"), NUMBER + ["Bit"], "OUT"),
                   temp("Bit")], family="tasi",
        code={"NotCode": shift("(Par2)"),
              "CodeBlokBas": "if (" + first_scan("(Par2)") + ") { (Par1) = KYB_STORE({ParTip1}, (Par1), (Par0)); } "
                             + mark("(Par2)")})

# -------------------------------------------------------------- arithmetic
SEC_MATH = "Aritmetik"
for index, key, op, names, shorts, tr_hint, en_hint in [
        (84, "ADD", "+", ("Topla", "Add"), ("TOPLA", "ADD"), "A ile B'nin toplamını", "the sum of A and B"),
        (85, "SUB", "-", ("Çıkar", "Subtract"), ("ÇIKAR", "SUB"), "A'dan B'nin farkını", "A minus B"),
        (86, "MUL", "*", ("Çarp", "Multiply"), ("ÇARP", "MUL"), "A ile B'nin çarpımını", "A times B")]:
    command(index, key, names, shorts, ("Akış geldiğinde " + tr_hint + " sonuca yazar.",
                                         "Writes " + en_hint + " into the result while the power is on."),
            SEC_MATH, [s("A", NUMBER_C, "A"), s("B", NUMBER_C, "B"), s(("Sonuç", "Result"), NUMBER, "=")],
            tag="mat1_1", family="aritmetik",
            code={"CodeBlokBas": "(Par2) = KYB_ARITH({ParTip2}, (Par2), (Par0), " + op + ", (Par1));"})
command(87, "DIV", ("Böl", "Divide"), ("BÖL", "DIV"),
        ("Akış geldiğinde A'nın B'ye bölümünü sonuca yazar; B sıfırken sonuç değişmez.",
         "Writes A divided by B into the result while the power is on; with B zero the result stays."),
        SEC_MATH, [s("A", NUMBER_C, "A"), s("B", NUMBER_C, "B"), s(("Sonuç", "Result"), NUMBER, "=")],
        tag="mat1_1", family="aritmetik", code={"CodeBlokBas": "if ((Par1) != 0) (Par2) = KYB_STORE({ParTip2}, (Par2), KYB_DIV((Par0), (Par1)));"})
command(88, "MOD", ("Bölümden kalan", "Remainder"), ("KALAN", "MOD"),
        ("Akış geldiğinde A'nın B'ye bölümünden kalanı sonuca yazar; B sıfırken sonuç değişmez.",
         "Writes the remainder of A divided by B while the power is on; with B zero the result stays."),
        SEC_MATH, [s("A", WHOLE_C, "A"), s("B", WHOLE_C, "B"), s(("Sonuç", "Result"), WHOLE, "=")],
        tag="mat1_1", family="aritmetik",
        code={"CodeBlokBas": "if ((Par1) != 0) (Par2) = KYB_MOD((Par0), (Par1));"})
command(89, "INC", ("Bir artır", "Increment"), ("ART", "INC"),
        ("Akışın her gelişinde operandı bir artırır.", "Adds one to the operand every time the power comes."),
        SEC_MATH, [s(("Operand", "Operand"), WHOLE, "N"), temp("Bit")], tag="mat1_1", family="artir",
        code={"NotCode": shift("(Par1)"),
              "CodeBlokBas": "if (" + first_scan("(Par1)") + ") { (Par0) = KYB_ARITH({ParTip0}, (Par0), (Par0), +, 1); } "
                             + mark("(Par1)")})
command(90, "DEC", ("Bir azalt", "Decrement"), ("AZAL", "DEC"),
        ("Akışın her gelişinde operandı bir azaltır.", "Subtracts one from the operand every time the power comes."),
        SEC_MATH, [s(("Operand", "Operand"), WHOLE, "N"), temp("Bit")], tag="mat1_1", family="artir",
        code={"NotCode": shift("(Par1)"),
              "CodeBlokBas": "if (" + first_scan("(Par1)") + ") { (Par0) = KYB_ARITH({ParTip0}, (Par0), (Par0), -, 1); } "
                             + mark("(Par1)")})
command(91, "ABS", ("Mutlak değer", "Absolute value"), ("MUTLAK", "ABS"),
        ("Akış geldiğinde değerin mutlak değerini sonuca yazar.", "Writes the absolute value into the result."),
        SEC_MATH, [s(("Değer", "Value"), INT_REAL + ["Sbt"], "IN"), s(("Sonuç", "Result"), INT_REAL, "=")],
        tag="mat1_1", family="aritmetik", code={"CodeBlokBas": "(Par1) = KYB_ABS_STORE({ParTip1}, (Par1), (Par0));"})

# -------------------------------------------------------- advanced math
SEC_MATH2 = "İleri matematik"
for index, key, fn, names, shorts, tr_hint, en_hint in [
        (93, "SQRT", "kyb_sqrtf", ("Karekök", "Square root"), ("KAREKÖK", "SQRT"), "karekökünü",
         "square root"),
        (94, "SIN", "kyb_sinf", ("Sinüs", "Sine"), ("SIN", "SIN"), "sinüsünü (radyan)", "sine (radians)"),
        (95, "COS", "kyb_cosf", ("Kosinüs", "Cosine"), ("COS", "COS"), "kosinüsünü (radyan)", "cosine (radians)"),
        (96, "TAN", "kyb_tanf", ("Tanjant", "Tangent"), ("TAN", "TAN"), "tanjantını (radyan)", "tangent (radians)"),
        (97, "EXP", "kyb_expf", ("Üstel", "Exponential"), ("ÜSTEL", "EXP"), "e tabanında üstelini",
         "exponential"),
        (98, "LN", "kyb_logf", ("Doğal logaritma", "Natural logarithm"), ("LN", "LN"), "doğal logaritmasını",
         "natural logarithm")]:
    command(index, key, names, shorts,
            ("Akış geldiğinde değerin " + tr_hint + " sonuca yazar.",
             "Writes the " + en_hint + " of the value into the result while the power is on."), SEC_MATH2,
            [s(("Değer", "Value"), NUMBER_C, "IN"), s(("Sonuç", "Result"), REAL, "=")], tag="Mat2",
            family="matematik", header="kybmath", code={"CodeBlokBas": "(Par1) = " + fn + "((float)(Par0));"})
command(99, "POW", ("Üs al", "Power"), ("ÜS", "POW"),
        ("Akış geldiğinde A üzeri B'yi sonuca yazar.", "Writes A to the power B into the result."), SEC_MATH2,
        [s("A", NUMBER_C, "A"), s("B", NUMBER_C, "B"), s(("Sonuç", "Result"), REAL, "=")], tag="Mat2",
        family="matematik", header="kybmath",
        code={"CodeBlokBas": "(Par2) = kyb_powf((float)(Par0), (float)(Par1));"})
command(100, "SCALE", ("Ölçekle", "Scale"), ("ÖLÇEK", "SCALE"),
        ("Değeri giriş aralığından çıkış aralığına doğrusal olarak taşır.",
         "Maps the value linearly from the input range onto the output range."), SEC_MATH2,
        [s(("Değer", "Value"), NUMBER_C, "IN"), s(("Giriş alt", "Input low"), NUMBER_C, "IL"),
         s(("Giriş üst", "Input high"), NUMBER_C, "IH"), s(("Çıkış alt", "Output low"), NUMBER_C, "OL"),
         s(("Çıkış üst", "Output high"), NUMBER_C, "OH"), s(("Sonuç", "Result"), NUMBER, "=")],
        tag="Mat2", family="matematik", header="kybmath",
        code={"CodeBlokBas": "{ float kyb_s; if (kyb_scalef((float)(Par0), (float)(Par1), (float)(Par2), (float)(Par3), "
                             "(float)(Par4), &kyb_s)) (Par5) = KYB_STORE({ParTip5}, (Par5), kyb_s); }"})
for index, key, op, names, shorts, tr_hint, en_hint in [
        (101, "MIN", "<", ("En küçük", "Minimum"), ("MİN", "MIN"), "küçüğünü", "smaller"),
        (102, "MAX", ">", ("En büyük", "Maximum"), ("MAKS", "MAX"), "büyüğünü", "greater")]:
    command(index, key, names, shorts, ("Akış geldiğinde A ile B'den " + tr_hint + " sonuca yazar.",
                                         "Writes the " + en_hint + " of A and B into the result."), SEC_MATH2,
            [s("A", NUMBER_C, "A"), s("B", NUMBER_C, "B"), s(("Sonuç", "Result"), NUMBER, "=")], tag="Mat2",
            family="sec",
            code={"CodeBlokBas": "{ if (KYB_TAKES((Par0), " + op + ", (Par1))) (Par2) = KYB_STORE({ParTip2}, (Par2), (Par0)); "
                             "else (Par2) = KYB_STORE({ParTip2}, (Par2), (Par1)); }"})
command(103, "LIMIT", ("Sınırla", "Limit"), ("SINIR", "LIMIT"),
        ("Akış geldiğinde değeri alt ve üst sınır arasına kırparak sonuca yazar.",
         "Writes the value, held between the low and high limits, into the result."), SEC_MATH2,
        [s(("Alt", "Low"), NUMBER_C, "L"), s(("Değer", "Value"), NUMBER_C, "IN"), s(("Üst", "High"), NUMBER_C, "H"),
         s(("Sonuç", "Result"), NUMBER, "=")], tag="Mat2", family="sec",
        code={"CodeBlokBas": "{ if (KYB_TAKES((Par1), >, (Par0))) { if (KYB_TAKES((Par1), <, (Par2))) "
                             "(Par3) = KYB_STORE({ParTip3}, (Par3), (Par1)); else (Par3) = KYB_STORE({ParTip3}, (Par3), (Par2)); } "
                             "else if (KYB_TAKES((Par0), <, (Par2))) (Par3) = KYB_STORE({ParTip3}, (Par3), (Par0)); "
                             "else (Par3) = KYB_STORE({ParTip3}, (Par3), (Par2)); }"})

# ------------------------------------------------------ bit and word logic
SEC_LOGIC = "Bit ve kelime işlemleri"
WORDS = ["Integer", "Word", "Double word", "Byte"]
WORDS_C = WORDS + ["Sbt"]
for index, key, op, names, shorts, tr_hint, en_hint in [
        (104, "AND", "&", ("Ve", "And"), ("VE", "AND"), "bit bit VE'sini", "bitwise AND"),
        (105, "OR", "|", ("Veya", "Or"), ("VEYA", "OR"), "bit bit VEYA'sını", "bitwise OR"),
        (106, "XOR", "^", ("Özel veya", "Exclusive or"), ("XOR", "XOR"), "bit bit özel VEYA'sını",
         "bitwise exclusive OR")]:
    command(index, key, ("Kelime " + names[0].lower(), "Word " + names[1].lower()), shorts,
            ("Akış geldiğinde A ile B'nin " + tr_hint + " sonuca yazar.",
             "Writes the " + en_hint + " of A and B into the result."), SEC_LOGIC,
            [s("A", WORDS_C, "A"), s("B", WORDS_C, "B"), s(("Sonuç", "Result"), WORDS, "=")], family="mantik",
            code={"CodeBlokBas": "(Par2) = (U32)(Par0) " + op + " (U32)(Par1);"})
command(107, "NOT", ("Kelime değil", "Word not"), ("DEĞİL", "NOT"),
        ("Akış geldiğinde değerin bitlerini tersleyerek sonuca yazar.", "Writes the value with its bits inverted."),
        SEC_LOGIC, [s(("Değer", "Value"), WORDS_C, "IN"), s(("Sonuç", "Result"), WORDS, "=")], family="mantik",
        code={"CodeBlokBas": "(Par1) = KYB_NOT((Par0));"})
for index, key, expr, names, shorts, tr_hint, en_hint in [
        (108, "SHL", "KYB_SHL((Par0), (Par1))", ("Sola kaydır", "Shift left"), ("SOLA", "SHL"), "sola", "left"),
        (109, "SHR", "KYB_SHR((Par0), (Par1))", ("Sağa kaydır", "Shift right"), ("SAĞA", "SHR"), "sağa", "right"),
        (110, "ROL", "KYB_ROL((Par0), (Par1))", ("Sola döndür", "Rotate left"), ("SOLDÖN", "ROL"),
         "sola döndürerek", "rotated left"),
        (111, "ROR", "KYB_ROR((Par0), (Par1))", ("Sağa döndür", "Rotate right"), ("SAĞDÖN", "ROR"),
         "sağa döndürerek", "rotated right")]:
    command(index, key, names, shorts,
            ("Akış geldiğinde değeri N bit " + tr_hint + " kaydırıp sonuca yazar." if index < 110 else
             "Akış geldiğinde değeri kendi genişliğinde (Byte 8, Word 16, diğerleri 32 bit) N bit " + tr_hint
             + " sonuca yazar.",
             "Writes the value shifted " + en_hint + " by N bits." if index < 110 else
             "Writes the value " + en_hint + " by N bits in its own width (a Byte 8 bits, a Word 16, the others "
             "32)."), SEC_LOGIC,
            [s(("Değer", "Value"), WORDS_C, "IN"), s("N", WHOLE_C, "N"), s(("Sonuç", "Result"), WORDS, "=")],
            family="kaydir", code={"CodeBlokBas": "(Par2) = " + expr + ";"})
command(112, "BITTEST", ("Bit kontağı", "Bit contact"), ("BİT", "BIT"),
        ("Kelimenin N. biti 1 iken akışı geçirir.", "Passes power while bit N of the word is 1."), SEC_LOGIC,
        [s(("Kelime", "Word"), WORDS, "W"), s("N", WHOLE_C, "N")], family="bit",
        code={"Code": "(((U32)(Par0) & kyb_bit_mask((kyb_i64)(Par1))) != 0)"})
command(114, "BITWRITE", ("Bit yaz", "Write bit"), ("BİTYAZ", "BITW"),
        ("Akış geldiğinde kelimenin N. bitine değeri yazar.", "Writes the value into bit N of the word."),
        SEC_LOGIC, [s(("Kelime", "Word"), WORDS, "W"), s("N", WHOLE_C, "N"), s(("Değer", "Value"), BIT_C, "V")],
        family="bit",
        code={"CodeBlokBas": "{ const U32 kyb_m = kyb_bit_mask((kyb_i64)(Par1)); "
                             "if (kyb_m) { if ((Par2)) (Par0) |= kyb_m; else (Par0) &= ~kyb_m; } }"})

# ------------------------------------------------------------ conversions
SEC_CONVERT = "Dönüşümler"
command(115, "ITOR", ("Tamsayıdan reele", "Integer to real"), ("T→R", "I→R"),
        ("Akış geldiğinde tamsayıyı reel sayıya çevirir.", "Converts the whole number into a real number."),
        SEC_CONVERT, [s(("Değer", "Value"), WHOLE_C, "IN"), s(("Sonuç", "Result"), REAL, "=")], family="donustur",
        code={"CodeBlokBas": "(Par1) = (float)(Par0);"})
command(116, "RTOI", ("Reelden tamsayıya", "Real to integer"), ("R→T", "R→I"),
        ("Akış geldiğinde reel sayıyı en yakın tamsayıya yuvarlar.", "Rounds the real number to the nearest whole number."),
        SEC_CONVERT, [s(("Değer", "Value"), REAL_C, "IN"), s(("Sonuç", "Result"), WHOLE, "=")], family="donustur",
        header="kybmath", code={"CodeBlokBas": "(Par1) = KYB_ROUND_INTO((Par1), (float)(Par0));"})
command(117, "TOBCD", ("BCD'ye çevir", "To BCD"), ("→BCD", "→BCD"),
        ("Akış geldiğinde onlu sayıyı BCD koduna çevirir.", "Converts the decimal number into BCD."),
        SEC_CONVERT, [s(("Değer", "Value"), WHOLE_C, "IN"), s(("Sonuç", "Result"), WHOLE, "=")], family="donustur",
        header="kybmath",
        code={"CodeBlokBas": "{ U32 kyb_r; if (kyb_to_bcd((kyb_i64)(Par0), KYB_BCD_DIGITS((Par1)), &kyb_r)) "
                             "(Par1) = kyb_r; }"})
command(118, "FROMBCD", ("BCD'den çevir", "From BCD"), ("BCD→", "BCD→"),
        ("Akış geldiğinde BCD kodunu onlu sayıya çevirir.", "Converts the BCD code into a decimal number."),
        SEC_CONVERT, [s(("Değer", "Value"), WHOLE_C, "IN"), s(("Sonuç", "Result"), WHOLE, "=")], family="donustur",
        header="kybmath",
        code={"CodeBlokBas": "{ U32 kyb_r; if (kyb_from_bcd((U32)(Par0), KYB_BCD_LARGEST((Par1)), &kyb_r)) "
                             "(Par1) = kyb_r; }"})

# ------------------------------------------------------------------ arrays
SEC_ARRAY = "Dizinler"
ARRAY_TYPES = ["Integer", "Word", "Double word", "Byte", "Real", "Bit"]
command(121, "AREAD", ("Dizinden oku", "Array read"), ("DİZOKU", "ARD"),
        ("Akış geldiğinde dizinin sıradaki elemanını hedefe yazar; sıra dizinin dışındaysa hedef değişmez.",
         "Writes the array element at the index into the destination; an index outside the array changes "
         "nothing."), SEC_ARRAY,
        [s(("Dizi", "Array"), ARRAY_TYPES, "A"), s(("Sıra", "Index"), WHOLE_C, "I"),
         s(("Hedef", "Destination"), ARRAY_TYPES, "OUT"),
         Slot(("Eleman adedi", "Element count"), kind=KIND_ELEMENT_COUNT, io=0, visible=False, intables=False)],
        tag="Dizin", family="dizin",
        code={"CodeBlokBas": "if ((Par1) >= 0 && (Par1) < Par3) (Par2) = KYB_STORE({ParTip2}, (Par2), (Par0)[(Par1)]);"})
command(122, "AWRITE", ("Dizine yaz", "Array write"), ("DİZYAZ", "AWR"),
        ("Akış geldiğinde değeri dizinin sıradaki elemanına yazar; sıra dizinin dışındaysa bir şey yazılmaz.",
         "Writes the value into the array element at the index; an index outside the array writes nothing."),
        SEC_ARRAY,
        [s(("Değer", "Value"), ARRAY_TYPES + ["Sbt"], "IN"), s(("Sıra", "Index"), WHOLE_C, "I"),
         s(("Dizi", "Array"), ARRAY_TYPES, "A"),
         Slot(("Eleman adedi", "Element count"), kind=KIND_ELEMENT_COUNT, io=2, visible=False, intables=False)],
        tag="Dizin", family="dizin",
        code={"CodeBlokBas": "if ((Par1) >= 0 && (Par1) < Par3) (Par2)[(Par1)] = KYB_STORE({ParTip2}, (Par2)[(Par1)], "
                             "(Par0));"})
command(127, "AFILL", ("Diziyi doldur", "Array fill"), ("DİZDOL", "AFILL"),
        ("Akış geldiğinde dizinin bütün elemanlarına değeri yazar.", "Writes the value into every element of the array."),
        SEC_ARRAY,
        [s(("Değer", "Value"), ARRAY_TYPES + ["Sbt"], "IN"), s(("Dizi", "Array"), ARRAY_TYPES, "A"),
         Slot(("Eleman adedi", "Element count"), kind=KIND_ELEMENT_COUNT, io=1, visible=False, intables=False)],
        tag="Dizin", family="dizin",
        code={"CodeBlokBas": "{ int kyb_i; for (kyb_i = 0; kyb_i < Par2; kyb_i++) (Par1)[kyb_i] = "
                             "KYB_STORE({ParTip1}, (Par1)[kyb_i], (Par0)); }"})

# ------------------------------------------------------- operand groups
SEC_GROUPS = "Kümeler"
LOOP = "int kyb_i; for (kyb_i = 0; kyb_i < {ParN0}; kyb_i++)"
MEMBER = "{ParK0}[kyb_i]"
command(74, "GFILL", ("Kümeyi doldur", "Group fill"), ("KDOLDUR", "GFILL"),
        ("Akış geldiğinde kümenin bütün elemanlarına değeri yazar.", "Writes the value into every member of the group."),
        SEC_GROUPS, [group_slot(("Küme", "Group")), s(("Değer", "Value"), NUMBER_C + ["Bit"], "V")], tag="Dizin",
        family="kume",
        code={"CodeBlokBas": "{ " + LOOP + " if (" + MEMBER + ") *" + MEMBER + " = KYB_MEMBER_STORE(*" + MEMBER
                             + ", (Par1)); }"})
command(75, "GREAD", ("Kümeden oku", "Group read"), ("KOKU", "GREAD"),
        ("Akış geldiğinde kümenin sıradaki elemanını hedefe yazar.", "Writes the group member at the index into "
         "the destination."), SEC_GROUPS,
        [group_slot(("Küme", "Group")), s(("Sıra", "Index"), WHOLE_C, "I"), s(("Hedef", "Destination"), NUMBER + ["Bit"], "OUT")],
        tag="Dizin", family="kume",
        code={"CodeBlokBas": "if ((Par1) >= 0 && (Par1) < {ParN0} && {ParK0}[(Par1)]) "
                             "(Par2) = KYB_STORE({ParTip2}, (Par2), *{ParK0}[(Par1)]);"})
command(81, "GWRITE", ("Kümeye yaz", "Group write"), ("KYAZ", "GWRITE"),
        ("Akış geldiğinde değeri kümenin sıradaki elemanına yazar.", "Writes the value into the group member at "
         "the index."), SEC_GROUPS,
        [group_slot(("Küme", "Group")), s(("Sıra", "Index"), WHOLE_C, "I"), s(("Değer", "Value"), NUMBER_C + ["Bit"], "V")],
        tag="Dizin", family="kume",
        code={"CodeBlokBas": "if ((Par1) >= 0 && (Par1) < {ParN0} && {ParK0}[(Par1)]) "
                             "*{ParK0}[(Par1)] = KYB_MEMBER_STORE(*{ParK0}[(Par1)], (Par2));"})
command(76, "GSORT", ("Kümeyi sırala", "Group sort"), ("KSIRALA", "GSORT"),
        ("Akışın gelişinde kümenin değerlerini sıralar. Bit kümeleri sıralanmaz.",
         "Sorts the values of the group when the power comes. Bit groups are not sorted."), SEC_GROUPS,
        [group_slot(("Küme", "Group")),
         choice(("Yön", "Order"), [Item("Artan", "1", ("Artan", "Ascending")), Item("Azalan", "0", ("Azalan", "Descending"))],
                "DIR"), temp("Bit")], tag="Dizin", family="kume",
        code={"NotCode": shift("(Par2)") + GROUP_NOTE,
              "CodeBlokBas": "if (" + first_scan("(Par2)") + ") { {ParT}kyb_v[{ParN0} + 1]; " + LOOP
                             + " kyb_v[kyb_i] = " + MEMBER + " ? *" + MEMBER + " : 0; {ParF}(kyb_v, {ParN0}, (Par1)); "
                             "for (kyb_i = 0; kyb_i < {ParN0}; kyb_i++) if (" + MEMBER + ") *" + MEMBER
                             + " = kyb_v[kyb_i]; } " + mark("(Par2)")})
for index, key, names, shorts, tr_hint, en_hint, body in [
        (77, "GSUM", ("Küme toplamı", "Group sum"), ("KTOPLA", "GSUM"), "toplamını", "sum",
         "{ double kyb_s = 0; " + LOOP + " { if (" + MEMBER + ") kyb_s += *" + MEMBER + "; } (Par1) = KYB_STORE({ParTip1}, (Par1), kyb_s); }"),
        (78, "GAVG", ("Küme ortalaması", "Group average"), ("KORT", "GAVG"), "ortalamasını", "average",
         "{ double kyb_s = 0; " + LOOP + " { if (" + MEMBER + ") kyb_s += *" + MEMBER
         + "; } if ({ParN0} > 0) { (Par1) = KYB_STORE({ParTip1}, (Par1), kyb_s / {ParN0}); } }"),
        (79, "GMAX", ("Küme en büyüğü", "Group maximum"), ("KMAKS", "GMAX"), "en büyüğünü", "greatest value",
         "{ {ParT}kyb_m = 0; int kyb_f = 0; " + LOOP + " if (" + MEMBER + " && (!kyb_f || *" + MEMBER
         + " > kyb_m || KYB_ISNAN(kyb_m))) { kyb_m = *" + MEMBER + "; kyb_f = 1; } "
         "if (kyb_f) (Par1) = KYB_STORE({ParTip1}, (Par1), kyb_m); }"),
        (80, "GMIN", ("Küme en küçüğü", "Group minimum"), ("KMİN", "GMIN"), "en küçüğünü", "smallest value",
         "{ {ParT}kyb_m = 0; int kyb_f = 0; " + LOOP + " if (" + MEMBER + " && (!kyb_f || *" + MEMBER
         + " < kyb_m || KYB_ISNAN(kyb_m))) { kyb_m = *" + MEMBER + "; kyb_f = 1; } "
         "if (kyb_f) (Par1) = KYB_STORE({ParTip1}, (Par1), kyb_m); }"),
        (125, "GCOUNT", ("Küme sıfırdan farklı", "Group non-zero count"), ("KSAY", "GCNT"),
         "sıfırdan farklı eleman sayısını", "number of non-zero members",
         "{ int kyb_n = 0; " + LOOP + " { if (" + MEMBER + " && *" + MEMBER + " != 0) kyb_n++; } (Par1) = kyb_n; }")]:
    command(index, key, names, shorts, ("Akış geldiğinde kümenin " + tr_hint + " hedefe yazar.",
                                         "Writes the " + en_hint + " of the group into the destination."),
            SEC_GROUPS, [group_slot(("Küme", "Group")), s(("Hedef", "Destination"), NUMBER, "OUT")], tag="Dizin",
            family="kume", code={"CodeBlokBas": body})
command(82, "GSHIFT", ("Kümeyi kaydır", "Group shift"), ("KKAYDIR", "GSHIFT"),
        ("Akışın her gelişinde elemanları bir sıra ileri kaydırır ve değeri ilk elemana yazar; son eleman düşer.",
         "Every time the power comes, moves the members one place on and writes the value into the first; "
         "the last member drops out."), SEC_GROUPS,
        [group_slot(("Küme", "Group")), s(("Değer", "Value"), NUMBER_C + ["Bit"], "V"), temp("Bit")], tag="Dizin",
        family="kume",
        code={"NotCode": shift("(Par2)") + GROUP_NOTE,
              "CodeBlokBas": "if (" + first_scan("(Par2)") + ") { int kyb_i; for (kyb_i = {ParN0} - 1; kyb_i > 0; "
                             "kyb_i--) { if ({ParK0}[kyb_i] && {ParK0}[kyb_i - 1]) *{ParK0}[kyb_i] = *{ParK0}[kyb_i - 1]; } "
                             "if ({ParN0} > 0 && {ParK0}[0]) *{ParK0}[0] = KYB_MEMBER_STORE(*{ParK0}[0], (Par1)); } "
                             + mark("(Par2)")})
command(124, "GFIND", ("Kümede ara", "Group search"), ("KARA", "GFIND"),
        ("Akış geldiğinde değere eşit ilk elemanın sırasını hedefe yazar; bulunamazsa -1 yazar.",
         "Writes the index of the first member equal to the value; -1 when there is none."), SEC_GROUPS,
        [group_slot(("Küme", "Group")), s(("Değer", "Value"), NUMBER_C + ["Bit"], "V"), s(("Sıra", "Index"), INT, "I")],
        tag="Dizin", family="kume",
        code={"CodeBlokBas": "{ int kyb_r = -1; " + LOOP + " { if (kyb_r < 0 && " + MEMBER + " && KYB_CMP(*" + MEMBER
                             + ", ==, (Par1))) kyb_r = kyb_i; } (Par2) = kyb_r; }"})
command(126, "GCLEAR", ("Kümeyi sıfırla", "Group clear"), ("KSİL", "GCLR"),
        ("Akış geldiğinde kümenin bütün elemanlarını sıfırlar.", "Clears every member of the group."), SEC_GROUPS,
        [group_slot(("Küme", "Group"))], tag="Dizin", family="kume",
        code={"CodeBlokBas": "{ " + LOOP + " if (" + MEMBER + ") *" + MEMBER + " = 0; }"})
command(174, "GCOPY", ("Kümeden kümeye kopyala", "Group copy"), ("KKOPYA", "GCOPY"),
        ("Akış geldiğinde kaynak kümenin elemanlarını, başlangıç sırasından itibaren hedef kümeye kopyalar.",
         "Copies the members of the source group into the target group, starting at the start index of the "
         "target."), SEC_GROUPS,
        [group_slot(("Kaynak küme", "Source group"), "S"), s(("Başlangıç", "Start"), WHOLE_C, "ST"),
         group_slot(("Hedef küme", "Target group"), "T")], tag="Dizin", family="kume2",
        code={"CodeBlokBas": "{ int kyb_i; for (kyb_i = 0; kyb_i < {ParN0}; kyb_i++) { kyb_i64 kyb_j = kyb_i + (kyb_i64)(Par1); "
                             "if (kyb_j >= 0 && kyb_j < {ParN2} && {ParK0}[kyb_i] && {ParK2}[kyb_j]) "
                             "*{ParK2}[kyb_j] = KYB_MEMBER_STORE(*{ParK2}[kyb_j], *{ParK0}[kyb_i]); } }"})
command(195, "GMATH", ("Küme aritmetiği", "Group arithmetic"), ("KARİT", "GMATH"),
        ("Akış geldiğinde A ve B kümelerinin aynı sıradaki elemanlarını işleme sokar, sonucu C kümesine yazar.",
         "Combines the members of groups A and B place by place and writes the results into group C."),
        SEC_GROUPS,
        [group_slot(("A kümesi", "Group A"), "A"), group_slot(("B kümesi", "Group B"), "B"),
         group_slot(("C kümesi", "Group C"), "C"),
         choice(("İşlem", "Operation"), [Item("+", "+", ("Topla", "Add")), Item("-", "-", ("Çıkar", "Subtract")),
                                         Item("*", "*", ("Çarp", "Multiply"))], "OP")],
        tag="Dizin", family="kume2",
        code={"CodeBlokBas": "{ int kyb_i; for (kyb_i = 0; kyb_i < {ParN0} && kyb_i < {ParN1} && kyb_i < {ParN2}; "
                             "kyb_i++) if ({ParK0}[kyb_i] && {ParK1}[kyb_i] && {ParK2}[kyb_i]) *{ParK2}[kyb_i] = "
                             "KYB_ARITH(KYB_MEMBER_TYPE(*{ParK2}[kyb_i]), *{ParK2}[kyb_i], *{ParK0}[kyb_i], (Par3), "
                             "*{ParK1}[kyb_i]); }"})
command(196, "GPACK", ("Kümeden kelimeye", "Group to word"), ("K→KEL", "G→W"),
        ("Akış geldiğinde bit kümesinin ilk 32 elemanını kelimenin bitlerine yazar.",
         "Packs the first 32 members of a bit group into the bits of the word."), SEC_GROUPS,
        [group_slot(("Bit kümesi", "Bit group")), s(("Kelime", "Word"), WORDS, "W")], tag="Dizin", family="kume",
        code={"CodeBlokBas": "{ U32 kyb_w = 0; int kyb_i; for (kyb_i = 0; kyb_i < {ParN0} && kyb_i < 32; kyb_i++) "
                             "{ if ({ParK0}[kyb_i] && *{ParK0}[kyb_i]) kyb_w |= 1u << kyb_i; } (Par1) = kyb_w; }"})
command(197, "GUNPACK", ("Kelimeden kümeye", "Word to group"), ("KEL→K", "W→G"),
        ("Akış geldiğinde kelimenin bitlerini bit kümesinin elemanlarına yazar.",
         "Writes the bits of the word into the members of a bit group."), SEC_GROUPS,
        [group_slot(("Bit kümesi", "Bit group")), s(("Kelime", "Word"), WORDS_C, "W")], tag="Dizin", family="kume",
        code={"CodeBlokBas": "{ int kyb_i; for (kyb_i = 0; kyb_i < {ParN0} && kyb_i < 32; kyb_i++) "
                             "if ({ParK0}[kyb_i]) *{ParK0}[kyb_i] = (((U32)(Par1)) >> kyb_i) & 1; }"})
command(198, "GLIMIT", ("Küme sınır kontrol", "Group limit check"), ("KSINIR", "GLIM"),
        ("Kümenin bir elemanı sınırı aştığında çıkışı 1 yapar.", "Sets the output while any member of the group "
         "is above the limit."), SEC_GROUPS,
        [group_slot(("Küme", "Group")), s(("Sınır", "Limit"), NUMBER_C, "L"), s(("Çıkış", "Output"), BIT, "Q")],
        tag="Dizin", family="kume",
        passes_output=True,
        code={"NotCode": slot_work(2) + " = 0;" + GROUP_NOTE, "Code": output(2, GROUP_NOTE),
              "CodeBlokBas": "{ " + LOOP + " if (" + MEMBER + " && KYB_CMP(*" + MEMBER + ", >, (Par1))) "
                             + slot_work(2) + " = 1; }",
              "ifsonu": slot_result(2) + GROUP_NOTE})
ALTERNATION_SLOTS = lambda: [group_slot(("Çalışma süreleri", "Running times"), "T"),
                             group_slot(("Kontrol çıkışları", "Control outputs"), "Q"),
                             group_slot(("Arızalar", "Faults"), "F"), s(("İstek adedi", "Demand"), WHOLE_C, "N"),
                             temp("Integer"), temp("Bit")]
command(186, "ALTTIME", ("Süreye göre sıralı çalıştır", "Alternate by running time"), ("SÜRESIRA", "ALTT"),
        ("Akış varken istenen sayıda arızasız üniteyi en az çalışmış olanlardan seçip çalıştırır; "
         "çalışan ünitelerin süresini saniye olarak sayar.",
         "While the power is on, runs the demanded number of healthy units, choosing those that ran least; "
         "counts the running time of each running unit in seconds."), SEC_GROUPS, ALTERNATION_SLOTS(),
        tag="Dizin", family="sirali", header="kybgroup",
        code={"NotCode": "(Par5) = 0;" + GROUP_NOTE3, "CodeBlokBas": "(Par5) = 1;" + GROUP_NOTE3,
              "ifsonu": "kyb_alternate({ParK0}, {ParK1}, {ParK2}, {ParN0}, {ParN1}, {ParN2}, (Par5) ? (Par3) : 0, 0);",
              "CodeMs": "if (++(Par4) >= 1000) { (Par4) = 0; kyb_count_running({ParK0}, {ParK1}, {ParN0}, {ParN1}); } /* {ParK2} */"})
command(211, "ALTSTART", ("Çalışma sayısına göre sıralı çalıştır", "Alternate by start count"),
        ("SAYISIRA", "ALTS"),
        ("Akış varken istenen sayıda arızasız üniteyi en az çalıştırılmış olanlardan seçer; her çalıştırmayı sayar.",
         "While the power is on, runs the demanded number of healthy units, choosing those started least; "
         "counts every start."), SEC_GROUPS, ALTERNATION_SLOTS(), tag="Dizin", family="sirali", header="kybgroup",
        code={"NotCode": "(Par5) = 0;" + GROUP_NOTE3, "CodeBlokBas": "(Par5) = 1;" + GROUP_NOTE3,
              "ifsonu": "kyb_alternate({ParK0}, {ParK1}, {ParK2}, {ParN0}, {ParN1}, {ParN2}, (Par5) ? (Par3) : 0, 1);"})

# ------------------------------------------------------------ program flow
SEC_FLOW = "Program akışı"
command(35, "CALL", ("Alt program çağır", "Call sub-program"), ("ÇAĞIR", "CALL"),
        ("Akış geldiğinde seçilen alt programı çalıştırır.", "Runs the chosen sub-program while the power is on."),
        SEC_FLOW, [Slot(("Alt program", "Sub-program"), kind=KIND_CHOICE, short="SP")], family="cagir",
        code={"CodeBlokBas": "(Par0);"})
command(185, "CALLP", ("Parametreli alt program çağır", "Call sub-program with parameters"), ("PÇAĞIR", "CALLP"),
        ("Akış geldiğinde parametreleri aktarıp seçilen alt programı çalıştırır.",
         "Hands the parameters over and runs the chosen sub-program while the power is on."), SEC_FLOW,
        [Slot(("Alt program", "Sub-program"), kind=KIND_CHOICE, short="SP"),
         Slot(("Parametreler", "Parameters"), kind=KIND_CALL, short="P", intables=False)], family="cagir",
        code={"CodeBlokBas": "(Par0);"})
command(36, "JMP", ("Etikete atla", "Jump to label"), ("ATLA", "JMP"),
        ("Akış geldiğinde aynı sayfadaki etikete atlar; aradaki basamaklar çalışmaz.",
         "Jumps to the label of the same page while the power is on; the rungs between are skipped."), SEC_FLOW,
        [s(("Etiket no", "Label number"), CONST, "L")], family="atla", code={"CodeBlokBas": "goto kyb_etiket_[Par0];"})
command(37, "LBL", ("Etiket", "Label"), ("ETİKET", "LBL"),
        ("Atlama komutunun hedefi; basamağın başına yerleşir.", "The target of a jump; it stands at the start of "
         "its rung."), SEC_FLOW, [s(("Etiket no", "Label number"), CONST, "L")], family="atla",
        code={"NotCode": "kyb_etiket_[Par0]: ;"})

# ------------------------------------------------------------------- clock
SEC_CLOCK = "Saat"
command(38, "TIMEWIN", ("Saat aralığı", "Time window"), ("SAATARA", "TWIN"),
        ("Saat başlangıç ile bitiş arasında iken akışı geçirir; gece yarısını aşan aralıklar da olur.",
         "Passes power while the clock is between the start and end times; windows across midnight work too."),
        SEC_CLOCK, [s(("Başlangıç saat", "Start hour"), INT_C, "SH"), s(("Başlangıç dakika", "Start minute"), INT_C, "SM"),
                    s(("Bitiş saat", "End hour"), INT_C, "EH"), s(("Bitiş dakika", "End minute"), INT_C, "EM")],
        tag="RTC", family="saat", header="kybrtc",
        code={"Code": "kyb_rtc_in_window(cpu_RTCSaat, cpu_RTCDakika, (Par0), (Par1), (Par2), (Par3))"})
WEEKDAYS = [Item("Pazartesi", "1", ("Pazartesi", "Monday")), Item("Sali", "2", ("Salı", "Tuesday")),
            Item("Carsamba", "3", ("Çarşamba", "Wednesday")), Item("Persembe", "4", ("Perşembe", "Thursday")),
            Item("Cuma", "5", ("Cuma", "Friday")), Item("Cumartesi", "6", ("Cumartesi", "Saturday")),
            Item("Pazar", "7", ("Pazar", "Sunday")), Item("Hafta ici", "8", ("Hafta içi", "Weekdays")),
            Item("Hafta sonu", "9", ("Hafta sonu", "Weekend"))]
command(39, "WEEKDAY", ("Haftanın günü", "Day of week"), ("GÜN", "DAY"),
        ("Bugün seçilen gün (ya da hafta içi, hafta sonu) iken akışı geçirir.",
         "Passes power on the chosen day of the week, or on weekdays or weekends."), SEC_CLOCK,
        [choice(("Gün", "Day"), WEEKDAYS, "D")], tag="RTC", family="saat", header="kybrtc",
        code={"Code": "kyb_rtc_weekday_match(cpu_RTCDayofWeek, (Par0))"})
command(40, "DATEWIN", ("Tarih aralığı", "Date window"), ("TARİHARA", "DWIN"),
        ("Tarih başlangıç ile bitiş günleri arasında iken akışı geçirir; yıl sonunu aşan aralıklar da olur.",
         "Passes power while the date is between the start and end days; windows across the new year work too."),
        SEC_CLOCK, [s(("Başlangıç gün", "Start day"), INT_C, "SD"), s(("Başlangıç ay", "Start month"), INT_C, "SM"),
                    s(("Bitiş gün", "End day"), INT_C, "ED"), s(("Bitiş ay", "End month"), INT_C, "EM")],
        tag="RTC", family="saat", header="kybrtc",
        code={"Code": "kyb_rtc_in_dates(cpu_RTCGun, cpu_RTCAy, (Par0), (Par1), (Par2), (Par3))"})
command(41, "SETCLOCK", ("Saati kur", "Set clock"), ("SAATKUR", "SETCLK"),
        ("Akışın gelişinde denetleyicinin saatini verilen değerlere kurar.",
         "Sets the controller's clock to the given values when the power comes."), SEC_CLOCK,
        [s(("Saat", "Hour"), INT_C, "H"), s(("Dakika", "Minute"), INT_C, "M"), s(("Saniye", "Second"), INT_C, "S"),
         s(("Gün", "Day"), INT_C, "D"), s(("Ay", "Month"), INT_C, "MO"), s(("Yıl", "Year"), INT_C, "Y"), temp("Bit")],
        tag="RTC", family="saat",
        code={"NotCode": shift("(Par6)"),
              "CodeBlokBas": "if (" + first_scan("(Par6)") + ") { I32 kyb_p[6]; kyb_p[0] = (Par0); kyb_p[1] = (Par1); "
                             "kyb_p[2] = (Par2); kyb_p[3] = (Par3); kyb_p[4] = (Par4); kyb_p[5] = (Par5); "
                             "DRV_IOCTL(rtc, IOCTL_RTC_SET, kyb_p); } " + mark("(Par6)")})
command(42, "ASTROSET", ("Astronomik saat kurulumu", "Astronomical clock set-up"), ("ASTKUR", "ASTSET"),
        ("Güneşin doğuş ve batışını hesaplamak için yerin enlemini, boylamını ve saat dilimini verir.",
         "Gives the latitude, longitude and time zone from which sunrise and sunset are worked out."), SEC_CLOCK,
        [s(("Enlem", "Latitude"), REAL_C, "LAT"), s(("Boylam", "Longitude"), REAL_C, "LON"),
         s(("Saat dilimi (dk)", "Time zone (min)"), INT_C, "TZ")], tag="RTC", family="astro", header="kybrtc",
        code={"CodeBlokBas": "kyb_astro_setup((float)(Par0), (float)(Par1), (int)(Par2));"})
command(43, "SUNRISE", ("Gün doğumu", "Sunrise"), ("DOĞUŞ", "SUNRISE"),
        ("Akış geldiğinde bugünün gün doğumunu gece yarısından beri dakika olarak yazar.",
         "Writes today's sunrise, in minutes after midnight."), SEC_CLOCK,
        [s(("Dakika", "Minutes"), INT, "OUT")], tag="RTC", family="astro", header="kybrtc",
        code={"CodeBlokBas": "(Par0) = kyb_astro_sunrise(cpu_RTCGun, cpu_RTCAy, cpu_RTCYil);"})
command(44, "SUNSET", ("Gün batımı", "Sunset"), ("BATIŞ", "SUNSET"),
        ("Akış geldiğinde bugünün gün batımını gece yarısından beri dakika olarak yazar.",
         "Writes today's sunset, in minutes after midnight."), SEC_CLOCK,
        [s(("Dakika", "Minutes"), INT, "OUT")], tag="RTC", family="astro", header="kybrtc",
        code={"CodeBlokBas": "(Par0) = kyb_astro_sunset(cpu_RTCGun, cpu_RTCAy, cpu_RTCYil);"})
command(45, "DAYLIGHT", ("Gündüz kontağı", "Daylight contact"), ("GÜNDÜZ", "DAY"),
        ("Gün doğumu ile gün batımı arasında akışı geçirir; dakika kaydırması verilebilir.",
         "Passes power between sunrise and sunset, moved by the given minutes."), SEC_CLOCK,
        [s(("Kaydırma (dk)", "Offset (min)"), INT_C, "OFS")], tag="RTC", family="astro", header="kybrtc",
        code={"Code": "kyb_astro_is_day(cpu_RTCSaat, cpu_RTCDakika, cpu_RTCGun, cpu_RTCAy, cpu_RTCYil, (Par0))"})
command(46, "NIGHT", ("Gece kontağı", "Night contact"), ("GECE", "NIGHT"),
        ("Gün batımı ile gün doğumu arasında akışı geçirir; dakika kaydırması verilebilir.",
         "Passes power between sunset and sunrise, moved by the given minutes."), SEC_CLOCK,
        [s(("Kaydırma (dk)", "Offset (min)"), INT_C, "OFS")], tag="RTC", family="astro", header="kybrtc",
        code={"Code": "!kyb_astro_is_day(cpu_RTCSaat, cpu_RTCDakika, cpu_RTCGun, cpu_RTCAy, cpu_RTCYil, (Par0))"})

# -------------------------------------------------------------------- PID
SEC_PID = "PID"
PID_NO = lambda: s(("PID no", "PID number"), CONST, "NO")
# The PID set-up commands name the channel's variables for the PID driver
# set-up of the build and for the module rows of temperature modules.
PID_SETUP_SLOTS = lambda: [
    PID_NO(), s(("Proses değeri", "Process value"), INT, "PV"), s(("Set değeri", "Set value"), INT, "SP"),
    s(("Çıkış (‰)", "Output (‰)"), INT, "OUT"), s(("Periyot (ms)", "Period (ms)"), INT, "T"),
    s(("Emniyet sıcaklığı", "Safety temperature"), CONST, "LIM"), s(("Parametreleri kaydet", "Save parameters"), BIT, "SV"),
    s(("Aktif", "Active"), BIT, "EN"), s(("Autotune durumu", "Autotune state"), INT, "ST"),
    choice(("Çalışma yönü", "Direction"), [Item("Isitma", "0", ("Isıtma", "Heating")),
                                           Item("Sogutma", "1", ("Soğutma", "Cooling"))], "DIR"),
    choice(("Sertlik", "Hardness"), [Item("Optimum", "0", ("Optimum", "Optimum")),
                                     Item("Agresif", "1", ("Agresif", "Aggressive")),
                                     Item("Yumusak", "2", ("Yumuşak", "Soft"))], "HRD"),
    s("kP", REAL, "kP"), s("ki", REAL, "ki"), s("kd", REAL, "kd"),
    s(("Adaptif tune", "Adaptive tuning"), BIT, "AT"),
    choice(("Çıkış tipi", "Output type"), [Item("OnOff", "0", ("On/Off", "On/Off")),
                                           Item("Oransal", "1", ("Oransal", "Proportional"))], "OT"),
    s(("Adım durumu", "Step state"), CONST, "STP"),
    temp("Integer", noreset=True), temp("Integer", noreset=True), temp("Integer", noreset=True),
    temp("Integer", noreset=True)]
PID_DEFINES = "\n".join([
    "#define def_[Par0]pid_ProsesOperand (Par1)", "#define def_[Par0]pid_SetOperand (Par2)",
    "#define def_[Par0]pid_OutOperand (Par3)", "#define def_[Par0]pid_Period (Par4)",
    "#define def_[Par0]pid_LimitTempOperand (Par17)", "#define def_[Par0]pid_guncelle (Par6)",
    "#define def_[Par0]pid_aktifpasif (Par7)", "#define def_[Par0]pid_StatusOperand (Par8)",
    "#define def_[Par0]pid_DirectionOpernad (Par18)", "#define def_[Par0]pid_OptimumMethodOpr (Par19)",
    "#define def_[Par0]pid_Kats_kP (Par11)", "#define def_[Par0]pid_Kats_ki (Par12)",
    "#define def_[Par0]pid_Kats_kd (Par13)", "#define def_[Par0]pid_AdaptifTuneOpr (Par14)",
    # Values and addresses that the module rows of temperature modules take.
    "#define def_[Par0]pid_DirectionVal (Par9)", "#define def_[Par0]pid_LimitTemp (Par5)",
    "#define def_[Par0]pid_OptimumMethodVal (Par10)", "#define def_[Par0]pid_stepstatus (Par16)",
    "#define def_[Par0]pid_guncelle_modul (&plcvar.var_bit.[Par6])",
    "#define def_[Par0]pid_Kats_kP_modul (&plcvar.var_float.[Par11])",
    "#define def_[Par0]pid_Kats_ki_modul (&plcvar.var_float.[Par12])",
    "#define def_[Par0]pid_Kats_kd_modul (&plcvar.var_float.[Par13])",
    "#define def_[Par0]pid_Period_modul (&plcvar.var_Int.[Par4])",
    "#define def_[Par0]pid_SetOperand_modul (&plcvar.var_Int.[Par2])",
    "#define def_[Par0]pid_OutOperand_modul (&plcvar.var_Int.[Par3])",
    "#define def_[Par0]pid_StatusOperand_modul (&plcvar.var_Int.[Par8])",
    "#define def_[Par0]pid_autotn_modul (&plcvar.var_bit.[Par14])",
    "#define def_[Par0]pid_TunseStatus_modul (&plcvar.var_Int.[Par8])",
    "#define def_[Par0]pid_OutTip_modul (&plcvar.[Par20])"])
# The commands that run a PID channel decide its set-up's active bit by their
# rung, as a coil decides its operand.
PID_ACTIVE = "def_[Par0]pid_aktifpasif"
PID_ACTIVE_CODE = {"NotCode": work(PID_ACTIVE) + " = 0;", "CodeBlokBas": work(PID_ACTIVE) + " = 1;",
                   "ifsonu": PID_ACTIVE + " = " + work(PID_ACTIVE) + ";"}
# The manual value goes into the output only once the rung has decided that
# the channel is not running: written at the rung's start it would overwrite
# what the PID computes in every scan of automatic operation too.
PID_MANUAL = "if (!" + work(PID_ACTIVE) + ") def_[Par0]pid_OutOperand = (Par1);"
PID_SETUP_CODE = {"defineCode": PID_DEFINES,
                  "NotCode": "(Par17) = (Par5); (Par18) = (Par9); (Par19) = (Par10); (Par20) = (Par15);"}
SETUP_HINT = ("PID kanalının değişkenlerini tanımlar; kanal, derlemede bir kez PID sürücüsüne kurulur.",
              "Names the variables of the PID channel; the build sets the channel up in the PID driver once.")
command(152, "PIDSETUP", ("PID kurulumu", "PID set-up"), ("PIDKUR", "PIDSET"), SETUP_HINT, SEC_PID,
        PID_SETUP_SLOTS(), tag="PID1", family="pidkur", code=dict(PID_SETUP_CODE))
command(162, "PIDSETUPM", ("PID kurulumu (modül destekli)", "PID set-up (module aware)"), ("PIDKURM", "PIDSETM"),
        ("PID kanalının değişkenlerini tanımlar; kanalın proses değeri bir sıcaklık modülünden geliyorsa PID'i "
         "modül yürütür.", "Names the variables of the PID channel; when its process value comes from a "
         "temperature module, the module runs the loop."), SEC_PID, PID_SETUP_SLOTS(), tag="PID1",
        family="pidkur", code=dict(PID_SETUP_CODE))
command(153, "PIDRUN", ("PID çalıştır", "PID run"), ("PID", "PID"),
        ("Akış varken PID kanalını çalıştırır.", "Runs the PID channel while the power is on."), SEC_PID,
        [PID_NO()], tag="PID1", family="pidcalis",
        code=dict(PID_ACTIVE_CODE))
command(154, "PIDTUNE", ("PID autotune başlat", "PID autotune start"), ("PIDTUNE", "PIDTUNE"),
        ("Akışın gelişinde PID kanalının autotune işlemini başlatır.", "Starts the autotuning of the PID channel "
         "when the power comes."), SEC_PID, [PID_NO(), temp("Bit")], tag="PID1", family="pidtune",
        code={"NotCode": shift("(Par1)"),
              "CodeBlokBas": "if (" + first_scan("(Par1)") + ") { def_[Par0]pid_StatusOperand = 1; } " + mark("(Par1)")})
command(161, "PIDTUNESTOP", ("PID autotune durdur", "PID autotune stop"), ("PIDTDUR", "PIDTSTOP"),
        ("Akış geldiğinde süren autotune işlemini durdurur.", "Stops a running autotune while the power is on."),
        SEC_PID, [PID_NO()], tag="PID1", family="pidtune",
        code={"CodeBlokBas": "if (def_[Par0]pid_StatusOperand == 1) def_[Par0]pid_StatusOperand = 0;"})
command(156, "PIDTPO", ("PID zaman oransal çıkış", "PID time-proportioned output"), ("PIDÇIK", "PIDTPO"),
        ("PID çıkışını periyot içinde binde oranı kadar açık kalan bir bit çıkışına çevirir.",
         "Turns the PID output into a bit that is on for the output's share (per mille) of every period."),
        SEC_PID, [PID_NO(), s(("Çıkış", "Output"), BIT, "Q"), temp("Integer")], tag="PID1", family="pidcikis",
        passes_output=True,
        code={"CodeMs": "if (++(Par2) >= def_[Par0]pid_Period) (Par2) = 0;", "Code": output(1),
              "NotCode": slot_work(1) + " = 0;",
              "CodeBlokBas": slot_work(1) + " = ((Par2) < (kyb_i64)def_[Par0]pid_OutOperand * def_[Par0]pid_Period / 1000);",
              "ifsonu": slot_result(1)})
command(160, "PIDAOUT", ("PID analog çıkış", "PID analog output"), ("PIDAO", "PIDAO"),
        ("PID çıkışını (binde) alt ve üst değer arasına ölçekleyerek analog çıkışa yazar.",
         "Scales the PID output (per mille) between the low and high values into the analog output."),
        SEC_PID, [PID_NO(), s(("Analog çıkış", "Analog output"), INT, "AO"), s(("Alt", "Low"), INT_C, "L"),
                  s(("Üst", "High"), INT_C, "H")], tag="PID1", family="pidcikis",
        code={"CodeBlokBas": "(Par1) = (I32)((kyb_i64)(Par2) + ((kyb_i64)(Par3) - (Par2)) * "
                             "def_[Par0]pid_OutOperand / 1000);"})
command(199, "PID3SETUP", ("PID kurulumu (gelişmiş)", "PID set-up (extended)"), ("PIDKUR3", "PIDSET3"),
        SETUP_HINT, SEC_PID, PID_SETUP_SLOTS(), tag="PID3", family="pidkur", code=dict(PID_SETUP_CODE))
command(200, "PIDPARAM", ("PID katsayı yaz", "PID gains"), ("PIDKAT", "PIDGAIN"),
        ("Akışın gelişinde PID kanalının kP, ki ve kd katsayılarını verilen değerlere kurar.",
         "Writes kP, ki and kd of the PID channel when the power comes."), SEC_PID,
        [PID_NO(), s("kP", REAL_C, "kP"), s("ki", REAL_C, "ki"), s("kd", REAL_C, "kd"), temp("Bit")], tag="PID3",
        family="pidkat",
        code={"NotCode": shift("(Par4)"),
              "CodeBlokBas": "if (" + first_scan("(Par4)") + ") { def_[Par0]pid_Kats_kP = (Par1); "
                             "def_[Par0]pid_Kats_ki = (Par2); def_[Par0]pid_Kats_kd = (Par3); } " + mark("(Par4)")})
command(201, "PID3RUN", ("PID çalıştır (gelişmiş)", "PID run (extended)"), ("PID3", "PID3"),
        ("Akış varken PID kanalını çalıştırır.", "Runs the PID channel while the power is on."), SEC_PID,
        [PID_NO()], tag="PID3", family="pidcalis",
        code=dict(PID_ACTIVE_CODE))
command(209, "PIDMAN", ("PID el/otomatik", "PID manual/automatic"), ("PIDEL", "PIDMAN"),
        ("Akış varken PID kanalını otomatik çalıştırır; akış yokken çıkışa el değerini yazar.",
         "Runs the PID channel automatically while the power is on; without power writes the manual value "
         "into the output."), SEC_PID, [PID_NO(), s(("El değeri (‰)", "Manual (‰)"), INT_C, "MAN")], tag="PID3",
        family="pidcalis",
        code=dict(PID_ACTIVE_CODE, ifsonu=PID_ACTIVE_CODE["ifsonu"] + " " + PID_MANUAL))
command(202, "PIDRAMP", ("Set değeri rampası", "Set value ramp"), ("RAMPA", "RAMP"),
        ("Akış varken PID set değerini saniyede verilen adımla hedefe yaklaştırır.",
         "While the power is on, moves the PID set value towards the target by the given step per second."),
        SEC_PID, [PID_NO(), s(("Hedef", "Target"), INT_C, "TGT"), s(("Adım/sn", "Step/s"), INT_C, "RATE"), temp("Bit"),
                  temp("Integer")], tag="PIDRMPMDL", family="pidrampa",
        code={"NotCode": "(Par3) = 0;", "CodeBlokBas": "(Par3) = 1;",
              "CodeMs": "if ((Par3) && ++(Par4) >= 1000) { (Par4) = 0; "
                        "if ((kyb_i64)def_[Par0]pid_SetOperand + (Par2) < (Par1)) def_[Par0]pid_SetOperand += (Par2); "
                        "else if ((kyb_i64)def_[Par0]pid_SetOperand - (Par2) > (Par1)) def_[Par0]pid_SetOperand -= (Par2); "
                        "else def_[Par0]pid_SetOperand = (Par1); }"})
command(203, "PIDATSP", ("Set değerinde", "At set value"), ("SETTE", "ATSP"),
        ("Proses değeri set değerine verilen tolerans içinde yakın iken akışı geçirir.",
         "Passes power while the process value is within the tolerance of the set value."), SEC_PID,
        [PID_NO(), s(("Tolerans", "Tolerance"), INT_C, "TOL")], tag="PIDRMPMDL", family="pidrampa",
        code={"Code": "((kyb_i64)def_[Par0]pid_ProsesOperand - def_[Par0]pid_SetOperand <= (Par1) && "
                      "(kyb_i64)def_[Par0]pid_SetOperand - def_[Par0]pid_ProsesOperand <= (Par1))"})
command(205, "PIDRLQSETUP", ("Sensör PID kurulumu", "Sensor PID set-up"), ("SPIDKUR", "SPIDSET"),
        ("Denetleyicinin sensör girişine bağlı PID kanalının değişkenlerini tanımlar.",
         "Names the variables of a PID channel on the controller's own sensor input."), SEC_PID,
        PID_SETUP_SLOTS(), tag="PIDRLQ", family="pidkur", code=dict(PID_SETUP_CODE))
command(206, "PIDRLQRUN", ("Sensör PID çalıştır", "Sensor PID run"), ("SPID", "SPID"),
        ("Akış varken sensör PID kanalını çalıştırır.", "Runs the sensor PID channel while the power is on."),
        SEC_PID, [PID_NO()], tag="PIDRLQ", family="pidcalis",
        code=dict(PID_ACTIVE_CODE))
command(207, "PIDRLQPOWER", ("Sensör PID güç ve histerezis", "Sensor PID power and hysteresis"),
        ("SPIDGÜÇ", "SPIDPWR"),
        ("Sensör PID kanalının çıkış gücünü, çevrim adedini, histerezisini ve autotune değişkenlerini tanımlar.",
         "Names the output power, loop count, hysteresis and autotune variables of the sensor PID channel."),
        SEC_PID, [PID_NO(), s(("Güç (%)", "Power (%)"), CONST, "PWR"), s(("Çevrim adedi", "Loop count"), INT, "LQ"),
                  s(("Histerezis", "Hysteresis"), INT, "HYS"), s(("Tune durumu", "Tune state"), INT, "TS"),
                  s(("Autotune", "Autotune"), BIT, "AT")], tag="PIDRLQ", family="pidrlq",
        code={"defineCode": "\n".join(["#define def_[Par0]pid_Power (Par1)", "#define def_[Par0]pid_LoopQty (Par2)",
                                       "#define def_[Par0]pid_Hysteresis (Par3)",
                                       "#define def_[Par0]pid_TunseStatus (Par4)",
                                       "#define def_[Par0]pid_autotn (Par5)"])})
command(208, "PIDRLQONOFF", ("Sensör PID on/off ayarı", "Sensor PID on/off settings"), ("SPIDONOFF", "SPIDOO"),
        ("Sensör PID kanalının çıkış seçimi, ölü bant ve on/off kipi değişkenlerini tanımlar.",
         "Names the output select, dead band and on/off mode variables of the sensor PID channel."), SEC_PID,
        [PID_NO(), s(("Çıkış seçimi", "Output select"), INT, "QS"), s(("Ölü bant", "Dead band"), INT, "DB"),
         s(("On/off", "On/off"), BIT, "OO")], tag="PIDRLQ", family="pidrlq",
        code={"defineCode": "\n".join(["#define def_[Par0]pid_qp_sel (Par1)", "#define def_[Par0]pid_db_val (Par2)",
                                       "#define def_[Par0]pid_onoffenable (Par3)"])})
PID_BLOCK = lambda: Slot(("PID bloğu", "PID block"), kind=KIND_CHOICE, short="PID")
command(113, "PIDBLOCK", ("PID bloğunu çalıştır", "Run PID block"), ("PIDBLOK", "PIDBLK"),
        ("Akış varken PID panelindeki seçilen bloğu çalıştırır.", "Runs the chosen block of the PID panel while the "
         "power is on."), SEC_PID, [PID_BLOCK()], tag="PID1", family="pidblok",
        code={"NotCode": work("pid_AktifPasif(Par0)") + " = 0;",
              "CodeBlokBas": work("pid_AktifPasif(Par0)") + " = 1;",
              "ifsonu": "mem->var_bit.pid_AktifPasif(Par0) = " + work("pid_AktifPasif(Par0)") + ";"})
command(123, "PIDBLOCKCTL", ("PID blok kontrol", "PID block control"), ("PIDKONT", "PIDCTL"),
        ("PID panelindeki bloğu çalıştırır; autotune başlatır ve parametre kaydını ister. Blok seçilince "
         "durum, kayıt ve aktif girişleri bloğun değişkenleriyle dolar.",
         "Runs a block of the PID panel, starts its autotuning and asks for its parameters to be saved. Choosing "
         "the block fills the state, save and active slots with the block's variables."), SEC_PID,
        [PID_BLOCK(), s(("Autotune durumu", "Autotune state"), INT, "ST"), s(("Autotune başlat", "Start autotune"), BIT_C, "AT"),
         s(("Autotune bitti", "Autotune done"), BIT, "DN"), temp("Bit"),
         s(("Parametre kaydet", "Save parameters"), BIT, "SV"), s(("Kayıt isteği", "Save request"), BIT_C, "SR"),
         s(("Aktif", "Active"), BIT, "EN")], tag="PID1", family="pidblok",
        code={"NotCode": slot_work(7) + " = 0; (Par4) = (unsigned char)((((Par4) << 1) | ((Par2) ? 1 : 0)) & 3);",
              "CodeBlokBas": slot_work(7) + " = 1; if ((Par4) == 1) { (Par1) = 1; } if ((Par6)) { (Par5) = 1; }",
              "ifsonu": "(Par3) = ((Par1) == 2); " + slot_result(7)})

# ------------------------------------------------- high-speed I/O and axes
SEC_MOTION = "Hızlı giriş/çıkış ve eksen"
CHANNEL = lambda: s(("Kanal", "Channel"), CONST, "CH")


def hso_call(code, *values, edge=None):
    """A DRV_IOCTL on the pulse-output driver with the channel and the values."""
    body = "{ I32 kyb_p[8]; kyb_p[0] = (Par0);"
    for i, value in enumerate(values):
        body += " kyb_p[%d] = %s;" % (i + 1, value)
    body += " DRV_IOCTL(hso, " + code + ", kyb_p); }"
    if edge is None:
        return {"CodeBlokBas": body}
    return {"NotCode": shift(edge), "CodeBlokBas": "if (" + first_scan(edge) + ") " + body + " " + mark(edge)}


command(33, "PWM", ("PWM çıkışı", "PWM output"), ("PWM", "PWM"),
        ("Akış varken kanaldan verilen frekans ve doluluk oranında (binde) darbe verir; akış kesilince durdurur.",
         "Pulses the channel with the given frequency and duty (per mille) while the power is on; stops when "
         "the power goes."), SEC_MOTION,
        [CHANNEL(), s(("Frekans (Hz)", "Frequency (Hz)"), WHOLE_C, "F"), s(("Doluluk (‰)", "Duty (‰)"), WHOLE_C, "D"),
         temp("Bit")], tag="HSO", family="hso",
        code={"NotCode": shift("(Par3)"),
              "CodeBlokBas": "{ I32 kyb_p[4]; kyb_p[0] = (Par0); kyb_p[1] = (Par1); kyb_p[2] = (Par2); "
                             "DRV_IOCTL(hso, IOCTL_HSO_PWM, kyb_p); } " + mark("(Par3)"),
              "ifsonu": "if ((Par3) == 1) { I32 kyb_p[2]; kyb_p[0] = (Par0); DRV_IOCTL(hso, IOCTL_HSO_STOP, kyb_p); }"})
command(34, "PULSES", ("Darbe dizisi", "Pulse train"), ("DARBE", "PULSE"),
        ("Akışın gelişinde kanaldan verilen frekansta verilen adet darbe gönderir.",
         "Sends the given number of pulses at the given frequency when the power comes."), SEC_MOTION,
        [CHANNEL(), s(("Frekans (Hz)", "Frequency (Hz)"), WHOLE_C, "F"), s(("Adet", "Count"), WHOLE_C, "N"), temp("Bit")],
        tag="HSO", family="hso", code=hso_call("IOCTL_HSO_PULSES", "(Par1)", "(Par2)", edge="(Par3)"))
command(54, "HSOSTOP", ("Darbe çıkışını durdur", "Stop pulse output"), ("DDUR", "HSTOP"),
        ("Akış geldiğinde kanalın darbe çıkışını durdurur.", "Stops the pulse output of the channel."), SEC_MOTION,
        [CHANNEL()], tag="HSO", family="hso", code=hso_call("IOCTL_HSO_STOP"))
command(181, "HSOCOUNT", ("Gönderilen darbe sayısı", "Pulses sent"), ("DSAY", "HSOCNT"),
        ("Akış geldiğinde kanalın gönderdiği darbe sayısını yazar.", "Writes the number of pulses the channel sent."),
        SEC_MOTION, [CHANNEL(), s(("Adet", "Count"), INT, "N")], tag="HSO", family="hso",
        code={"CodeBlokBas": "{ I32 kyb_p[4]; kyb_p[0] = (Par0); kyb_p[1] = (I32)&(Par1); "
                             "DRV_IOCTL(hso, IOCTL_HSO_READCOUNT, kyb_p); }"})
command(55, "HSCRESET", ("Hızlı sayıcı sıfırla", "High-speed counter reset"), ("HSCSIF", "HSCRST"),
        ("Akış geldiğinde hızlı sayıcı kanalının sayısını siler.", "Clears the count of the high-speed counter "
         "channel."), SEC_MOTION, [CHANNEL()], tag="HSC", family="hsc",
        code={"CodeBlokBas": "{ I32 kyb_p[2]; kyb_p[0] = (Par0); DRV_IOCTL(enc, IOCTL_ENC_CLEAR, kyb_p); }"})
command(56, "HSCREAD", ("Hızlı sayıcı oku", "High-speed counter read"), ("HSCOKU", "HSCRD"),
        ("Akış geldiğinde hızlı sayıcı kanalının sayısını yazar.", "Writes the count of the high-speed counter "
         "channel."), SEC_MOTION, [s(("Değer", "Count"), INT, "CV"), CHANNEL()], tag="HSC", family="hsc",
        code={"CodeBlokBas": "{ I32 kyb_p[2]; kyb_p[0] = (Par1); kyb_p[1] = (I32)&(Par0); "
                             "DRV_IOCTL(enc, IOCTL_ENC_READ, kyb_p); }"})
command(178, "HSCCOMPARE", ("Hızlı sayıcı karşılaştır", "High-speed counter compare"), ("HSCKAR", "HSCCMP"),
        ("Hızlı sayıcı kanalının sayısı hedefe ulaştığında akışı geçirir.",
         "Passes power once the count of the high-speed counter channel has reached the target."), SEC_MOTION,
        [CHANNEL(), s(("Hedef", "Target"), INT_C, "T"), temp("Integer")], tag="HSC", family="hsc",
        code={"NotCode": "{ I32 kyb_p[2]; kyb_p[0] = (Par0); kyb_p[1] = (I32)&(Par2); "
                         "DRV_IOCTL(enc, IOCTL_ENC_READ, kyb_p); }",
              "Code": "((Par2) >= (Par1))"})
AXIS = "HSOBASE"
command(48, "AXISSETUP", ("Eksen kurulumu", "Axis set-up"), ("EKSKUR", "AXSET"),
        ("Kanalın eksen olarak çalışmasını kurar: bir turdaki darbe sayısı, en yüksek ve başlangıç frekansı.",
         "Sets the channel up as an axis: pulses per turn, highest and starting frequency."), SEC_MOTION,
        [CHANNEL(), s(("Darbe/tur", "Pulses/turn"), WHOLE_C, "PPR"), s(("En yüksek (Hz)", "Top (Hz)"), WHOLE_C, "FMAX"),
         s(("Başlangıç (Hz)", "Start (Hz)"), WHOLE_C, "F0"), temp("Bit")], tag=AXIS, family="eksen",
        code=hso_call("IOCTL_HSO_AXISSETUP", "(Par1)", "(Par2)", "(Par3)", edge="(Par4)"))
command(50, "AXISRAMP", ("Rampa ayarı", "Ramp set"), ("RAMPA", "RAMP"),
        ("Eksenin hızlanma ve yavaşlama sürelerini (ms) kurar.", "Sets the acceleration and deceleration times "
         "(ms) of the axis."), SEC_MOTION,
        [CHANNEL(), s(("Hızlanma (ms)", "Acceleration (ms)"), WHOLE_C, "ACC"),
         s(("Yavaşlama (ms)", "Deceleration (ms)"), WHOLE_C, "DEC"), temp("Bit")], tag=AXIS, family="eksen",
        code=hso_call("IOCTL_HSO_RAMP", "(Par1)", "(Par2)", edge="(Par3)"))
command(49, "AXISSETPOS", ("Pozisyon kalibrasyonu", "Position calibration"), ("POZKAL", "SETPOS"),
        ("Akışın gelişinde eksenin şimdiki konumunu verilen değer kabul eder.",
         "Takes the given value as the axis's present position when the power comes."), SEC_MOTION,
        [CHANNEL(), s(("Konum", "Position"), INT_C, "POS"), temp("Bit")], tag=AXIS, family="eksen",
        code=hso_call("IOCTL_HSO_SETPOSITION", "(Par1)", edge="(Par2)"))
command(137, "AXISHOME", ("Referans arama", "Homing"), ("REFARA", "HOME"),
        ("Akışın gelişinde ekseni referans girişi gelene kadar sürer ve konumu sıfırlar.",
         "Drives the axis until its reference input comes and zeroes its position, when the power comes."),
        SEC_MOTION, [CHANNEL(), s(("Hız (Hz)", "Speed (Hz)"), WHOLE_C, "F"), s(("Referans", "Reference"), BIT, "REF"),
                     temp("Bit")], tag=AXIS, family="eksen",
        code={"NotCode": shift("(Par3)"),
              "CodeBlokBas": "if (" + first_scan("(Par3)") + ") { I32 kyb_p[4]; kyb_p[0] = (Par0); kyb_p[1] = (Par1); "
                             "kyb_p[2] = (I32)&(Par2); DRV_IOCTL(hso, IOCTL_HSO_HOME, kyb_p); } " + mark("(Par3)")})
command(51, "AXISREL", ("Göreceli git", "Relative move"), ("GÖRGİT", "MOVREL"),
        ("Akışın gelişinde ekseni verilen darbe kadar ileri (eksi değerle geri) götürür.",
         "Moves the axis by the given pulses, backwards for a negative value, when the power comes."), SEC_MOTION,
        [CHANNEL(), s(("Mesafe", "Distance"), INT_C, "D"), s(("Hız (Hz)", "Speed (Hz)"), WHOLE_C, "F"), temp("Bit")],
        tag=AXIS, family="eksen", code=hso_call("IOCTL_HSO_MOVEREL", "(Par1)", "(Par2)", edge="(Par3)"))
command(139, "AXISABS", ("Mutlak konuma git", "Absolute move"), ("MUTGİT", "MOVABS"),
        ("Akışın gelişinde ekseni verilen konuma götürür. Pozisyon kalibrasyonu ve rampa ayarı gerekir.",
         "Moves the axis to the given position when the power comes. Needs a position calibration and a ramp."),
        SEC_MOTION,
        [CHANNEL(), s(("Konum", "Position"), INT_C, "POS"), s(("Hız (Hz)", "Speed (Hz)"), WHOLE_C, "F"), temp("Bit")],
        tag=AXIS, family="eksen", code=hso_call("IOCTL_HSO_MOVEABS", "(Par1)", "(Par2)", edge="(Par3)"))
command(52, "AXISJOG", ("Sürekli hareket", "Jog"), ("JOG", "JOG"),
        ("Akış varken ekseni verilen hızda ve yönde sürer; akış kesilince durdurur.",
         "Drives the axis at the given speed and direction while the power is on; stops it when it goes."),
        SEC_MOTION, [CHANNEL(), s(("Hız (Hz)", "Speed (Hz)"), WHOLE_C, "F"), s(("Geri", "Reverse"), BIT_C, "REV"),
                     temp("Bit")], tag=AXIS, family="eksen",
        code={"NotCode": shift("(Par3)"),
              "CodeBlokBas": "if (" + first_scan("(Par3)") + ") { I32 kyb_p[4]; kyb_p[0] = (Par0); kyb_p[1] = (Par1); "
                             "kyb_p[2] = (Par2); DRV_IOCTL(hso, IOCTL_HSO_JOG, kyb_p); } " + mark("(Par3)"),
              "ifsonu": "if ((Par3) == 1) { I32 kyb_p[2]; kyb_p[0] = (Par0); DRV_IOCTL(hso, IOCTL_HSO_STOP, kyb_p); }"})
command(53, "AXISSTOP", ("Ekseni durdur", "Axis stop"), ("EKSDUR", "AXSTOP"),
        ("Akış geldiğinde ekseni rampayla durdurur.", "Stops the axis along its ramp while the power is on."),
        SEC_MOTION, [CHANNEL()], tag=AXIS, family="eksen", code=hso_call("IOCTL_HSO_AXISSTOP"))
command(180, "AXISSTATUS", ("Eksen durumu", "Axis status"), ("EKSDURUM", "AXSTAT"),
        ("Akış geldiğinde eksenin konumunu yazar ve hareket ederken meşgul bitini 1 yapar.",
         "Writes the axis's position and sets the busy bit while the axis moves."), SEC_MOTION,
        [CHANNEL(), s(("Konum", "Position"), INT, "POS"), s(("Meşgul", "Busy"), BIT, "BSY")], tag=AXIS, family="eksen",
        code={"CodeBlokBas": "{ I32 kyb_p[4]; kyb_p[0] = (Par0); kyb_p[1] = (I32)&(Par1); kyb_p[2] = (I32)&(Par2); "
                             "DRV_IOCTL(hso, IOCTL_HSO_STATUS, kyb_p); }"})
command(194, "AXISVEL", ("Hız profili", "Velocity move"), ("HIZGİT", "MOVVEL"),
        ("Akış varken ekseni verilen hedef hıza rampayla çıkarır; akış kesilince rampayla durdurur.",
         "While the power is on, brings the axis to the target speed along the ramp; stops it along the ramp "
         "when the power goes."), SEC_MOTION,
        [CHANNEL(), s(("Hız (Hz)", "Speed (Hz)"), INT_C, "F"), temp("Bit")], tag=AXIS, family="eksen",
        code={"NotCode": shift("(Par2)"),
              "CodeBlokBas": "{ I32 kyb_p[4]; kyb_p[0] = (Par0); kyb_p[1] = (Par1); "
                             "DRV_IOCTL(hso, IOCTL_HSO_VELOCITY, kyb_p); } " + mark("(Par2)"),
              "ifsonu": "if ((Par2) == 1) { I32 kyb_p[2]; kyb_p[0] = (Par0); DRV_IOCTL(hso, IOCTL_HSO_AXISSTOP, kyb_p); }"})
FOLLOW = "HSOTAKIP"
command(138, "FOLLOWHSC", ("Enkodere göre git", "Move by encoder"), ("ENKGİT", "ENCMOV"),
        ("Akışın gelişinde ekseni, hızlı sayıcı kanalında sayılan konum hedefe gelene kadar sürer.",
         "Drives the axis until the position counted on the high-speed counter channel reaches the target, when "
         "the power comes."), SEC_MOTION,
        [CHANNEL(), s(("Sayıcı kanalı", "Counter channel"), CONST, "HSC"), s(("Hedef", "Target"), INT_C, "T"),
         s(("Hız (Hz)", "Speed (Hz)"), WHOLE_C, "F"), temp("Bit")], tag=FOLLOW, family="takip",
        code=hso_call("IOCTL_HSO_MOVEENC", "(Par1)", "(Par2)", "(Par3)", edge="(Par4)"))
command(175, "FOLLOWRATIO", ("Oranlı takip", "Ratio following"), ("TAKİP", "FOLLOW"),
        ("Akış varken ekseni, ana kanalın frekansının verilen oranı (binde) ile sürer.",
         "While the power is on, drives the axis at the given ratio (per mille) of the master channel's "
         "frequency."), SEC_MOTION,
        [CHANNEL(), s(("Ana kanal", "Master channel"), CONST, "M"), s(("Oran (‰)", "Ratio (‰)"), INT_C, "R"), temp("Bit")],
        tag=FOLLOW, family="takip",
        code={"NotCode": shift("(Par3)"),
              "CodeBlokBas": "{ I32 kyb_p[4]; kyb_p[0] = (Par0); kyb_p[1] = (Par1); kyb_p[2] = (Par2); "
                             "DRV_IOCTL(hso, IOCTL_HSO_FOLLOW, kyb_p); } " + mark("(Par3)"),
              "ifsonu": "if ((Par3) == 1) { I32 kyb_p[2]; kyb_p[0] = (Par0); DRV_IOCTL(hso, IOCTL_HSO_AXISSTOP, kyb_p); }"})
command(176, "FOLLOWPOS", ("Enkoder konum takibi", "Encoder position following"), ("ENKTAKİP", "ENCFOL"),
        ("Akış varken eksenin konumunu hızlı sayıcı kanalının konumuna uydurur.",
         "While the power is on, keeps the axis's position with the position of the high-speed counter channel."),
        SEC_MOTION,
        [CHANNEL(), s(("Sayıcı kanalı", "Counter channel"), CONST, "HSC"), s(("Hız (Hz)", "Speed (Hz)"), WHOLE_C, "F"),
         temp("Bit")], tag=FOLLOW, family="takip",
        code={"NotCode": shift("(Par3)"),
              "CodeBlokBas": "{ I32 kyb_p[4]; kyb_p[0] = (Par0); kyb_p[1] = (Par1); kyb_p[2] = (Par2); "
                             "DRV_IOCTL(hso, IOCTL_HSO_FOLLOWENC, kyb_p); } " + mark("(Par3)"),
              "ifsonu": "if ((Par3) == 1) { I32 kyb_p[2]; kyb_p[0] = (Par0); DRV_IOCTL(hso, IOCTL_HSO_AXISSTOP, kyb_p); }"})

# ------------------------------------------------------------------ analog
SEC_ANALOG = "Analog"
command(63, "AOUT", ("Analog çıkış yaz", "Analog output write"), ("AOYAZ", "AOUT"),
        ("Akış geldiğinde değeri analog çıkış kanalına yazar.", "Writes the value into the analog output channel."),
        SEC_ANALOG, [CHANNEL(), s(("Değer", "Value"), WHOLE_C, "V")], tag="Analog", family="analog",
        code={"CodeBlokBas": "{ I32 kyb_p[2]; kyb_p[0] = (Par0); kyb_p[1] = (Par1); "
                             "DRV_IOCTL(aout, IOCTL_AOUT_WRITE, kyb_p); }"})
command(64, "AFILTER", ("Analog filtre", "Analog filter"), ("AFİLTRE", "AFILT"),
        ("Girişi ağırlıklı ortalamayla süzer; katsayı büyüdükçe süzme artar (1 süzmez).",
         "Smooths the input with a running average; the larger the factor, the smoother (1 does not smooth)."),
        SEC_ANALOG, [s(("Giriş", "Input"), NUMBER_C, "IN"), s(("Katsayı", "Factor"), WHOLE_C, "K"),
                     s(("Sonuç", "Result"), NUMBER, "=")], tag="Analog", family="analog",
        code={"CodeBlokBas": "if ((Par1) > 0) (Par2) = KYB_FILTER({ParTip2}, (Par2), (Par0), (Par1));"})
# The threshold is a comparison: what follows it runs while the rung reaches
# it and its output is on, as a compare passes its power and its condition.
# The output itself holds while the rung does not reach the box.
command(65, "ADEAD", ("Analog eşik", "Analog threshold"), ("AEŞİK", "ATHR"),
        ("Giriş eşik değeri histerezis payı kadar aşınca çıkışı 1, eşiğin altına inince 0 yapar.",
         "Sets the output when the input rises above the threshold plus the hysteresis; clears it below the "
         "threshold."), SEC_ANALOG,
        [s(("Giriş", "Input"), NUMBER_C, "IN"), s(("Eşik", "Threshold"), NUMBER_C, "TH"), s(("Histerezis", "Hysteresis"), NUMBER_C, "HY"),
         s(("Çıkış", "Output"), BIT, "Q")], tag="Analog", family="analog",
        code={"Code": "(Par3)",
              "CodeBlokBas": "if (KYB_CMP((Par0), >, KYB_VALUE((Par1), +, (Par2)))) (Par3) = 1; "
                             "else if (KYB_CMP((Par0), <, (Par1))) (Par3) = 0;"})

# ----------------------------------------------------- panel and messages
SEC_SYSTEM = "Sistem ve iletişim"
command(148, "SHOWSCREEN", ("Ekran göster", "Show screen"), ("EKRAN", "SCREEN"),
        ("Akışın gelişinde operatör panelinde seçilen ekranı gösterir.", "Shows the chosen screen on the operator "
         "panel when the power comes."), SEC_SYSTEM,
        [Slot(("Ekran", "Screen"), kind=KIND_CHOICE, short="SCR"), temp("Bit")], tag="HMI", family="ekran",
        code={"NotCode": shift("(Par1)"),
              "CodeBlokBas": "if (" + first_scan("(Par1)") + ") { SI[SI_SCREEN_REQUEST] = (Par0) + 1; } " + mark("(Par1)")})
command(149, "SCREENNO", ("Ekran numarası", "Screen number"), ("EKRANNO", "SCRNO"),
        ("Akış geldiğinde panelde gösterilen ekranın numarasını yazar.", "Writes the number of the screen the panel "
         "shows."), SEC_SYSTEM, [s(("Numara", "Number"), INT, "N")], tag="HMI", family="ekran",
        code={"CodeBlokBas": "(Par0) = SI[SI_SCREEN];"})
command(159, "MESSAGE", ("Mesaj gönder", "Send message"), ("MESAJ", "MSG"),
        ("Akışın gelişinde seçilen bildirim mesajını gönderir.", "Sends the chosen notification message when the "
         "power comes."), SEC_SYSTEM,
        [Slot(("Mesaj", "Message"), kind=KIND_CHOICE, short="MSG"), temp("Bit")], tag="MES", family="mesaj",
        header="kybmesaj",
        code={"NotCode": shift("(Par1)"),
              "CodeBlokBas": "if (" + first_scan("(Par1)") + ") {\nI32 params[16] __attribute__((unused));\n(Par0)\n}\n"
                             + mark("(Par1)")})
command(72, "LOGRECORD", ("Veri kaydı al", "Log record"), ("KAYIT", "LOG"),
        ("Akışın gelişinde veri kaydı sayfasındaki değişkenlerin bir kaydını dosyaya yazar.",
         "Writes one record of the variables of the data-logging page to the log file when the power comes."),
        SEC_SYSTEM, [temp("Bit")], tag="LogKomutlar", family="kayit",
        code={"NotCode": shift("(Par0)"),
              "CodeBlokBas": "if (" + first_scan("(Par0)") + ") { I32 kyb_p[2]; kyb_p[0] = 0; "
                             "DRV_IOCTL(DRIVER_LOG, IOCTL_LOG_RECORD, kyb_p); } " + mark("(Par0)")})
command(187, "ASCIISEND", ("Seri porttan metin gönder", "Send text on serial port"), ("SERGÖN", "TXSEND"),
        ("Akışın gelişinde metni ve değeri seri porttan gönderir.", "Sends the text and the value on the serial "
         "port when the power comes."), SEC_SYSTEM,
        [s(("Port", "Port"), CONST, "P"), s(("Değer", "Value"), NUMBER_C, "V"), temp("Bit")], tag="system2",
        family="seri", header="kybmesaj",
        code={"NotCode": shift("(Par2)"),
              "CodeBlokBas": "if (" + first_scan("(Par2)") + ") { static char kyb_b[24]; I32 kyb_p[4]; "
                             "int kyb_n = kybdegerEkle(kyb_b, (Par1), 0); kyb_b[kyb_n++] = 13; "
                             "kyb_b[kyb_n++] = 10; kyb_b[kyb_n] = 0; kyb_p[0] = (Par0); kyb_p[1] = APP_GET_VRADDR(kyb_b); "
                             "kyb_p[2] = kyb_n; DRV_IOCTL(com, IOCTL_COM_POSTASCII, kyb_p); } " + mark("(Par2)")})
command(188, "ASCIIRECV", ("Seri porttan sayı al", "Receive number on serial port"), ("SERAL", "RXNUM"),
        ("Seri porttan gelen satırı sayıya çevirip yazar; yeni satır geldiğinde bayrağı bir tarama 1 yapar.",
         "Turns a line received on the serial port into a number; raises the flag for one scan when a new line "
         "came."), SEC_SYSTEM,
        [s(("Port", "Port"), CONST, "P"), s(("Değer", "Value"), INT, "V"), s(("Yeni", "New"), BIT, "NEW")],
        tag="system2", family="seri",
        code={"NotCode": slot_work(2) + " = 0;",
              "CodeBlokBas": "{ I32 kyb_p[4]; kyb_p[0] = (Par0); kyb_p[1] = (I32)&(Par1); kyb_p[2] = 0; "
                             "if (DRV_IOCTL(com, IOCTL_COM_ASCIIRECEIVE, kyb_p) > 0) " + slot_work(2) + " = 1; }",
              "ifsonu": slot_result(2)})
command(189, "MBREQUEST", ("Modbus isteği", "Modbus request"), ("MBİSTEK", "MBREQ"),
        ("Akışın gelişinde Modbus master tablosunun verilen satırını hemen okutur ya da yazdırır.",
         "Has the given row of the Modbus master table read or written at once when the power comes."),
        SEC_SYSTEM, [s(("Port", "Port"), CONST, "P"), s(("Satır", "Row"), WHOLE_C, "ROW"), temp("Bit")],
        tag="system2", family="seri",
        code={"NotCode": shift("(Par2)"),
              "CodeBlokBas": "if (" + first_scan("(Par2)") + ") { I32 kyb_p[4]; kyb_p[0] = (Par0); kyb_p[1] = (Par1); "
                             "DRV_IOCTL(com, IOCTL_COM_MBREQUEST, kyb_p); } " + mark("(Par2)")})
command(190, "FIRSTSCAN", ("İlk tarama", "First scan"), ("İLKTAR", "FIRST"),
        ("Programın çalışmaya başladığı ilk taramada akışı geçirir.", "Passes power in the first scan after the "
         "program starts."), SEC_SYSTEM, [temp("Bit")], tag="system1", family="sistem",
        code={"Code": "((Par0) == 0)", "ifsonu": "(Par0) = 1;"})
command(191, "SCANTIME", ("Tarama frekansı", "Scan rate"), ("TARAMA", "SCAN"),
        ("Akış geldiğinde saniyedeki tarama sayısını yazar.", "Writes the number of scans per second."),
        SEC_SYSTEM, [s(("Tarama/sn", "Scans/s"), INT, "N")], tag="system1", family="sistem",
        code={"CodeBlokBas": "(Par0) = SI[SI_SCAN_RATE];"})
command(192, "SYSBIT", ("Sistem biti", "System bit"), ("SİSBİT", "SB"),
        ("Sistem bitleri dizisinin verilen elemanı 1 iken akışı geçirir.",
         "Passes power while the given element of the system bits is 1."), SEC_SYSTEM,
        [s(("Bit no", "Bit number"), CONST, "N")], tag="system1", family="sistem",
        code={"Code": "((Par0) >= 0 && (Par0) < SB_COUNT && (SB[(Par0)] & 1))"})
command(193, "SYSWORD", ("Sistem değeri oku", "System value read"), ("SİSDEĞ", "SI"),
        ("Akış geldiğinde sistem değerleri dizisinin verilen elemanını yazar.",
         "Writes the given element of the system values."), SEC_SYSTEM,
        [s(("Değer no", "Value number"), CONST, "N"), s(("Değer", "Value"), INT, "V")], tag="system1", family="sistem",
        code={"CodeBlokBas": "if ((Par0) >= 0 && (Par0) < SI_COUNT) (Par1) = SI[(Par0)];"})

# --------------------------------------------------------------- weighing
SEC_WEIGH = "Tartım"
command(163, "TARE", ("Dara al", "Tare"), ("DARA", "TARE"),
        ("Akışın gelişinde tartım kanalının dara tetiğini bir tarama boyunca 1 yapar.",
         "Raises the tare trigger of the weighing channel for one scan when the power comes."), SEC_WEIGH,
        [s(("Dara tetiği", "Tare trigger"), BIT, "TR"), temp("Bit")], tag="loadcell", family="tarti",
        code={"NotCode": shift("(Par1)") + " " + slot_work(0) + " = 0;",
              "CodeBlokBas": "if (" + first_scan("(Par1)") + ") { " + slot_work(0) + " = 1; } " + mark("(Par1)"),
              "ifsonu": slot_result(0)})
command(164, "ZERO", ("Sıfırla (tartım)", "Zero (weighing)"), ("SIFIR", "ZERO"),
        ("Akışın gelişinde tartım kanalının sıfır tetiğini bir tarama boyunca 1 yapar.",
         "Raises the zero trigger of the weighing channel for one scan when the power comes."), SEC_WEIGH,
        [s(("Sıfır tetiği", "Zero trigger"), BIT, "TR"), temp("Bit")], tag="loadcell", family="tarti",
        code={"NotCode": shift("(Par1)") + " " + slot_work(0) + " = 0;",
              "CodeBlokBas": "if (" + first_scan("(Par1)") + ") { " + slot_work(0) + " = 1; } " + mark("(Par1)"),
              "ifsonu": slot_result(0)})
command(165, "STABLE", ("Kararlı ağırlık", "Stable weight"), ("KARARLI", "STABLE"),
        ("Ağırlık süre boyunca tolerans içinde kaldığında akışı geçirir.",
         "Passes power once the weight has stayed within the tolerance for the given time."), SEC_WEIGH,
        [s(("Ağırlık", "Weight"), NUMBER, "W"), s(("Tolerans", "Tolerance"), NUMBER_C, "TOL"),
         s(("Süre (ms)", "Time (ms)"), WHOLE_C, "T"), temp("Real"), temp("Double word")], tag="loadcell", family="tarti",
        code={"CodeMs": "if ((Par4) < 4294967295u) (Par4)++;",
              "NotCode": "if ((Par0) - (Par3) > (Par1) || (Par3) - (Par0) > (Par1)) { (Par3) = (Par0); (Par4) = 0; }",
              "Code": "KYB_CMP((Par4), >=, (Par2))"})
