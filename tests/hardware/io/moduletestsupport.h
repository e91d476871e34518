// What the tests of the expansion-module classes share: an operand manager
// with an editor's answer to "is this tag used", modules made by the
// factory's classes, the eight lists of one code generation call, golden
// lists read from files written by hand, a count of the words of a
// module-map row, the generated text compiled by the ARM and host compilers,
// a check of drawing files against the printer's subset, the build errors
// modules register, and the settings pages and configuration window driven
// offscreen as a user drives them.
#pragma once

#include "build/simulatoroptions.h"
#include "core/elektrikcizim.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/io/genislememodulu.h"
#include "hardware/konfigform.h"
#include "hardware/modulbase.h"
#include "hardware/modulkatalogu.h"
#include "hardware/modulsiniflari.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"
#include "tests/hardware/hardwaretestsupport.h"
#include "tests/support/testenvironment.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QXmlStreamReader>

#include <memory>

namespace lumera::test {

// A module of the model made by the class the factory makes, with the
// arguments the factory gives it (the registering kaydet() must have run).
inline std::unique_ptr<_clmodulbase> makeModule(Project &project, const QString &model, int slot,
                                                int version = 25)
{
    const _cl_modulTanimi *row = modulkatalogu::tanim(model);
    if (!row)
        return nullptr;
    return std::unique_ptr<_clmodulbase>(
        modulsiniflari::bul(*row).cl_fMake({&project.manager, version, model, slot}));
}

// Row r of table t.
inline _cl_tagitem *cell(const _clmodulbase &module, int table, int row)
{
    return module.cl_vTagTablolari[table]->cl_oSatirlar[row];
}

// The entries of a drawing record that are shown (as "id=text") or hidden
// (as "id"), sorted.
inline QStringList drawingEntries(const _cl_elektrikcizim &drawing, int visible)
{
    QStringList texts;
    for (auto it = drawing.cl_vLayers.cbegin(); it != drawing.cl_vLayers.cend(); ++it)
        if (it.value()->cl_vLayerVisible == visible)
            texts << it.key() + (visible ? QLatin1Char('=') + it.value()->cl_vLayerText : QString());
    texts.sort();
    return texts;
}

// The build errors the modules of a module's project registered since the
// project's markers were last emptied: the texts of the build markers with
// the build-error prefix.
inline QStringList buildErrors(const _clmodulbase *module)
{
    const QString prefix = _clmodulbase::cl_fDerlemeHatasiOneki();
    QStringList errors;
    const QStringList markers =
        module->cl_vOperandManager ? module->cl_vOperandManager->cl_vCodeNames : QStringList();
    for (const QString &marker : markers)
        if (marker.startsWith(prefix))
            errors << marker.mid(prefix.size());
    return errors;
}

// A module's settings shown in a grid of their own, as the configuration
// window shows them.
struct ModulePage
{
    QWidget host;
    QGridLayout *grid = new QGridLayout(&host);

    explicit ModulePage(_clmodulbase &module)
    {
        host.resize(1200, 900);
        module.cl_fBaslikSayfasi(module.cl_vModelEtiketi, grid);
        host.show();
        if (!QTest::qWaitForWindowExposed(&host))
            qWarning("settings page not exposed");
    }
    QTableView *view(int gridRow = 5) const
    {
        QLayoutItem *item = grid->itemAtPosition(gridRow, 0);
        return item ? qobject_cast<QTableView *>(item->widget()) : nullptr;
    }
    // The tag names the page lists.
    QStringList names(int gridRow = 5) const
    {
        QStringList texts;
        if (QTableView *page = view(gridRow))
            for (int r = 0; r < page->model()->rowCount(); ++r)
                texts << page->model()->index(r, 0).data().toString();
        return texts;
    }
    // The "Aktif" boxes on the page once the widgets given up have gone.
    QList<QCheckBox *> visibleBoxes() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QList<QCheckBox *> boxes;
        for (QCheckBox *box : host.findChildren<QCheckBox *>())
            if (box->isVisible())
                boxes << box;
        return boxes;
    }
};

