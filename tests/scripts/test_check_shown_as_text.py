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


def body(lines):
    """A function of a new site around `lines`, the outside text in `name`."""
    return "void Site::show(QWidget *parent, const QString &name)\n{\n" + "".join(
        "    " + line + "\n" for line in lines) + "}\n"


# The shapes that hand outside text to a widget that reads it as markup, one
# small site each (file: text), every one of which the check must fail, and
# beside each the safe form, which must pass.
SHAPES = [
    ("the guard in a line comment",
     {"app/a.cpp": body(["auto *label = new QLabel(parent);", "// cl_fShowAsText(label);",
                         "label->setText(name);"])}, True),
    ("the guard in a block comment",
     {"app/a.cpp": body(["auto *label = new QLabel(parent);", "/* cl_fShowAsText(label); */",
                         "label->setText(name);"])}, True),
    ("the guard in code after a // inside a literal",
     {"app/a.cpp": body(["auto *label = new QLabel(parent);", 'const QString site = QStringLiteral("http://a");',
                         "cl_fShowAsText(label);", "label->setText(name + site);"])}, False),
    ("the guard called on another label",
     {"app/a.cpp": body(["auto *label = new QLabel(parent);", "auto *other = new QLabel(parent);",
                         "cl_fShowAsText(other);", "label->setText(name);"])}, True),
    ("a label class of ours that sets another widget's format",
     {"app/a.cpp": "class NameLabel : public QLabel\n{\npublic:\n    NameLabel(QLabel *other) : QLabel(nullptr)\n"
                   "    {\n        other->setTextFormat(Qt::PlainText);\n    }\n};\n" +
                   body(["auto *label = new NameLabel(parent);", "label->setText(name);"])}, True),
    ("a label class of ours that sets its own format",
     {"app/a.cpp": "class NameLabel : public QLabel\n{\npublic:\n    NameLabel(QWidget *parent) : QLabel(parent)\n"
                   "    {\n        setTextFormat(Qt::PlainText);\n    }\n};\n" +
                   body(["auto *label = new NameLabel(parent);", "label->setText(name);"])}, False),
    ("a label class of ours declared in its header, its own format set in its source",
     {"app/namelabel.h": "class NameLabel : public QLabel\n{\npublic:\n    NameLabel(QWidget *parent);\n};\n",
      "app/namelabel.cpp": "NameLabel::NameLabel(QWidget *parent) : QLabel(parent)\n{\n"
                           "    cl_fShowAsText(this);\n}\n",
      "app/a.cpp": body(["auto *label = new NameLabel(parent);", "label->setText(name);"])}, False),
    ("a label class of ours declared in its header, no format set in its source",
     {"app/namelabel.h": "class NameLabel : public QLabel\n{\npublic:\n    NameLabel(QWidget *parent);\n};\n",
      "app/namelabel.cpp": "NameLabel::NameLabel(QWidget *parent) : QLabel(parent)\n{\n}\n",
      "app/a.cpp": body(["auto *label = new NameLabel(parent);", "label->setText(name);"])}, True),
    ("a form loaded at run time, the guard on another widget",
     {"hmi/loaded.cpp": "QWidget *load(QFile *file, QWidget *other)\n{\n    QUiLoader loader;\n"
                        "    QWidget *form = loader.load(file, nullptr);\n    cl_fFormShowsText(other);\n"
                        "    return form;\n}\n"}, True),
    ("a form loaded at run time, the guard on it",
     {"hmi/loaded.cpp": "QWidget *load(QFile *file)\n{\n    QUiLoader loader;\n"
                        "    QWidget *form = loader.load(file, nullptr);\n    cl_fFormShowsText(form);\n"
                        "    return form;\n}\n"}, False),
    ("a label made with a member text",
     {"app/card.h": "class Card : public QWidget\n{\n    QString cl_vName;\n};\n",
      "app/card.cpp": "void Card::build(QLayout *layout)\n{\n    layout->addWidget(new QLabel(cl_vName));\n}\n"},
     True),
    ("a label made with a member declared elsewhere",
     {"app/card.cpp": "void Card::build(QLayout *layout)\n{\n    layout->addWidget(new QLabel(cl_vTitle));\n}\n"},
     True),
    ("a label made with a member widget, its parent",
     {"app/card.h": "class Card : public QWidget\n{\n    QWidget *cl_oPage = nullptr;\n};\n",
      "app/card.cpp": "void Card::build(QLayout *layout)\n{\n    layout->addWidget(new QLabel(cl_oPage));\n}\n"},
     False),
    ("a label made with a getter's answer",
     {"app/a.cpp": body(["parent->layout()->addWidget(new QLabel(cl_oProject->cl_fName()));"])}, True),
    ("a label made with a widget getter's answer",
     {"app/a.cpp": body(["parent->layout()->addWidget(new QLabel(parent->parentWidget()));"])}, False),
    ("a label told Qt::AutoText",
     {"app/a.cpp": body(["auto *label = new QLabel(parent);", "label->setTextFormat(Qt::AutoText);",
                         "label->setText(name);"])}, True),
    ("a label told Qt::PlainText",
     {"app/a.cpp": body(["auto *label = new QLabel(parent);", "label->setTextFormat(Qt::PlainText);",
                         "label->setText(name);"])}, False),
    ("a label found by findChild, kept",
     {"app/a.cpp": body(['auto *label = parent->findChild<QLabel *>(QStringLiteral("title"));',
                         "label->setText(name);"])}, True),
    ("a label found by findChild, given a text at once",
     {"app/a.cpp": body(['parent->findChild<QLabel *>(QStringLiteral("title"))->setText(name);'])}, True),
    ("a label found by findChild, set to plain text",
     {"app/a.cpp": body(['auto *label = parent->findChild<QLabel *>(QStringLiteral("title"));',
                         "cl_fShowAsText(label);", "label->setText(name);"])}, False),
    ("labels found by findChildren, each given a text",
     {"app/a.cpp": body(["for (QLabel *label : parent->findChildren<QLabel *>())", "    label->setText(name);"])},
     True),
    ("labels found by findChildren, only shown or hidden",
     {"app/a.cpp": body(["for (QLabel *label : parent->findChildren<QLabel *>())",
                         "    label->setVisible(!label->text().isEmpty());"])}, False),
    ("a label cast from a widget",
     {"app/a.cpp": body(["auto *label = qobject_cast<QLabel *>(parent);", "label->setText(name);"])}, True),
    ("a text browser given a text",
     {"app/a.cpp": body(["auto *browser = new QTextBrowser(parent);", "browser->setText(name);"])}, True),
    ("a text browser given markup around a text",
     {"app/a.cpp": body(["auto *browser = new QTextBrowser(parent);",
                         'browser->setHtml(QStringLiteral("<p>") + name + QStringLiteral("</p>"));'])}, True),
    ("a text browser of a form given a text",
     {"app/f.ui": '<ui><widget class="QTextBrowser" name="log"/></ui>',
      "app/f.cpp": body(["cl_oForm->log->append(name);"])}, True),
    ("a text browser given plain text",
     {"app/a.cpp": body(["auto *browser = new QTextBrowser(parent);", "browser->setPlainText(name);"])}, False),
    ("a text browser given markup with the text escaped",
     {"app/a.cpp": body(["auto *browser = new QTextBrowser(parent);",
                         'const QString line = tr("Ad: %1").arg(name.toHtmlEscaped()) + QStringLiteral("<br>");',
                         'browser->setHtml(QStringLiteral("<p>") + cl_fAsMarkup(name) + line);'])}, False),
    ("an input dialog asking about a name",
     {"app/a.cpp": body(['QInputDialog::getText(parent, tr("Ad"), tr("%1 yeni adı:").arg(name));'])}, True),
    ("an input dialog in the program's words",
     {"app/a.cpp": body(['QInputDialog::getInt(parent, tr("Kopya"), tr("Adet giriniz"), 1, 1, 10);'])}, False),
    ("a progress dialog made with a name",
     {"app/a.cpp": body(['auto *progress = new QProgressDialog(name, tr("İptal"), 0, 10, parent);'])}, True),
    ("a progress dialog told a name later",
     {"app/a.cpp": body(['QProgressDialog progress(tr("Okunuyor"), tr("İptal"), 0, 10, parent);',
                         "progress.setLabelText(name);"])}, True),
    ("a progress dialog given a plain label",
     {"app/a.cpp": body(['QProgressDialog progress(tr("Okunuyor"), tr("İptal"), 0, 10, parent);',
                         "progress.setLabel(cl_fTextLabel(name));"])}, False),
    ("a scene's text item given markup",
     {"app/a.cpp": body(["auto *item = new QGraphicsTextItem;", "item->setHtml(name);"])}, True),
    ("a scene's text item given plain text",
     {"app/a.cpp": body(["auto *item = new QGraphicsTextItem(name);", "item->setPlainText(name);"])}, False),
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

    def test_a_form_site_whose_guard_is_called_on_another_widget_fails(self):
        for source, form, guard in FORM_SITES:
            with self.subTest(site=source):
                text = program_file(source).replace(guard, "cl_fFormShowsText(parentWidget());")
                code, said = run_check({source: text, form: program_file(form)})
                self.assertEqual(code, 1, said)
                self.assertRegex(said, re.escape(source) + r":\d+: the form's labels")

    def test_each_shape_of_markup_fails_and_its_safe_form_passes(self):
        for name, files, fails in SHAPES:
            with self.subTest(shape=name):
                code, said = run_check(files)
                if fails:
                    self.assertEqual(code, 1, said)
                    shown = [path for path in files if not path.endswith(".h")]
                    self.assertRegex(said, "(%s):\\d+: " % "|".join(map(re.escape, shown)))
                else:
                    self.assertEqual(code, 0, said)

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
