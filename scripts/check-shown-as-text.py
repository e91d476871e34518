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
- a label made in code (a QLabel, or a class of ours built on it that does
  not set its own format) that is told no format: one that is given a text
  other than the program's own words, at its making or later, is set to
  plain text (cl_fShowAsText, setTextFormat) or made by cl_fTextLabel;
- a form (set up with setupUi, or loaded at run time) holding a label that
  is told no format in the form: cl_fFormShowsText after setting it up;
- a file dialog made or asked anywhere but in the program's chooser
  (core/filedialog.h), whose boxes show names as text;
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
THE_CHOOSER = "core/filedialog.h"

STATIC_BOX = re.compile(r"QMessageBox::(warning|information|question|critical)\s*\(")
MADE_BOX = re.compile(r"(?:\bQMessageBox\s+\w+\s*\(|\bnew\s+QMessageBox\s*\()")
LABEL_CLASS = re.compile(r"\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+QLabel\b")
SETS_OWN_FORMAT = re.compile(r"cl_fShowAsText\s*\(\s*this\s*\)|\bsetTextFormat\s*\(")
SETUP_UI = re.compile(r"\bsetupUi\s*\(")
UI_INCLUDE = re.compile(r'#include\s+"ui_(\w+)\.h"')
UI_LOAD = re.compile(r"\bQUiLoader\b(?!>)")
UI_LOAD_CALL = re.compile(r"\.load\s*\(")
FORM_LABEL = re.compile(r'<widget class="QLabel" name="(\w+)">(.*?)</widget>', re.S)
FORM_SHOWS_TEXT = re.compile(r"\bcl_fFormShowsText\s*\(")
FILE_DIALOG = re.compile(r"\bQFileDialog\s+\w+\s*\(|\bnew\s+QFileDialog\b|\bQFileDialog::get\w+\s*\(|"
                         r":\s*public\s+QFileDialog\b")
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


def label_name(text, start):
    """The name a label made at start is kept under, and whether it is a
    local one of the statement; None for a label handed on unnamed."""
    before = text[max(0, start - 200):start]
    # Kept as made, or as a helper that sizes or places it gives it back.
    assigned = re.search(r"(\b(?:auto|QLabel|\w+)\s*\*\s*)?(\w+)\s*=\s*(?:[\w:]+\s*\(\s*)?$", before)
    if assigned:
        return assigned.group(2), bool(assigned.group(1))
    # A member made in a constructor's list of initialisers.
    initialised = re.search(r"[:,]\s*(\w+)\s*\(\s*$", before)
    if initialised and not re.search(r"(->|\.)\s*\w+\s*\(\s*$", before):
        return initialised.group(1), False
    return None, False


def is_text(argument, text):
    """Whether a label's lone argument is its text rather than its parent."""
    if own_words(argument) or re.search(r'"|\btr\(|\bQString\b|\.arg\(|\+|\btranslate\(', argument):
        return True
    last = re.search(r"(\w+)\s*(?:\(\s*\))?$", argument)
    # A name declared in the file as a text.
    return bool(last and re.search(r"\bQString\s*&?\s*%s\b" % re.escape(last.group(1)), text))


def told_a_format(name, text):
    return bool(re.search(r"\b%s\s*(?:->|\.)\s*setTextFormat\s*\(|cl_fShowAsText\s*\(\s*&?\s*%s\s*\)"
                          % (name, name), text))


def given_a_text(name, texts):
    pattern = re.compile(r"\b%s\s*(?:->|\.)\s*setText\s*\(" % name)
    return any(pattern.search(text) for text in texts)


def class_files(shown, sources):
    """The texts of the files a class is written in: a member may be given
    its text in any of them (mainwindow.cpp, mainwindowbanners.cpp ...)."""
    folder, name = os.path.split(shown)
    stem = os.path.splitext(name)[0]
    return [text for other, text in sources.items()
            if os.path.dirname(other) == folder and os.path.basename(other).startswith(stem)
            and not other.endswith(".ui")]


