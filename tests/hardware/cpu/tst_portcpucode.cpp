// The C the CPUs with serial ports generate (the RZV family and the
// RLQ-244L): the lists of fixed configurations against golden files written
// from the descriptions of their code, the lists placed into a ladder.c and
// compiled for the controller and the simulator, the lines that follow the
// configuration version, the switches and the port protocols, the markers the
// build's check step reads, and the texts of a damaged project kept out.
#include "hardware/cpu/rlq244lv2.h"
#include "hardware/cpu/vrc386r.h"
#include "tests/build/buildfixture.h"
#include "tests/hardware/cpu/cpufixture.h"

#include <QSignalSpy>

using namespace lumera;
using namespace lumera::test;

namespace {

// The lookup goes by base name, so it still finds a row whose shown name was changed. The value is
// written as raw text with no range or choice check here. That lets the tests plant values such as
// "300" for a filter or a type that is not offered, and see what code generation makes of them.
void set(_clmodulbase *cpu, const QString &baseName, const QString &value)
{
    // A missing row has to fail before the assignment below uses the pointer. QVERIFY2 returns
    // from this helper only, so the failure is recorded while the calling function runs on.
    _cl_tagitem *row = rowNamed(cpu, baseName);
    QVERIFY2(row, qPrintable(baseName));
    row->cl_vDeger = value;
}

// Appends one read row to the master list at a place counted from zero: 0 is COM1 and 1 is COM2.
// The new row is returned so that a caller can alter it further, as masterTableMarkers does with
// the data size.
_cl_modbusmastersatir *masterRow(_clmodulbase *cpu, int place, const QString &plc, const QString &status,
                                 const QString &enable)
{
    auto *row = new _cl_modbusmastersatir;
    row->cl_vCihazAdresi = 3;
    row->cl_vVeriAdresi = QStringLiteral("100");
    row->cl_vVeriTipi = QStringLiteral("Word");
    row->cl_vPlcTag = plc;
    row->cl_vDurumTag = status;
    row->cl_vIslem = QStringLiteral("Oku");
    row->cl_vAktifTag = enable;
    cpu->cl_vModbusListeleri[place]->cl_vModbusSatirlari << row;
    return row;
}

// The fixed configurations of the golden files.
_clmodulbase *rzv196r(CpuProject &p)
{
    auto *cpu = p.add(QStringLiteral("RZV-196R"));
    p.publish();
    return cpu;
}

_clmodulbase *rzv496t(CpuProject &p)
{
    auto *cpu = p.add(QStringLiteral("RZV-496T"));
    // A group's switch sits at the base index of its kind plus the group number, so this turns on
    // pulse group 2 and leaves groups 0 and 1 off. The golden file therefore covers a gap in the
    // groups.
    cpu->cl_vSecimler[_vrc386r::cl_cHsoSecimi + 2] = 1;
    cpu->cl_vSecimler[_vrc386r::cl_cHscSecimi + 0] = 1;
    cpu->cl_vSecimler[_vrc386r::cl_cHscSecimi + 1] = 1;
    set(cpu, QStringLiteral("HSC0_Type"), QStringLiteral("Encoder A,B,Z"));
    set(cpu, QStringLiteral("HSC1_Type"), QStringLiteral("Encoder A,B,Z"));
    // Only COM2 gets a protocol below. COM1 keeps the type it has when the CPU is added, which the
    // golden row counts as the slave.
    cpu->cl_vSecimler[_vrc386r::cl_cCom1Secimi] = 1;
    cpu->cl_vSecimler[_vrc386r::cl_cCom2Secimi] = 1;
    set(cpu, QStringLiteral("COM2_Type"), QStringLiteral("ModBusRTU Master"));
    p.publish();
    return cpu;
}

// The same with a row in the COM2 master list, so the master's tag table
// exists.
_clmodulbase *rzv496tWithTag(CpuProject &p)
{
    // The base set-up has already published the project when the row is added. The row still
    // counts, because the tests generate their lists only after the set-up function has returned.
    _clmodulbase *cpu = rzv496t(p);
    // Place 1 has to match the port that rzv496t made a master. In place 0 the row would belong to
    // COM1, and COM2 would still be a master without tags.
    masterRow(cpu, 1, QStringLiteral("Debi"), QStringLiteral("Debi_durum"), QStringLiteral("Debi_aktif"));
    return cpu;
}

// An Ethernet server with its tags, both serial ports in ASCII and slave.
_clmodulbase *rzv396rNetwork(CpuProject &p)
{
    auto *cpu = p.add(QStringLiteral("RZV-396R"));
    set(cpu, QStringLiteral("SlvDev1_IP"), QStringLiteral("192.168.1.20"));
    // The address row SlvDev1_IP and the list at index 1 belong to the same server. An address
    // whose list has no rows is a finding that stops the build, as the server row of
    // masterTableMarkers shows.
    auto *row = new _cl_ethernettagsatir;
    row->cl_vVeriAdresi = QStringLiteral("7");
    row->cl_vVeriTipi = QStringLiteral("Word");
    row->cl_vPlcTag = QStringLiteral("Uzak");
    row->cl_vDurumTag = QStringLiteral("Uzak_durum");
    row->cl_vIslem = QStringLiteral("Oku");
    row->cl_vAktifTag = QStringLiteral("Uzak_aktif");
    cpu->cl_vEthernetListeleri[1]->cl_vEthernetSatirlari << row;
    cpu->cl_vSecimler[_vrc386r::cl_cCom1Secimi] = 1;
    set(cpu, QStringLiteral("COM1_Type"), QStringLiteral("ASCII"));
    // COM2 is switched on without naming a protocol, so it runs with the type the CPU was added
    // with, while COM1 is set to ASCII explicitly.
    cpu->cl_vSecimler[_vrc386r::cl_cCom2Secimi] = 1;
    p.publish();
    return cpu;
}

_clmodulbase *rlq244l(CpuProject &p)
{
    auto *cpu = p.add(QStringLiteral("RLQ-244L"));
    p.publish();
    return cpu;
}

// Both ports on: COM1 Modbus master with a tag, COM2 slave.
_clmodulbase *rlq244lPorts(CpuProject &p)
{
    auto *cpu = p.add(QStringLiteral("RLQ-244L"));
    // The two models keep their port switches at different indexes, so each set-up has to take the
    // constants of its own CPU class.
    cpu->cl_vSecimler[_rlq244lv2::cl_cCom1Secimi] = 1;
    cpu->cl_vSecimler[_rlq244lv2::cl_cCom2Secimi] = 1;
    set(cpu, QStringLiteral("COM1_Type"), QStringLiteral("ModBusRTU Master"));
    masterRow(cpu, 0, QStringLiteral("Tartim"), QStringLiteral("Tartim_durum"),
              QStringLiteral("Tartim_aktif"));
    set(cpu, QStringLiteral("LC_OtoSifirTakipAraligi"), QStringLiteral("0.25"));
    p.publish();
    return cpu;
}

using Setup = _clmodulbase *(*)(CpuProject &);

// Turns the text in a data row into the function that builds the project. An unknown name yields a
// null function pointer, and the tests call the result at once, so each set-up named in a data
// table needs an entry here.
Setup setupNamed(const QString &name)
{
    const QMap<QString, Setup> setups = {
        {QStringLiteral("RZV-196R"), rzv196r},
        {QStringLiteral("RZV-496T"), rzv496t},
        {QStringLiteral("RZV-496T with a COM2 tag"), rzv496tWithTag},
        {QStringLiteral("RZV-396R network"), rzv396rNetwork},
        {QStringLiteral("RLQ-244L"), rlq244l},
        {QStringLiteral("RLQ-244L ports"), rlq244lPorts},
    };
    return setups.value(name);
}

// The order is init, module init, define, functions, scan, and the expected numbers in
// goldenLists_data are written in that same order. The casts keep the braced list free of
// narrowing where size() returns a type wider than int.
QList<int> counts(const Lists &lists)
{
    return {int(lists.init.size()), int(lists.modulInit.size()), int(lists.define.size()),
            int(lists.func.size()), int(lists.proc.size())};
}

} // namespace

