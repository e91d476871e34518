// Program validation on projects of the shipped command library: the rule
// table (PID channels, motion channels, clock, data logging, operand groups,
// markers of the module classes, firmware, the object checks and where they
// stop), the form of the findings, and what generating the text found.
#include "build/buildsources.h"
#include "core/errorlist.h"
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tables/kumepage.h"
#include "tables/logentry.h"
#include "tables/logtab.h"
#include "tables/operandchecks.h"
#include "tables/oprtablowidget.h"
#include "tests/build/buildfixture.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QtTest>

using namespace lumera;
using namespace lumera::test;

namespace {

QString shippedLibrary()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/clib_genel.xml");
}

// Messages of the message pages, as the test sets them.
class Messages : public _cl_messageSource
{
public:
    int cl_fMessageBufferSize() const override { return 1; }
    QStringList cl_fRecipientList() const override { return cl_vErrors; }
    bool cl_fHasPrinterMessage() const override { return cl_vPrinter; }
    QStringList cl_vErrors;
    bool cl_vPrinter = false;
};

// A project described in a line: pages separated by "|" (the first is the
// main program; "P:" makes a power-on page, "W:" a web page, others are
// sub-programs), commands separated by blanks, each on a rung of its own from
// the rail ("~" leaves it unconnected), its operands in brackets: a number is
// a constant, "=X" a choice of X (a group name, a time base), "-" or nothing
// an empty slot, any other text an operand.
struct Project
{
    explicit Project(const QString &options);
    void pages(const QString &text);
    BuildProject p{shippedLibrary()};
    Messages messages;
    QStringList markers{"CPUModulvar"};
};

Project::Project(const QString &options)
{
    int cpu = 0;
    bool logging = false;
    p.cl_vMessageSource = &messages;
    for (const QString &option : options.split(';', Qt::SkipEmptyParts)) {
        const QString key = option.section('=', 0, 0);
        const QString value = option.section('=', 1);
        if (key == QLatin1String("cpu")) {
            cpu = value.toInt();
        } else if (key == QLatin1String("markers")) {
            markers += value.split(',');
        } else if (key == QLatin1String("logging")) {
            logging = true; // a CPU that records
        } else if (key == QLatin1String("nocpu")) {
            markers.removeAll(QStringLiteral("CPUModulvar"));
        } else if (key == QLatin1String("link")) {
            p.cl_vLinked = true;
            p.cl_vLinkedRevision = value;
        } else if (key == QLatin1String("download")) {
            p.cl_vDownload = true;
        } else if (key == QLatin1String("printer")) {
            messages.cl_vPrinter = true;
        } else if (key == QLatin1String("messages")) {
            messages.cl_vErrors = value.split(',');
        } else if (key == QLatin1String("array")) {
            // Name:Type:size,... (the size may be 0 for an array of none)
            for (const QString &item : value.split(',')) {
                _cl_operandDataDeger *array = p.operand(item.section(':', 0, 0), item.section(':', 1, 1));
                array->cl_vIsArray = true;
                array->cl_vArraySize = quint16(item.section(':', 2).toUInt());
            }
        } else if (key == QLatin1String("fixed")) {
            // Name:Type:power-on value,... of rows only their module's page edits
            for (const QString &item : value.split(',')) {
                _cl_operandDataDeger *row = p.operand(item.section(':', 0, 0), item.section(':', 1, 1));
                row->cl_vFixed = true;
                row->cl_vPowerOnValue = item.section(':', 2);
            }
        } else if (key == QLatin1String("vars")) {
            // Name:Type,...
            for (const QString &item : value.split(','))
                p.operand(item.section(':', 0, 0), item.section(':', 1));
        } else if (key == QLatin1String("group")) {
            // Name:Type:member,member
            _cl_kume_page *group = p.cl_vKumeWidget->cl_fAddGroup();
            group->findChild<QComboBox *>(QStringLiteral("comboBox"))
                ->setCurrentText(value.section(':', 1, 1));
            group->cl_vName = value.section(':', 0, 0);
            group->cl_vMembers = value.section(':', 2).split(',', Qt::SkipEmptyParts);
        } else if (key == QLatin1String("pids")) {
            // Count, and the process values a module takes over.
            for (int i = 0; i < value.section(':', 0, 0).toInt(); ++i) {
                _cl_pidPageList::Page page;
                page.cl_vPIDNo = i + 1;
                page.cl_vOperands.insert(1, p.operand(QStringLiteral("Pv%1").arg(i + 1), "Integer"));
                p.cl_vPidPages.cl_vPages.append(page);
            }
        } else if (key == QLatin1String("module")) {
            // Model name, and the process values it takes over.
            auto *module = new RecordingModule(value.section(':', 0, 0), nullptr);
            module->cl_vChannels = value.section(':', 1).split(',', Qt::SkipEmptyParts);
            p.addModule(p.cl_vKonfig->cl_oSlotlar.size() + 1, module);
        } else if (key == QLatin1String("log")) {
            // File name, then label=operand entries.
            const QStringList parts = value.split(',');
            p.cl_vLogTab->cl_vFileName = parts.first();
            for (int i = 1; i < parts.size(); ++i) {
                auto *entry = new _cl_logEntry;
                entry->cl_vLabel = parts.at(i).section('=', 0, 0);
                entry->cl_vOperand = parts.at(i).section('=', 1);
                p.cl_vLogTab->cl_oEntries.append(entry);
            }
        }
    }
    p.cpu(cpu, logging);
}