def unformatted_labels(form):
    """The labels of a form that the form tells no format."""
    return [match.group(1) for match in FORM_LABEL.finditer(form)
            if 'name="textFormat"' not in match.group(2)]


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    problems = []
    sources = {}
    for path in source_files(root):
        with open(path, encoding="utf-8", errors="replace") as source:
            sources[os.path.relpath(path, root)] = source.read()
    forms = {os.path.basename(shown)[:-3]: text for shown, text in sources.items() if shown.endswith(".ui")}
    # Our own labels: those that set their own format are plain as they are made.
    label_classes = ["QLabel"]
    for shown, text in sources.items():
        for match in LABEL_CLASS.finditer(text):
            if not SETS_OWN_FORMAT.search(text):
                label_classes.append(match.group(1))
    made_label = re.compile(r"(?:\b(?:%s)\s+\w+\s*\(|\bnew\s+(?:%s)\s*\()"
                            % ("|".join(label_classes), "|".join(label_classes)))
    for shown, text in sources.items():
        line_of = lambda offset: text.count("\n", 0, offset) + 1
        if shown.endswith(".ui"):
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
        for match in made_label.finditer(text):
            given = arguments(text, match.end() - 1)
            # The text a label is made with: the first of two arguments, or a
            # lone one that is a text rather than the parent.
            made_with = given[0] if len(given) >= 2 or (given and is_text(given[0], text)) else None
            if made_with is not None and not own_words(made_with):
                problems.append(f"{shown}:{line_of(match.start())}: a label made with the text "
                                f"{made_with!r}: cl_fTextLabel")
                continue
            if match.group(0).startswith("new"):
                name, local = label_name(text, match.start())
            else:
                name, local = re.match(r"\w+\s+(\w+)", match.group(0)).group(1), True
            # A label told no format shows what it is given later as Qt guesses.
            if name and not told_a_format(name, text) and given_a_text(name, [text] if local else
                                                                         class_files(shown, sources)):
                problems.append(f"{shown}:{line_of(match.start())}: the label {name} is given a text but "
                                f"told no format: cl_fTextLabel, or cl_fShowAsText before its text goes in "
                                f"(setTextFormat(Qt::RichText) for markup the program builds)")
        for match in SETUP_UI.finditer(text):
            header = sources.get(shown[:-4] + ".h", "") if shown.endswith(".cpp") else ""
            named = UI_INCLUDE.findall(text) + UI_INCLUDE.findall(header)
            labels = [label for form in named for label in unformatted_labels(forms.get(form, ""))]
            if labels and not FORM_SHOWS_TEXT.search(text, match.end()):
                problems.append(f"{shown}:{line_of(match.start())}: the form's labels ({', '.join(labels)}) "
                                f"show what they are given as Qt guesses: cl_fFormShowsText after setupUi")
        loader = UI_LOAD.search(text)
        if loader and not FORM_SHOWS_TEXT.search(text):
            match = UI_LOAD_CALL.search(text, loader.end()) or loader
            problems.append(f"{shown}:{line_of(match.start())}: a form loaded at run time shows what its labels "
                            f"are given as Qt guesses: cl_fFormShowsText after loading it")
        if shown != THE_CHOOSER:
            for match in FILE_DIALOG.finditer(text):
                problems.append(f"{shown}:{line_of(match.start())}: a file dialog of Qt's own, whose boxes take "
                                f"a file's name as markup: _cl_fileDialog")
        if shown != THE_PLACE:
            for pattern, what in ONLY_THERE:
                for match in pattern.finditer(text):
                    problems.append(f"{shown}:{line_of(match.start())}: {what}")
    if problems:
        print("\n".join(problems))
        print(f"shown as text: {len(problems)} problem(s)")
        return 1
    print(f"shown as text: {len(sources)} files hand widgets their texts as text")
    return 0


if __name__ == "__main__":
    sys.exit(main())