class TestPortCpuCode : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the private slots as tests and pairs a slot with the one of the same name
    // ending in _data, which fills its table first. A new test with rows needs both declared here,
    // with matching names.
    void goldenLists_data();
    void goldenLists();
    void compiles_data();
    void compiles();
    void rzvByVersion_data();
    void rzvByVersion();
    void inputFilterLimit_data();
    void inputFilterLimit();
    void portProtocols_data();
    void portProtocols();
    void masterTableMarkers_data();
    void masterTableMarkers();
    void loadCellParameters_data();
    void loadCellParameters();
    void damagedTextsStayOut_data();
    void damagedTextsStayOut();
    void settingExamples_data();
    void settingExamples();
};

// The five counts repeat what the golden text already fixes, but they tell at once which list grew
// or shrank. From the plain RZV-196R to the RZV-496T the init list stays at 11 entries, while
// module init goes from 12 to 105.
void TestPortCpuCode::goldenLists_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("golden");
    QTest::addColumn<QList<int>>("counts"); // init, module init, define, functions, scan
    QTest::newRow("RZV-196R as added") << "RZV-196R"
                                       << "rzv196r.txt" << QList<int>{11, 12, 0, 9, 19};
    QTest::newRow("RZV-496T pulses, encoders, slave and empty master")
        << "RZV-496T"
        << "rzv496t.txt" << QList<int>{11, 105, 0, 42, 35};
    QTest::newRow("RLQ-244L as added") << "RLQ-244L"
                                       << "rlq244l.txt" << QList<int>{8, 66, 7, 6, 36};
}

void TestPortCpuCode::goldenLists()
{
    QFETCH(QString, setup);
    QFETCH(QString, golden);
    QFETCH(QList<int>, counts);
    CpuProject p;
    _clmodulbase *cpu = setupNamed(setup)(p);
    QVERIFY(cpu);

    Lists lists;
    // Generation has to come before the comparison, because it also registers the code names that
    // the text below includes.
    lists.generate(cpu);
    const QString expected = readFile(fixturePath(QStringLiteral("hardware/cpu/") + golden));
    // An empty expected text ends the row here, so a golden file that cannot be read is not
    // reported as a difference in the generated code.
    QVERIFY(!expected.isEmpty());
    // Both texts are split into lines because QCOMPARE on two string lists reports the index of
    // the first difference, which is easier to find than a mismatch in one long string.
    QCOMPARE(lists.text(p.project.manager.cl_vCodeNames).split(QLatin1Char('\n')),
             expected.split(QLatin1Char('\n')));
    // The leading :: is needed: QFETCH has declared a local variable named counts, which hides the
    // helper function of that name.
    QCOMPARE(::counts(lists), counts);
    QCOMPARE(cpu->cl_vImajRevizyonu, 531);

    checkSecondBuildAppends(cpu, lists, 531);
}

void TestPortCpuCode::compiles_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("simulator");
    // Five set-ups with two targets each give ten rows, and the single row after the loop makes
    // eleven. addRow formats its arguments as printf does, so the set-up's name becomes part of
    // the row's title.
    for (const char *setup :
         {"RZV-196R", "RZV-496T with a COM2 tag", "RZV-396R network", "RLQ-244L", "RLQ-244L ports"}) {
        QTest::addRow("%s, controller", setup) << setup << false;
        QTest::addRow("%s, simulator", setup) << setup << true;
    }
    // A master port without tags writes a device table and no tag table;
    // the check step stops that build ("Com2MasterVarTagYok!") before the
    // controller compile, whose get_devtag_info would miss the tag table.
    // The simulator's part of the function does not name it.
    QTest::newRow("RZV-496T with an empty master list, simulator") << "RZV-496T" << true;
}

