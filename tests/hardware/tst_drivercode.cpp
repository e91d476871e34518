// Driver code of the CPUs' serial ports and Ethernet: the generated body and
// declaration lines against a golden file, the cases around master, slave
// and ASCII set-up, group errors and their markers, the checks every table
// text passes before it reaches the C, and the lines compiled by the ARM
// compiler against the controller-side declarations.
#include "core/operandmanager.h"
#include "hardware/ctext.h"
#include "tests/hardware/fakecpu.h"
#include "tests/hardware/hardwaretestsupport.h"
#include "tests/support/testenvironment.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace lumera;
using namespace lumera::test;

namespace {

// One prepared answer to a group query. It is brace-initialised by position, as in {"cl_vKumeNo0",
// 3, 2}, so the order of the fields matters.
struct Group
{
    // Name of the C pointer array. It is written as it stands into the data word of the tag entry,
    // as in (I32)cl_vKumeNo1, so the C source in compilesForController() has to declare an array
    // of that name.
    QString variable;
    // Number of elements in the group, held against the packet length of the row: a packet of 3
    // passes on a group of 3, a packet of 4 is refused.
    int count;
    // Ends up as the last piece of the tag entry, the one under IMG_REVISION >= 519: type 5 gives
    // ",5", while a row on a plain operand gives ",0".
    int type;
};

// A project whose editor answers group queries from a fixed list.
struct Plant
{
    // Has to stay declared before cpu: members are initialised in declaration order, and the
    // constructor hands the address of project.manager to the FakeCpu.
    Project project;
    FakeCpu *cpu;
    // Read only when a query arrives, so a test may still add groups after construction, as long
    // as it does so before it generates.
    QMap<QString, Group> groups;
    QStringList body;
    QStringList declarations;

    // The connected lambda captures this and reads groups through it, so a Plant must stay where
    // it was built. Which CPU family is created decides the form of the generated lines, for
    // example the extra termination value of the RLQ-244L.
    explicit Plant(FakeCpu::Family family = FakeCpu::Rzv) : cpu(new FakeCpu(&project.manager, family))
    {
        // The signal has no return value, so the answer travels back through three fields of the
        // manager. That works because sender and receiver live in the same thread: the lambda has
        // run by the time the emit returns, and the code that asked can read the fields at once.
        QObject::connect(&project.manager, &_cl_operandManager::cl_sKumeBilgiVer, &project.manager,
                         [this](const QString &name) {
                             // For an unknown name the fields keep what they held before. The "no
                             // group" rows of groupErrors_data() rely on this silence.
                             if (!groups.contains(name))
                                 return;
                             project.manager.cl_vKumeDegiskenAdi = groups.value(name).variable;
                             project.manager.cl_vKumeElemanSayisi = groups.value(name).count;
                             project.manager.cl_vKumeTipi = groups.value(name).type;
                         });
    }
    // The destructor body runs before the members are destroyed, so the CPU goes while the manager
    // it was built on still exists.
    ~Plant() { delete cpu; }

    // Both lists are emptied first, so a second call on the same Plant shows that run alone;
    // sameLinesEveryBuild() and ethernetServers() depend on it. The default of 531 lies above all
    // the revision limits tested here (514, 517, 518 and 519).
    void generate(int revision = 531)
    {
        body.clear();
        declarations.clear();
        cpu->generate(revision, body, declarations);
    }
    // The headings and the final newline are part of the golden file's format. One list element
    // may hold several lines, as the tag entries with their #if guards do, so the joined text no
    // longer shows where an element ends.
    QString text() const
    {
        return QStringLiteral("[body]\n") + body.join('\n') + QStringLiteral("\n[declarations]\n") +
               declarations.join('\n') + '\n';
    }
};

// COM1 Modbus RTU master with two rows (one of them on an operand group),
// COM2 Modbus RTU slave.
void goldenSetup(Plant &plant)
{
    // COM2 gets values in its rows 1, 2, 3 and 5 before any code is generated, so the golden file
    // covers a slave with chosen settings beside a master that keeps its initial ones.
    FakeCpu &cpu = *plant.cpu;
    cpu.enablePort(1, true);
    cpu.enablePort(2, true);
    cpu.protocol(1, "ModBusRTU Master");
    cpu.protocol(2, "ModBusRTU Slave");
    cpu.set(cpu.cl_vCom2Tablo, 1, "19200");
    cpu.set(cpu.cl_vCom2Tablo, 2, "2");
    cpu.set(cpu.cl_vCom2Tablo, 3, "even");
    cpu.set(cpu.cl_vCom2Tablo, 5, "7");
    // The first argument counts ports from 0, unlike enablePort() and protocol(), which count from
    // 1. Then follow device address, data address, data type, operand, status operand, operation,
    // packet length and enable operand.
    cpu.addMasterRow(0, 1, "100", "Integer", "Motor_hiz", "Motor_durum", "Oku", 1, "Motor_aktif");
    cpu.addMasterRow(0, 2, "200", "Word", "Pompa_grubu", "Pompa_durum", "Yaz-IW", 3, "Pompa_aktif");
    // The row above asks for a packet of 3, which only a group of at least 3 elements can fill.
    // Without this answer the build would report a finding and COM1 would get no device entry.
    plant.groups.insert("Pompa_grubu", {"cl_vKumeNo0", 3, 2});
}

// Ethernet master to two servers, COM1 ASCII, COM2 master on a group.
void ethernetSetup(Plant &plant)
{
    FakeCpu &cpu = *plant.cpu;
    cpu.enablePort(1, true);
    cpu.enablePort(2, true);
    cpu.protocol(1, "ASCII");
    cpu.protocol(2, "ModBusRTU Master");
    cpu.addMasterRow(1, 5, "10", "Real", "Akis_grubu", "Akis_durum", "Oku-IB", 2, "Akis_aktif");
    // Type 5 goes with the float pointers that compilesForController() declares as cl_vKumeNo1[2].
    // The array there has as many elements as the group here, so a larger group needs a larger
    // array.
    plant.groups.insert("Akis_grubu", {"cl_vKumeNo1", 2, 5});
    cpu.server(0, "192.168.1.10", "502", "1500");
    cpu.addEthernetRow(0, "1", "0", "Double word", "Sayac", "Sayac_durum", "Oku", 1, "Sayac_aktif");
    cpu.addEthernetRow(0, "1", "4", "Bit", "Role", "Role_durum", "Yaz-IB", 1, "Role_aktif");
    // Place 3 is used while 1 and 2 stay empty. This shows that device numbers count the entries
    // written and not the places: the server in place 3 becomes device 2, after COM2 (0) and the
    // server in place 0 (1).
    cpu.server(3, "10.0.0.2", "5020", "800");
    cpu.addEthernetRow(3, "2", "8", "Word", "Seviye", "Seviye_durum", "Oku-IW", 1, "Seviye_aktif");
    cpu.addEthernetRow(3, "2", "20", "Word", "Pompa_grubu", "Pompa_durum", "Oku", 3, "Pompa_aktif");
    plant.groups.insert("Pompa_grubu", {"cl_vKumeNo0", 3, 2});
}

// RLQ-244L: COM1 ASCII, COM2 master with its line termination.
void rlqSetup(Plant &plant)
{
    FakeCpu &cpu = *plant.cpu;
    cpu.enablePort(1, true);
    cpu.enablePort(2, true);
    cpu.protocol(1, "ASCII");
    cpu.protocol(2, "ModBusRTU Master");
    cpu.addMasterRow(1, 3, "40", "Integer", "Basinc", "Basinc_durum", "Oku", 1, "Basinc_aktif");
}

// A file that cannot be opened gives an empty string. Since Plant::text() holds at least its two
// headings, the golden comparison then fails instead of passing on nothing.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One entry of a line list: the element holding the text.
QString entryWith(const QStringList &lines, const QString &text)
{
    // The first match wins and the case counts, so callers search for a text that belongs to one
    // entry, such as the status operand of a row. Without a match the result is a null string, on
    // which the startsWith() and comparison checks of the callers fail.
    for (const QString &line : lines)
        if (line.contains(text))
            return line;
    return QString();
}

} // namespace

