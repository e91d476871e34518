// What the CPU module tests share: a project whose configuration makes the
// CPU classes through the factory, the lists of one code generation, their
// text in the form of the golden files, and a ladder.c that places the lists
// as the build places them, compiled with the controller's cross-compiler.
#pragma once

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/cpu/cpuframe.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/modbusmasterliste.h"
#include "hardware/modulbase.h"
#include "hardware/otumkonfig.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"
#include "tests/hardware/hardwaretestsupport.h"
#include "tests/support/testenvironment.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace lumera::test {

// A project with its configuration; CPUs are added through the factory as
// the configuration window adds them.
struct CpuProject
{
    Project project;
    _cl_oTumKonfig konfig{&project.manager};

    CpuProject() { cpusiniflari::kaydet(); }

    template <class C = _clmodulbase> C *add(const QString &model, int version = 25)
    {
        if (konfig.cl_fModulEkle(model, version) != 0)
            return nullptr;
        return qobject_cast<C *>(konfig.cl_oSlotlar.value(0).cl_oModul);
    }
    _clmodulbase *cpu() const { return konfig.cl_oSlotlar.value(0).cl_oModul; }
    // The module's rows become the project's operands, as when the
    // configuration window closes.
    void publish() { konfig.cl_fOperandDatalarUpdtae(); }
};

// The row of a module's table whose base name is given; null when none.
inline _cl_tagitem *rowNamed(const _clmodulbase *module, const QString &baseName, int *table = nullptr,
                             int *position = nullptr)
{
    for (int t = 0; t < module->cl_vTagTabloSayisi; ++t) {
        const _cl_tagtablo *records = module->cl_vTagTablolari[t];
        for (int r = 0; records && r < records->cl_vSatirSayisi; ++r)
            if (records->cl_oSatirlar[r] && records->cl_oSatirlar[r]->cl_vTemelAd == baseName) {
                if (table)
                    *table = t;
                if (position)
                    *position = r;
                return records->cl_oSatirlar[r];
            }
    }
    return nullptr;
}

// The seven lists of one code generation, in the order the module takes them.
struct Lists
{
    QStringList moduleMap, modulInit, decl, func, proc, define, init;

    void generate(_clmodulbase *module, int revision = 531)
    {
        module->cl_fKodUret(revision, moduleMap, modulInit, decl, func, proc, define, init);
    }
    // Checks the list of that name ("init", "modulInit", "func", "proc",
    // "define"): it holds the entries as one run in their order, and none of
    // the entries marked with a leading '!'.
    void checkRun(const QString &list, const QStringList &entries) const
    {
        const QMap<QString, const QStringList *> named{{"init", &init},
                                                       {"modulInit", &modulInit},
                                                       {"func", &func},
                                                       {"proc", &proc},
                                                       {"define", &define}};
        QVERIFY2(named.contains(list), qPrintable(list));
        const QStringList &got = *named.value(list);
        QStringList run;
        for (const QString &entry : entries) {
            if (entry.startsWith('!') && entry.size() > 1)
                QVERIFY2(!got.contains(entry.mid(1)), qPrintable(entry));
            else
                run << entry;
        }
        if (run.isEmpty())
            return;
        int at = -1;
        for (int i = got.indexOf(run.first()); i >= 0 && at < 0; i = got.indexOf(run.first(), i + 1))
            if (got.mid(i, run.size()) == run)
                at = i;
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("not in %1:\n%2\n--- %1 holds:\n%3")
                                         .arg(list, run.join('\n'), got.join('\n'))));
    }
    // The golden file's form: each list under its name, one entry a line,
    // carriage returns and line feeds inside an entry written \r and \n;
    // then the names registered for the check step.
    QString text(const QStringList &names) const
    {
        const auto escaped = [](QString entry) {
            return entry.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                .replace(QLatin1Char('\r'), QLatin1String("\\r"))
                .replace(QLatin1Char('\n'), QLatin1String("\\n"));
        };
        QString out =
            QStringLiteral("# Lists a CPU module appends in one code generation, one entry per line;\n"
                           "# a carriage return inside an entry is written \\r, a line feed \\n.\n");
        const QList<QPair<const char *, const QStringList *>> order = {{"moduleMapLines", &moduleMap},
                                                                       {"modulInitLines", &modulInit},
                                                                       {"declLines", &decl},
                                                                       {"funcLines", &func},
                                                                       {"procLines", &proc},
                                                                       {"defineLines", &define},
                                                                       {"initLines", &init}};
        for (const auto &list : order) {
            out += QLatin1Char('[') + QLatin1String(list.first) + QStringLiteral("]\n");
            for (const QString &entry : *list.second)
                out += escaped(entry) + QLatin1Char('\n');
        }
        out += QStringLiteral("[names]\n");
        for (const QString &name : names)
            out += escaped(name) + QLatin1Char('\n');
        return out;
    }
};