void TestPortCpuCode::compiles()
{
    QFETCH(QString, setup);
    QFETCH(bool, simulator);
    CpuProject p;
    _clmodulbase *cpu = setupNamed(setup)(p);
    Lists lists;
    lists.generate(cpu);
    // A refused project leaves the scan list empty and a single #error line in module init, as
    // damagedTextsStayOut checks. These two lines rule that out first, so a compile failure below
    // points at the generated C and not at a rejected setting.
    QVERIFY(!lists.proc.isEmpty());
    QVERIFY(!lists.modulInit.join(QString()).contains(QStringLiteral("#error")));
    const QString source = ladderSource(cpu, lists, 531);
    const QString diagnostics = compileForController(source, simulator);
    // Diagnostics of any kind fail the row. The whole source is printed with them, since the
    // compiler's line numbers mean little without the ladder.c they refer to.
    QVERIFY2(diagnostics.isEmpty(), qPrintable(diagnostics + QStringLiteral("\n") + source));
}

void TestPortCpuCode::rzvByVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("remoteStatus");  // the WQD status line
    QTest::addColumn<bool>("messageDelay");  // the message delay line
    QTest::addColumn<bool>("messageStatus"); // the mail state line
    QTest::addColumn<bool>("wordPack");      // the two word entries
    QTest::addColumn<bool>("counterMacros"); // direction and frequency macros of a counter group
    QTest::addColumn<bool>("scanFrequency"); // the LadderFreq line
    // A line that has appeared stays in the later versions of the table, so each column changes
    // from false to true once. Versions 8 and 9, 22 and 23, 23 and 24, and 24 and 25 stand next to
    // each other and fix the exact step. For the delay and the word entries the rows show only
    // that the change lies after 9 and by 14, and after 14 and by 17.
    QTest::newRow("version 8") << 8 << false << false << false << false << false << false;
    QTest::newRow("version 9") << 9 << false << false << false << false << false << true;
    QTest::newRow("version 14") << 14 << false << true << false << false << false << true;
    QTest::newRow("version 17") << 17 << false << true << false << true << false << true;
    QTest::newRow("version 22") << 22 << false << true << false << true << false << true;
    QTest::newRow("version 23") << 23 << false << true << true << true << false << true;
    QTest::newRow("version 24") << 24 << true << true << true << true << false << true;
    QTest::newRow("version 25") << 25 << true << true << true << true << true << true;
}

void TestPortCpuCode::rzvByVersion()
{
    QFETCH(int, version);
    QFETCH(bool, remoteStatus);
    QFETCH(bool, messageDelay);
    QFETCH(bool, messageStatus);
    QFETCH(bool, wordPack);
    QFETCH(bool, counterMacros);
    QFETCH(bool, scanFrequency);
    CpuProject p;
    _clmodulbase *cpu = p.add(QStringLiteral("RZV-396T"), version);
    QVERIFY(cpu);
    // The macros checked below belong to counter group 1, so that group has to be on. Its count
    // macro is expected in every version, the direction and frequency macros only where the table
    // says so.
    cpu->cl_vSecimler[_vrc386r::cl_cHscSecimi + 1] = 1;
    p.publish();
    Lists lists;
    lists.generate(cpu);
    QVERIFY(!lists.modulInit.join(QString()).contains(QStringLiteral("#error")));
    // Joined into one string so that contains() looks for a fragment anywhere in the scan code. On
    // the list itself, contains() matches whole entries only.
    const QString scan = lists.proc.join(QString());
    // The remote status has to be the very first entry, leading space included. The next check
    // searches the whole scan, so in an older version the name may not turn up at a later place
    // either. value(0) gives an empty string for an empty list and does not stop the program.
    QCOMPARE(lists.proc.value(0) == QStringLiteral(" mem->var_Int.CPU_WQDStatus =SB[15];"), remoteStatus);
    QCOMPARE(scan.contains(QStringLiteral("CPU_WQDStatus")), remoteStatus);
    // The model lists "MES"; the delay's row came with format 14.
    QCOMPARE(lists.proc.contains(QStringLiteral("mem->var_Int.CPU_Message_Delay = SI[18];")), messageDelay);
    QCOMPARE(lists.proc.contains(QStringLiteral("mem->var_Int.CPU_MessageStatus = SI[113];")), messageStatus);
    // The two word entries come as a pair. The read may stand anywhere in the scan, but the write
    // of CPU_OutWord has to be the last entry.
    QCOMPARE(scan.contains(QStringLiteral("cl_fGetWord(")), wordPack);
    if (wordPack)
        QVERIFY(lists.proc.last().startsWith(QStringLiteral("cl_fSetWord( &mem->var_Word.CPU_OutWord, ")));
    // Whole entries are compared, so the spacing and the spelling of the macro names have to agree
    // with the generator letter for letter.
    QCOMPARE(lists.func.contains(QStringLiteral("#define kyb_HSC1puldsirection   mem->var_Int.CPU_HSC1_Dir")),
             counterMacros);
    QCOMPARE(
        lists.func.contains(QStringLiteral("#define kyb_HSC1pulsfrequecny   mem->var_Int.CPU_HSC1_Freq")),
        counterMacros);
    QVERIFY(lists.func.contains(QStringLiteral("#define kyb_HSC1pulscnt   mem->var_Int.CPU_HSC1_Cnt")));
    QCOMPARE(lists.proc.contains(QStringLiteral("mem->var_Int.CPU_LadderFreq = SI[30];")), scanFrequency);

    // What the version's rows give compiles.
    const QString diagnostics = compileForController(ladderSource(cpu, lists, 531), false);
    QVERIFY2(diagnostics.isEmpty(), qPrintable(diagnostics));
}

void TestPortCpuCode::inputFilterLimit_data()
{
    // The upper limit clamps and does not reject: 300 becomes 254, and 254 itself passes
    // unchanged. The value is read as a number and written again, because copying "010" into C
    // would make it an octal constant equal to 8, while the entry has to say 10. Zero is accepted
    // as it is.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("entry");
    QTest::newRow("above the maximum") << "300"
                                       << "IP_filt[4]=254;";
    QTest::newRow("at the maximum") << "254"
                                    << "IP_filt[4]=254;";
    QTest::newRow("within") << "20"
                            << "IP_filt[4]=20;";
    QTest::newRow("leading zero, written in decimal") << "010"
                                                      << "IP_filt[4]=10;";
    QTest::newRow("no lower limit") << "0"
                                    << "IP_filt[4]=0;";
}