// The line edit open in a page's value cell; null when none is.
inline QLineEdit *valueEditor(QTableView *view)
{
    auto *edit = view->viewport()->findChild<QLineEdit *>();
    return edit && edit->isVisible() ? edit : nullptr;
}

// The user clicks the value cell of a page's row and double-clicks when no
// editor opened: the line edit opened, or null (the cell cannot be edited).
inline QLineEdit *openValueEditor(QTableView *view, int row)
{
    const QModelIndex index = view->model()->index(row, 1);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    if (!QTest::qWaitFor([view] { return valueEditor(view) != nullptr; }, 200))
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    (void)QTest::qWaitFor([view] { return valueEditor(view) != nullptr; });
    return valueEditor(view);
}

// The user opens the value cell of a page's row, types the text and presses
// Return. False when no line edit opened (the cell cannot be edited).
inline bool typeValue(QTableView *view, int row, const QString &text)
{
    QLineEdit *edit = openValueEditor(view, row);
    if (!edit)
        return false;
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    const bool closed = QTest::qWaitFor([view] { return valueEditor(view) == nullptr; });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed;
}

// Picks an entry of a combo box's list with the mouse.
inline bool pickWithMouse(QComboBox *combo, const QString &text)
{
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView *list = combo->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }))
        return false;
    const QModelIndex index = list->model()->index(combo->findText(text), 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
    const bool closed = QTest::qWaitFor([list] { return !list->isVisible(); });
    return closed && combo->currentText() == text;
}

// Clicks a check box on its square.
inline void clickBox(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, square.center());
}

// The configuration window of a project, shown offscreen.
struct ConfigWindow
{
    Project project;
    _cl_oTumKonfig konfig{&project.manager};
    _cl_konfigform *form = new _cl_konfigform;

    ConfigWindow()
    {
        konfig.cl_fArayuzKur(form->cl_fFirstFrame(), form->cl_fSecondFrame());
        form->resize(1400, 900);
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            qWarning("configuration window not exposed");
    }
    ~ConfigWindow() { delete form; }

    // Picks the catalogue name in the chooser's list with the mouse, then
    // clicks Add.
    bool add(const QString &label)
    {
        if (!pickWithMouse(konfig.cl_oModelCombo, label))
            return false;
        QTest::mouseClick(konfig.cl_oEkleButon, Qt::LeftButton);
        return true;
    }
    _clmodulbase *module(int slot) const { return konfig.cl_oSlotlar.value(slot).cl_oModul; }
    QList<QCheckBox *> visibleBoxes() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QList<QCheckBox *> boxes;
        for (QCheckBox *box : form->findChildren<QCheckBox *>())
            if (box->isVisible())
                boxes << box;
        return boxes;
    }
    QTableView *page(int gridRow = 5) const
    {
        QLayoutItem *item = konfig.cl_oAyarLayout->itemAtPosition(gridRow, 0);
        return item ? qobject_cast<QTableView *>(item->widget()) : nullptr;
    }
    QStringList pageNames(int gridRow = 5) const
    {
        QStringList names;
        if (QTableView *view = page(gridRow))
            for (int r = 0; r < view->model()->rowCount(); ++r)
                names << view->model()->index(r, 0).data().toString();
        return names;
    }
};

// A project whose editor answers the usage question from a set of names, on
// the same thread before the signal returns, as the editor does.
struct UsedProject : Project
{
    QSet<QString> used;
    int questions = 0;

    UsedProject()
    {
        QObject::connect(
            &manager, &_cl_operandManager::cl_fisOperandUsedinProject, &manager,
            [this](const QString &name) {
                ++questions;
                manager.cl_vProjedeVar = used.contains(name) ? 1 : 0;
            },
            Qt::DirectConnection);
    }
};

// The lists of one cl_fKodUret call, in the order of its arguments.
struct CodeLists
{
    static QStringList names()
    {
        return {"moduleMap", "modulInit", "declarations", "functions", "scanCode", "defines", "appInit"};
    }

