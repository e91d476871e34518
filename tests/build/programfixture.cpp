/*
 * Fills a build project with a fixed set of operands, pages, tables and logging, and puts the
 * files a build reads into the data folder. buildProgramFixture works in dependent steps: operands
 * are created first, and the address pools, ladder rungs, group and log then refer to them by
 * pointer or by name. The PID row table feeds both the builder and the list of expected names, so
 * those two agree on the PID part. The two file functions write below the application data path
 * and do not touch the project.
 */
#include "tests/build/programfixture.h"

#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "ladder/scene/layer.h"
#include "tables/kumepage.h"
#include "tables/logentry.h"
#include "tables/logtab.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace lumera::test {

namespace {

// The numbers place() takes to pick a command from the fixture's library; they must match the
// indexes there.
enum Command { NO = 0, OUT = 1, NC = 2, TMR = 3, SAYAC = 4, ESIT = 6 };

// Rows of the PID page: key, operand, type.
const char *const kPidRows[][3] = {
    {"1", "PidPv", "Integer"},   {"2", "PidSv", "Integer"},       {"3", "PidCikis", "Integer"},
    {"4", "PidAktif", "Bit"},    {"5", "PidKp", "Real"},          {"6", "PidKi", "Real"},
    {"7", "PidKd", "Real"},      {"8", "PidCevrim", "Integer"},   {"9", "PidYon", "Integer"},
    {"10", "PidTip", "Integer"}, {"12", "PidEmniyet", "Integer"}, {"13", "PidDurum", "Integer"},
    {"14", "PidKaydet", "Bit"},  {"15", "PidSertlik", "Integer"}, {"16", "PidAdaptif", "Bit"}};

} // namespace

// The first fifteen names are kept by hand in the order buildProgramFixture creates them, and the
// fifteen PID operands follow from the shared table. An operand added to the builder needs its
// name at the same position here.
QStringList programFixtureOperands()
{
    QStringList names{"CPU_Osc_1ms", "CPU_LogStatus", "Giris",    "Lamba", "Motor",
                      "Ariza",       "Hazir",         "Durum",    "Hiz",   "Sayi",
                      "Toplam",      "Tablo",         "Tablo[1]", "Gecen", "Bitti"};
    for (const auto &row : kPidRows)
        names << QLatin1String(row[1]);
    return names;
}