void TestPortCpuCode::inputFilterLimit()
{
    QFETCH(QString, value);
    QFETCH(QString, entry);
    CpuProject p;
    _clmodulbase *cpu = p.add(QStringLiteral("RZV-296R"));
    set(cpu, QStringLiteral("IP4"), value);
    Lists lists;
    lists.generate(cpu);
    // The place in the init list is the input's number, so IP4 is entry 4. Entry 3 is checked as
    // well, to show that the neighbour keeps its 10 and that the change did not shift the list.
    QCOMPARE(lists.init.value(4), entry);
    QCOMPARE(lists.init.value(3), QStringLiteral("IP_filt[3]=10;"));
}

void TestPortCpuCode::portProtocols_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("statusBit"); // the status block's bit, empty without one
    QTest::addColumn<QString>("setUp");     // the port's set-up ending, empty without one
    QTest::addColumn<QStringList>("markers");
    // Each model gets the same eight rows. A slave port adds a status block to the scan, ASCII and
    // master ports do not. ASCII leaves a marker on COM1 only, and a master without tags leaves
    // one on either port. With the switch off, the protocol text has no effect.
    for (const char *model : {"RZV-396R", "RLQ-244L"}) {
        QTest::addRow("%s COM1 slave", model)
            << model << 1 << true << "ModBusRTU Slave"
            << "80"
            << "DRV_IOCTL(com, IOCTL_COM_MBSLAVEINIT, params);" << QStringList();
        QTest::addRow("%s COM2 slave", model)
            << model << 2 << true << "ModBusRTU Slave"
            << "81"
            << "DRV_IOCTL(com, IOCTL_COM_MBSLAVEINIT, params);" << QStringList();
        QTest::addRow("%s COM1 ASCII", model)
            << model << 1 << true << "ASCII" << QString() << "DRV_IOCTL(com, IOCTL_COM_ASCIICONFIG, params);"
            << QStringList{"Com1RS232SettedtoASCII"};
        QTest::addRow("%s COM2 ASCII", model)
            << model << 2 << true << "ASCII" << QString() << "DRV_IOCTL(com, IOCTL_COM_ASCIICONFIG, params);"
            << QStringList();
        QTest::addRow("%s COM1 master, no tags", model)
            << model << 1 << true << "ModBusRTU Master" << QString()
            << "DRV_IOCTL(com, IOCTL_COM_MBMASTERINIT, params);" << QStringList{"Com1MasterVarTagYok!"};
        QTest::addRow("%s COM2 master, no tags", model)
            << model << 2 << true << "ModBusRTU Master" << QString()
            << "DRV_IOCTL(com, IOCTL_COM_MBMASTERINIT, params);" << QStringList{"Com2MasterVarTagYok!"};
        QTest::addRow("%s COM1 master, switched off", model)
            << model << 1 << false << "ModBusRTU Master" << QString() << QString() << QStringList();
        QTest::addRow("%s COM1 ASCII, switched off", model)
            << model << 1 << false << "ASCII" << QString() << QString() << QStringList();
    }
}