// Another build appends the same set after what the lists already hold,
// leaves the module map and the declarations alone and registers no name
// twice. Reports through QCOMPARE: callers return when the test failed.
inline void checkSecondBuildAppends(_clmodulbase *module, const Lists &first, int revision)
{
    const QString earlier = QStringLiteral("/* earlier module */");
    Lists again;
    for (QStringList *list : {&again.moduleMap, &again.modulInit, &again.decl, &again.func, &again.proc,
                              &again.define, &again.init})
        *list << earlier;
    const QStringList names = module->cl_vOperandManager->cl_vCodeNames;
    again.generate(module, revision);
    QCOMPARE(again.moduleMap, QStringList{earlier});
    QCOMPARE(again.decl, QStringList{earlier});
    QCOMPARE(again.modulInit, QStringList{earlier} + first.modulInit);
    QCOMPARE(again.func, QStringList{earlier} + first.func);
    QCOMPARE(again.proc, QStringList{earlier} + first.proc);
    QCOMPARE(again.init, QStringList{earlier} + first.init);
    QCOMPARE(again.define, QStringList{earlier} + first.define);
    QCOMPARE(module->cl_vOperandManager->cl_vCodeNames, names);
}

inline QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The C declaration of the variable block for the module's operands (the
// digital points live in the IP and QP images), with the edge memories the
// program templates declare.
inline QString variableBlock(const _clmodulbase *module)
{
    QStringList bits, words, ints, floats;
    for (int t = 0; t < module->cl_vTagTabloSayisi; ++t) {
        const _cl_tagtablo *records = module->cl_vTagTablolari[t];
        for (int r = 0; r < records->cl_vSatirSayisi; ++r) {
            const _cl_tagitem *row = records->cl_oSatirlar[r];
            if (!row->cl_vOperand || row->cl_vCIfade.startsWith(QLatin1String("mem->")))
                continue;
            if (row->cl_vTip == QLatin1String("Bit"))
                bits << QStringLiteral("U8 %1;").arg(row->cl_vAd);
            else if (row->cl_vTip == QLatin1String("Word"))
                words << QStringLiteral("U16 %1;").arg(row->cl_vAd);
            else if (row->cl_vTip == QLatin1String("Real"))
                floats << QStringLiteral("float %1;").arg(row->cl_vAd);
            else
                ints << QStringLiteral("I32 %1;").arg(row->cl_vAd);
        }
    }
    // The operands of the Modbus master and Ethernet tag rows: the data in
    // its type's part, status and enable as integers.
    const auto declare = [&](const QString &type, const QString &plc, const QString &status,
                             const QString &enable) {
        if (type == QLatin1String("Bit"))
            bits << QStringLiteral("U8 %1;").arg(plc);
        else if (type == QLatin1String("Word"))
            words << QStringLiteral("U16 %1;").arg(plc);
        else if (type == QLatin1String("Real"))
            floats << QStringLiteral("float %1;").arg(plc);
        else
            ints << QStringLiteral("I32 %1;").arg(plc);
        ints << QStringLiteral("I32 %1;").arg(status) << QStringLiteral("I32 %1;").arg(enable);
    };
    for (const _cl_modbusmasterliste *list : module->cl_vModbusListeleri)
        for (int r = 0; list && r < list->cl_vModbusSatirlari.size(); ++r) {
            const _cl_modbusmastersatir *row = list->cl_vModbusSatirlari.at(r);
            declare(row->cl_vVeriTipi, row->cl_vPlcTag, row->cl_vDurumTag, row->cl_vAktifTag);
        }
    for (const _cl_modbusmasterliste *list : module->cl_vEthernetListeleri)
        for (int r = 0; list && r < list->cl_vEthernetSatirlari.size(); ++r) {
            const _cl_ethernettagsatir *row = list->cl_vEthernetSatirlari.at(r);
            declare(row->cl_vVeriTipi, row->cl_vPlcTag, row->cl_vDurumTag, row->cl_vAktifTag);
        }
    return QStringLiteral(
               "typedef struct {\n U8 IP[280];\n U8 QP[280];\n int plc_lad_delay_sayac;\n U8 SB1SnEsk;\n"
               " U8 SB80Esk;\n U8 SB81Esk;\n"
               " struct { %1 } var_bit;\n struct { %2 U16 dummy_word; } var_Word;\n"
               " struct { %3 } var_Int;\n struct { %4 float dummy_float; } var_float;\n} plcvar_t;\n")
        .arg(bits.join(QLatin1Char(' ')), words.join(QLatin1Char(' ')), ints.join(QLatin1Char(' ')),
             floats.join(QLatin1Char(' ')));
}