void Project::pages(const QString &text)
{
    static const QRegularExpression command(QStringLiteral("(~?)(\\d+)\\(([^)]*)\\)"));
    for (QString pageText : text.split('|')) {
        int type = p.cl_vPages.empty() ? _cl_layer::PageMain : _cl_layer::PageSubProgram;
        if (pageText.startsWith(QLatin1String("P:")))
            type = _cl_layer::PagePowerOn;
        else if (pageText.startsWith(QLatin1String("W:")))
            type = _cl_layer::PageWeb;
        if (pageText.contains(':'))
            pageText = pageText.mid(pageText.indexOf(':') + 1);
        _cl_layer *page = p.page(type);
        int row = 1;
        auto it = command.globalMatch(pageText);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            QStringList operands = m.captured(3).split(',');
            for (int slot = 0; slot < operands.size(); ++slot) {
                QString &operand = operands[slot];
                if (operand == QLatin1String("-"))
                    operand.clear();
                if (operand.startsWith('=')) {
                    // A choice: a hidden operand holding the chosen item.
                    const QString name = QStringLiteral("secim%1_%2").arg(row).arg(slot);
                    _cl_operandDataDeger *choice = p.operand(name, "Combo");
                    choice->cl_vPowerOnValue = operand.mid(1);
                    operand = name;
                }
            }
            _cl_object *object = p.place(page, m.captured(2).toInt(), 0, row++, operands);
            if (m.captured(1).isEmpty())
                p.rail(page, object);
        }
    }
}

} // namespace

class TestValidation : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void findingsNameTheirObject();
    void aBlockingObjectErrorStopsTheObjectChecks();
    void usageKeys();
    void whatGeneratingFoundBlocks();
    void storedCellsAreHeldToTheirRules_data();
    void storedCellsAreHeldToTheirRules();
    void whatReachesTheControllerIsHeldToItsPlace_data();
    void whatReachesTheControllerIsHeldToItsPlace();
};