void TestPortCpuCode::portProtocols()
{
    QFETCH(QString, model);
    QFETCH(int, port);
    QFETCH(bool, on);
    QFETCH(QString, protocol);
    QFETCH(QString, statusBit);
    QFETCH(QString, setUp);
    QFETCH(QStringList, markers);
    CpuProject p;
    _clmodulbase *cpu = p.add(model);
    const bool rzv = model.startsWith(QLatin1String("RZV"));
    // The same port number leads to a different switch index in each family, so the model decides
    // which class's constant is used.
    const int selection = rzv ? (port == 1 ? _vrc386r::cl_cCom1Secimi : _vrc386r::cl_cCom2Secimi)
                              : (port == 1 ? _rlq244lv2::cl_cCom1Secimi : _rlq244lv2::cl_cCom2Secimi);
    // The protocol is set even when the port is off. The switched-off rows depend on this, since
    // they show that the switch decides and not the type.
    cpu->cl_vSecimler[selection] = on ? 1 : 0;
    set(cpu, QStringLiteral("COM%1_Type").arg(port), protocol);
    p.publish();
    // The same model with its ports off.
    Lists quiet;
    {
        // A second project with untouched ports gives the length of the scan list without a status
        // block. The lists are declared outside this block because that length is still needed
        // after the project is gone.
        CpuProject q;
        q.add(model);
        q.publish();
        quiet.generate(q.cpu());
    }
    Lists lists;
    lists.generate(cpu);

    // The status block: ten entries, each ending with a carriage return.
    const QString first = QStringLiteral("if ( (SB[%1]) && (!mem->SB%1Esk)){\r").arg(statusBit);
    // With an empty status bit the text contains "SB[]", which is not among the generated entries,
    // so indexOf gives -1 and the comparison below expects exactly that.
    const int at = lists.proc.indexOf(first);
    QCOMPARE(at >= 0, !statusBit.isEmpty());
    // The list has to grow by exactly ten entries for a slave and by none otherwise, so a stray
    // scan line from an ASCII or master port is caught too.
    QCOMPARE(lists.proc.size(), quiet.proc.size() + (statusBit.isEmpty() ? 0 : 10));
    if (at >= 0) {
        // Each port has its own pair of words: bit 80 goes with SI[86] and SI[87] for COM1, bit 81
        // with SI[88] and SI[89] for COM2. The first holds the status, the second the error value.
        const QString word = QString::number(statusBit == QLatin1String("80") ? 86 : 88);
        const QString error = QString::number(statusBit == QLatin1String("80") ? 87 : 89);
        const QString status = QStringLiteral("CPU_COM%1_Status").arg(port);
        const QString errorValue = QStringLiteral("CPU_COM%1_ErrVal").arg(port);
        // The Esk flag makes the copy happen once per event. With SB[80] set and SB80Esk at 0, the
        // words are copied and the flag becomes 1, so later scans skip the copy. Once the status
        // variable reads 0 while the bit is still set, the error value, the bit and the flag are
        // all cleared, and the next event is copied again. The order of the ten entries matters,
        // so they are compared as one run.
        QCOMPARE(lists.proc.mid(at, 10),
                 (QStringList{first, QStringLiteral("mem->SB%1Esk=1;\r").arg(statusBit),
                              QStringLiteral("mem->var_Int.%1=SI[%2];\r").arg(status, word),
                              QStringLiteral("mem->var_Int.%1=SI[%2];\r").arg(errorValue, error), "}\r",
                              QStringLiteral("if(SB[%1] && (mem->var_Int.%2==0)){\r").arg(statusBit, status),
                              QStringLiteral("mem->var_Int.%1=0;\r").arg(errorValue),
                              QStringLiteral("SB[%1]=0;\r").arg(statusBit),
                              QStringLiteral("mem->SB%1Esk=0;\r").arg(statusBit), "}\r"}));
    }
    // The port's set-up inside the COM driver block, which stands in every
    // build.
    const int open =
        lists.modulInit.indexOf(QStringLiteral("if ((com = DRV_OPEN(DRIVER_COM, 0)) != DRIVER_INVALID)"));
    // indexOf gives -1 when the line is missing. Zero is refused as well, because the test of com
    // against DRIVER_COM has to stand before the opening.
    QVERIFY(open > 0);
    QCOMPARE(lists.modulInit.value(open + 1), QStringLiteral("{"));
    // The block starts two entries after the driver is opened, past that line and its brace. Found
    // at 3, the brace is entry 4 and the search begins at 5, so a set-up line placed before the
    // opening does not count.
    const QStringList block = lists.modulInit.mid(open + 2);
    QCOMPARE(block.contains(setUp), !setUp.isEmpty());
    // For slave and ASCII the port number has to be in params[0]. The master's set-up is left out
    // of this check.
    if (!setUp.isEmpty() && !setUp.contains(QLatin1String("MASTERINIT")))
        QVERIFY(block.contains(QStringLiteral("params[0] = %1;").arg(port)));
    // The markers, beside the presence names every build registers.
    QStringList registered = p.project.manager.cl_vCodeNames;
    // What every build registers is taken away first. The rest has to equal the expected list
    // exactly, so a marker too many fails the row just as a missing one does.
    registered.removeAll(QStringLiteral("CPUModulvar"));
    registered.removeAll(QStringLiteral("RTCAktif"));
    registered.erase(
        std::remove_if(registered.begin(), registered.end(),
                       [](const QString &name) { return name.startsWith(QLatin1String("checkexist")); }),
        registered.end());
    QCOMPARE(registered, markers);
}

void TestPortCpuCode::masterTableMarkers_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("markers");
    // Each finding names its own cause and its table and row.
    const QString finding = _clmodulbase::cl_fDerlemeHatasiOneki();
    const QString noGroup = QStringLiteral(" Modbus master tablosu satır 1: Paket isimli küme "
                                           "tanımlanmalıdır! Modbus master tablosu paket boyutu "
                                           "1'den büyük!");
    QTest::newRow("RZV: a COM1 packet without its group")
        << "RZV-396R"
        << "com1 group" << QStringList{finding + "COM1" + noGroup};
    QTest::newRow("RZV: a COM2 packet without its group")
        << "RZV-396R"
        << "com2 group" << QStringList{finding + "COM2" + noGroup};
    QTest::newRow("RZV: an Ethernet server without tags")
        << "RZV-496R"
        << "server"
        << QStringList{finding + "Ethernet cihaz 3: IP adresi girilmiş ama tabloya tag eklenmemiş!"};
    QTest::newRow("RLQ-244L: a COM1 packet without its group")
        << "RLQ-244L"
        << "com1 group" << QStringList{finding + "COM1" + noGroup};
    QTest::newRow("RLQ-244L: a COM2 packet without its group")
        << "RLQ-244L"
        << "com2 group" << QStringList{finding + "COM2" + noGroup};
}

void TestPortCpuCode::masterTableMarkers()
{
    QFETCH(QString, model);
    QFETCH(QString, change);
    QFETCH(QStringList, markers);
    CpuProject p;
    _clmodulbase *cpu = p.add(model);
    const bool rzv = model.startsWith(QLatin1String("RZV"));
    // The server case needs no port at all. An address for device 3 with its tag table left empty
    // is enough, and the finding names that same number.
    if (change == QLatin1String("server")) {
        set(cpu, QStringLiteral("SlvDev3_IP"), QStringLiteral("10.0.0.3"));
    } else {
        const int port = change.startsWith(QLatin1String("com1")) ? 1 : 2;
        // For the RZV models 5 + port gives index 6 or 7, for the RLQ-244L 3 + port gives 4 or 5.
        // These have to stay in step with the port switches of the two CPU classes.
        cpu->cl_vSecimler[rzv ? 5 + port : 3 + port] = 1;
        set(cpu, QStringLiteral("COM%1_Type").arg(port), QStringLiteral("ModBusRTU Master"));
        // Two words into a group the project does not have.
        masterRow(cpu, port - 1, QStringLiteral("Paket"), QStringLiteral("Paket_durum"),
                  QStringLiteral("Paket_aktif"))
            ->cl_vVeriBoyu = 2;
    }
    Lists lists;
    lists.generate(cpu);
    QStringList registered = p.project.manager.cl_vCodeNames;
    registered.removeAll(QStringLiteral("CPUModulvar"));
    registered.removeAll(QStringLiteral("RTCAktif"));
    registered.erase(
        std::remove_if(registered.begin(), registered.end(),
                       [](const QString &name) { return name.startsWith(QLatin1String("checkexist")); }),
        registered.end());
    // The row's own cause has to be the only finding, so an unrelated one, such as an empty master
    // table, would fail here too.
    QCOMPARE(registered, markers);
    // The port's code stays, the check step stops the build.
    QCOMPARE(lists.modulInit.count(QStringLiteral("if (com != DRIVER_COM)")), 1);
}