// Qt Test runs the private slots one after the other and calls a slot ending in _data first to
// fill the table for its namesake. The tests that need a project build their own Plant, so no
// state passes from one test or table row to the next.
class TestDriverCode : public QObject
{
    Q_OBJECT

private slots:
    void goldenLines();
    void sameLinesEveryBuild();
    void compilesForController_data();
    void compilesForController();
    void bareCpuKeepsComBlock();
    void rowPieces_data();
    void rowPieces();
    void groupErrors_data();
    void groupErrors();
    void storedRowBytesAreHeldToTheirCells_data();
    void storedRowBytesAreHeldToTheirCells();
    void byteOrderOnlyForNewModules_data();
    void byteOrderOnlyForNewModules();
    void ethernetServers();
    void ethernetServerWithoutRows();
    void rlqTerminationAndAscii();
    void refusedTexts_data();
    void refusedTexts();
    void integerAndAddressTexts_data();
    void integerAndAddressTexts();
    void memberNames_data();
    void memberNames();
    void stringLiteralsReadBackByCompiler();
};

// Compares the whole output at once, so a change in order, spacing or line breaks fails as well.
// An intended change to the generated lines has to be carried into the golden file too.
void TestDriverCode::goldenLines()
{
    Plant plant;
    goldenSetup(plant);
    plant.generate();
    QCOMPARE(plant.text(), readText(fixturePath("hardware/drivercode/rzv_com1master_com2slave.txt")));
    QVERIFY(plant.project.manager.cl_vCodeNames.isEmpty());
}

// The CPU keeps tag and device entries in lists of its own between builds. If a build did not
// start from empty lists, the second run would repeat entries or go on counting device numbers,
// and the two texts would differ.
void TestDriverCode::sameLinesEveryBuild()
{
    Plant plant;
    ethernetSetup(plant);
    plant.generate();
    const QString first = plant.text();
    plant.generate();
    QCOMPARE(plant.text(), first);
}

void TestDriverCode::compilesForController_data()
{
    // The number in "setup" is an index into the setups array of compilesForController(), so the
    // two must be changed together.
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("revision");
    QTest::newRow("COM1 master, COM2 slave") << 0 << int(FakeCpu::Rzv) << 531;
    QTest::newRow("old image without byte order") << 0 << int(FakeCpu::Rzv) << 513;
    QTest::newRow("Ethernet, ASCII, group master") << 1 << int(FakeCpu::Rzv) << 531;
    QTest::newRow("RLQ-244L") << 2 << int(FakeCpu::Rlq244) << 531;
}