void TestValidation::rules_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("findings");
    QTest::addColumn<bool>("passes");

    // PID channels.
    QTest::newRow("PID set-up and function") << ""
                                             << "152(5) 153(5)" << QStringList() << true;
    QTest::newRow("PID set-up alone")
        << ""
        << "152(5)" << QStringList{"PID Fonksiyonu kanal 5 için kullanılmamış!"} << false;
    QTest::newRow("PID function alone")
        << ""
        << "153(5)" << QStringList{"PID kurulum kanal 5 için kullanılmamış!"} << false;
    QTest::newRow("sensor PID set-up and run") << ""
                                               << "205(7) 206(7)" << QStringList() << true;
    QTest::newRow("PID output alone") << ""
                                      << "156(2,Q)"
                                      << QStringList{"PID çıkış kanal 2 için kurulum kullanılmamış!",
                                                     "PID çıkış kanal 2 için PID fonksiyonu kullanılmamış!"}
                                      << false;
    QTest::newRow("PID output of a three-term loop") << ""
                                                     << "199(3) 201(3) 156(3,Q)" << QStringList() << true;
    QTest::newRow("autotune alone") << ""
                                    << "154(4)"
                                    << QStringList{"PID autotune kanal 4 için kurulum kullanılmamış!",
                                                   "PID autotune kanal 4 için PID fonksiyonu kullanılmamış!"}
                                    << false;
    QTest::newRow("autotune with set-up and function") << ""
                                                       << "152(4) 153(4) 154(4)" << QStringList() << true;
    QTest::newRow("PID channel beyond 99") << ""
                                           << "152(100)" << QStringList() << true;
    QTest::newRow("two channels, one incomplete")
        << ""
        << "152(1) 153(1) 152(2)" << QStringList{"PID Fonksiyonu kanal 2 için kullanılmamış!"} << false;

    // PID loops of the PID pages.
    QTest::newRow("four PID pages") << "pids=4"
                                    << "" << QStringList() << true;
    QTest::newRow("five PID pages") << "pids=5"
                                    << "" << QStringList{"Ladder için PID adedi \n en fazla 4 adet olabilir."}
                                    << false;
    QTest::newRow("five PID pages, one taken over") << "pids=5;module=VRC-40PT:Pv3"
                                                    << "" << QStringList() << true;

    // Motion channels.
    const QString hso = "markers=HSO0Aktif,HSO1Aktif,HSO2Aktif";
    QTest::newRow("axis command without set-up")
        << hso << "49(1,0)" << QStringList{"Eksen kurulum komutu kanal 1 için kullanılmamış!"} << false;
    QTest::newRow("axis set-up, HSO group off")
        << ""
        << "48(0,100,1000,10)" << QStringList{"Donanım konfigürasyonunda HSO Grup 0 aktif edilmemiş!"}
        << false;
    QTest::newRow("encoder following, HSC group off")
        << hso << "48(0,100,1000,10) 138(0,1,100,50)"
        << QStringList{"PLC Donanım konfigürasyonunda HSC Grup 1 aktif edilmemiş!"} << false;
    QTest::newRow("encoder following, HSC group on")
        << hso + ",HSC1Aktif"
        << "48(0,100,1000,10) 138(0,1,100,50)" << QStringList() << true;
    QTest::newRow("absolute move alone")
        << hso << "48(0,1,2,3) 139(0,10,20)"
        << QStringList{"Poz.Kalibrasyon komutu kanal 0 \r\niçin kullanılmamış!",
                       "Rampa set komutu kanal 0 için kullanılmamış!"}
        << false;
    QTest::newRow("absolute move, calibrated, with ramp")
        << hso << "48(0,1,2,3) 49(0,0) 50(0,10,10) 139(0,10,20)" << QStringList() << true;
    QTest::newRow("axis set up twice on one channel")
        << hso << "48(0,1,2,3) 48(0,4,5,6)"
        << QStringList{"Eksen kurulum aynı kanal için birden fazla kullanılamaz!"} << false;
    QTest::newRow("axis set up on two channels") << hso << "48(0,1,2,3) 48(1,4,5,6)" << QStringList() << true;

    // A CPU of type 3 has channel 0 only.
    QTest::newRow("CPU type 3, channel 1")
        << "cpu=3;" + hso << "33(1,100,500)" << QStringList{"Bu CPU tipi için sadece Kanal0 kullanılabilir."}
        << false;
    QTest::newRow("CPU type 3, channel 0") << "cpu=3;" + hso << "33(0,100,500)" << QStringList() << true;
    QTest::newRow("CPU type 0, channel 1") << hso << "33(1,100,500)" << QStringList() << true;
    QTest::newRow("CPU type 3, counter read on channel 2")
        << "cpu=3;" + hso << "56(X,2)" << QStringList{"Bu CPU tipi için sadece Kanal0 kullanılabilir."}
        << false;
    QTest::newRow("CPU type 3, motion rules on channel 0 only")
        << "cpu=3"
        << "137(2,100,R)" << QStringList{"Bu CPU tipi için sadece Kanal0 kullanılabilir."} << false;
    QTest::newRow("channel command without a channel")
        << hso << "33(-,100,500)" << QStringList{"Parametre seçilmemiş!"} << false;

    // Clock.
    QTest::newRow("sunrise without astro set-up")
        << "markers=RTCAktif"
        << "43(M)" << QStringList{"Astro kuurulum fonksiyonu kullanılmamış!"} << false;
    QTest::newRow("sunrise with astro set-up") << "markers=RTCAktif"
                                               << "42(41,29,180) 43(M)" << QStringList() << true;
    QTest::newRow("time window, clock off")
        << ""
        << "38(8,0,17,0)" << QStringList{"Kullanılan CPU modülü RTC özelliği aktif değil!"} << false;

    // Data logging: checked only when the program records.
    QTest::newRow("log set-up without the command") << "log="
                                                    << "" << QStringList() << true;
    QTest::newRow("log command, nothing set up")
        << "log="
        << "72()"
        << QStringList{"Log Dosya ismi girilmemiş!", "En az bir tane log edilecek operand tanımlanmalıdır!"}
        << false;
    QTest::newRow("log file name with a blank")
        << "vars=S:Integer;log=KAYIT 1,S=S"
        << "72()" << QStringList{"Log Dosya ismi uygun değil!"} << false;
    QTest::newRow("log entries")
        << "vars=S:Integer,B:Byte;log=KAYIT,=S,S=,M=Missing,B=B,OK=S"
        << "72()"
        // The rows as the page numbers them, from 1.
        << QStringList{"Log ayarları, \"4\" satırı, \"Operand\" sütunu: B Byte tipinde; "
                       "burası yalnızca Bit, Word, Double word, Integer, Real "
                       "tipinde bir operand alır.",
                       "Log liste 1. tag başlık girilmemiş!", "Log liste 2. tag operand girilmemiş!",
                       "Log liste 3. tag operand bulunamadı!"}
        << false;
    QTest::newRow("log complete") << "vars=S:Integer;log=KAYIT,S=S"
                                  << "72()" << QStringList() << true;
    // Without the command the set-up still goes into the program: an entry
    // whose operand is gone is named, and the build goes on without it.
    QTest::newRow("log entry lost, set-up generated")
        << "logging;vars=S:Integer;log=KAYIT,SEV=S,MOT=Motor"
        << "" << QStringList{"Log liste 2 (MOT): \"Motor\" operandı bulunamadı, bu değer kaydedilmeyecek!"}
        << true;
    QTest::newRow("log entry lost, CPU that does not record") << "vars=S:Integer;log=KAYIT,MOT=Motor"
                                                              << "" << QStringList() << true;
    QTest::newRow("log entry lost, no file name") << "logging;log=,MOT=Motor"
                                                  << "" << QStringList() << true;

    // Operand groups.
    QTest::newRow("empty group") << "group=Bos:Integer:"
                                 << ""
                                 << QStringList{"Küme içinde en az 2 eleman tanımlayınız! \n Küme :\"Bos\""}
                                 << false;
    QTest::newRow("group of one") << "vars=a:Integer;group=Tek:Integer:a"
                                  << "" << QStringList() << true;

    // Markers of the module classes.
    const char *const markerTexts[][2] = {
        {"Com1MasterVarTagYok!", "RS232 Modbus Master Tablo tanımlanmış ama tag eklenmemiş!"},
        {"Com2MasterVarTagYok!", "RS485 Modbus Master Tablo tanımlanmış ama tag eklenmemiş!"}};
    for (const auto &marker : markerTexts)
        QTest::addRow("marker %s", marker[0]) << QStringLiteral("markers=%1").arg(marker[0]) << ""
                                              << QStringList{QString::fromUtf8(marker[1])} << false;
    // A Modbus master row the module refused: its own words, naming the row.
    QTest::newRow("a refused Modbus master row")
        << "markers=ModulHata!COM2 Modbus master tablosu satır 3: Veri adresi 0...65535 arasında olmalıdır!"
        << "" << QStringList{"COM2 Modbus master tablosu satır 3: Veri adresi 0...65535 arasında olmalıdır!"}
        << false;
    QTest::newRow("no CPU module") << "nocpu"
                                   << "" << QStringList{"CPU Modülü eklenmemiş"} << false;
    // A CPU the suite has no program templates for is named in words before
    // anything is compiled (a project without a CPU module: the row above).
    QTest::newRow("CPU of an unknown type")
        << "cpu=7"
        << "" << QStringList{"Bu CPU tipi için derleyici yok: 7"} << false;

    // Firmware and messages.
    const QString ut = "module=VRC-20UT";
    const QString utText =
        "20UT veya 40UT modülü kullanabilmek için PLC firmware no'su minimum 507 olmalıdır!";
    QTest::newRow("20UT, firmware too old") << ut + ";link=526"
                                            << "" << QStringList{utText} << false;
    QTest::newRow("20UT, firmware new enough") << ut + ";link=527"
                                               << "" << QStringList() << true;
    QTest::newRow("20UT, not linked") << ut << "" << QStringList() << true;
    QTest::newRow("serial text for a download, firmware too old")
        << "download;link=522"
        << "187(1,X)"
        << QStringList{"Bu komutların çalışabilmesi için PLC Firmware'i son versiyon olmalıdır!"} << false;
    QTest::newRow("serial text for a download, firmware new enough") << "download;link=523"
                                                                     << "187(1,X)" << QStringList() << true;
    QTest::newRow("serial text, no download") << "link=500"
                                              << "187(1,X)" << QStringList() << true;
    QTest::newRow("printer message, serial port not ASCII")
        << "printer"
        << ""
        << QStringList{"Seri port mesaj tanımlanmış olmasından dolayı, RS232 portu aktif edilip, protokol "
                       "ASCII "
                       "moduna alınmalıdır!"}
        << false;
    QTest::newRow("printer message, serial port ASCII") << "printer;markers=Com1RS232SettedtoASCII"
                                                        << "" << QStringList() << true;
    QTest::newRow("message page errors")
        << "messages=Mesaj 1: alıcı yok,Mesaj 2: metin yok"
        << "" << QStringList{"Mesaj 1: alıcı yok", "Mesaj 2: metin yok"} << false;

    // Object checks.
    QTest::newRow("set, then a coil")
        << ""
        << "4(Q) 6(Q)" << QStringList{"Q Operandı Set/Rst komutu ile kullanılmış!"} << true;
    QTest::newRow("one operand, two coils")
        << ""
        << "6(Q) 7(Q)"
        << QStringList{"Q Operandı Direk/Değil komutu ile birden fazla kullanılmış!",
                       "Q Operandı Direk/Değil komutu ile birden fazla kullanılmış!"}
        << true;
    QTest::newRow("a coil, then a set on a later page") << ""
                                                        << "6(Q)|5(Q)" << QStringList() << true;
    QTest::newRow("unconnected command") << ""
                                         << "~6(Q)" << QStringList{"Bağlantısı olmayan komut!"} << false;
    QTest::newRow("web pages are not checked") << ""
                                               << "|W:~6(Q)" << QStringList() << true;
    QTest::newRow("power-on pages are checked")
        << ""
        << "|P:~6(Q)" << QStringList{"Bağlantısı olmayan komut!"} << false;
    QTest::newRow("two timers, one counter")
        << ""
        << "22(A,100,=ms,E1,-,C) 22(B,100,=ms,E2,-,C)"
        << QStringList{"Sayaç değişkeni birden fazla zaman \r\nrölesinde ortak olarak kullanılamaz!"}
        << false;
    QTest::newRow("two timers, two counters")
        << ""
        << "22(A,100,=ms,E1,-,C1) 23(B,100,=ms,E2,-,C2)" << QStringList() << true;
    const QString groups = "vars=u1:Integer,u2:Integer,c1:Bit,c2:Bit,f1:Bit,f2:Bit,b1:Bit,b2:Bit;"
                           "group=U:Integer:u1,u2;group=C:Bit:c1,c2;group=F:Bit:f1,f2";
    QTest::newRow("alternation, matching groups") << groups << "186(=U,=C,=F,2)" << QStringList() << true;
    QTest::newRow("alternation, counts differ")
        << groups + ";group=F1:Bit:f1"
        << "186(=U,=C,=F1,2)" << QStringList{"Küme operand adetleri eşit olmalıdır!"} << false;
    QTest::newRow("alternation, types wrong")
        << groups + ";group=B:Bit:b1,b2;group=W:Integer:u1,u2"
        << "211(=B,=W,=W,2)"
        << QStringList{"Kullanım süresi küme operandları Integer tipinde olmalıdır!",
                       "Kontrol çıkışı küme operandları Bit tipinde olmalıdır!",
                       "Arıza küme operandları Bit tipinde olmalıdır!"}
        << false;
    QTest::newRow("alternation, no groups chosen")
        << ""
        << "186(-,-,-,2)"
        << QStringList{"Kullanım süresi küme operandları Integer tipinde olmalıdır!",
                       "Kontrol çıkışı küme operandları Bit tipinde olmalıdır!",
                       "Arıza küme operandları Bit tipinde olmalıdır!"}
        << false;
}

