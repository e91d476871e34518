#!/usr/bin/env python3
"""The check that no widget shows outside text as markup, tried on copies.

Each case lays a small source tree in a temporary folder (a copy of one of
the program's own sites, or a few lines that make a widget as a new site
might) and runs scripts/check-shown-as-text.py on it: the guard in place
passes, the guard taken away must fail, naming the file and line.

    tests/scripts/test_check_shown_as_text.py <source folder>
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else
                         os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(SOURCE, "scripts", "check-shown-as-text.py")


def run_check(files):
    """Lays `files` (path: text) in a fresh tree; the check's exit code and output."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True, timeout=60)
        return done.returncode, done.stdout + done.stderr


def program_file(path):
    with open(os.path.join(SOURCE, path), encoding="utf-8") as source:
        return source.read()


def without_line(text, line):
    """The text with the one line that holds `line` taken away."""
    lines = text.splitlines(keepends=True)
    kept = [each for each in lines if line not in each]
    assert len(kept) == len(lines) - 1, f"{line!r} is not on exactly one line"
    return "".join(kept)


# The sites where a controller's name, firmware and addresses reach the
# forms' labels: the source file, its form and the guard that sets the
# form's labels to plain text.
FORM_SITES = [
    ("link/views/plcinfo.cpp", "link/views/plcinfo.ui", "cl_fFormShowsText(this);"),
    ("link/views/plc_item.cpp", "link/views/plc_item.ui", "cl_fFormShowsText(this);"),
]

# Sites written for the check: (name, file, text, fails).
MADE_SITES = [
    ("a label made with a name, its parent left out", "app/lonelabel.cpp",
     'void show(const QString &name)\n{\n    auto *label = new QLabel(name);\n    label->show();\n}\n', True),
    ("a label handed on with a name", "app/handed.cpp",
     'void add(QLayout *layout, const QString &name)\n{\n    layout->addWidget(new QLabel(name));\n}\n',
     True),
    ("a label made with a name and a parent", "app/twoargs.cpp",
     'void add(QWidget *parent, const QString &name)\n{\n    new QLabel(name, parent);\n}\n', True),
    ("a label given a name later, told no format", "app/later.cpp",
     'void add(QWidget *parent, const QString &name)\n{\n    auto *label = new QLabel(parent);\n'
     '    label->setText(name);\n}\n', True),
    ("a label given a name later, set to plain text first", "app/plain.cpp",
     'void add(QWidget *parent, const QString &name)\n{\n    auto *label = new QLabel(parent);\n'
     '    cl_fShowAsText(label);\n    label->setText(name);\n}\n', False),
    ("a label of the program's own words", "app/ownwords.cpp",
     'void add(QLayout *layout, QWidget *parent)\n{\n    layout->addWidget(new QLabel(tr("Bul"), parent));\n}\n',
     False),
    ("a picture's label", "app/picture.cpp",
     'void add(QWidget *parent)\n{\n    auto *picture = new QLabel(parent);\n'
     '    picture->setPixmap(QPixmap(":/a.png"));\n}\n', False),
    ("a member label given a name in another file of its class", "app/window.cpp",
     'Window::Window()\n{\n    cl_oName = new QLabel(this);\n}\n', True),
    ("a label of our own kind given a name", "app/ownkind.cpp",
     'class NameLabel : public QLabel\n{\n    using QLabel::QLabel;\n};\n'
     'void add(QWidget *parent, const QString &name)\n{\n    auto *label = new NameLabel(parent);\n'
     '    label->setText(name);\n}\n', True),
    ("a form loaded at run time, its labels left as they are", "hmi/loaded.cpp",
     'QWidget *load(QFile *file)\n{\n    QUiLoader loader;\n    return loader.load(file, nullptr);\n}\n', True),
    ("a file dialog of Qt's own", "app/chooser.cpp",
     'QString ask()\n{\n    QFileDialog dialog(nullptr);\n    dialog.exec();\n'
     '    return dialog.selectedFiles().value(0);\n}\n', True),
    ("a file dialog asked through Qt's own function", "app/static.cpp",
     'QString ask()\n{\n    return QFileDialog::getOpenFileName(nullptr);\n}\n', True),
    ("the program's chooser", "app/ours.cpp",
     'QString ask()\n{\n    return _cl_fileDialog::cl_fAskOpen(nullptr, QString(), QString(), {});\n}\n', False),
]


class TheCheckSeesTheClass(unittest.TestCase):
    def test_a_form_site_passes_with_its_guard_and_fails_without(self):
        for source, form, guard in FORM_SITES:
            with self.subTest(site=source):
                files = {source: program_file(source), form: program_file(form)}
                code, said = run_check(files)
                self.assertEqual(code, 0, said)
                files[source] = without_line(files[source], guard)
                code, said = run_check(files)
                self.assertEqual(code, 1, said)
                self.assertRegex(said, re.escape(source) + r":\d+: the form's labels")

    def test_a_form_whose_labels_are_told_plain_text_needs_no_guard(self):
        source, form, guard = FORM_SITES[0]
        plain = re.sub(r'(<widget class="QLabel" name="\w+">)',
                       r'\1<property name="textFormat"><enum>Qt::PlainText</enum></property>',
                       program_file(form))
        code, said = run_check({source: without_line(program_file(source), guard), form: plain})
        self.assertEqual(code, 0, said)

    def test_labels_and_choosers_made_in_code(self):
        for name, path, text, fails in MADE_SITES:
            with self.subTest(case=name):
                files = {path: text}
                if path == "app/window.cpp":
                    files["app/windowbanners.cpp"] = 'void Window::tell(const QString &name)\n{\n' \
                                                     '    cl_oName->setText(name);\n}\n'
                code, said = run_check(files)
                if fails:
                    self.assertEqual(code, 1, said)
                    self.assertIn(path + ":", said)
                else:
                    self.assertEqual(code, 0, said)


if __name__ == "__main__":
    unittest.main(verbosity=2)
