// The build driver on the build fixture's projects with the real ARM
// toolchain: the pipeline builds compiler/ladder.bin with the tool steps'
// own argument lists and reads the size tool; every refusal of the pipeline
// leaves the busy flag cleared with its own message; the quiet rebuild
// gives the checksum of the padded image and never that of an earlier one;
// the check-only entry runs the pre-build pass alone.
#include "build/codegenerator.h"
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/modulkatalogu.h"
#include "hardware/otumkonfig.h"
#include "ladder/scene/layer.h"
#include "link/views/plcinfo.h"
#include "tables/kumewidget.h"
#include "tests/build/pipelinefixture.h"
#include "tests/support/testenvironment.h"

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace lumera;
using namespace lumera::test;

namespace {

enum Command { NO = 0, OUT = 1 };

using Step = _cl_buildPipeline::Step;

bool exists(const QString &name)
{
    return QFileInfo::exists(compilerFolder() + name);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a tool of the system in the compiler folder; its standard output.
QString toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(compilerFolder());
    process.start(program, arguments);
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Section sizes of the linked module, from readelf -S.
QMap<QString, quint32> sectionSizes()
{
    QMap<QString, quint32> sizes;
    static const QRegularExpression line(R"(\]\s+(\S+)\s+\S+\s+[0-9a-f]+\s+[0-9a-f]+\s+([0-9a-f]+))");
    const QString text = toolOutput(QStringLiteral("arm-none-eabi-readelf"), {"-S", "-W", "ladder.elf"});
    for (const QString &row : text.split('\n')) {
        const QRegularExpressionMatch m = line.match(row);
        if (m.hasMatch())
            sizes.insert(m.captured(1), m.captured(2).toUInt(nullptr, 16));
    }
    return sizes;
}

// A symbol's value in the linked module, from nm.
quint32 symbolValue(const QString &name)
{
    const QString text = toolOutput(QStringLiteral("arm-none-eabi-nm"), {"ladder.elf"});
    static const QRegularExpression line(R"(^([0-9a-f]+)\s+\S\s+(\S+)$)");
    for (const QString &row : text.split('\n')) {
        const QRegularExpressionMatch m = line.match(row);
        if (m.hasMatch() && m.captured(2) == name)
            return m.captured(1).toUInt(nullptr, 16);
    }
    return 0;
}

// The length of the variable block as the program tells the firmware.
int blockLength()
{
    static const QRegularExpression line(QStringLiteral("plcif\\.MemLen  =(\\d+);"));
    return line.match(QString::fromUtf8(readAll(compilerFolder() + "ladder.c"))).captured(1).toInt();
}

// A project of the shipped library whose status panel the build feeds as
// the editor feeds it.
class PanelProject : public PipelineProject
{
public:
    PanelProject() : PipelineProject(QCoreApplication::applicationDirPath() + "/PLCData/clib_genel.xml")
    {
        cl_oPanel.cl_fSetState(0, QStringLiteral("PLC duruyor."));
    }
    void cl_fStatusCPUType(int cpuType) override { cl_oPanel.cl_fSetCPUType(cpuType); }
    void cl_fStatusMemoryUsage(int blockBytes, int programBytes) override
    {
        cl_oPanel.cl_fSetBlockUsage(blockBytes, programBytes);
    }
    QString variableLine() const { return cl_oPanel.findChild<QLabel *>(QStringLiteral("label"))->text(); }

    _cl_plcinfo cl_oPanel;
};

// The length of the flat image of the linked module: from its start to the
// end of the initial values of .data.
quint32 imageLength()
{
    const quint32 start = symbolValue(QStringLiteral("_sstart"));
    const quint32 dataLoad = symbolValue(QStringLiteral("_data_loadaddr"));
    return start != 0 && dataLoad > start ? dataLoad - start + sectionSizes().value(".data") : 0;
}

// CRC-32/MPEG-2 computed byte by byte (most significant bit first) over the
// bytes of each little-endian word in reversed order: what the controller
// computes over the image's words, written another way.
quint32 independentChecksum(const QByteArray &image)
{
    quint32 crc = 0xFFFFFFFFu;
    for (int word = 0; word < image.size(); word += 4) {
        for (int b = 3; b >= 0; --b) {
            crc ^= quint32(quint8(image.at(word + b))) << 24;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
    }
    return crc;
}

void retentiveOperands(PipelineProject &p, int count)
{
    for (int i = 0; i < count; ++i)
        p.operand(QStringLiteral("Kalici%1").arg(i), QStringLiteral("Integer"))->cl_vRetentive = true;
}

QString report(const PipelineProject &p)
{
    return (p.warningTexts() + p.findingTexts()).join('\n');
}

} // namespace

class TestPipeline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char *tool : {"arm-none-eabi-gcc", "arm-none-eabi-objcopy", "arm-none-eabi-size", "gcc"})
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                     qPrintable(QStringLiteral("%1 is missing (scripts/install-deps.sh)").arg(tool)));
    }

    void init() { clearCompilerFolder(); }

    void stepArgumentsAreTheBuildsOwn_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("cpu");
        QTest::addColumn<QString>("arguments");
        const QString m4 =
            "-mcpu=cortex-m4 -mthumb -mfloat-abi=hard -mfpu=fpv4-sp-d16 -O2 -fmessage-length=0 "
            "-ffreestanding -fsingle-precision-constant ";
        const QString m7 = QString(m4).replace("cortex-m4", "cortex-m7");
        const QString m3 = "-mcpu=cortex-m3 -mthumb -mlittle-endian -O2 -fmessage-length=0 -ffreestanding "
                           "-fsingle-precision-constant ";
        const QString floatCompile =
            "-std=gnu99 -MMD -Wa,-adhlns=app.o.lst -MP -MF ladder.d -MT ladder.o -c -o ladder.o ladder.c";
        const QString floatLink = "-nostartfiles -Wl,-Map,AppPLC.map -specs=nano.specs -specs=nosys.specs -o "
                                  "ladder.elf ladder.o -lm";
        QTest::newRow("M4 compile") << int(Step::M4Compile) << 0 << m4 + floatCompile;
        QTest::newRow("M4 link, CPU type 0") << int(Step::M4Link) << 0 << m4 + "-T ladder.ld " + floatLink;
        QTest::newRow("M4 link, CPU type 2") << int(Step::M4Link) << 2 << m4 + "-T app2.ld " + floatLink;
        QTest::newRow("M4 link, CPU type 3") << int(Step::M4Link) << 3 << m4 + "-T app2.ld " + floatLink;
        QTest::newRow("M7 compile") << int(Step::M7Compile) << 4 << m7 + floatCompile;
        QTest::newRow("M7 link") << int(Step::M7Link) << 5 << m7 + "-T ladderM7.ld " + floatLink;
        QTest::newRow("M3 compile")
            << int(Step::M3Compile) << 1
            << m3 + "-std=gnu99 -MMD -MP -MF ladder.d -MT ladder.o -c -o ladder.o ladder.c";
        QTest::newRow("M3 link") << int(Step::M3Link) << 1
                                 << m3 + "-T app.ld -nostartfiles -Wl,-Map,ladder.map -o ladder.elf ladder.o";
        QTest::newRow("image copy") << int(Step::Objcopy) << 0
                                    << "-O binary -j.app -j.text -j.rodata -j.data ladder.elf ladder.bin";
        QTest::newRow("size") << int(Step::Size) << 0 << "ladder.elf";
    }

    void stepArgumentsAreTheBuildsOwn()
    {
        QFETCH(int, step);
        QFETCH(int, cpu);
        QFETCH(QString, arguments);
        QCOMPARE(_cl_buildPipeline::cl_fStepArguments(Step(step), cpu), arguments.split(' '));
    }

    void buildsTheImageWithTheRealToolchain_data()
    {
        QTest::addColumn<int>("cpu");
        QTest::addColumn<QString>("map");
        QTest::newRow("CPU type 0, Cortex-M4") << 0 << "AppPLC.map";
        QTest::newRow("CPU type 1, Cortex-M3") << 1 << "ladder.map";
        QTest::newRow("CPU type 3, Cortex-M4") << 3 << "AppPLC.map";
        QTest::newRow("CPU type 6, Cortex-M7") << 6 << "AppPLC.map";
    }

    void buildsTheImageWithTheRealToolchain()
    {
        QFETCH(int, cpu);
        QFETCH(QString, map);
        PipelineProject p;
        buildProgramFixture(p, cpu);
        p.markCpu();
        // The helper file the fixture library's timer names.
        QVERIFY(
            writeDataFile(QStringLiteral("compiler/kybtimer.c"), QStringLiteral("/* timer helpers */\n")));
        QVERIFY2(p.cl_vPipeline.cl_fLadderBinYap(), qPrintable(report(p)));
        QVERIFY(p.cl_vWarnings.isEmpty());
        QVERIFY(!p.cl_vBusy);
        QCOMPARE(p.cl_vStatus, QStringLiteral("Program derleniyor.."));
        QCOMPARE(p.cl_vButtonsEnabled, 0);
        QCOMPARE(p.cl_vWaits, QList<int>{1});
        QCOMPARE(p.cl_vStatusCpu, cpu);
        QVERIFY(exists("ladder.c") && exists("ladder.o") && exists("ladder.elf") && exists(map));
        QCOMPARE(exists("app.o.lst"), cpu != 1);

        // The image reaches from the module's start to the end of the initial
        // values of .data, which follow the constants.
        QCOMPARE(quint32(readAll(compilerFolder() + "ladder.bin").size()), imageLength());

        // The sizes the status panel gets are the size tool's text and the
        // length of the variable block the program declares.
        const QStringList row = toolOutput(QStringLiteral("arm-none-eabi-size"), {"ladder.elf"})
                                    .split('\n')
                                    .value(1)
                                    .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        QCOMPARE(row.value(5), QStringLiteral("ladder.elf"));
        QCOMPARE(p.cl_vStatusProgram, row.value(0).toInt());
        QCOMPARE(p.cl_vStatusData, blockLength());
        QVERIFY(p.cl_vStatusProgram > 0 && p.cl_vStatusData > 0);
        QVERIFY(p.cl_vStatusData < row.value(2).toInt());
    }

    // The status panel's variable line after a build of a one-rung program,
    // for every CPU model: the memory its variable block takes of the user
    // area of its CPU type.
    void statusLineOfEveryCpuModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("area");
        const int areas[] = {10104, 2104, 26800, 26804, 26916, 10124, 26916};
        for (const QString &model : modulkatalogu::modelListesi()) {
            const _cl_modulTanimi *row = modulkatalogu::tanim(model);
            if (row && row->cl_vAile == _cl_modulAilesi::Cpu)
                QTest::newRow(qPrintable(model)) << model << areas[row->cl_vCpuTipKodu];
        }
    }

    void statusLineOfEveryCpuModel()
    {
        QFETCH(QString, model);
        QFETCH(int, area);
        cpusiniflari::kaydet();
        PanelProject p;
        QCOMPARE(p.cl_vKonfig->cl_fModulEkle(model, 25), 0);
        p.cl_vKonfig->cl_fOperandDatalarUpdtae();
        _cl_layer *main = p.page();
        p.rung(main, {p.place(main, NO, 0, 1, {"Basla"}), p.place(main, OUT, 1, 1, {"Calis"})});
        QVERIFY2(p.cl_vPipeline.cl_fLadderBinYap(), qPrintable(report(p)));
        const int block = blockLength();
        QVERIFY(block > 0);
        QCOMPARE(block, p.cl_vGen.cl_vBlockLength);
        QCOMPARE(p.variableLine(), QStringLiteral("Değişken kullanımı :%1 /%2 Byte  %%3")
                                       .arg(block)
                                       .arg(area)
                                       .arg(block * 100 / area));
    }

    void pipelineRefusals_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("status"); // what the build state shows afterwards: never "Program derleniyor.."
        QTest::addColumn<bool>("generated"); // whether a ladder.c was written
        QTest::newRow("missing parameter") << "missing"
                                           << "Eksik parametre girişi, hata listesini kontrol ediniz!! (1)"
                                           << "" << false;
        QTest::newRow("1025 retentive operands on CPU type 0")
            << "retentive0"
            << "Kalıcı operand adedi :1025, en fazla 1024 olabilir. (1)"
            << "" << false;
        QTest::newRow("51 retentive operands on CPU type 1")
            << "retentive1"
            << "Kalıcı operand adedi :51, en fazla 50 olabilir. (1)"
            << "" << false;
        QTest::newRow("Modbus address outside its table")
            << "modbus"
            << "Uzak operandının MODBUS adresi yanlış! Adres:1026 (1)"
            << "" << false;
        QTest::newRow("find-list entries after generation")
            << "cname"
            << "Derleme hatası, hata listesini kontrol ediniz! (1)"
            << "" << false;
        QTest::newRow("validation") << "group"
                                    << "Hata var, lütfen listeyi kontrol ediniz. (1)"
                                    << "" << false;
        QTest::newRow("ladder.c cannot be written") << "unwritable"
                                                    << "Derleme dosyası yazılamadı"
                                                    << "" << false;
        QTest::newRow("compile error in a C program") << "cprogram"
                                                      << "Derleme 1 hatası! (1)"
                                                      << "" << true;
        QTest::newRow("no CPU") << "nocpu"
                                << "Donanım yapılandırmasında CPU yok: program derlenemez! (1)"
                                << "" << false;
    }

    void pipelineRefusals()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(QString, status);
        QFETCH(bool, generated);
        PipelineProject p;
        int program = -1;
        if (fault == "retentive1" || fault == "cname") {
            p.smallProgram(1);
        } else if (fault != "nocpu") {
            p.smallProgram(0);
        } else {
            _cl_layer *main = p.page();
            p.rung(main, {p.place(main, NO, 0, 1, {"Basla"})});
        }
        if (fault == "missing")
            p.rung(p.cl_vPages.front().get(), {p.place(p.cl_vPages.front().get(), OUT, 0, 3, {""})});
        if (fault == "retentive0")
            retentiveOperands(p, 1025);
        if (fault == "retentive1")
            retentiveOperands(p, 51);
        if (fault == "modbus")
            p.cl_vOperands->cl_oBitPool.cl_vOutputMap.insert(1026, p.operand("Uzak", "Bit"));
        if (fault == "cname") {
            // An operand C cannot name: the generator leaves its line out
            // and enters the name in the find list.
            _cl_layer *main = p.cl_vPages.front().get();
            p.rung(main, {p.place(main, NO, 0, 3, {"int"})});
        }
        if (fault == "group")
            p.cl_vKumeWidget->cl_fAddGroup();
        if (fault == "unwritable") {
            // A folder where ladder.c belongs: no file can be written there.
            QVERIFY(p.cl_vPipeline.cl_fInstallCompilerFolder());
            QVERIFY(QDir().mkpath(compilerFolder() + "ladder.c/kept"));
        }
        if (fault == "cprogram")
            program = p.cProgram(QStringLiteral("Calis = ;"));

        QVERIFY(!p.cl_vPipeline.cl_fLadderBinYap());
        QVERIFY(!p.cl_vBusy);
        QCOMPARE(p.cl_vStatus, status);
        QVERIFY2(!p.cl_vWarnings.isEmpty(), "no message");
        const QString last =
            QStringLiteral("%1 (%2)").arg(p.cl_vWarnings.last().text).arg(p.cl_vWarnings.last().level);
        QVERIFY2(last.startsWith(message), qPrintable(report(p)));
        // Every stop gives the buttons back and says why: the reason kept
        // for the download, and a line of the find list.
        QCOMPARE(p.cl_vButtonsEnabled, 1);
        QVERIFY(!p.cl_vPipeline.cl_fStopReason().isEmpty());
        QVERIFY2(!p.cl_vFindings.isEmpty(), qPrintable(report(p)));
        QCOMPARE(QFileInfo(compilerFolder() + "ladder.c").isFile(), generated);
        // Nothing was built, and nothing of an earlier build is taken for new.
        QVERIFY(!exists("ladder.bin"));
        QCOMPARE(exists("ladder.o"), false);
        if (fault == "cprogram") {
            // The compiler's complaint leads back to the C program, one
            // plain line with the program's name and the line of its own
            // text.
            bool found = false;
            for (const BuildProject::Finding &finding : p.cl_vFindings) {
                if (finding.kind == 1 && finding.page == program && finding.item == 1 &&
                    finding.text.startsWith(
                        QStringLiteral("Derleyici hatası: C alt programı \"CProgram%1\", satır 1: ").arg(program)))
                    found = true;
            }
            QVERIFY2(found, qPrintable(report(p)));
        }
    }

    // A shipped file of the compiler folder the user had changed is this
    // version's again before the build, theirs kept aside, and the build
    // says where; at the next build there is nothing more to keep.
    void aCompilerFileTheUserChangedIsKeptAside()
    {
        PipelineProject p;
        p.smallProgram(1);
        QVERIFY(p.cl_vPipeline.cl_fInstallCompilerFolder());
        const QByteArray shipped = readAll(compilerFolder() + "kybword.c");
        QVERIFY(!shipped.isEmpty());
        QVERIFY(writeDataFile(QStringLiteral("compiler/kybword.c"), QStringLiteral("/* mine */\n")));
        QVERIFY2(p.cl_vPipeline.cl_fLadderBinYap(), qPrintable(report(p)));
        QCOMPARE(readAll(compilerFolder() + "kybword.c"), shipped);
        QCOMPARE(p.cl_vWarnings.size(), 1);
        const QString prefix =
            QStringLiteral("Veri klasöründe 1 program dosyası bu sürümünkiyle değiştirildi, eskileri: ");
        QVERIFY2(p.cl_vWarnings.first().text.startsWith(prefix), qPrintable(report(p)));
        QCOMPARE(p.cl_vWarnings.first().level, 3);
        QCOMPARE(readAll(p.cl_vWarnings.first().text.mid(prefix.size()) + "/compiler/kybword.c"),
                 QByteArray("/* mine */\n"));
        p.cl_vWarnings.clear();
        QVERIFY2(p.cl_vPipeline.cl_fLadderBinYap(), qPrintable(report(p)));
        QVERIFY(p.cl_vWarnings.isEmpty());
    }

    void retentiveLimitItselfPasses_data()
    {
        QTest::addColumn<int>("cpu");
        QTest::addColumn<int>("count");
        QTest::newRow("1024 on CPU type 0") << 0 << 1024;
        QTest::newRow("50 on CPU type 1") << 1 << 50;
    }

    void retentiveLimitItselfPasses()
    {
        QFETCH(int, cpu);
        QFETCH(int, count);
        PipelineProject p;
        p.smallProgram(cpu);
        retentiveOperands(p, count);
        // Freed places in the list never count.
        for (int i = 0; i < 40; ++i)
            p.cl_vOperands->cl_vRetentiveNames.append(QStringLiteral("_bos_"));
        QVERIFY2(p.cl_vPipeline.cl_fLadderBinYap(), qPrintable(report(p)));
        QVERIFY(exists("ladder.bin"));
    }

    void refusesASecondStartWhileOneRuns()
    {
        PipelineProject p;
        p.smallProgram(1);
        // While the editor is busy (a download, say), no build starts.
        p.cl_vBusy = true;
        QVERIFY(!p.cl_vPipeline.cl_fLadderBinYap());
        QVERIFY(p.cl_vBusy);
        QVERIFY(!exists("ladder.c"));
        QCOMPARE(p.cl_vButtonsEnabled, 0);
        // The user is told why nothing happens.
        QVERIFY(!p.cl_vWarnings.isEmpty());
        QCOMPARE(p.cl_vWarnings.last().text,
                 QStringLiteral("Bir derleme ya da yükleme sürüyor; bitince tekrar deneyiniz."));
        QCOMPARE(p.cl_vWarnings.last().level, 1);

        // A start from inside the build's own wait is refused too; the first
        // build ends as it would have.
        p.cl_vBusy = false;
        _cl_buildPipeline &pipeline = p.cl_vPipeline;
        bool inner = true;
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            inner = pipeline.cl_fLadderBinYap() || pipeline.cl_fChkSumCalCulate().cl_fIsKnown() ||
                    pipeline.cl_fCompileSimulator();
            pipeline.cl_fSlotCompileProject();
        });
        QVERIFY2(pipeline.cl_fLadderBinYap(), qPrintable(report(p)));
        QVERIFY(!inner);
        QVERIFY(!p.cl_vBusy);
        QVERIFY(exists("ladder.bin"));
    }

    // Every project builds in the one compiler folder. A build of another
    // project that would start from a click handled in one of this build's
    // waits is refused and says whose build it waits for; the check-only
    // entry, which writes nothing there, still runs. What a build made is
    // its project's: a later build of another project in the folder does
    // not change the image the first one keeps for its download.
    void anotherProjectsBuildWaitsForTheFolder()
    {
        PipelineProject first;
        first.smallProgram(1);
        first.cl_vProjectFile = QStringLiteral("/projeler/Dolum/Dolum.zpr");
        PipelineProject second;
        second.smallProgram(0);
        second.cl_vProjectFile = QStringLiteral("/projeler/Bosaltma/Bosaltma.zpr");
        bool started = true;
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            started = second.cl_vPipeline.cl_fLadderBinYap() ||
                      second.cl_vPipeline.cl_fChkSumCalCulate().cl_fIsKnown() ||
                      second.cl_vPipeline.cl_fCompileSimulator();
            second.cl_vPipeline.cl_fSlotCompileProject();
        });
        QVERIFY2(first.cl_vPipeline.cl_fLadderBinYap(), qPrintable(report(first)));
        QVERIFY(!started);
        QVERIFY(!second.cl_vWarnings.isEmpty());
        for (const auto &warning : qAsConst(second.cl_vWarnings)) {
            QCOMPARE(warning.text,
                     QStringLiteral("\"Dolum\" projesinin derlemesi sürüyor; bitince tekrar deneyiniz."));
            QCOMPARE(warning.level, 1);
        }
        const QByteArray firstImage = readAll(compilerFolder() + "ladder.bin");
        QVERIFY(!firstImage.isEmpty());
        QCOMPARE(first.cl_vPipeline.cl_fBuiltImage(), firstImage);

        // Once the first is done, the second builds; the first keeps its own.
        QVERIFY2(second.cl_vPipeline.cl_fLadderBinYap(), qPrintable(report(second)));
        QVERIFY(readAll(compilerFolder() + "ladder.bin") != firstImage);
        QCOMPARE(first.cl_vPipeline.cl_fBuiltImage(), firstImage);
        QCOMPARE(second.cl_vPipeline.cl_fBuiltImage(), readAll(compilerFolder() + "ladder.bin"));
    }

    void quietRebuildGivesTheChecksumOfThePaddedImage_data()
    {
        QTest::addColumn<int>("cpu");
        QTest::newRow("CPU type 0") << 0;
        QTest::newRow("CPU type 1") << 1;
        QTest::newRow("CPU type 4") << 4;
    }

    void quietRebuildGivesTheChecksumOfThePaddedImage()
    {
        QFETCH(int, cpu);
        PipelineProject p;
        p.smallProgram(cpu);
        const _cl_programChecksum rebuilt = p.cl_vPipeline.cl_fChkSumCalCulate();
        QVERIFY2(rebuilt.cl_fIsKnown(), qPrintable(report(p)));
        const quint32 checksum = rebuilt.cl_fValue();
        QVERIFY(!p.cl_vBusy);
        QCOMPARE(p.cl_vStatus, QString());

        const QByteArray image = readAll(compilerFolder() + "ladder.bin");
        const int built = int(imageLength());
        QCOMPARE(image.size() % 128, 0);
        QVERIFY(image.size() >= built && image.size() < built + 128);
        QCOMPARE(image.mid(built), QByteArray(image.size() - built, '\xff'));
        QCOMPARE(checksum, independentChecksum(image));
    }

    void quietRebuildNeverRestsOnAnOldImage_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("compiler fails") << "tool"
                                        << "Derleme hatası! (1)";
        QTest::newRow("no CPU") << "nocpu"
                                << "Donanım yapılandırmasında CPU yok: program derlenemez! (1)";
        QTest::newRow("unknown CPU type") << "cpu7"
                                          << "Bu CPU tipi için derleyici yok: 7 (1)";
        QTest::newRow("Modbus address outside its table")
            << "modbus"
            << "Uzak operandının MODBUS adresi yanlış! Adres:1026 (1)";
        // A missing operand stops the quiet rebuild before the compiler:
        // the find list names the slot, the compiler is not asked to.
        QTest::newRow("an operand missing") << "missing"
                                            << "Eksik parametre girişi, hata listesini kontrol ediniz!! (1)";
    }

    void quietRebuildNeverRestsOnAnOldImage()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        // An image of an earlier build lies in the compiler folder.
        QVERIFY(writeDataFile(QStringLiteral("compiler/ladder.bin"), QString(256, QLatin1Char('A'))));
        PipelineProject p;
        if (fault == "nocpu")
            p.page();
        else
            p.smallProgram(fault == "cpu7" ? 7 : 0);
        if (fault == "tool")
            QVERIFY(writeScript(compilerFolder() + "gnu/bin/arm-none-eabi-gcc", "echo 'broken' >&2; exit 1"));
        if (fault == "modbus")
            p.cl_vOperands->cl_oBitPool.cl_vOutputMap.insert(1026, p.operand("Uzak", "Bit"));
        if (fault == "missing")
            p.rung(p.cl_vPages.front().get(), {p.place(p.cl_vPages.front().get(), OUT, 0, 3, {""})});
        quint32 checksum = 1;
        QVERIFY(!p.cl_vPipeline.cl_fQuietRebuild(&checksum));
        QCOMPARE(checksum, 0u);
        QVERIFY(!p.cl_vPipeline.cl_fChkSumCalCulate().cl_fIsKnown());
        QVERIFY(!p.cl_vWarnings.isEmpty());
        QCOMPARE(QStringLiteral("%1 (%2)").arg(p.cl_vWarnings.last().text).arg(p.cl_vWarnings.last().level),
                 message);
        QCOMPARE(exists("ladder.c"), fault == "tool");
        if (fault == "missing") {
            QVERIFY(!exists("ladder.o"));
            for (const BuildProject::Finding &finding : qAsConst(p.cl_vFindings))
                QVERIFY2(!finding.text.contains(QLatin1String("error")), qPrintable(finding.text));
        }
    }

    // The tools of the PATH build the program; while the compile step runs,
    // a toolchain is laid into the compiler folder (a user copying one in).
    // The build under way ends with the tools it started with, the next build
    // takes the folder's: no build mixes the tools of two toolchains.
    void aBuildKeepsTheToolsItStartedWith_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("compiler");
        QTest::newRow("controller build") << "controller"
                                          << "arm-none-eabi-gcc";
        QTest::newRow("package's rebuild") << "quiet"
                                           << "arm-none-eabi-gcc";
        QTest::newRow("simulator") << "simulator"
                                   << "gcc";
    }

    void aBuildKeepsTheToolsItStartedWith()
    {
        QFETCH(QString, entry);
        QFETCH(QString, compiler);
        QTemporaryDir path;
        const QString calls = compilerFolder() + QStringLiteral("calls");
        const QString laid = compilerFolder() + QStringLiteral("gnu/bin/") + compiler;
        // The PATH's compiler logs its steps and lays the other toolchain's
        // while it compiles; that one logs its steps too.
        QVERIFY(writeScript(path.filePath(compiler),
                            QStringLiteral("echo \"path $*\" >> '%1'\n"
                                           "case \" $* \" in *\" -c \"*)\n"
                                           "  mkdir -p '%2'\n"
                                           "  printf '#!/bin/sh\\necho \"folder $*\" >> %1\\n' > '%3'\n"
                                           "  chmod 700 '%3';;\n"
                                           "esac")
                                .arg(calls, QFileInfo(laid).path(), laid)));
        QVERIFY(writeScript(path.filePath(QStringLiteral("arm-none-eabi-objcopy")),
                            QStringLiteral("printf x > ladder.bin")));
        QVERIFY(writeScript(path.filePath(QStringLiteral("arm-none-eabi-size")), QStringLiteral("exit 0")));
        const QByteArray savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(path.path()) + ':' + savedPath);
        const auto restorePath = qScopeGuard([savedPath] { qputenv("PATH", savedPath); });
        PipelineProject p;
        p.smallProgram(0);
        const auto build = [&] {
            QFile::remove(calls);
            quint32 checksum = 0;
            if (entry == QLatin1String("controller"))
                p.cl_vPipeline.cl_fLadderBinYap();
            else if (entry == QLatin1String("quiet"))
                p.cl_vPipeline.cl_fQuietRebuild(&checksum);
            else
                p.cl_vPipeline.cl_fCompileSimulator();
            QStringList steps;
            for (const QString &line : QString::fromUtf8(readAll(calls)).split('\n', Qt::SkipEmptyParts))
                steps << line.section(QLatin1Char(' '), 0, 0) +
                             (line.contains(QLatin1String(" -c ")) ? " compile" : " link");
            return steps;
        };
        QCOMPARE(build(), (QStringList{"path compile", "path link"}));
        QVERIFY(QFileInfo(laid).isExecutable());
        QCOMPARE(build(), (QStringList{"folder compile", "folder link"}));
    }

    void checkOnlyRunsThePassAlone_data()
    {
        QTest::addColumn<bool>("broken");
        QTest::newRow("clean project") << false;
        QTest::newRow("an operand missing") << true;
    }

    void checkOnlyRunsThePassAlone()
    {
        QFETCH(bool, broken);
        PipelineProject p;
        p.smallProgram(0);
        if (broken)
            p.rung(p.cl_vPages.front().get(), {p.place(p.cl_vPages.front().get(), OUT, 0, 3, {""})});
        p.cl_vPipeline.cl_fSlotCompileProject();
        QCOMPARE(p.warningTexts(), broken ? QStringList{"Eksik parametre girişi! (1)"} : QStringList());
        QCOMPARE(p.cl_vGen.cl_vEksikParametre, broken);
        QVERIFY(!QDir(compilerFolder()).exists());
        QVERIFY(p.cl_vGen.cl_vGeneratedCode.isEmpty());
    }
};

LUMERA_TEST_MAIN(TestPipeline)

#include "tst_pipeline.moc"
