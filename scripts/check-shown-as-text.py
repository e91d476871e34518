#!/usr/bin/env python3
"""Checks that no widget is handed a text in a way that lets Qt guess its format.

Text from outside the program (names, paths, replies) is shown as it stands:
a label or a message box is set to plain text before the text goes in
(core/shownastext.h). A few ways of making them put the text in before
anything can be set, and Qt then reads a text that looks like markup as
markup, opening the files it names. This check reports each of them with
its file and line:

- the static message boxes (QMessageBox::warning, ::information,
  ::question, ::critical): cl_fMessageBox instead;
- a message box made with a text other than the program's own words (a
  literal, translated or not): made without it, then cl_fSetBoxText;
- a label made with a text and a parent, the text other than the
  program's own words: cl_fTextLabel instead;
- an informative text of a message box, and markup read for its words,
  outside the one place that does them safely (core/shownastext.cpp);
- a text editor (QTextEdit, made in code or in a form) that takes a paste
  as markup: setAcceptRichText(false), or read-only.

The tests, benchmarks and fuzz targets are not scanned.

    scripts/check-shown-as-text.py [source folder]
"""

import os
import re
import sys

SKIPPED = {"tests", "bench", "fuzz", "out", "build/templates", "docs", "data", "resources"}
THE_PLACE = "core/shownastext.cpp"

STATIC_BOX = re.compile(r"QMessageBox::(warning|information|question|critical)\s*\(")
MADE_BOX = re.compile(r"(?:\bQMessageBox\s+\w+\s*\(|\bnew\s+QMessageBox\s*\()")
MADE_LABEL = re.compile(r"(?:\bQLabel\s+\w+\s*\(|\bnew\s+QLabel\s*\()")
MADE_TEXT_EDIT = re.compile(r"(?:\bnew\s+QTextEdit\s*\(|:\s*QTextEdit\s*\()")
FORM_TEXT_EDIT = re.compile(r'<widget class="QTextEdit" name="(\w+)">(.*?)</widget>', re.S)
ONLY_THERE = [
    (re.compile(r"\bsetInformativeText\s*\("), "an informative text: cl_fSetBoxInformativeText"),
    (re.compile(r"QTextDocumentFragment::fromHtml\s*\("), "markup read for its words: cl_fTextOfMarkup"),
]
# The program's own words: an empty text, a literal, or a literal translated.
OWN_WORDS = re.compile(
    r'^(QString\(\)|QStringLiteral\("[^"]*"\)|QLatin1String\("[^"]*"\)|"[^"]*"|tr\("[^"]*"\)|'
    r'QCoreApplication::translate\(\w+, "[^"]*"\))$')


def source_files(root):
    for folder, subfolders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        subfolders[:] = sorted(d for d in subfolders
                               if not d.startswith(".") and os.path.join(relative, d).lstrip("./")
                               not in SKIPPED and d not in SKIPPED)
        for name in sorted(files):
            if name.endswith((".cpp", ".h", ".ui")):
                yield os.path.join(folder, name)


def arguments(text, start):
    """The top-level arguments of the call whose "(" is at start."""
    depth, current, found, quoted = 0, "", [], False
    for i in range(start, len(text)):
        c = text[i]
        if quoted:
            current += c
            if c == '"' and text[i - 1] != "\\":
                quoted = False
            continue
        if c == '"':
            quoted = True
        elif c in "([{":
            depth += 1
            if depth == 1:
                continue
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                found.append(current.strip())
                return found
        elif c == "," and depth == 1:
            found.append(current.strip())
            current = ""
            continue
        current += c
    return found


def own_words(argument):
    # Adjacent literals, and a literal broken over lines, are one literal.
    joined = re.sub(r'"\s+"', "", " ".join(argument.split()))
    joined = re.sub(r"\(\s+", "(", re.sub(r"\s+\)", ")", joined))
    return bool(OWN_WORDS.match(joined))


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    problems = []
    files = 0
    for path in source_files(root):
        shown = os.path.relpath(path, root)
        files += 1
        with open(path, encoding="utf-8", errors="replace") as source:
            text = source.read()
        line_of = lambda offset: text.count("\n", 0, offset) + 1
        if path.endswith(".ui"):
            for match in FORM_TEXT_EDIT.finditer(text):
                body = match.group(2)
                if not re.search(r'name="acceptRichText">\s*<bool>false|name="readOnly">\s*<bool>true', body):
                    problems.append(f"{shown}:{line_of(match.start())}: the text editor {match.group(1)} "
                                    f"takes a paste as markup: acceptRichText false")
            continue
        for match in MADE_TEXT_EDIT.finditer(text):
            if "setAcceptRichText(false)" not in text:
                problems.append(f"{shown}:{line_of(match.start())}: a text editor takes a paste as markup: "
                                f"setAcceptRichText(false)")
        for match in STATIC_BOX.finditer(text):
            problems.append(f"{shown}:{line_of(match.start())}: a static message box guesses its text's "
                            f"format: cl_fMessageBox")
        for match in MADE_BOX.finditer(text):
            given = arguments(text, match.end() - 1)
            if len(given) >= 3 and not own_words(given[2]):
                problems.append(f"{shown}:{line_of(match.start())}: a message box made with the text "
                                f"{given[2]!r}: made without it, then cl_fSetBoxText")
        for match in MADE_LABEL.finditer(text):
            given = arguments(text, match.end() - 1)
            if len(given) >= 2 and not own_words(given[0]):
                problems.append(f"{shown}:{line_of(match.start())}: a label made with the text "
                                f"{given[0]!r}: cl_fTextLabel")
        if shown != THE_PLACE:
            for pattern, what in ONLY_THERE:
                for match in pattern.finditer(text):
                    problems.append(f"{shown}:{line_of(match.start())}: {what}")
    if problems:
        print("\n".join(problems))
        print(f"shown as text: {len(problems)} problem(s)")
        return 1
    print(f"shown as text: {files} files hand widgets their texts as text")
    return 0


if __name__ == "__main__":
    sys.exit(main())