// A ladder.c with the lists where the build writes them: the defines after
// the revision, the declarations after the sub-program prototypes, the
// app-init entries at the end of app_init and the scan entries in app_proc
// (both run together, their own carriage returns being the only line
// breaks), cl_fModulinit opened and closed as the module pass does, then the
// module map and the functions. `extraDeclarations` stands for what the
// program's other generators declare (the PID blocks' data).
inline QString ladderSource(const _clmodulbase *module, const Lists &lists, int revision,
                            const QString &extraDeclarations = QString())
{
    QString c;
    c += QStringLiteral("#include \"plcfirmware.h\"\n#define IMG_REVISION %1\n").arg(revision);
    for (const QString &line : lists.define)
        c += line + QLatin1Char('\n');
    c += variableBlock(module);
    c += QStringLiteral("#ifdef PLC_SIM\nplcvar_t *plcvar;\n#else\nplcvar_t plcvar;\n#endif\n");
    c += QStringLiteral("void altprog1(void);\n");
    for (const QString &line : lists.decl)
        c += line + QLatin1Char('\n');
    c += extraDeclarations;
    c += QStringLiteral("int app_init(void)\n{\n#ifdef PLC_SIM\n plcvar_t *mem = plcvar;\n#else\n"
                        " plcvar_t *mem = &plcvar;\n#endif\n (void)mem;\n");
    c += lists.init.join(QString());
    c += QStringLiteral("\nreturn 1;\n}//app_init\n");
    c += QStringLiteral(
        "void cl_fModulinit(void)\n {\n #ifdef PLC_SIM\n plcvar_t *mem = plcvar;\n #else\n"
        " plcvar_t *mem = &plcvar;\n #endif //PLC_SIM\nI32 params[16];\n"
        "#if IMG_REVISION >= 515\nif (net!=DRIVER_NET)net = DRV_OPEN(DRIVER_NET, 0);\n#endif\n");
    for (const QString &line : lists.modulInit)
        c += line + QLatin1Char('\n');
    c += QStringLiteral("}\n #ifndef PLC_SIM\nstatic const U32 ModuleMap[]={\n");
    for (const QString &line : lists.moduleMap)
        c += line + QLatin1Char('\n');
    c += QStringLiteral("0};\n#endif //PLC_SIM\n");
    c += QStringLiteral(
        "void get_module_info(U32 *addr, U32 *size)\n{\n#ifdef PLC_SIM\n *addr = 0;\n *size = 0;\n"
        "#else\n *addr = (U32)ModuleMap;\n *size = sizeof(ModuleMap);\n#endif\n}\n");
    for (const QString &line : lists.func)
        c += line + QLatin1Char('\n');
    c += QStringLiteral(
        "void cl_f1ms(void)\n{\n}\nint app_proc(void)\n{\n#ifdef PLC_SIM\n plcvar_t *mem = plcvar;\n"
        "#else\n plcvar_t *mem = &plcvar;\n#endif\nif (cl_vrunonce){\n cl_vrunonce = 0;\n}\n");
    c += lists.proc.join(QString());
    c += QStringLiteral("if (cl_vrunonce2){\n cl_vrunonce2 = 0;\n}\nreturn 1;\n}\n");
    return c;
}

// Compiles the source for a Cortex-M4 controller, or for the PC simulator's
// switch, with the firmware-side header of the compiler folder. Empty when it
// compiled; otherwise the compiler's messages.
inline QString compileForController(const QString &source, bool simulator)
{
    const QString compiler = QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc"));
    if (compiler.isEmpty())
        return QStringLiteral("arm-none-eabi-gcc is missing (scripts/install-deps.sh installs it)");
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("ladder.c")));
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ladder.c");
    file.write(source.toUtf8());
    file.close();
    QStringList arguments{QStringLiteral("-fsyntax-only"),
                          QStringLiteral("-std=gnu99"),
                          QStringLiteral("-mcpu=cortex-m4"),
                          QStringLiteral("-mthumb"),
                          QStringLiteral("-Wall"),
                          QStringLiteral("-Werror=implicit-function-declaration"),
                          QStringLiteral("-Werror=int-conversion"),
                          QStringLiteral("-Werror=incompatible-pointer-types"),
                          QStringLiteral("-I") + QCoreApplication::applicationDirPath() +
                              QStringLiteral("/compiler"),
                          file.fileName()};
    if (simulator)
        arguments.prepend(QStringLiteral("-DPLC_SIM"));
    QProcess gcc;
    gcc.start(compiler, arguments);
    if (!gcc.waitForFinished(120000))
        return QStringLiteral("the compiler did not finish");
    const QString diagnostics = QString::fromLocal8Bit(gcc.readAllStandardError());
    if (gcc.exitStatus() == QProcess::NormalExit && gcc.exitCode() == 0)
        return QString();
    return diagnostics.isEmpty() ? QStringLiteral("the compiler failed") : diagnostics;
}

} // namespace lumera::test