void TestValidation::rules()
{
    QFETCH(QString, options);
    QFETCH(QString, program);
    QFETCH(QStringList, findings);
    QFETCH(bool, passes);
    Project project(options);
    project.pages(program);
    BuildProject &p = project.p;
    p.cl_vOperands->cl_vCodeNames = project.markers;

    QCOMPARE(p.cl_vGen.cl_fValidateProgram(), passes);
    QCOMPARE(p.findingTexts(), findings);
    QCOMPARE(p.cl_vGroupNameRefreshes, 1);
    if (passes) {
        QVERIFY(p.cl_vWarnings.isEmpty());
    } else {
        QCOMPARE(p.cl_vWarnings.size(), 1);
        QCOMPARE(p.cl_vWarnings.first().text, QStringLiteral("Hata var, lütfen listeyi kontrol ediniz."));
        QCOMPARE(p.cl_vWarnings.first().level, 1);
    }
}

void TestValidation::findingsNameTheirObject()
{
    // An object finding names the page and the item and marks the object's
    // operands; a general finding names neither.
    Project project("");
    project.pages("6(A)|6(B) ~7(Q,X)");
    BuildProject &p = project.p;
    p.cl_vOperands->cl_vCodeNames = QStringList({"CPUModulvar", "Com1MasterVarTagYok!"});
    QVERIFY(!p.cl_vGen.cl_fValidateProgram());
    QCOMPARE(p.cl_vFindings.size(), 2);
    const _cl_object *unconnected = p.cl_vPages.at(1)->cl_fObject(2);
    QCOMPARE(p.cl_vFindings.at(0).page, 1);
    QCOMPARE(p.cl_vFindings.at(0).item, unconnected->cl_vItemNo);
    QCOMPARE(p.cl_vFindings.at(0).kind, 0);
    QCOMPARE(p.cl_vFindings.at(1).page, -1);
    QCOMPARE(p.cl_vFindings.at(1).item, -1);
    QCOMPARE(p.cl_vFindings.at(1).kind, -1);
    QCOMPARE(unconnected->cl_fOperand(0)->cl_vOperandMark, quint8(1));
    QCOMPARE(p.cl_vPages.at(1)->cl_fObject(1)->cl_fOperand(0)->cl_vOperandMark, quint8(0));
    QVERIFY(p.cl_vOperands->cl_vCodeNames.contains(QStringLiteral("ERRVar")));
}