    QStringList lists[7];

    QStringList &map() { return lists[0]; }
    QStringList &init() { return lists[1]; }
    QStringList &scan() { return lists[4]; }
    QStringList &app() { return lists[6]; }

    void generate(_clmodulbase *module, int imageRevision = 531)
    {
        module->cl_fKodUret(imageRevision, lists[0], lists[1], lists[2], lists[3], lists[4], lists[5],
                            lists[6]);
    }

    // The lists as a golden file holds them.
    QString text() const
    {
        QString out;
        for (int i = 0; i < 7; ++i) {
            out += QLatin1Char('[') + names().at(i) + QStringLiteral("]\n");
            for (QString item : lists[i])
                out += item.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n")) + QLatin1Char('\n');
        }
        return out;
    }
};

// A golden file: a line "[list name]" opens each of the seven lists, in the
// order of cl_fKodUret's arguments; every other line is one item as written,
// tabs and blanks included, where the four characters \r\n stand for an item
// holding a carriage return and a line feed.
inline bool readGolden(const QString &relativePath, CodeLists &golden, QString &error)
{
    QFile file(fixturePath(relativePath));
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open ") + file.fileName();
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    int list = -1;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        if (n == lines.size() - 1 && line.isEmpty())
            break;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            list = int(CodeLists::names().indexOf(line.mid(1, line.size() - 2)));
            if (list < 0) {
                error = QStringLiteral("unknown list ") + line;
                return false;
            }
            continue;
        }
        if (list < 0) {
            error = QStringLiteral("item before the first list: ") + line;
            return false;
        }
        QString item = line;
        golden.lists[list] << item.replace(QStringLiteral("\\r\\n"), QStringLiteral("\r\n"));
    }
    return true;
}

// The number of words of a module-map row's items after the first: words
// end with a comma outside parentheses; a comment ("//" to the end) holds
// none; of an "#ifdef" choice only the first branch counts (both give the
// same number of words, and the compiler sees one of them).
inline int wordCount(const QStringList &items)
{
    int words = 0;
    bool otherBranch = false;
    for (const QString &item : items) {
        if (item.startsWith(QLatin1Char('#'))) {
            if (item.startsWith(QLatin1String("#else")))
                otherBranch = true;
            else if (item.startsWith(QLatin1String("#endif")))
                otherBranch = false;
            continue;
        }
        if (otherBranch)
            continue;
        int depth = 0;
        for (int i = 0; i < item.size(); ++i) {
            const QChar c = item.at(i);
            if (c == QLatin1Char('/') && i + 1 < item.size() && item.at(i + 1) == QLatin1Char('/'))
                break;
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')'))
                --depth;
            else if (c == QLatin1Char(',') && depth == 0)
                ++words;
        }
    }
    return words;
}

// The length word of a row's first item ("TYPE,\tN,"); -1 when the item has
// another form.
inline int lengthWord(const QString &first)
{
    const QStringList parts = first.split(QLatin1Char(','));
    if (parts.size() != 3 || !parts.at(1).startsWith(QLatin1Char('\t')) || !parts.at(2).isEmpty())
        return -1;
    bool ok = false;
    const int n = parts.at(1).mid(1).toInt(&ok);
    return ok ? n : -1;
}

// The variable-block member of an operand row, as the variable block
// declares it.
inline QString memberOf(const _cl_tagitem *row)
{
    static const QMap<QString, QString> parts{{"Bit", "U8 %1; /* bit */"},
                                              {"Word", "U16 %1; /* word */"},
                                              {"Integer", "int %1; /* int */"},
                                              {"Real", "float %1; /* float */"}};
    return parts.value(row->cl_vTip).arg(row->cl_vAd);
}