void TestPortCpuCode::loadCellParameters_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("rename");
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("entry");
    // Zero tracking reaches the controller as ten times the chosen value: 0.25 is written as 2.5
    // and 2 as 20. The other plain numbers in this table, such as 50, 500 and -5, are written
    // unchanged.
    QTest::newRow("zero tracking 0.25") << "LC_OtoSifirTakipAraligi"
                                        << "0.25" << false << 6 << "params2[6] = CVal(2.5);";
    QTest::newRow("zero tracking 2") << "LC_OtoSifirTakipAraligi"
                                     << "2" << false << 6 << "params2[6] = CVal(20);";
    // A setting picked from texts is written as a number, here 1, so the Turkish text has to match
    // the offered choice exactly, accents included.
    QTest::newRow("three-point calibration")
        << "LC_KalibrasyonYontemi"
        << "3 Noktalı kalibrasyon" << false << 11 << "params2[11] = CVal(1);";
    QTest::newRow("unipolar") << "LC_UnipolBipol"
                              << "Unipolar" << false << 12 << "params2[12] = CVal(1);";
    QTest::newRow("division 50") << "LC_TaksimatAraligi"
                                 << "50" << false << 3 << "params2[3] = CVal(50);";
    QTest::newRow("full load") << "LC_TamYuk"
                               << "500" << false << 1 << "params2[1] = CVal(500);";
    QTest::newRow("lower overload") << "LC_AltAsim"
                                    << "-5" << false << 10 << "params2[10] = CVal(-5);";
    // Some elements hold the address of a variable and not a constant. After the rename the
    // address has to follow the new name, so W appears in the entry in place of the old one.
    QTest::newRow("net weight renamed") << "LC_NetAgirlik"
                                        << "W" << true << 26 << "params2[26] = (I32)&(mem->var_Int.W );";
    // The value 2.5 does not reach the entry, because this element points at the float variable
    // that holds the period.
    QTest::newRow("a stability period stays with its operand")
        << "LC_StabilitePeriyodu"
        << "2.5" << false << 7 << "params2[7] = (I32)&(mem->var_float.CPU_LC_StabilitePeriyodu );";
}

void TestPortCpuCode::loadCellParameters()
{
    QFETCH(QString, baseName);
    QFETCH(QString, value);
    QFETCH(bool, rename);
    QFETCH(int, element);
    QFETCH(QString, entry);
    CpuProject p;
    _clmodulbase *cpu = p.add(QStringLiteral("RLQ-244L"));
    // The lists of the unchanged CPU are kept in an object of their own, as the reference for the
    // comparison at the end.
    Lists before;
    before.generate(cpu);
    if (rename)
        rowNamed(cpu, baseName)->cl_vAd = value;
    else
        set(cpu, baseName, value);
    Lists lists;
    lists.generate(cpu);
    // Adding 1 moves from the declaration to element 0 of the array. It also turns a missing
    // declaration, -1, into 0, which the check below refuses. Element 6 is then found at first +
    // 6.
    const int first = lists.modulInit.indexOf(QStringLiteral("I32 params2[35];")) + 1;
    QVERIFY(first > 0);
    QCOMPARE(lists.modulInit.value(first + element), entry);
    // Nothing else changed.
    QStringList expected = before.modulInit;
    // Only the one element is replaced in the old list before the two are compared whole. A
    // setting that also moved or altered another line would show up as a difference.
    expected[first + element] = entry;
    QCOMPARE(lists.modulInit, expected);
    QCOMPARE(::counts(lists), ::counts(before));
}

void TestPortCpuCode::damagedTextsStayOut_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selection"); // switched on first, -1 none
    // Three kinds of text appear here: C code put into a name or number, a choice the row does not
    // offer, and a name such as "a b" that is no C identifier. The last column is the switch index
    // of the group that uses the row: 4 for pulse group 1, 0 and 2 for counter groups 0 and 2, and
    // -1 for settings that need no switch.
    QTest::newRow("RZV: a pulse group's name") << "RZV-496T"
                                               << "HSO1_anlikPuls" << true << "x; system(\"rm\")" << 4;
    QTest::newRow("RZV: a counter's period") << "RZV-196T"
                                             << "HSC0_FreqPer" << false << "1; evil()" << 0;
    QTest::newRow("RZV: a counting type not offered") << "RZV-196T"
                                                      << "HSC2_Type" << false << "Encoder Z" << 2;
    QTest::newRow("RZV: an analog type not offered") << "RZV-296R"
                                                     << "AI_Type" << false << "5-10 mA" << -1;
    QTest::newRow("RZV: the slave port") << "RZV-196R"
                                         << "Eth_slave_port" << false << "502;}" << -1;
    QTest::newRow("RZV: an input filter") << "RZV-196R"
                                          << "IP0" << false << "10);x(" << -1;
    QTest::newRow("RLQ-244L: a load-cell setting") << "RLQ-244L"
                                                   << "LC_Filtre" << false << "10)+f(" << -1;
    QTest::newRow("RLQ-244L: a zero tracking not offered") << "RLQ-244L"
                                                           << "LC_OtoSifirTakipAraligi" << false << "3" << -1;
    QTest::newRow("RLQ-244L: a weight's name") << "RLQ-244L"
                                               << "LC_BrutAgirlik" << true << "a b" << -1;
}