void TestValidation::aBlockingObjectErrorStopsTheObjectChecks()
{
    // The first unconnected command is reported; a second one on a later page
    // is not, nor are the keys of the objects after it recorded. A
    // non-blocking finding before it stays.
    Project project("");
    project.pages("6(Q) 7(Q) ~6(A)|~6(B) 152(5)");
    BuildProject &p = project.p;
    p.cl_vOperands->cl_vCodeNames = project.markers;
    QVERIFY(!p.cl_vGen.cl_fValidateProgram());
    QCOMPARE(p.findingTexts(), QStringList({"Q Operandı Direk/Değil komutu ile birden fazla kullanılmış!",
                                            "Q Operandı Direk/Değil komutu ile birden fazla kullanılmış!",
                                            "Bağlantısı olmayan komut!"}));
    QVERIFY(!p.cl_vGen.cl_vUsageKeys.contains(QStringLiteral("Kor152_5")));
    QVERIFY(!p.cl_vGen.cl_vUsedCommandCodes.contains(152));
}

void TestValidation::usageKeys()
{
    // Two keys per checked object: the channel (a constant by its value) and
    // the second text, "bos" when there is none.
    Project project("markers=HSO0Aktif,HSC1Aktif");
    project.pages("33(0,100,500) 138(0,1,100,50) 56(X,1) 152(7) 6(Q)");
    BuildProject &p = project.p;
    p.cl_vOperands->cl_vCodeNames = project.markers;
    p.cl_vGen.cl_fCollectUsage();
    QCOMPARE(p.cl_vGen.cl_vUsageKeys, QStringList({"Kom33_0", "bos", "Kom138_0", "Kor138_1", "Kom56_?",
                                                   "Kor56_1", "Kom152_?", "Kor152_7", "Kom6_?", "bos"}));
    QCOMPARE(p.cl_vGen.cl_vUsedCommandCodes.keys(), QList<int>({6, 33, 56, 138, 152}));
    QCOMPARE(p.cl_vGen.cl_vCoilNames, QStringList({"Q"}));
    QCOMPARE(p.cl_vGen.cl_vModuleListText, p.cl_vKonfig->cl_fModulListesiMetni());
}

void TestValidation::whatGeneratingFoundBlocks()
{
    // A name C cannot take left a line out of the text: validation, which
    // starts the find list afresh, keeps the finding and refuses the build.
    BuildProject p;
    p.cpu(0);
    p.page();
    p.operand("iki kelime", "Bit");
    p.generateLists();
    QCOMPARE(p.findingTexts(), QStringList({"Operand adı C'de kullanılamaz: iki kelime"}));
    p.cl_vOperands->cl_fAddUniqueName(QStringLiteral("CPUModulvar"));
    QVERIFY(!p.cl_vGen.cl_fValidateProgram());
    QCOMPARE(p.findingTexts(), QStringList({"Operand adı C'de kullanılamaz: iki kelime"}));
    // Entered again where it leads: the operand's name in the operand table.
    QCOMPARE(p.cl_vFindings.first().kind, int(_cl_errorList::KindOperandCell));
    QCOMPARE(p.cl_vOperands->cl_vSlots[p.cl_vFindings.first().item]->cl_vName, QStringLiteral("iki kelime"));
}