void TestDriverCode::compilesForController()
{
    QFETCH(int, setup);
    QFETCH(int, family);
    QFETCH(int, revision);
    // An ARM toolchain that is not installed fails the test rather than skipping it, so a run
    // cannot pass without the generated C having been compiled.
    const QString compiler = QStandardPaths::findExecutable("arm-none-eabi-gcc");
    QVERIFY2(!compiler.isEmpty(), "arm-none-eabi-gcc is missing (scripts/install-deps.sh installs it)");
    // The controller-side declarations the generated program is compiled
    // against, as the build installs them into the compiler folder.
    QVERIFY(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/compiler/plcfirmware.h"));

    Plant plant{FakeCpu::Family(family)};
    // The order is fixed by the table: 0 is goldenSetup, 1 ethernetSetup, 2 rlqSetup.
    void (*setups[])(Plant &) = {goldenSetup, ethernetSetup, rlqSetup};
    setups[setup](plant);
    plant.generate(revision);
    QVERIFY(plant.project.manager.cl_vCodeNames.isEmpty());

    // The variable block holds the operands the tables address, as the
    // variable block generator would declare them.
    QStringList members;
    // Status and enable operands are addressed through var_Int, as are data operands of type
    // Integer. Names used by a new setup row have to be added here, or in the var_bit, var_Word
    // and var_DWord structs below for the other types; otherwise the compiler stops on an unknown
    // member.
    for (const QString &name :
         {"Motor_durum", "Motor_aktif", "Pompa_durum", "Pompa_aktif", "Motor_hiz", "Akis_durum", "Akis_aktif",
          "Sayac_durum", "Sayac_aktif", "Role_durum", "Role_aktif", "Seviye_durum", "Seviye_aktif", "Basinc",
          "Basinc_durum", "Basinc_aktif", "COM1_Status", "COM2_Status"})
        members << QStringLiteral("int %1;").arg(name);
    QString source;
    QTextStream out(&source);
    // IMG_REVISION must be the revision given to generate(): the generator itself decides on the
    // byte order value, while the preprocessor decides on the guarded pieces of the tag entries.
    // The body lines are statements and use mem and params, so they go inside a function that
    // declares both; the declaration lines follow at file scope.
    out << "#include \"plcfirmware.h\"\n"
        << "#define IMG_REVISION " << revision << "\n"
        << "typedef struct {\n"
        << "  struct { unsigned char Role; } var_bit;\n"
        << "  struct { unsigned short Seviye; } var_Word;\n"
        << "  struct { unsigned int Sayac; } var_DWord;\n"
        << "  struct { " << members.join(' ') << " } var_Int;\n"
        << "} plcvar_t;\n"
        << "plcvar_t plcvar;\n"
        << "unsigned short *cl_vKumeNo0[3];\n"
        << "float *cl_vKumeNo1[2];\n"
        << "void cl_fModulinit(void)\n {\n plcvar_t *mem = &plcvar;\nI32 params[16];\n"
        << plant.body.join('\n') << "\n}\n"
        << plant.declarations.join('\n') << "\n";
    out.flush();

    QTemporaryDir dir;
    QFile file(dir.filePath("modules.c"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(source.toUtf8());
    // QFile buffers what is written, so the file is closed before the compiler opens it.
    file.close();
    // The source is only checked for syntax and types, so functions that are declared but not
    // defined do no harm. The Cortex-M4 target matters: its pointers are 32 bits wide, so the
    // (I32)& casts in the static tables hold a whole address, which they would not on a 64-bit
    // host.
    QProcess gcc;
    // The warnings that GCC 14 makes errors are errors here already.
    gcc.start(compiler, {"-fsyntax-only", "-std=gnu99", "-mcpu=cortex-m4", "-mthumb", "-Wall",
                         "-Werror=int-conversion", "-Werror=implicit-function-declaration",
                         "-I" + QCoreApplication::applicationDirPath() + "/compiler", file.fileName()});
    // Also false when the process could not be started, not only after the 60 seconds.
    QVERIFY(gcc.waitForFinished(60000));
    const QString diagnostics = QString::fromLocal8Bit(gcc.readAllStandardError());
    // Warnings that -Wall reports without failing the compilation are still printed, so they show
    // up in the log of a passing run.
    if (!diagnostics.isEmpty())
        qInfo().noquote() << diagnostics;
    // The exit code means something only after a normal exit, so a crashed compiler is ruled out
    // first. On failure the whole generated source is printed with the diagnostics, because the
    // temporary folder is removed at the end of the test.
    QVERIFY2(gcc.exitStatus() == QProcess::NormalExit && gcc.exitCode() == 0,
             qPrintable(diagnostics + "\n" + source));
}

// With no port enabled and no server set, the block that opens the driver is still written, with
// nothing between its braces, and so are the two status structs. No device or tag table appears.
void TestDriverCode::bareCpuKeepsComBlock()
{
    Plant plant;
    plant.generate();
    QCOMPARE(plant.body, QStringList({"if (com != DRIVER_COM)",
                                      "if ((com = DRV_OPEN(DRIVER_COM, 0)) != DRIVER_INVALID)", "{", "}"}));
    QCOMPARE(plant.declarations, QStringList({"struct{", "U8 stat[MBPROC_MAX_DEVCNT];", "} var_DEV;",
                                              "struct{", "U8 stat[MBPROC_MAX_TAGCNT];", "} var_TAG;"}));
}

void TestDriverCode::rowPieces_data()
{
    // "kind" is the piece for revision 518 and up: 0 without a suffix, 1 for -IB, 2 for -IW. It
    // does not depend on the direction, so reading and writing share the same three values.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("type");
    QTest::newRow("read") << "Oku"
                          << ",0"
                          << "MBPROC_TYP_READ";
    QTest::newRow("write") << "Yaz"
                           << ",0"
                           << "MBPROC_TYP_WRITE";
    QTest::newRow("read bits") << "Oku-IB"
                               << ",1"
                               << "MBPROC_TYP_READ";
    QTest::newRow("write bits") << "Yaz-IB"
                                << ",1"
                                << "MBPROC_TYP_WRITE";
    QTest::newRow("read words") << "Oku-IW"
                                << ",2"
                                << "MBPROC_TYP_READ";
    QTest::newRow("write words") << "Yaz-IW"
                                 << ",2"
                                 << "MBPROC_TYP_WRITE";
    // Only the six stored names mean a write.
    QTest::newRow("unknown operation") << "Yazma"
                                       << ",0"
                                       << "MBPROC_TYP_READ";
}

// A serial table compares the whole operation name, so "Yazma" counts as a read although it begins
// with "Yaz". The Ethernet table goes by whether the name contains "Yaz", which ethernetServers()
// covers.
void TestDriverCode::rowPieces()
{
    QFETCH(QString, operation);
    QFETCH(QString, kind);
    QFETCH(QString, type);
    Plant plant;
    plant.cpu->enablePort(1, true);
    plant.cpu->protocol(1, "ModBusRTU Master");
    plant.cpu->addMasterRow(0, 9, "42", "Word", "Hedef", "Hedef_durum", operation, 1, "Hedef_aktif");
    plant.generate();
    const QString entry = entryWith(plant.declarations, "Hedef_durum");
    // Traced for this row: device entry 0, device address 9, direction, data address 42, data
    // operand, 1 register, status operand. Each guarded piece brings its own leading comma, so at
    // revision 516 the entry ends after the status operand and is still a valid initialiser.
    QCOMPARE(entry,
             QStringLiteral("{0,9,%1,42,(I32)&(plcvar.var_Word.Hedef),1,(I32)&(plcvar.var_Int.Hedef_durum)\n"
                            "#if IMG_REVISION >= 517\n,(I32)&(plcvar.var_Int.Hedef_aktif)\n#endif\n"
                            "#if IMG_REVISION >= 518\n%2\n#endif\n"
                            "#if IMG_REVISION >= 519\n,0\n#endif\n}")
                 .arg(type, kind));
}

void TestDriverCode::groupErrors_data()
{
    // Ports 1 and 2 stand for COM1 and COM2, 3 for Ethernet. An empty error means that the table
    // must be accepted.
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("groupSize"); // -1: no such group
    QTest::addColumn<QString>("error"); // the finding, naming the table and row
    const QString tooSmall = "Dizi isimli küme elemanı Modbus master tablo paket boyutundan büyük olmalıdır!";
    const QString missing =
        "Dizi isimli küme tanımlanmalıdır! Modbus master tablosu paket boyutu 1'den büyük!";
    // The serial tables count their rows from 1, the Ethernet tables from 0,
    // as they show them.
    QTest::newRow("COM1 four on three") << 1 << 4 << 3 << "COM1 Modbus master tablosu satır 2: " + tooSmall;
    QTest::newRow("COM2 four on three") << 2 << 4 << 3 << "COM2 Modbus master tablosu satır 2: " + tooSmall;
    QTest::newRow("COM1 no group") << 1 << 2 << -1 << "COM1 Modbus master tablosu satır 2: " + missing;
    QTest::newRow("COM1 exactly the group") << 1 << 3 << 3 << QString();
    // Ethernet packets of several registers need their group as well: an
    // entry without one would have no data word.
    QTest::newRow("Ethernet four on three") << 3 << 4 << 3 << "Ethernet cihaz 0 tablosu satır 1: " + tooSmall;
    QTest::newRow("Ethernet no group") << 3 << 2 << -1 << "Ethernet cihaz 0 tablosu satır 1: " + missing;
    QTest::newRow("Ethernet exactly the group") << 3 << 3 << 3 << QString();
}

// Each table gets two rows. "Tek" has a packet of 1 and needs no group, so it passes; "Dizi"
// carries the length under test. A finding must therefore name the second row, and the entry of
// the first shows what remains after a failure.
void TestDriverCode::groupErrors()
{
    QFETCH(int, port);
    QFETCH(int, length);
    QFETCH(int, groupSize);
    QFETCH(QString, error);
    Plant plant;
    FakeCpu &cpu = *plant.cpu;
    if (port == 3) {
        cpu.server(0, "192.168.1.10", "502", "1500");
        cpu.addEthernetRow(0, "1", "0", "Word", "Tek", "Tek_durum", "Oku", 1, "Tek_aktif");
        cpu.addEthernetRow(0, "1", "10", "Word", "Dizi", "Dizi_durum", "Oku", length, "Dizi_aktif");
    } else {
        cpu.enablePort(port, true);
        cpu.protocol(port, "ModBusRTU Master");
        cpu.addMasterRow(port - 1, 1, "0", "Word", "Tek", "Tek_durum", "Oku", 1, "Tek_aktif");
        cpu.addMasterRow(port - 1, 1, "10", "Word", "Dizi", "Dizi_durum", "Oku", length, "Dizi_aktif");
    }
    // With -1 nothing is added, so the query for "Dizi" stays unanswered.
    if (groupSize >= 0)
        plant.groups.insert("Dizi", {"cl_vKumeNo4", groupSize, 2});

    // cl_fModbusMasterKodu() is called directly here, and it adds to the tag and device lists
    // whose sizes are checked below, so they have to be emptied first.
    cpu.cl_fKodListeleriTemizle();
    QStringList body, declarations;
    // Table and port number must belong together: 1 with COM1, 2 with COM2, 3 with Ethernet.
    const int table = port == 1 ? cpu.cl_vCom1Tablo : port == 2 ? cpu.cl_vCom2Tablo : cpu.cl_vEthernetTablo;
    const QString result = cpu.cl_fModbusMasterKodu(body, declarations, table, port);
    QCOMPARE(result, error);
    // Entries of earlier rows stay; a failed medium adds no device entry and
    // no master initialisation.
    QCOMPARE(cpu.cl_vTagSatirlari.size(), error.isEmpty() ? 2 : 1);
    QCOMPARE(cpu.cl_vCihazSatirlari.size(), error.isEmpty() ? 1 : 0);
    QCOMPARE(body.contains("DRV_IOCTL(com, IOCTL_COM_MBMASTERINIT, params);"), error.isEmpty());

    // The build lists the finding itself, not a word about groups in general.
    plant.generate();
    // Compares the full list, so the finding must appear exactly once and carry the prefix that
    // marks it as a build error, and an accepted table must leave the list empty.
    QCOMPARE(plant.project.manager.cl_vCodeNames,
             error.isEmpty() ? QStringList() : QStringList{_clmodulbase::cl_fDerlemeHatasiOneki() + error});
}

void TestDriverCode::storedRowBytesAreHeldToTheirCells_data()
{
    // The rows sit on both sides of the limits: device addresses 0 and 256 are refused and 255
    // passes, packet lengths 0 and 256 are refused and 1 passes. The refused value is quoted in
    // brackets at the end of the finding.
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("error"); // the finding, naming the table and row
    // The cells' own refusal, as a stored project may bring what they refuse.
    const QString serial =
        QCoreApplication::translate("lumera::_cl_modbustablo", "Değer 1...255arasında olmalıdır!");
    const QString ethernet =
        QCoreApplication::translate("lumera::_cl_ethernettags", "Değer 1...255arasında olmalıdır!");
    QTest::newRow("COM1 device 0") << 1 << 0 << 1
                                   << "COM1 Modbus master tablosu satır 2: " + serial + " (\"0\")";
    QTest::newRow("COM2 device 256") << 2 << 256 << 1
                                     << "COM2 Modbus master tablosu satır 2: " + serial + " (\"256\")";
    QTest::newRow("COM1 packet of 0")
        << 1 << 1 << 0 << "COM1 Modbus master tablosu satır 2: " + serial + " (\"0\")";
    QTest::newRow("COM1 device 255, packet of 1") << 1 << 255 << 1 << QString();
    QTest::newRow("Ethernet packet of 256")
        << 3 << 1 << 256 << "Ethernet cihaz 0 tablosu satır 1: " + ethernet + " (\"256\")";
    QTest::newRow("Ethernet packet of 1") << 3 << 1 << 1 << QString();
}

// A Modbus master row as a stored project brings it, holding a device
// address or a packet length its cell refuses (1..255): the build names the
// table and the row with the cell's reason and writes no entry for it.
void TestDriverCode::storedRowBytesAreHeldToTheirCells()
{
    QFETCH(int, port);
    QFETCH(int, device);
    QFETCH(int, length);
    QFETCH(QString, error);
    Plant plant;
    FakeCpu &cpu = *plant.cpu;
    if (port == 3) {
        cpu.server(0, "192.168.1.10", "502", "1500");
        cpu.addEthernetRow(0, "1", "0", "Word", "Tek", "Tek_durum", "Oku", 1, "Tek_aktif");
        cpu.addEthernetRow(0, "1", "10", "Word", "Iki", "Iki_durum", "Oku", length, "Iki_aktif");
    } else {
        cpu.enablePort(port, true);
        cpu.protocol(port, "ModBusRTU Master");
        cpu.addMasterRow(port - 1, 1, "0", "Word", "Tek", "Tek_durum", "Oku", 1, "Tek_aktif");
        cpu.addMasterRow(port - 1, device, "10", "Word", "Iki", "Iki_durum", "Oku", length, "Iki_aktif");
    }
    // A packet above 1 gets a group of exactly its own size. For the length of 256 this rules out
    // the group check as the cause, so the finding can only come from the limit of 255.
    if (length > 1)
        plant.groups.insert("Iki", {"cl_vKumeNo4", length, 2});
    cpu.cl_fKodListeleriTemizle();
    QStringList body, declarations;
    const int table = port == 1 ? cpu.cl_vCom1Tablo : port == 2 ? cpu.cl_vCom2Tablo : cpu.cl_vEthernetTablo;
    QCOMPARE(cpu.cl_fModbusMasterKodu(body, declarations, table, port), error);
    QCOMPARE(cpu.cl_vTagSatirlari.size(), error.isEmpty() ? 2 : 1);
}

void TestDriverCode::byteOrderOnlyForNewModules_data()
{
    // Both conditions must hold: image revision 514 or higher and a module created with format 12
    // or higher. The first three rows stand right at these limits and lower one value at a time.
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("created");
    QTest::addColumn<bool>("present");
    QTest::newRow("514, format 12") << 514 << 12 << true;
    QTest::newRow("513, format 12") << 513 << 12 << false;
    QTest::newRow("514, format 11") << 514 << 11 << false;
    QTest::newRow("531, format 25") << 531 << 25 << true;
}

void TestDriverCode::byteOrderOnlyForNewModules()
{
    QFETCH(int, revision);
    QFETCH(int, created);
    QFETCH(bool, present);
    Plant plant;
    plant.cpu->cl_vOlusturmaVersiyonu = created;
    plant.cpu->enablePort(1, true);
    plant.cpu->protocol(1, "ModBusRTU Master");
    // Big-endian is chosen because ports left at their initial setting give MB_DATA_LE, as the
    // other tests show; MB_DATA_BE proves that the value was taken from the table.
    plant.cpu->set(plant.cpu->cl_vCom1Tablo, 11, "Big-endian");
    plant.cpu->addMasterRow(0, 1, "1", "Word", "Kayit", "Kayit_durum", "Oku", 1, "Kayit_aktif");
    plant.generate(revision);
    const QString device = entryWith(plant.declarations, "COM_MED_RS232");
    // Without the byte order its comma goes too, so the status operand directly follows the "3,".
    // A leftover comma would move the values that come after it into the wrong members.
    QCOMPARE(device, QStringLiteral("{COM_MED_RS232,{0,0,8,1,9600},{ IPADDR(169,254,89,148), 502 },1000,3,") +
                         (present ? "MB_DATA_BE," : "") + "(I32)&(plcvar.var_Int.COM1_Status)}");
}

void TestDriverCode::ethernetServers()
{
    Plant plant;
    ethernetSetup(plant);
    plant.generate();
    // A reference, not a copy: after the second generate() below it would show the new lines.
    const QStringList &d = plant.declarations;
    const int devices = d.indexOf("static const mbdev_t dev_table[]={");
    // The offsets below count list elements from the opening line: +1 is COM2, +2 a comma, +3 the
    // server in place 0, +4 a comma, +5 the server in place 3, +6 the closing brace. If the
    // opening line were not found, indexOf() would give -1 and the offsets would point at
    // unrelated lines.
    QVERIFY(devices >= 0);
    // COM2 first (COM1 is an ASCII port), then the two configured servers in
    // place order; device numbers follow the same order.
    QCOMPARE(d.at(devices + 2), QStringLiteral(","));
    QCOMPARE(
        d.at(devices + 3),
        QStringLiteral("{COM_MED_TCPMASTER,{0,0,8,1,115200,},{ IPADDR(192,168,1,10), 502 },1500,0,MB_DATA_LE,"
                       "DMY_Addr()}"));
    QCOMPARE(
        d.at(devices + 5),
        QStringLiteral("{COM_MED_TCPMASTER,{0,0,8,1,115200,},{ IPADDR(10,0,0,2), 5020 },800,0,MB_DATA_LE,"
                       "DMY_Addr()}"));
    QCOMPARE(d.at(devices + 6), QStringLiteral("};"));
    // A group's pointer array is the integer data word of its entry.
    QVERIFY(entryWith(d, "Akis_durum").startsWith("{0,5,MBPROC_TYP_READ,10,(I32)cl_vKumeNo1,4,"));
    QVERIFY(entryWith(d, "Akis_durum").endsWith("#if IMG_REVISION >= 519\n,5\n#endif\n}"));
    QVERIFY(
        entryWith(d, "Sayac_durum").startsWith("{1,1,MBPROC_TYP_READ,0,(I32)&(plcvar.var_DWord.Sayac),2,"));
    // An operation containing "Yaz" writes on Ethernet.
    QVERIFY(entryWith(d, "Role_durum").startsWith("{1,1,MBPROC_TYP_WRITE,4,(I32)&(plcvar.var_bit.Role),1,"));
    QVERIFY(
        entryWith(d, "Seviye_durum").startsWith("{2,2,MBPROC_TYP_READ,8,(I32)&(plcvar.var_Word.Seviye),1,"));
    // Only one master initialisation, written by the first master medium.
    QCOMPARE(plant.body.count("DRV_IOCTL(com, IOCTL_COM_MBMASTERINIT, params);"), 1);
    // COM1 ASCII: the status operand through mem, the buffer count of row 10.
    QVERIFY(plant.body.contains("params[6] = (I32)&(mem->var_Int.COM1_Status);"));
    QVERIFY(plant.body.contains("params[7] = 64;"));
    QVERIFY(plant.body.contains("DRV_IOCTL(com, IOCTL_COM_ASCIICONFIG, params);"));

    // Both servers' addresses emptied again ("...", what the address cell
    // keeps when its mask is cleared): their filled tag lists stay, but no
    // Ethernet device or tag entry reaches the program; COM2 keeps its own.
    plant.cpu->server(0, "...", "502", "1500");
    plant.cpu->server(3, "...", "5020", "800");
    plant.generate();
    // qAsConst() keeps the range loop from detaching, that is copying, the implicitly shared list.
    for (const QString &line : qAsConst(plant.declarations)) {
        QVERIFY2(!line.contains(QLatin1String("COM_MED_TCPMASTER")), qPrintable(line));
        // Role belongs to the server in place 0 and Seviye to the one in place 3, so one row of
        // each server is looked for.
        QVERIFY2(!line.contains(QLatin1String("Role_durum")) && !line.contains(QLatin1String("Seviye_durum")),
                 qPrintable(line));
    }
    QVERIFY(entryWith(plant.declarations, "Akis_durum").startsWith("{0,5,MBPROC_TYP_READ,10,"));
}

// An address without any tag row is a finding, not a silent skip. It is checked twice: as the
// return value of the direct call, and with the error prefix in the list of the full build. With
// no other master present, no device table may be written at all.
void TestDriverCode::ethernetServerWithoutRows()
{
    Plant plant;
    plant.cpu->server(1, "10.1.1.1", "502", "100");
    QStringList body, declarations;
    plant.cpu->cl_fKodListeleriTemizle();
    const QString finding =
        QStringLiteral("Ethernet cihaz 1: IP adresi girilmiş ama tabloya tag eklenmemiş!");
    QCOMPARE(plant.cpu->cl_fModbusMasterKodu(body, declarations, plant.cpu->cl_vEthernetTablo, 3), finding);
    plant.generate();
    QCOMPARE(plant.project.manager.cl_vCodeNames, QStringList{_clmodulbase::cl_fDerlemeHatasiOneki() + finding});
    QVERIFY(!plant.declarations.contains("static const mbdev_t dev_table[]={"));
}

void TestDriverCode::rlqTerminationAndAscii()
{
    Plant plant(FakeCpu::Rlq244);
    rlqSetup(plant);
    plant.generate();
    const QStringList &b = plant.body;
    QVERIFY(b.contains("params[4] = 1; //htson"));
    // The assignment has to stand directly before the call that hands params over, because other
    // blocks use the same array. The contains() check above is needed first: for an absent line
    // indexOf() gives -1, and the sum of 0 could match a call in the first place.
    QCOMPARE(b.indexOf("params[4] = 1; //htson") + 1,
             b.indexOf("DRV_IOCTL(com, IOCTL_COM_MBMASTERINIT, params);"));
    // COM1 has no termination row: no ninth ASCII parameter.
    QVERIFY(!b.contains("params[8] = 1;"));
    QVERIFY(b.contains("DRV_IOCTL(com, IOCTL_COM_ASCIICONFIG, params);"));
    // The serial settings hold a sixth value here, the 1 after the baud rate; the RZV entry in
    // byteOrderOnlyForNewModules() ends at 9600.
    QCOMPARE(
        entryWith(plant.declarations, "COM_MED_RS485"),
        QStringLiteral("{COM_MED_RS485,{0,0,8,1,9600,1},{ IPADDR(169,254,89,148), 502 },1000,3,MB_DATA_LE,"
                       "(I32)&(plcvar.var_Int.COM2_Status)}"));
    // The RLQ-244L tag entry carries its last three pieces without guards.
    QVERIFY(entryWith(plant.declarations, "Basinc_durum")
                .endsWith(
                    "(I32)&(plcvar.var_Int.Basinc_durum)\n,(I32)&(plcvar.var_Int.Basinc_aktif)\n,0\n,0\n}"));

    // COM2 as slave adds the termination parameter, COM1 not.
    Plant slave(FakeCpu::Rlq244);
    slave.cpu->enablePort(2, true);
    slave.generate();
    QVERIFY(slave.body.contains("params[6] = 1;"));
}

void TestDriverCode::refusedTexts_data()
{
    // "field" selects the branch in refusedTexts() that stores the text, so the names must agree.
    // The text is put into an otherwise valid set-up, so each row has a single cause for refusal.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("baud with code") << "baud"
                                    << "9600); evil(";
    QTest::newRow("baud with blank") << "baud"
                                     << "9600 ";
    QTest::newRow("time-out as word") << "timeout"
                                      << "uzun";
    QTest::newRow("data address text") << "address"
                                       << "1,2";
    QTest::newRow("tag with parenthesis") << "status"
                                          << "x)|(y";
    QTest::newRow("tag with comment") << "enable"
                                      << "a/*b*/";
    QTest::newRow("empty tag") << "plc"
                               << "";
    QTest::newRow("unknown data type") << "type"
                                       << "Metin";
    QTest::newRow("server address") << "ip"
                                    << "10.0.0.300";
    QTest::newRow("server address with call") << "ip"
                                              << "1.2.3.4),x(";
    QTest::newRow("server port") << "port"
                                 << "502; x";
    QTest::newRow("network address") << "network"
                                     << "1;";
    // Beyond what the protocol carries: 16 bits of address, a byte of unit.
    QTest::newRow("data address beyond 16 bits") << "address"
                                                 << "70000";
    QTest::newRow("network address beyond a byte") << "network"
                                                   << "256";
}

void TestDriverCode::refusedTexts()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    Plant plant;
    FakeCpu &cpu = *plant.cpu;
    cpu.enablePort(1, true);
    cpu.protocol(1, "ModBusRTU Master");
    // The row is created with valid texts and its pointer kept, so that one member can be
    // overwritten afterwards, the way a loaded project could hold it.
    _cl_modbusmastersatir *row =
        cpu.addMasterRow(0, 1, "7", "Word", "Deger", "Deger_durum", "Oku", 1, "Deger_aktif");
    cpu.server(0, "192.168.0.5", "502", "100");
    _cl_ethernettagsatir *ethernet =
        cpu.addEthernetRow(0, "1", "0", "Word", "Uzak", "Uzak_durum", "Oku", 1, "Uzak_aktif");
    // A name that matches no branch changes nothing. The set-up then stays valid, no message is
    // sent, and the test fails at the check on messages.
    if (field == "baud")
        cpu.set(cpu.cl_vCom1Tablo, 1, text);
    else if (field == "timeout")
        cpu.set(cpu.cl_vCom1Tablo, 6, text);
    else if (field == "address")
        row->cl_vVeriAdresi = text;
    else if (field == "status")
        row->cl_vDurumTag = text;
    else if (field == "enable")
        row->cl_vAktifTag = text;
    else if (field == "plc")
        row->cl_vPlcTag = text;
    else if (field == "type")
        row->cl_vVeriTipi = text;
    else if (field == "ip")
        cpu.server(0, text, "502", "100");
    else if (field == "port")
        cpu.server(0, "192.168.0.5", text, "100");
    else if (field == "network")
        ethernet->cl_vAgAdresi = text;

    // Set up before generate(), since a spy records only what is emitted after its creation.
    QSignalSpy messages(plant.cpu, &_clmodulbase::cl_vHataMesaj);
    plant.generate();
    // The text never reaches the C; the user is told, and the build's
    // validation stops on the marker of the failed medium.
    const QString all = plant.text();
    // Every string contains the empty text, so the "empty tag" row has to skip this check. A new
    // text must not occur by chance in the valid lines either, or the check fails without cause.
    if (!text.isEmpty())
        QVERIFY2(!all.contains(text), qPrintable(all));
    QVERIFY(!messages.isEmpty());
    QCOMPARE(messages.constFirst().at(1).toInt(), 1);
    // One finding of the build, the message itself, naming where it is.
    QCOMPARE(plant.project.manager.cl_vCodeNames,
             QStringList{_clmodulbase::cl_fDerlemeHatasiOneki() + messages.constFirst().at(0).toString()});
    const QString where = messages.constFirst().at(0).toString();
    QVERIFY2(where.startsWith(QStringLiteral("COM1")) ||
                 where.startsWith(QStringLiteral("Haberleşme ayarı")) ||
                 where.startsWith(QStringLiteral("Ethernet cihaz 0")),
             qPrintable(where));
}

void TestDriverCode::integerAndAddressTexts_data()
{
    // An empty expectation means that the function must return false. No text is accepted by both
    // functions, so each row also tests a refusal.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("integer"); // empty: refused
    QTest::addColumn<QString>("ipv4");
    QTest::newRow("plain") << "9600"
                           << "9600"
                           << "";
    QTest::newRow("negative") << "-5"
                              << "-5"
                              << "";
    // The zeros must go and not just be tolerated: C reads 0100 as octal, which is 64. The same
    // holds for the address below, where 010 would become 8 instead of 10.
    QTest::newRow("leading zeros read as decimal") << "0100"
                                                   << "100"
                                                   << "";
    QTest::newRow("plus sign") << "+7"
                               << "7"
                               << "";
    QTest::newRow("hexadecimal") << "0x10"
                                 << ""
                                 << "";
    QTest::newRow("blank") << " 5"
                           << ""
                           << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("address") << "192.168.1.10"
                             << ""
                             << "192,168,1,10";
    QTest::newRow("address with leading zeros") << "192.168.001.010"
                                                << ""
                                                << "192,168,1,10";
    QTest::newRow("address part too big") << "192.168.1.256"
                                          << ""
                                          << "";
    QTest::newRow("three parts") << "192.168.1"
                                 << ""
                                 << "";
    QTest::newRow("unset") << "..."
                           << ""
                           << "";
    QTest::newRow("mask from the editor") << "192.168.1."
                                          << ""
                                          << "";
}

void TestDriverCode::integerAndAddressTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, integer);
    QFETCH(QString, ipv4);
    QString out;
    QCOMPARE(ctext::integer(text, out), !integer.isEmpty());
    if (!integer.isEmpty())
        QCOMPARE(out, integer);
    // Refused text gives "0" here instead of a failure, so this function suits places where some
    // number has to stand.
    QCOMPARE(ctext::integerOrZero(text), integer.isEmpty() ? QStringLiteral("0") : integer);
    out.clear();
    QCOMPARE(ctext::ipv4Arguments(text, out), !ipv4.isEmpty());
    // Checked after a refusal too: out was cleared before the call, so it must still be empty,
    // with no half-converted address left in it.
    QCOMPARE(out, ipv4);
}