void TestPortCpuCode::damagedTextsStayOut()
{
    QFETCH(QString, model);
    QFETCH(QString, baseName);
    QFETCH(bool, rename);
    QFETCH(QString, text);
    QFETCH(int, selection);
    CpuProject p;
    _clmodulbase *cpu = p.add(model);
    // The group has to be on for its texts to be used in the generated code, otherwise the damaged
    // text might never be looked at.
    if (selection >= 0)
        cpu->cl_vSecimler[selection] = 1;
    if (rename)
        rowNamed(cpu, baseName)->cl_vAd = text;
    else
        set(cpu, baseName, text);
    // The spy starts after the text is planted and just before generation, so it collects only
    // what the build reports.
    QSignalSpy messages(&p.konfig, &_cl_oTumKonfig::cl_sUyarMesaj);
    Lists lists;
    lists.generate(cpu);
    // One error line in place of the module's code, and a message naming the
    // text.
    QCOMPARE(lists.modulInit.size(), 1);
    QVERIFY(lists.modulInit.first().startsWith(QStringLiteral("#error ")));
    // The refusal is all or nothing. If the other lists kept their entries, code from a half-read
    // module would reach ladder.c beside the error line.
    QVERIFY(lists.proc.isEmpty() && lists.init.isEmpty() && lists.func.isEmpty() && lists.define.isEmpty());
    QVERIFY(!messages.isEmpty());
    bool named = false;
    // One message that quotes the text is enough, so other messages may come before or after it.
    // qAsConst keeps the range loop from detaching the spy's list.
    for (const QList<QVariant> &message : qAsConst(messages))
        named = named || message.at(0).toString().contains(text);
    QVERIFY(named);
    // The compiler stops on the line.
    const QString diagnostics = compileForController(ladderSource(cpu, lists, 531), false);
    QVERIFY(diagnostics.contains(QStringLiteral("#error")));
}

void TestPortCpuCode::settingExamples_data()
{
    // One setting changed on a CPU as the user adds it (format 25 unless a
    // version is given), and the entries it must give in one list: a run of
    // consecutive entries, and entries written "!text" that must not be
    // there. Setup steps: "set row=value", "switch i=v" (selection value i).
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("entries");
    // The base indexes are turned into text so they can be joined into a step. With a base of 3,
    // the step for group 2 would read "switch 3+2=1", and the sum is worked out when the step is
    // run.
    const QString hso = QString::number(_vrc386r::cl_cHsoSecimi);
    const QString hsc = QString::number(_vrc386r::cl_cHscSecimi);
    QTest::newRow("RZV-296R analog input 0-10 VDC")
        << "RZV-296R" << 25 << QStringList{"set AI_Type=0-10 VDC"} << "modulInit"
        << QStringList{"{", "params[0] = 0;", "params[1] =AIN_TYPE_Volt;"};
    // A group that is off still gets its macro, pointing at dummy_data, so ladder code that uses
    // the name has something to refer to.
    QTest::newRow("RZV-496T no pulse group: three dummies")
        << "RZV-496T" << 25 << QStringList{} << "func"
        << QStringList{"#define kyb_HSO0anlik  dummy_data", "#define kyb_HSO1anlik  dummy_data",
                       "#define kyb_HSO2anlik  dummy_data"};
    QTest::newRow("RZV-496T no pulse group: no driver")
        << "RZV-496T" << 25 << QStringList{} << "modulInit" << QStringList{"!hso = DRV_OPEN(DRIVER_HSO, 0);"};
    // params[0] carries the group's own number, 2, and not its position among the groups that are
    // on, which would be 0 here.
    QTest::newRow("RZV-496T only pulse group 2: set-up")
        << "RZV-496T" << 25 << QStringList{"switch " + hso + "+2=1"} << "modulInit"
        << QStringList{"hso = DRV_OPEN(DRIVER_HSO, 0);", "params[0] = (2 );"};
    QTest::newRow("RZV-496T only pulse group 2: macros")
        << "RZV-496T" << 25 << QStringList{"switch " + hso + "+2=1"} << "func"
        << QStringList{"#define kyb_HSO0anlik  dummy_data", "#define kyb_HSO1anlik  dummy_data",
                       "#define kyb_HSO2anlik   mem->var_Int.CPU_HSO2_anlikPuls",
                       "#define def_kyb_HSO2total   mem->var_Int.CPU_HSO2_toplamPuls",
                       "#define def_kyb_HSO2busy   mem->var_bit.CPU_HSO2_mesgul"};
    // The bits are chosen by group number: busy is SB[53 + n], and reset is SB[52] for group 2 and
    // SB[51] for group 1 in the next example. The reset variable is set back to 0 in the same
    // branch, so one request from the ladder sets the bit once.
    QTest::newRow("RZV-496T only pulse group 2: scan")
        << "RZV-496T" << 25 << QStringList{"switch " + hso + "+2=1"} << "proc"
        << QStringList{"mem->var_bit.CPU_HSO2_mesgul = SB[53 +2];",
                       "if (mem->var_bit.CPU_HSO2_ResetPulsCounter){", " SB[52]=1;",
                       " mem->var_bit.CPU_HSO2_ResetPulsCounter=0;}"};
    QTest::newRow("RZV-496T pulse group 1: scan")
        << "RZV-496T" << 25 << QStringList{"switch " + hso + "+1=1"} << "proc"
        << QStringList{"mem->var_bit.CPU_HSO1_mesgul = SB[53 +1];",
                       "if (mem->var_bit.CPU_HSO1_ResetPulsCounter){", " SB[51]=1;"};
    // The chosen text becomes a combination of input and direction flags, so Encoder A,B turns
    // into two inputs plus the A/B direction flag.
    QTest::newRow("RZV-196T counter Encoder A,B")
        << "RZV-196T" << 25 << QStringList{"switch " + hsc + "+0=1", "set HSC0_Type=Encoder A,B"}
        << "modulInit" << QStringList{"params[1] =ENC_IN_A|ENC_IN_B|ENC_DIR_AB;"};
    QTest::newRow("RZV-196T two counter groups: one driver open")
        << "RZV-196T" << 25 << QStringList{"switch " + hsc + "+0=1", "switch " + hsc + "+1=1"} << "modulInit"
        << QStringList{"enc = DRV_OPEN(DRIVER_ENC, 0);", "params[0] = 0 ;"};
    QTest::newRow("RZV-196R input filter above its maximum")
        << "RZV-196R" << 25 << QStringList{"set IP4=300"} << "init" << QStringList{"IP_filt[4]=254;"};
    QTest::newRow("RZV-196R input filter 20")
        << "RZV-196R" << 25 << QStringList{"set IP4=20"} << "init" << QStringList{"IP_filt[4]=20;"};
    QTest::newRow("RZV-196R version 24: remote status first")
        << "RZV-196R" << 24 << QStringList{} << "proc"
        << QStringList{" mem->var_Int.CPU_WQDStatus =SB[15];", "mem->var_bit.CPU_Osc_1ms = (SB[5]&1);"};
    // The space after the exclamation mark belongs to the entry being looked for, since this scan
    // line begins with a space. Without it the text would not equal the entry, and the check would
    // hold for the wrong reason.
    QTest::newRow("RZV-196R version 23: no remote status")
        << "RZV-196R" << 23 << QStringList{} << "proc"
        << QStringList{"! mem->var_Int.CPU_WQDStatus =SB[15];"};
    // The two braces follow each other directly, which shows that ports switched off put nothing
    // between them while the driver is still opened.
    QTest::newRow("RZV-196R no port: the COM block stays")
        << "RZV-196R" << 25 << QStringList{} << "modulInit"
        << QStringList{"if (com != DRIVER_COM)", "if ((com = DRV_OPEN(DRIVER_COM, 0)) != DRIVER_INVALID)",
                       "{", "}"};
    QTest::newRow("RZV-196R analog flag clear: slave settings after the counters")
        << "RZV-196R" << 25 << QStringList{"switch " + hsc + "+0=1"} << "modulInit"
        << QStringList{"DRV_IOCTL(enc, IOCTL_ENC_START, params);", "SI[14]=502;", "SI[15]=1000;"};
    QTest::newRow("RZV-396R COM2 slave status")
        << "RZV-396R" << 25
        << QStringList{"switch " + QString::number(_vrc386r::cl_cCom2Secimi) + "=1",
                       "set COM2_Type=ModBusRTU Slave"}
        << "proc"
        << QStringList{"if ( (SB[81]) && (!mem->SB81Esk)){\r",
                       "mem->SB81Esk=1;\r",
                       "mem->var_Int.CPU_COM2_Status=SI[88];\r",
                       "mem->var_Int.CPU_COM2_ErrVal=SI[89];\r",
                       "}\r",
                       "if(SB[81] && (mem->var_Int.CPU_COM2_Status==0)){\r",
                       "mem->var_Int.CPU_COM2_ErrVal=0;\r",
                       "SB[81]=0;\r",
                       "mem->SB81Esk=0;\r",
                       "}\r"};
    // The minimum goes to params[1] and the maximum to params[2], and the scale call has to come
    // after all three assignments because it reads them.
    QTest::newRow("RLQ-244L analog output 0 to 16383")
        << "RLQ-244L" << 25 << QStringList{"set AO_Min=0", "set AO_Max=16383"} << "modulInit"
        << QStringList{"params[0] = 0;", "params[1] = 0;", "params[2] = 16383;",
                       "DRV_IOCTL(aout, IOCTL_AOUT_SCALE_SET, params);"};
    QTest::newRow("RLQ-244L COM1 slave status")
        << "RLQ-244L" << 25
        << QStringList{"switch " + QString::number(_rlq244lv2::cl_cCom1Secimi) + "=1",
                       "set COM1_Type=ModBusRTU Slave"}
        << "proc"
        << QStringList{"if ( (SB[80]) && (!mem->SB80Esk)){\r",
                       "mem->SB80Esk=1;\r",
                       "mem->var_Int.CPU_COM1_Status=SI[86];\r",
                       "mem->var_Int.CPU_COM1_ErrVal=SI[87];\r",
                       "}\r",
                       "if(SB[80] && (mem->var_Int.CPU_COM1_Status==0)){\r",
                       "mem->var_Int.CPU_COM1_ErrVal=0;\r",
                       "SB[80]=0;\r",
                       "mem->SB80Esk=0;\r",
                       "}\r"};
}