// What a stored project or an import brings is held to the rules its cells
// refuse by as the user types: a refused value stops the build with a
// finding naming the page, the row and the column.
void TestValidation::storedCellsAreHeldToTheirRules_data()
{
    QTest::addColumn<QString>("kind");    // what the project holds
    QTest::addColumn<QString>("value");   // the stored text
    QTest::addColumn<QString>("finding"); // empty: none
    // The second row, as the page numbers it (from 1).
    const QString label = QStringLiteral("Log ayarları, \"2\" satırı, \"Etiket\" sütunu: %1 \"%2\"");
    for (const char *refused : {"SICAK;NEM", "SICAK\"NEM", "SICAK\nNEM", "SICAK\u2028NEM"})
        QTest::addRow("a log label %s", refused)
            << "label" << QString::fromUtf8(refused)
            << label.arg(_cl_logtab::cl_fLabelRefusal(QString::fromUtf8(refused)),
                         QString::fromUtf8(refused));
    QTest::newRow("a log label the header takes") << "label"
                                                  << "SICAKLIK 1" << QString();
    QTest::newRow("a log label, the program logging by its command")
        << "label, log command"
        << "A;B" << label.arg(_cl_logtab::cl_fLabelRefusal(QStringLiteral("A;B")), QStringLiteral("A;B"));
    QTest::newRow("a log label of a CPU that does not record") << "label, no recording"
                                                               << "A;B" << QString();
    // The controller has a record format for bits, words, double words,
    // integers and reals: an entry bound to another type is named in its row.
    const QString logged = QStringLiteral("Log ayarları, \"2\" satırı, \"Operand\" sütunu: Kod %1 tipinde; "
                                          "burası yalnızca Bit, Word, Double word, Integer, Real tipinde bir "
                                          "operand alır.");
    QTest::newRow("a logged Byte") << "logged operand"
                                   << "Byte" << logged.arg("Byte");
    QTest::newRow("a logged Byte, the program logging by its command") << "logged operand, log command"
                                                                       << "Byte" << logged.arg("Byte");
    QTest::newRow("a logged Byte of a CPU that does not record") << "logged operand, no recording"
                                                                 << "Byte" << QString();
    QTest::newRow("a logged Word") << "logged operand"
                                   << "Word" << QString();
    QTest::newRow("a log file name with digits")
        << "file"
        << "KAYIT1"
        << QStringLiteral("Log ayarları, \"Dosya adı\": %1").arg(_cl_logtab::cl_fFileNameRefusal("KAYIT1"));
    QTest::newRow("a log file name of twelve letters")
        << "file"
        << "SICAKLIKKAYI"
        << QStringLiteral("Log ayarları, \"Dosya adı\": %1")
               .arg(_cl_logtab::cl_fFileNameRefusal("SICAKLIKKAYI"));
    QTest::newRow("a log period of 0")
        << "period"
        << "0" << QStringLiteral("Log ayarları, \"Periyot\": %1").arg(_cl_logtab::cl_fPeriodRefusal("0"));
    QTest::newRow("a record count beyond the box") << "count"
                                                   << "100000"
                                                   << QStringLiteral("Log ayarları, \"Kayıt adedi\": %1")
                                                          .arg(_cl_logtab::cl_fRecordCountRefusal("100000"));
    const QString powerOn =
        QStringLiteral("Operandlar, \"Seviye\" satırı, \"Açılış değeri\" sütunu: %1 \"%2\"");
    QTest::newRow("a Byte's power-on value of 300")
        << "Byte"
        << "300" << powerOn.arg(_cl_operandChecks::cl_fOutOfRangeMessage(), QStringLiteral("300"));
    QTest::newRow("a Bit's power-on value of 2")
        << "Bit"
        << "2" << powerOn.arg(_cl_operandChecks::cl_fOutOfRangeMessage(), QStringLiteral("2"));
    QTest::newRow("a power-on text") << "Integer"
                                     << "abc"
                                     << powerOn.arg(_cl_operandChecks::cl_fNotNumericMessage(), "abc");
    // An earlier version's leading zeros are read as the number shown, with
    // a note of their own; a kept operand's value is never written.
    QTest::newRow("a power-on value with leading zeros") << "Word"
                                                         << "010" << QString();
    QTest::newRow("a kept Byte's power-on value of 300") << "kept Byte"
                                                         << "300" << QString();
    QTest::newRow("a retentive digital input")
        << "input"
        << ""
        << QStringLiteral("Operandlar, \"Giris\" satırı, \"Kalıcı hafıza\" sütunu: %1")
               .arg(_cl_operandChecks::cl_fInputRetentiveMessage());
    QTest::newRow("a group member of another type")
        << "group"
        << "Lamba"
        << QStringLiteral("Küme \"Sureler\", \"1\" satırı, \"Operand\" sütunu: %1")
               .arg(_cl_kume_page::tr("%1 %2 tipinde; bu kümenin elemanları %3 tipinde.")
                        .arg("Lamba", "Bit", "Integer"));
}

void TestValidation::storedCellsAreHeldToTheirRules()
{
    QFETCH(QString, kind);
    QFETCH(QString, value);
    QFETCH(QString, finding);
    BuildProject p(shippedLibrary());
    // A CPU that records; the log command records on any.
    p.cpu(0,
          !kind.endsWith(QLatin1String(", no recording")) && !kind.endsWith(QLatin1String(", log command")));
    p.cl_vOperands->cl_vCodeNames = QStringList({"CPUModulvar"});
    p.operand("Sicaklik", "Integer");
    // A logging page as the project file brings it.
    p.cl_vLogTab->cl_vFileName = kind == QLatin1String("file") ? value : QStringLiteral("KAYIT");
    p.cl_vLogTab->cl_vPeriod = kind == QLatin1String("period") ? value : QStringLiteral("10");
    p.cl_vLogTab->cl_vRecordCount = kind == QLatin1String("count") ? value : QStringLiteral("100");
    const bool loggedOperand = kind.startsWith(QLatin1String("logged operand"));
    if (loggedOperand)
        p.operand("Kod", value);
    for (const QString &text :
         {QStringLiteral("ISI"), kind.startsWith("label") ? value : QStringLiteral("NEM")}) {
        auto *entry = new _cl_logEntry;
        entry->cl_vLabel = text;
        entry->cl_vOperand = loggedOperand && text == QLatin1String("NEM") ? QStringLiteral("Kod")
                                                                           : QStringLiteral("Sicaklik");
        p.cl_vLogTab->cl_oEntries.append(entry);
    }
    _cl_layer *main = p.page();
    if (kind.endsWith(QLatin1String(", log command")))
        p.rung(main, {p.place(main, 72, 0, 1)});
    // An operand page's rows as stored.
    if (kind == QLatin1String("Byte") || kind == QLatin1String("Bit") || kind == QLatin1String("Integer") ||
        kind == QLatin1String("Word") || kind == QLatin1String("kept Byte")) {
        _cl_operandDataDeger *level = p.operand("Seviye", kind.section(' ', -1));
        level->cl_vPowerOnValue = value;
        level->cl_vRetentive = kind.startsWith(QLatin1String("kept"));
    }
    if (kind == QLatin1String("input")) {
        _cl_operandDataDeger *input = p.operand("Giris", "Bit");
        input->cl_vSystemName = QStringLiteral("mem->IP[0]");
        input->cl_vRetentive = true;
    }
    if (kind == QLatin1String("group")) {
        p.operand("Sure1", "Integer");
        p.operand(value, "Bit");
        p.group("Sureler", "Integer", {"Sure1"});
        for (_cl_kume_page *group : p.cl_vKumeWidget->cl_vPages)
            if (group->cl_fGroupName() == QLatin1String("Sureler"))
                group->cl_vMembers.append(value);
    }

    const bool passes = p.cl_vGen.cl_fValidateProgram();
    QCOMPARE(p.findingTexts(), finding.isEmpty() ? QStringList() : QStringList{finding});
    QCOMPARE(passes, finding.isEmpty());
}