void TestDriverCode::memberNames_data()
{
    // A member name may carry an index, by number or by name, while an identifier may not; that is
    // the only difference between the two columns. An index left open, as in "a[1", is refused by
    // both.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("member");
    QTest::addColumn<bool>("identifier");
    QTest::newRow("plain") << "Motor_1" << true << true;
    QTest::newRow("underscore first") << "_x" << true << true;
    QTest::newRow("indexed") << "dizi[3]" << true << false;
    QTest::newRow("indexed by name") << "dizi[i]" << true << false;
    QTest::newRow("digit first") << "1abc" << false << false;
    QTest::newRow("letter outside ASCII") << "Tür" << false << false;
    QTest::newRow("expression") << "a+b" << false << false;
    QTest::newRow("member access") << "a.b" << false << false;
    QTest::newRow("open index") << "a[1" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestDriverCode::memberNames()
{
    QFETCH(QString, name);
    QFETCH(bool, member);
    QFETCH(bool, identifier);
    QCOMPARE(ctext::memberName(name), member);
    QCOMPARE(ctext::identifier(name), identifier);
}

void TestDriverCode::stringLiteralsReadBackByCompiler()
{
    // The host compiler reads every literal back to the bytes it came from.
    const QString compiler = QStandardPaths::findExecutable("gcc");
    QVERIFY(!compiler.isEmpty());
    // Some literals are split for this file's own compiler. Joined, "?" and "?=" could be read as
    // a trigraph, and the 7 after \x01 would be taken into the hex escape. stringLiteral() meets
    // the same two problems when it writes the C.
    const QStringList texts{"plain",
                            "quote \" and backslash \\",
                            "line\nfeed\ttab",
                            "?"
                            "?=trigraph?"
                            "?/",
                            "Türkçe ğüşıöç",
                            "ends in digit\x01"
                            "7",
                            QString()};
    QString source = "#include <stdio.h>\nint main(void){\n";
    // The zero byte after each text separates the outputs, so an error in one text cannot be
    // hidden by its neighbour. fputs() stops at a zero byte, so the texts themselves must not
    // contain one.
    for (const QString &text : texts)
        source += "fputs(" + ctext::stringLiteral(text) + ", stdout); putchar(0);\n";
    source += "return 0;}\n";
    QTemporaryDir dir;
    QFile file(dir.filePath("literals.c"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(source.toUtf8());
    file.close();
    QProcess gcc;
    gcc.start(compiler, {"-std=c99", "-trigraphs", "-o", dir.filePath("literals"), file.fileName()});
    QVERIFY(gcc.waitForFinished(60000));
    QVERIFY2(gcc.exitCode() == 0, gcc.readAllStandardError().constData());
    QProcess run;
    run.start(dir.filePath("literals"), QStringList());
    QVERIFY(run.waitForFinished(30000));
    // Built the same way as the output: the UTF-8 bytes of each text and one zero byte. The null
    // QString at the end adds the zero byte alone.
    QByteArray expected;
    for (const QString &text : texts)
        expected += text.toUtf8() + '\0';
    QCOMPARE(run.readAllStandardOutput(), expected);
}

// The moc output is included below because a class with Q_OBJECT that is defined in a .cpp file
// has no header from which its meta-object code could be compiled separately.
LUMERA_TEST_MAIN(TestDriverCode)
#include "tst_drivercode.moc"
