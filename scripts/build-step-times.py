#!/usr/bin/env python3
"""Sums a build's step times from its .ninja_log, in total and by kind.

    scripts/build-step-times.py BUILD_FOLDER [OTHER_BUILD_FOLDER]

For each output the last run in .ninja_log counts; a step that wrote several
outputs counts once. The kind of a step comes from the rule that builds it in
the folder's build.ninja:

    programs   compiling the sources of the libraries and programs
    tests      compiling the sources under tests/
    moc/uic    running moc, uic and rcc, and compiling the code they generate
    pch        building precompiled headers
    linking    linking programs and shared libraries, archiving static ones
    other      everything else (copying data, generated headers, ...)

With a second folder the two are printed side by side with the ratio
second/first. Step times add up the time each step took, however many ran at
once, so a build beside another build shows inflated figures; compare two
builds run on one machine under similar load, both without the compiler cache
(CCACHE_DISABLE=1), or the figures measure the cache.
"""

import os
import re
import sys

KINDS = ["programs", "tests", "moc/uic", "pch", "linking", "other"]


def unescape(path):
    return re.sub(r"\$(.)", r"\1", path)


def split_paths(text):
    """Splits a ninja path list on unescaped spaces."""
    return [unescape(p) for p in re.split(r"(?<!\$) +", text.strip()) if p]


def read_rules(folder):
    """Maps every output named in build.ninja to the rule that builds it."""
    rules = {}
    path = os.path.join(folder, "build.ninja")
    if not os.path.exists(path):
        return rules
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if not line.startswith("build "):
                continue
            match = re.match(r"build (.*?)(?<!\$): (\S+)", line)
            if not match:
                continue
            outputs, rule = match.group(1), match.group(2)
            for out in split_paths(outputs.replace("|", " ")):
                rules[out] = rule
    return rules


def kind_of(output, rule):
    generated = "_autogen/" in output or output.endswith("_autogen") or "/qrc_" in output
    if rule.startswith(("CXX_COMPILER", "C_COMPILER")):
        if output.endswith((".gch", ".pch")):
            return "pch"
        if generated:
            return "moc/uic"
        if output.startswith("tests/"):
            return "tests"
        return "programs"
    if "LINKER" in rule:
        return "linking"
    if generated:
        return "moc/uic"
    return "other"


def read_steps(folder):
    """Returns {kind: (seconds, steps)} for the last run of every step."""
    path = os.path.join(folder, ".ninja_log")
    last = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 5:
                continue
            start, end, _, output, cmdhash = fields[:5]
            last[output] = (int(start), int(end), cmdhash)
    rules = read_rules(folder)
    steps = {}
    for output, (start, end, cmdhash) in last.items():
        key = (start, end, cmdhash)
        rel = output
        if os.path.isabs(rel):
            rel = os.path.relpath(rel, os.path.abspath(folder))
        kind = kind_of(rel, rules.get(rel, rules.get(output, "")))
        # A step with several outputs keeps the kind of its first "strongest"
        # output (a compile outranks the dependency file beside it).
        if key not in steps or KINDS.index(kind) < KINDS.index(steps[key][1]):
            steps[key] = (end - start, kind)
    sums = {k: [0.0, 0] for k in KINDS}
    for millis, kind in steps.values():
        sums[kind][0] += millis / 1000.0
        sums[kind][1] += 1
    return sums


def main(argv):
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    folders = argv[1:]
    tables = [read_steps(f) for f in folders]
    header = "%-10s" % "kind"
    for f in folders:
        # The folder and the one above it: build folders are often all "out".
        name = os.path.join(*os.path.abspath(f).split(os.sep)[-2:])
        header += " %24s" % name[-24:]
    if len(folders) == 2:
        header += " %7s" % "ratio"
    print(header)
    rows = KINDS + ["total"]
    for row in rows:
        line = "%-10s" % row
        values = []
        for t in tables:
            if row == "total":
                secs = sum(v[0] for v in t.values())
                count = sum(v[1] for v in t.values())
            else:
                secs, count = t[row]
            values.append(secs)
            line += " %8.0f s %5d steps" % (secs, count)
        if len(tables) == 2:
            line += " %7s" % ("%.2f" % (values[1] / values[0]) if values[0] else "-")
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