// What the build gives the controller at each place is held to what the
// place holds, whatever road it came by (a stored project, an import, a
// paste): a constant within the values its slot reads and a channel the
// CPUs have, a power-on value its type holds, an array element of its
// array's type inside its bounds at a number index, a whole array only
// where a command reads one. Each refusal is a finding at the object (its
// slot named first) or at the operand's row, and the program is refused.
void TestValidation::whatReachesTheControllerIsHeldToItsPlace_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("findings"); // empty: the program is taken
    const QString hso = QStringLiteral("markers=HSO0Aktif,HSO1Aktif,HSO2Aktif,HSC0Aktif,HSC1Aktif,HSC2Aktif");
    const QString bitRange =
        QStringLiteral("sabit bu girişin aralığının dışında, burası 0 ile 1 arası bir değer alır (Bit)");
    const QString wholeRange = QStringLiteral(
        "sabit bu girişin aralığının dışında, burası -2147483648 ile 4294967295 arası bir değer alır "
        "(Integer, Word, Double word, Byte)");
    const QString integerRange = QStringLiteral(
        "sabit bu girişin aralığının dışında, burası -2147483648 ile 2147483647 arası bir değer alır "
        "(Integer)");
    const QString noChannel = QStringLiteral("böyle bir kanal yok, kanallar 0 ile 2 arasıdır: %1");
    const QString counter = QStringLiteral("vars=Q:Bit,CV:Integer;");
    // Every finding of a slot names its page, row, command and slot first.
    const QString counterAt = QStringLiteral("Sayfa0 / satır 2 / Yukarı sayıcı, \"%1\": ");

    // Constants.
    QTest::newRow("a counter's reset of 1") << counter << "27(Q,10,CV,1)" << QStringList();
    QTest::newRow("a counter's reset of 2")
        << counter << "27(Q,10,CV,2)" << QStringList{counterAt.arg("Sıfırla") + bitRange + ": 2"};
    QTest::newRow("a counter's reset of -1")
        << counter << "27(Q,10,CV,-1)" << QStringList{counterAt.arg("Sıfırla") + bitRange + ": -1"};
    QTest::newRow("a counter's target past 32 bits")
        << counter << "27(Q,4294967296,CV,0)" << QStringList{counterAt.arg("Hedef") + wholeRange + ": 4294967296"};
    QTest::newRow("a counter's target of the largest Double word")
        << counter << "27(Q,4294967295,CV,0)" << QStringList();
    QTest::newRow("a counter's target below the Integer")
        << counter << "27(Q,-2147483649,CV,0)" << QStringList{counterAt.arg("Hedef") + wholeRange + ": -2147483649"};
    QTest::newRow("a fraction where whole numbers are read")
        << counter << "27(Q,2.5,CV,0)"
        << QStringList{counterAt.arg("Hedef") + "sabit bir tam sayı değil, burası yalnızca Integer, Word, Double word, Byte "
                       "tipinde bir değer alır: 2.5"};
    QTest::newRow("a clock hour past the Integer")
        << "markers=RTCAktif"
        << "41(2147483648,0,0,1,1,2024)" << QStringList{"Sayfa0 / satır 2 / Saati kur, \"Saat\": " + integerRange + ": 2147483648"};
    QTest::newRow("a fraction where a Real is read") << ""
                                                     << "18(2.5,R)" << QStringList();
    QTest::newRow("a hexadecimal channel") << hso << "33(0x2,100,500)" << QStringList();
    QTest::newRow("a channel past the CPUs'") << hso << "33(3,100,500)" << QStringList{"Sayfa0 / satır 2 / PWM çıkışı, \"Kanal\": " + noChannel.arg("3")};
    QTest::newRow("a negative channel") << hso << "56(CV,-1)" << QStringList{"Sayfa0 / satır 2 / Hızlı sayıcı oku, \"Kanal\": " + noChannel.arg("-1")};
    QTest::newRow("a counter channel past the CPUs'") << hso << "48(0,100,1000,10) 138(0,7,100,50)"
                                                      << QStringList{"Sayfa0 / satır 3 / Enkodere göre git, \"Sayıcı kanalı\": böyle bir kanal yok, "
                                                                     "kanallar 0 ile 2 arasıdır: 7"};

    // Power-on values of rows the operand pages do not edit: the power-on
    // code names what their type cannot hold.
    const QString powerOn = QStringLiteral("Operandlar, \"%1\" satırı, \"Açılış değeri\" sütunu: %2 \"%3\"");
    QTest::newRow("a module row's Byte of 300")
        << "fixed=Hiz:Byte:300"
        << "" << QStringList{powerOn.arg("Hiz", _cl_operandChecks::cl_fOutOfRangeMessage(), "300")};
    QTest::newRow("a module row's Bit of 2")
        << "fixed=Lamba:Bit:2"
        << "" << QStringList{powerOn.arg("Lamba", _cl_operandChecks::cl_fOutOfRangeMessage(), "2")};
    QTest::newRow("a module row's Word of 0x10") << "fixed=Hiz:Word:0x10"
                                                 << "" << QStringList();

    // Array elements and whole arrays.
    const QString arrays = QStringLiteral("array=Tank:Word:10;vars=S:Word,I:Word,");
    QTest::newRow("an element inside its array") << arrays + "Tank[9]:Word"
                                                 << "18(S,Tank[9])" << QStringList();
    QTest::newRow("an element past its array")
        << arrays + "Tank[10]:Word"
        << "18(S,Tank[10])"
        << QStringList{"Sayfa0 / satır 2 / Taşı, \"Hedef\": Tank[10]: indis 10 dizinin dışında (Tank 10 "
                       "elemanlı).",
                       "Operandlar, \"Tank[10]\" satırı, \"Operand\" sütunu: Tank[10]: indis 10 dizinin "
                       "dışında (Tank 10 elemanlı)."};
    QTest::newRow("an element of another type than its array")
        << arrays + "Tank[3]:Real"
        << "18(S,Tank[3])"
        << QStringList{
               "Sayfa0 / satır 2 / Taşı, \"Hedef\": Tank[3] Real tipinde, dizisi Tank ise Word tipinde: bir "
               "eleman dizisinin tipindedir.",
               "Operandlar, \"Tank[3]\" satırı, \"Veri tipi\" sütunu: Tank[3] Real tipinde, dizisi "
               "Tank ise Word tipinde: bir eleman dizisinin tipindedir."};
    QTest::newRow("an element no command holds, past its array")
        << arrays + "Tank[12]:Word"
        << ""
        << QStringList{"Operandlar, \"Tank[12]\" satırı, \"Operand\" sütunu: Tank[12]: indis 12 dizinin "
                       "dışında (Tank 10 elemanlı)."};
    QTest::newRow("an element indexed by an operand")
        << arrays + "Tank[I]:Word"
        << "18(S,Tank[I])"
        << QStringList{
               "Sayfa0 / satır 2 / Taşı, \"Hedef\": Tank[I]: indisi bir operand (I); program bu indisin "
               "dizinin içinde kaldığını denetleyemez. Sırası bir operand olan eleman \"Dizinden oku\" "
               "ya da \"Dizine yaz\" ile okunup yazılır.",
               "Operandlar, \"Tank[I]\" satırı, \"Operand\" sütunu: Tank[I]: indisi bir operand (I); "
               "program bu indisin dizinin içinde kaldığını denetleyemez. Sırası bir operand olan "
               "eleman \"Dizinden oku\" ya da \"Dizine yaz\" ile okunup yazılır."};
    QTest::newRow("an element of an operand that is no array")
        << "vars=S:Word,Tank:Word,Tank[3]:Word"
        << "18(S,Tank[3])"
        << QStringList{"Sayfa0 / satır 2 / Taşı, \"Hedef\": Tank[3]: Tank dizi olarak tanımlı değil.",
                       "Operandlar, \"Tank[3]\" satırı, \"Operand\" sütunu: Tank[3]: Tank dizi olarak "
                       "tanımlı değil."};
    QTest::newRow("an element of an array of none")
        << "array=Tank:Word:0;vars=S:Word,Tank[0]:Word"
        << "18(S,Tank[0])"
        << QStringList{"Sayfa0 / satır 2 / Taşı, \"Hedef\": Tank[0]: Tank dizi olarak tanımlı değil.",
                       "Operandlar, \"Tank[0]\" satırı, \"Operand\" sütunu: Tank[0]: Tank dizi olarak "
                       "tanımlı değil."};
    QTest::newRow("a whole array where one value is read")
        << arrays + "R:Word"
        << "18(Tank,R)"
        << QStringList{"Sayfa0 / satır 2 / Taşı, \"Kaynak\": Tank bir dizi; burası tek bir değer alır (bir "
                       "elemanı, Tank[0] gibi)."};
    QTest::newRow("an array read whole") << arrays + "R:Word"
                                         << "121(Tank,I,R)" << QStringList();
    QTest::newRow("an element where a whole array is read")
        << arrays + "R:Word,Tank[2]:Word"
        << "121(Tank[2],I,R)"
        << QStringList{
               "Sayfa0 / satır 2 / Dizinden oku, \"Dizi\": Tank[2] bir dizi elemanı; burası bir dizinin "
               "tamamını alır."};
    QTest::newRow("a plain operand where a whole array is read")
        << arrays + "R:Word"
        << "121(S,I,R)"
        << QStringList{
               "Sayfa0 / satır 2 / Dizinden oku, \"Dizi\": S bir dizi değil; burası bir dizinin tamamını "
               "alır."};
}