void buildProgramFixture(BuildProject &p, int cpuType)
{
    p.cpu(cpuType, true);
    p.cl_vPanelDesigner = true;
    // Giris sits at hardware offset 0, while Lamba sits at 280 on CPU type 0 and at 32 on the
    // other types.
    const int image = cpuType == 0 ? 280 : 32;

    p.operand("CPU_Osc_1ms", "Bit");
    p.operand("CPU_LogStatus", "Integer");
    _cl_operandDataDeger *input = p.operand("Giris", "Bit");
    input->cl_vSystemName = QStringLiteral("mem->IP[0]");
    input->cl_vHwOffset = 0;
    _cl_operandDataDeger *output = p.operand("Lamba", "Bit");
    output->cl_vSystemName = QStringLiteral("mem->QP[0]");
    output->cl_vHwOffset = image;
    _cl_operandDataDeger *motor = p.operand("Motor", "Bit");
    p.operand("Ariza", "Bit");
    p.operand("Hazir", "Bit");
    // Durum is retentive without a power-on value, whereas Toplam below has both, so the two cases
    // are covered.
    p.operand("Durum", "Byte")->cl_vRetentive = true;
    _cl_operandDataDeger *speed = p.operand("Hiz", "Word");
    speed->cl_vPowerOnValue = QStringLiteral("250");
    _cl_operandDataDeger *count = p.operand("Sayi", "Integer");
    count->cl_vPowerOnValue = QStringLiteral("5");
    _cl_operandDataDeger *total = p.operand("Toplam", "Integer");
    total->cl_vRetentive = true;
    total->cl_vPowerOnValue = QStringLiteral("9");
    _cl_operandDataDeger *table = p.operand("Tablo", "Integer");
    table->cl_vIsArray = true;
    table->cl_vArraySize = 3;
    // The element is an operand record of its own beside the array, which lets it carry a power-on
    // value of 7 while Tablo itself has none.
    p.operand("Tablo[1]", "Integer")->cl_vPowerOnValue = QStringLiteral("7");
    p.operand("Gecen", "Integer")->cl_vPowerOnValue = QStringLiteral("3");
    p.operand("Bitti", "Bit");

    _cl_pidPageList::Page pid;
    pid.cl_vPIDNo = 1;
    // Operands are created as the rows are read, so table order is creation order. The keys come
    // from the row text and skip 11.
    for (const auto &row : kPidRows)
        pid.cl_vOperands.insert(QString::fromLatin1(row[0]).toInt(),
                                p.operand(QLatin1String(row[1]), QLatin1String(row[2])));
    // The choice text belongs to key 10, the same key under which PidTip was entered above.
    pid.cl_vPowerOnTexts = {{10, QStringLiteral("Oransal")}};
    p.cl_vPidPages.cl_vPages.append(pid);

    // Ariza was retentive once: its place in the list is free now.
    p.cl_vOperands->cl_vRetentiveNames = QStringList({"Toplam", "Ariza", "Durum"});

    // One address in each pool.
    p.cl_vOperands->cl_oBitPool.cl_fEnter(motor, 1);
    p.cl_vOperands->cl_oBitPool.cl_fEnter(input, 10001);
    p.cl_vOperands->cl_oWordPool.cl_fEnter(speed, 40001);
    // The two addresses lie two apart because a 32-bit value fills two 16-bit Modbus registers.
    p.cl_vOperands->cl_oDWordPool.cl_fEnter(count, 42001);
    p.cl_vOperands->cl_oDWordPool.cl_fEnter(total, 42003);

    // Main page: a contact and a coil; a function block fed by two rungs; a
    // timer.
    _cl_layer *main = p.page();
    // The numbers after the command are column and row: the contact stands in column 0 of row 1
    // and the coil beside it in column 1.
    p.rung(main, {p.place(main, NO, 0, 1, {"Giris"}), p.place(main, OUT, 1, 1, {"Motor"})});
    _cl_object *first = p.place(main, NO, 0, 2, {"Motor"});
    _cl_object *second = p.place(main, NC, 0, 3, {"Ariza"});
    _cl_object *counter = p.place(main, SAYAC, 1, 2, {"Sayi"});
    // Both contacts, in rows 2 and 3, get their own link to the rail before being wired into the
    // one counter. A plain rung() call, as used for the other rungs here, is given its objects as
    // a single chain.
    p.rail(main, first);
    p.rail(main, second);
    p.wire(main, {first, second}, {counter});
    // The timer takes three operands: Gecen, the constant 100 and Bitti.
    p.rung(main, {p.place(main, NO, 0, 4, {"Giris"}), p.place(main, TMR, 1, 4, {"Gecen", "100", "Bitti"})});

    // Power-on page.
    _cl_layer *powerOn = p.page(_cl_layer::PagePowerOn);
    p.rung(powerOn, {p.place(powerOn, ESIT, 0, 1, {"Sayi", "0"}), p.place(powerOn, OUT, 1, 1, {"Hazir"})});

    p.cProgram(QStringLiteral("Hiz = Hiz + 1;"));

    _cl_kume_page *group = p.cl_vKumeWidget->cl_fAddGroup();
    // The type is set through the page's own combo box, found by its object name. It is Integer to
    // suit the members, Sayi and Toplam, which are both Integer operands.
    group->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentText(QStringLiteral("Integer"));
    group->cl_vMembers = QStringList({"Sayi", "Toplam"});

    _cl_logtab *log = p.cl_vLogTab.get();
    log->cl_vFileName = QStringLiteral("KAYIT");
    log->cl_vRecordType = QStringLiteral("Zamana göre");
    log->cl_vPeriod = QStringLiteral("60");
    log->cl_vRecordCount = QStringLiteral("1000");
    // Each pair is the label in the log and the operand it records.
    for (const auto &item : {std::make_pair("SAYI", "Sayi"), std::make_pair("MOTOR", "Motor")}) {
        auto *entry = new _cl_logEntry;
        entry->cl_vLabel = QLatin1String(item.first);
        entry->cl_vOperand = QLatin1String(item.second);
        log->cl_oEntries.append(entry);
    }
}

bool writeDataFile(const QString &relativePath, const QString &text)
{
    // The parts are joined without a separator, so the data path has to end in '/' and
    // relativePath must not need one in front.
    const QString path = cl_oGlobalEnv->cl_vAppDataPath + relativePath;
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // An empty text writes 0 bytes and still counts as success; write() reports an error as -1.
    return file.write(text.toUtf8()) >= 0;
}

bool installCompilerFolder()
{
    const QString from = QCoreApplication::applicationDirPath() + QStringLiteral("/compiler");
    const QDir source(from);
    // One known template stands for the whole folder: if it is absent, the function gives up
    // before copying anything.
    if (!source.exists(QStringLiteral("newplcheaderpart1.c")))
        return false;
    const QString to = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/");
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The path relative to the source is kept, so a file in a subfolder lands in the same
        // subfolder of the target.
        const QString target = to + source.relativeFilePath(file);
        // QFile::copy refuses to overwrite, so a copy left by an earlier run is removed first. If
        // a later file fails, those already copied stay in place.
        QFile::remove(target);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    // The fixture library's timer names a helper file of its own.
    return writeDataFile(
        QStringLiteral("compiler/kybtimer.c"),
        QStringLiteral("/* The helper file the test library's timer names: nothing to add. */\n"));
}

} // namespace lumera::test
