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
  as markup: setAcceptRichText(false), or read-only;
- markup handed to a text browser, a text editor or a text item of a scene
  (setHtml, insertHtml, a browser's setText) that is neither the program's
  own words nor visibly escaped (toHtmlEscaped, cl_fAsMarkup), but in a
  browser of ours that opens nothing a page names by itself (loadResource);
- the label of an input or a progress dialog (QInputDialog::getText and its
  kin, a QProgressDialog made with a text, setLabelText) given a text other
  than the program's own words: Qt guesses its format.

A guard counts only where it stands in the code (not in a comment), only on
the widget that shows the text (the form set up, the label given it), and
only when it names a format (Qt::AutoText leaves the guessing on). A label's
lone argument is taken for its parent only when it plainly is a widget
(this, nullptr, a name kept as a pointer); a member or a getter's answer
otherwise counts as its text, and so does a label found by findChild.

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
# Set on the label itself, not on another widget, and to plain text.
SETS_OWN_FORMAT = re.compile(r"cl_fShowAsText\s*\(\s*this\s*\)|"
                             r"(?:(?<![\w.>])|this->)setTextFormat\s*\(\s*Qt::PlainText\s*\)")
SETUP_UI = re.compile(r"\bsetupUi\s*\(")
UI_INCLUDE = re.compile(r'#include\s+"ui_(\w+)\.h"')
UI_LOAD = re.compile(r"\bQUiLoader\b(?!>)")
UI_LOAD_CALL = re.compile(r"\.load\s*\(")
FORM_LABEL = re.compile(r'<widget class="QLabel" name="(\w+)">(.*?)</widget>', re.S)
FORM_SHOWS_TEXT = re.compile(r"\bcl_fFormShowsText\s*\(")
FILE_DIALOG = re.compile(r"\bQFileDialog\s+\w+\s*\(|\bnew\s+QFileDialog\b|\bQFileDialog::get\w+\s*\(|"
                         r":\s*public\s+QFileDialog\b")
MARKUP_SETTER = re.compile(r"(?:->|\.)\s*(setHtml|insertHtml)\s*\(")
BROWSER_CLASS = re.compile(r"\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:QTextBrowser|QTextEdit)\b")
BROWSER_MADE = re.compile(r"\b(\w+)\s*=\s*new\s+(?:QTextBrowser|QTextEdit)\b|"
                          r"\b(?:QTextBrowser|QTextEdit)\s*\*\s*(\w+)\b")
FORM_BROWSER = re.compile(r'<widget class="(?:QTextBrowser|QTextEdit)" name="(\w+)"')
INPUT_DIALOG = re.compile(r"\bQInputDialog::get(?:Text|Int|Double|Item|MultiLineText)\s*\(")
PROGRESS_DIALOG = re.compile(r"(?:\bQProgressDialog\s+\w+\s*\(|\bnew\s+QProgressDialog\s*\()")
LABEL_TEXT = re.compile(r"(?:->|\.)\s*setLabelText\s*\(")
# A label found among a widget's children, or cast from a widget: kept in a
# name, or taken one by one in a loop.
FOUND_LABEL = re.compile(r"\b(\w+)\s*=\s*(?:[\w.>-]*(?:->|\.))?\s*(?:findChild|qobject_cast|dynamic_cast|"
                         r"static_cast)\s*<\s*(?:const\s+)?QLabel\s*\*\s*>|"
                         r"\bfor\s*\(\s*(?:const\s+)?(?:auto|QLabel)\s*\*\s*(\w+)\s*:\s*[\w.>()-]*"
                         r"findChildren\s*<\s*QLabel\s*\*\s*>")
FOUND_LABEL_USED = re.compile(r"findChild\s*<\s*QLabel\s*\*\s*>\s*\([^;]*?\)\s*->\s*setText\s*\(")
# A widget, as a label's lone argument: its parent.
PLAIN_PARENT = re.compile(r"^(?:this|nullptr|NULL|0|parent|&\s*[\w.>-]+|"
                          r"[\w.>()-]*(?:parentWidget|widget|window|viewport|centralWidget)\s*\(\s*\))$")
MADE_TEXT_EDIT = re.compile(r"(?:\bnew\s+QTextEdit\s*\(|:\s*QTextEdit\s*\()")
FORM_TEXT_EDIT = re.compile(r'<widget class="QTextEdit" name="(\w+)">(.*?)</widget>', re.S)
ONLY_THERE = [
    (re.compile(r"\bsetInformativeText\s*\("), "an informative text: cl_fSetBoxInformativeText"),
    (re.compile(r"QTextDocumentFragment::fromHtml\s*\("), "markup read for its words: cl_fTextOfMarkup"),
]
# The program's own words: an empty text, a literal, or a literal translated.
OWN_WORDS = re.compile(
    r'^(QString\(\)|QStringLiteral\("[^"]*"\)|QLatin1String\("[^"]*"\)|"[^"]*"|(?:\w+::)*tr\("[^"]*"\)|'
    r'QCoreApplication::translate\(\w+, "[^"]*"\))$')


def without_comments(text):
    """The text with its comments blanked (line breaks kept): a guard left
    in a comment guards nothing."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:end]))
            i = end
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            delimiter = text[i + 2:text.find("(", i + 2)] if text.find("(", i + 2) >= 0 else ""
            end = text.find(")" + delimiter + '"', i + 2)
            end = n if end < 0 else end + len(delimiter) + 2
            out.append(text[i:end])
            i = end
        elif c in "\"'" and not (c == "'" and i > 0 and text[i - 1].isalnum()):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def source_files(root):
    for folder, subfolders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        # A build folder of any name (the sanitizers' and the fuzzers' too)
        # holds generated code, not the program's own.
        subfolders[:] = sorted(d for d in subfolders
                               if not d.startswith(".") and os.path.join(relative, d).lstrip("./")
                               not in SKIPPED and d not in SKIPPED
                               and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt")))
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


def is_text(argument, texts):
    """Whether a label's lone argument is its text rather than its parent:
    it is the parent only when it plainly is a widget."""
    joined = " ".join(argument.split())
    if own_words(joined) or re.search(r'"|\btr\(|\bQString\b|\.arg\(|\+|\btranslate\(', joined):
        return True
    if PLAIN_PARENT.match(joined):
        return False
    last = re.search(r"(\w+)\s*(\(\s*\))?$", joined)
    if not last:
        return True
    name = re.escape(last.group(1))
    # A name or a getter the class's files declare as a text, or as a pointer.
    if any(re.search(r"\bQString\s*&?\s*%s\b" % name, text) for text in texts):
        return True
    return not any(re.search(r"(?:\w\s*\*\s*(?:const\s+)?|\bQPointer<\s*\w+\s*>\s*)%s\b|\b%s\s*=\s*new\b"
                             % (name, name), text) for text in texts)


def escaped(argument, texts, depth=2):
    """Whether markup handed on is the program's own words with outside text
    put in escaped: each of its parts own words, visibly escaped, or a name
    of the file built only of such parts."""
    joined = " ".join(argument.split())
    if own_words(joined):
        return True
    parts, depth_now, current = [], 0, ""
    for c in joined:
        if c in "([{":
            depth_now += 1
        elif c in ")]}":
            depth_now -= 1
        if c == "+" and depth_now == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += c
    parts.append(current.strip())
    for part in parts:
        if own_words(part) or re.search(r"\.toHtmlEscaped\(\)$|^cl_fAsMarkup\(", part):
            continue
        words = re.match(r'^((?:tr|QStringLiteral|QLatin1String)\("[^"]*"\))((?:\.arg\(.*\))*)$', part)
        if words and all(escaped(each, texts, depth) for each in re.findall(r"\.arg\((.*?)\)(?=\.arg\(|$)",
                                                                        words.group(2))):
            continue
        name = re.match(r"^(\w+)$", part)
        if not name or depth == 0:
            return False
        built = [m.group(1) for text in texts
                 for m in re.finditer(r"\b%s\s*\+?=\s*([^;]+);" % re.escape(name.group(1)), text)]
        others = [re.sub(r"(^|\+)\s*%s\s*(?=\+|$)" % re.escape(name.group(1)), r"\1", b).strip(" +")
                  for b in built]
        if not built or not all(not other or escaped(other, texts, depth - 1) for other in others):
            return False
    return True


def told_a_format(name, text):
    # Qt::AutoText is the guessing itself; the format told must be one.
    return bool(re.search(r"\b%s\s*(?:->|\.)\s*setTextFormat\s*\(\s*Qt::(?:PlainText|RichText)\s*\)|"
                          r"cl_fShowAsText\s*\(\s*&?\s*%s\s*\)" % (name, name), text))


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


def check_markup_and_dialogs(shown, text, sources, forms, problems, line_of):
    """Markup handed to browsers, editors and scene items; the labels of
    input and progress dialogs; labels found by findChild."""
    texts = [text] + class_files(shown, sources)
    # A browser of ours that opens nothing by itself takes a page as a page.
    own_browser = BROWSER_CLASS.search(text) and re.search(r"\bloadResource\s*\(", text)
    for match in MARKUP_SETTER.finditer(text):
        given = arguments(text, match.end() - 1)
        if given and not own_browser and not escaped(given[0], texts):
            problems.append(f"{shown}:{line_of(match.start())}: markup {given[0]!r} handed to {match.group(1)} "
                            f"with outside text in it unescaped: setPlainText, or cl_fAsMarkup for what goes in")
    browsers = {name for each in texts for m in BROWSER_MADE.finditer(each) for name in m.groups() if name}
    browsers |= {name for form in forms.values() for name in FORM_BROWSER.findall(form)}
    for name in sorted(browsers):
        for match in re.finditer(r"\b%s\s*(?:->|\.)\s*(setText|append)\s*\(" % re.escape(name), text):
            given = arguments(text, match.end() - 1)
            if given and not own_browser and not escaped(given[0], texts):
                problems.append(f"{shown}:{line_of(match.start())}: the text browser {name} guesses the format "
                                f"of {given[0]!r}: setPlainText")
    for match in INPUT_DIALOG.finditer(text):
        given = arguments(text, match.end() - 1)
        if len(given) >= 3 and not own_words(given[2]):
            problems.append(f"{shown}:{line_of(match.start())}: an input dialog's label guesses the format of "
                            f"{given[2]!r}: a QInputDialog given cl_fTextLabel's text, or the program's own words")
    for match in PROGRESS_DIALOG.finditer(text):
        given = arguments(text, match.end() - 1)
        if len(given) >= 2 and not own_words(given[0]):
            problems.append(f"{shown}:{line_of(match.start())}: a progress dialog made with the text "
                            f"{given[0]!r} guesses its format: setLabel(cl_fTextLabel(...))")
    for match in LABEL_TEXT.finditer(text):
        given = arguments(text, match.end() - 1)
        if given and not own_words(given[0]):
            problems.append(f"{shown}:{line_of(match.start())}: a dialog's label guesses the format of "
                            f"{given[0]!r}: setLabel(cl_fTextLabel(...)) made once, then its setText")
    for match in FOUND_LABEL.finditer(text):
        name = match.group(1) or match.group(2)
        if not told_a_format(name, text) and given_a_text(name, [text]):
            problems.append(f"{shown}:{line_of(match.start())}: the label {name} found by findChild is given a "
                            f"text but told no format: cl_fShowAsText before its text goes in")
    for match in FOUND_LABEL_USED.finditer(text):
        given = arguments(text, match.end() - 1)
        if given and not own_words(given[0]):
            problems.append(f"{shown}:{line_of(match.start())}: a label found by findChild is given "
                            f"{given[0]!r} as Qt guesses: cl_fShowAsText before its text goes in")


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    problems = []
    sources = {}
    for path in source_files(root):
        with open(path, encoding="utf-8", errors="replace") as source:
            text = source.read()
            sources[os.path.relpath(path, root)] = text if path.endswith(".ui") else without_comments(text)
    forms = {os.path.basename(shown)[:-3]: text for shown, text in sources.items() if shown.endswith(".ui")}
    # Our own labels: those that set their own format are plain as they are made
    # (the class declared in its header, its constructor in the source beside it).
    label_classes = ["QLabel"]
    for shown, text in sources.items():
        for match in LABEL_CLASS.finditer(text):
            if not any(SETS_OWN_FORMAT.search(written) for written in class_files(shown, sources)):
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
            made_with = given[0] if len(given) >= 2 or (given and is_text(
                given[0], [text] + class_files(shown, sources))) else None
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
            # The guard on the widget the form was set up on, not on another.
            form_widget = re.escape(" ".join((arguments(text, match.end() - 1) or [""])[0].split()))
            guarded = re.search(r"\bcl_fFormShowsText\s*\(\s*%s\s*\)" % form_widget, text[match.end():])
            if labels and not guarded:
                problems.append(f"{shown}:{line_of(match.start())}: the form's labels ({', '.join(labels)}) "
                                f"show what they are given as Qt guesses: cl_fFormShowsText after setupUi")
        loader = UI_LOAD.search(text)
        loaded = UI_LOAD_CALL.search(text, loader.end()) if loader else None
        kept = re.search(r"(\w+)\s*=\s*[\w.>-]*$", text[max(0, loaded.start() - 80):loaded.start()]) \
            if loaded else None
        if loader and not re.search(r"\bcl_fFormShowsText\s*\(\s*%s\s*\)" % (kept.group(1) if kept else r"\w+"),
                                    text):
            match = loaded or loader
            problems.append(f"{shown}:{line_of(match.start())}: a form loaded at run time shows what its labels "
                            f"are given as Qt guesses: cl_fFormShowsText after loading it")
        check_markup_and_dialogs(shown, text, sources, forms, problems, line_of)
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