void TestPortCpuCode::settingExamples()
{
    QFETCH(QString, model);
    QFETCH(int, version);
    QFETCH(QStringList, setup);
    QFETCH(QString, list);
    QFETCH(QStringList, entries);
    CpuProject p;
    _clmodulbase *cpu = p.add(model, version);
    QVERIFY(cpu);
    for (const QString &step : setup) {
        // A step is cut at its first space and its first equals sign. "set HSC0_Type=Encoder A,B"
        // gives the verb "set", the row "HSC0_Type" and the value "Encoder A,B"; the space inside
        // the value survives because the last part runs to the end of the text.
        const QString verb = step.section(' ', 0, 0);
        const QString row = step.section(' ', 1).section('=', 0, 0);
        const QString value = step.section('=', 1);
        if (verb == QLatin1String("set")) {
            set(cpu, row, value);
        } else if (verb == QLatin1String("switch")) {
            // The index may be a sum, so "3+2" is split at the plus sign and gives 5. A plain
            // number is a sum of one term.
            int index = 0;
            for (const QString &term : row.split('+'))
                index += term.toInt();
            cpu->cl_vSecimler[index] = value.toInt();
        } else {
            // A misspelt step has to fail the row. If it were skipped, the CPU would keep its
            // default and the entries would be compared against the wrong set-up.
            QFAIL(qPrintable("unknown step " + step));
        }
    }
    p.publish();
    // Watching starts after the steps are done, so only error messages raised while the lists are
    // generated are counted.
    QSignalSpy messages(cpu, &_clmodulbase::cl_vHataMesaj);
    Lists lists;
    lists.generate(cpu);
    lists.checkRun(list, entries);
    // A failed check inside checkRun ends only that function, so the state is asked for here and
    // the row stops at its first failure.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(messages.count(), 0);
}

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included after it.
// Without that include the test's meta-object code would be missing at link time.
LUMERA_TEST_MAIN(TestPortCpuCode)
#include "tst_portcpucode.moc"
