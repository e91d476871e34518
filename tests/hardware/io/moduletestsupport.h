// What the tests of the expansion-module classes share: an operand manager
// with an editor's answer to "is this tag used", the eight lists of one code
// generation call, golden lists read from files written by hand, a count of
// the words of a module-map row, the generated text compiled by the ARM and
// host compilers, and a check of drawing files against the printer's subset.
#pragma once

#include "core/operandmanager.h"
#include "hardware/modulbase.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"
#include "tests/hardware/hardwaretestsupport.h"
#include "tests/support/testenvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>

#include <memory>

namespace lumera::test {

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
// none.
inline int wordCount(const QStringList &items)
{
    int words = 0;
    for (const QString &item : items) {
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
            arguments << "-m32"
                      << "-DPLC_SIM";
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