// Generated text of modules, placed as the generator of the program places
// it, compiled by arm-none-eabi-gcc for a Cortex-M4 (simulator false) or by
// the host compiler with PLC_SIM defined, as the simulator is built. Extra
// members of the variable block by part ("var_bit", "var_Word", "var_Int",
// "var_float", or "" for a member of the block itself) and extra lines
// before the functions (the def_ names of ladder PID commands) are given by
// the test. Returns the compiler's complaints, empty when it compiled.
struct CompileCheck
{
    QMap<QString, QStringList> extraMembers;
    QStringList extraLines;

    QString run(const QList<_clmodulbase *> &modules, bool simulator, QString *sourceOut = nullptr) const
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/compiler");
        if (!QFile::exists(folder + QStringLiteral("/plcfirmware.h")))
            return QStringLiteral("plcfirmware.h missing in ") + folder;
        const QString compiler = QStandardPaths::findExecutable(
            simulator ? QStringLiteral("gcc") : QStringLiteral("arm-none-eabi-gcc"));
        if (compiler.isEmpty())
            return QStringLiteral("compiler missing (scripts/install-deps.sh installs it)");

        QMap<QString, QStringList> members = extraMembers;
        CodeLists lists;
        for (_clmodulbase *module : modules) {
            for (int t = 0; t < module->cl_vTagTabloSayisi; ++t) {
                const _cl_tagtablo *table = module->cl_vTagTablolari[t];
                for (int r = 0; table && r < table->cl_vSatirSayisi; ++r) {
                    const _cl_tagitem *row = table->cl_oSatirlar[r];
                    if (!row->cl_vOperand || !row->cl_vCIfade.isEmpty())
                        continue;
                    const QString part = row->cl_vTip == "Bit"       ? "var_bit"
                                         : row->cl_vTip == "Word"    ? "var_Word"
                                         : row->cl_vTip == "Integer" ? "var_Int"
                                                                     : "var_float";
                    members[part] << memberOf(row);
                }
            }
            lists.generate(module);
        }
        QString source;
        QTextStream c(&source);
        c << "#include \"plcfirmware.h\"\n#define IMG_REVISION 531\n"
          << "typedef struct {\nU8 IP[280];\nU8 QP[280];\n";
        for (const char *part : {"var_bit", "var_Word", "var_Int", "var_float"})
            c << "struct { int dummy_" << part << "; " << members.value(part).join(' ') << " } " << part
              << ";\n";
        c << members.value(QString()).join('\n') << "\n} plcvar_t;\n"
          << "#ifdef PLC_SIM\nplcvar_t *plcvar;\n#else\nplcvar_t plcvar;\n#endif\n"
          << extraLines.join('\n') << "\n"
          << "#ifdef PLC_SIM\n#define BLOCK plcvar_t *mem = plcvar; (void)mem;\n"
          << "#else\n#define BLOCK plcvar_t *mem = &plcvar; (void)mem;\n#endif\n";
        c << "void cl_fModulinit(void)\n {\nBLOCK\nI32 params[16];\n(void)params;\n"
          << lists.init().join('\n') << "\n}\n";
        c << " #ifndef PLC_SIM\nstatic const U32 ModuleMap[]={\n"
          << lists.map().join('\n') << "\n0};\n#endif //PLC_SIM\n";
        c << "#ifndef PLC_SIM\nvoid get_module_info(U32 *addr, U32 *size)\n{\n*addr = (U32)ModuleMap;\n"
          << "*size = sizeof ModuleMap;\n}\n#endif\n";
        c << "int app_init(void)\n{\nBLOCK\n" << lists.app().join(QString()) << "\nreturn 1;\n}\n";
        c << "int app_proc(void)\n{\nBLOCK\n" << lists.scan().join(QString()) << "\nreturn 1;\n}\n";
        c.flush();
        if (sourceOut)
            *sourceOut = source;

        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("modules.c")));
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write the source");
        file.write(source.toUtf8());
        file.close();
        QStringList arguments{
            "-c",          "-std=gnu99",    "-Wall", "-Werror",
            "-I" + folder, file.fileName(), "-o",    dir.filePath(QStringLiteral("modules.o"))};
        if (simulator)
            arguments << simulatoroptions::compile();
        else
            arguments << "-mcpu=cortex-m4"
                      << "-mthumb";
        QProcess gcc;
        gcc.start(compiler, arguments);
        if (!gcc.waitForFinished(120000))
            return QStringLiteral("compiler did not finish");
        const QString diagnostics = QString::fromLocal8Bit(gcc.readAllStandardError());
        if (gcc.exitStatus() != QProcess::NormalExit || gcc.exitCode() != 0)
            return diagnostics.isEmpty() ? QStringLiteral("compiler failed") : diagnostics;
        return QString();
    }
};