void TestValidation::whatReachesTheControllerIsHeldToItsPlace()
{
    QFETCH(QString, options);
    QFETCH(QString, program);
    QFETCH(QStringList, findings);
    Project project(options);
    project.pages(program);
    BuildProject &p = project.p;
    p.generateLists();
    // The power-on function, as the program text is put together.
    p.cl_vGen.cl_fGenerateSetFromPowerOn();
    p.cl_vOperands->cl_vCodeNames += project.markers;
    const bool passes = p.cl_vGen.cl_fValidateProgram();
    QCOMPARE(p.findingTexts(), findings);
    QCOMPARE(passes, findings.isEmpty());
    // A finding at an operand's row leads to the cell it names: its type,
    // its power-on value or else its name.
    for (const BuildProject::Finding &finding : qAsConst(p.cl_vFindings)) {
        if (!finding.text.startsWith(QStringLiteral("Operandlar, ")))
            continue;
        QCOMPARE(finding.kind, int(_cl_errorList::KindOperandCell));
        QVERIFY(finding.item >= 0);
        QCOMPARE(QStringLiteral("Operandlar, \"%1\" satırı")
                     .arg(p.cl_vOperands->cl_vSlots[finding.item]->cl_vName),
                 finding.text.section(QStringLiteral(", "), 0, 1));
        const int column = finding.text.contains(QStringLiteral("\"Veri tipi\" sütunu"))
                               ? _cl_OprTabloWidget::cl_ePlaceType
                           : finding.text.contains(QStringLiteral("\"Açılış değeri\" sütunu"))
                               ? _cl_OprTabloWidget::cl_ePlacePowerOn
                               : _cl_OprTabloWidget::cl_ePlaceName;
        QCOMPARE(finding.column, column);
    }
    // Whatever road runs the build, the text of a refused program is never compiled.
    QCOMPARE(p.cl_vGen.cl_fHasBuildErrors(), !findings.isEmpty());
}

LUMERA_TEST_MAIN(TestValidation)

#include "tst_validation.moc"