// What a drawing file does outside the subset the printer reads
// (docs/drawings.md); empty when nothing.
inline QStringList subsetProblems(const QString &path)
{
    QStringList problems;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot open ") + path};
    const QSet<QString> drawn{"rect", "line", "polygon", "circle", "text"};
    const QMap<QString, QStringList> required{{"rect", {"x", "y", "width", "height"}},
                                              {"line", {"x1", "y1", "x2", "y2"}},
                                              {"circle", {"cx", "cy", "r"}},
                                              {"polygon", {"points"}},
                                              {"text", {"x", "y", "font-size", "font-family"}}};
    const QSet<QString> allowed{"id",           "x",         "y",           "width",       "height",
                                "x1",           "y1",        "x2",          "y2",          "cx",
                                "cy",           "r",         "points",      "fill",        "stroke",
                                "stroke-width", "font-size", "font-family", "font-weight", "font-style"};
    const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    const QRegularExpression colour(QStringLiteral("^(none|[a-z]+|#[0-9a-fA-F]{6})$"));
    const QRegularExpression points(QStringLiteral("^-?[0-9]+,-?[0-9]+( -?[0-9]+,-?[0-9]+)*$"));
    bool groupSeen = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        if (name == QLatin1String("svg")) {
            continue;
        }
        if (name == QLatin1String("g")) {
            groupSeen = true;
            for (const QXmlStreamAttribute &a : xml.attributes())
                if (a.name() != QLatin1String("id"))
                    problems << QStringLiteral("g with attribute ") + a.name().toString();
            continue;
        }
        if (!drawn.contains(name)) {
            problems << QStringLiteral("element outside the subset: ") + name;
            continue;
        }
        if (!groupSeen)
            problems << QStringLiteral("drawn element before the first g: ") + name;
        const QXmlStreamAttributes attributes = xml.attributes();
        for (const QString &needed : required.value(name))
            if (!attributes.hasAttribute(needed))
                problems << name + QStringLiteral(" without ") + needed;
        for (const QXmlStreamAttribute &a : attributes) {
            const QString key = a.name().toString();
            const QString value = a.value().toString();
            if (!allowed.contains(key))
                problems << name + QStringLiteral(" with attribute ") + key;
            else if ((key == QLatin1String("fill") || key == QLatin1String("stroke")) &&
                     !colour.match(value).hasMatch())
                problems << name + QStringLiteral(" colour ") + value;
            else if (key == QLatin1String("points") && !points.match(value).hasMatch())
                problems << QStringLiteral("polygon points ") + value;
            else if (key == QLatin1String("font-size") &&
                     !number.match(QString(value).remove(QStringLiteral("px"))).hasMatch())
                problems << QStringLiteral("font-size ") + value;
            else if (QStringList{"x", "y", "width", "height", "x1", "y1", "x2", "y2", "cx", "cy", "r",
                                 "stroke-width"}
                         .contains(key) &&
                     !number.match(value).hasMatch())
                problems << name + QLatin1Char(' ') + key + QStringLiteral(" not a plain number: ") + value;
        }
        if (name == QLatin1String("text")) {
            // Plain character data only.
            xml.readNext();
            if (!xml.isCharacters())
                problems << QStringLiteral("text without plain character data");
        }
    }
    if (xml.hasError())
        problems << xml.errorString();
    return problems;
}

} // namespace lumera::test
