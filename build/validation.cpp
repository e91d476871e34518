// Program validation: the checks of a project that the C compiler cannot
// make. Commands that need a set-up command of their channel, features the
// hardware configuration does not enable, firmware too old for a command,
// incomplete data logging and operand groups become entries of the find
// list; a blocking one stops the build. The checks read what the build left:
// the markers of the module classes and the usage keys the object checks
// record for every ladder object.
#include "build/buildhost.h"
#include "build/buildsources.h"
#include "build/codegenerator.h"
#include "core/commanddef.h"
#include "core/errorlist.h"
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/pidblockinfo.h"
#include "hardware/modulbase.h"
#include "hardware/otumkonfig.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tables/kumepage.h"
#include "tables/kumewidget.h"
#include "tables/logentry.h"
#include "tables/logtab.h"

#include <initializer_list>

namespace lumera {

namespace {

const QString kErrorMarker = QStringLiteral("ERRVar");
const QString kNoSecondText = QStringLiteral("bos");

// The image revision the object checks compare with, by CPU type, when no
// controller is linked (types 5 and 6 differ from the revision define).
constexpr int kCheckRevision[] = {531, 516, 517, 524, 524, 411, 403};

bool oneOf(int code, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (c == code)
            return true;
    return false;
}

// What a channel slot names: a constant by its value, any other operand by
// its text.
QString operandText(const _cl_operandDataDeger *operand)
{
    if (!operand)
        return QString();
    return operand->cl_vDataType == QLatin1String("Sbt") ? cl_fNameAsWritten(operand) : operand->cl_vText;
}

QString groupCount(const _cl_kume_widget *groups, const _cl_operandDataDeger *operand, int *count)
{
    const QString name = operand ? operand->cl_vPowerOnValue : QString();
    *count = operand && groups ? groups->cl_fGroupMemberCount(name) : -1;
    return operand && groups ? groups->cl_fGroupCTypeName(name) : QString();
}

// The rules of a PID channel: a finding when one of `when` is used on the
// channel and none of `without`.
struct PidRule
{
    std::initializer_list<int> when;
    std::initializer_list<int> without;
    const char *first;
    const char *second;
};

const PidRule kPidRules[] = {
    {{152, 162, 205},
     {153, 206, 209},
     QT_TRANSLATE_NOOP("_cl_codeGenerator", "PID Fonksiyonu kanal "),
     QT_TRANSLATE_NOOP("_cl_codeGenerator", " için kullanılmamış!")},
    {{153, 209},
     {152, 162, 199, 205},
     QT_TRANSLATE_NOOP("_cl_codeGenerator", "PID kurulum kanal "),
     QT_TRANSLATE_NOOP("_cl_codeGenerator", " için kullanılmamış!")},
    {{156, 160},
     {152, 162, 199, 205},
     QT_TRANSLATE_NOOP("_cl_codeGenerator", "PID çıkış kanal "),
     QT_TRANSLATE_NOOP("_cl_codeGenerator", " için kurulum kullanılmamış!")},
    {{156, 160},
     {153, 201, 209},
     QT_TRANSLATE_NOOP("_cl_codeGenerator", "PID çıkış kanal "),
     QT_TRANSLATE_NOOP("_cl_codeGenerator", " için PID fonksiyonu kullanılmamış!")},
    {{154, 161},
     {152, 162},
     QT_TRANSLATE_NOOP("_cl_codeGenerator", "PID autotune kanal "),
     QT_TRANSLATE_NOOP("_cl_codeGenerator", " için kurulum kullanılmamış!")},
    {{154, 161},
     {153, 209},
     QT_TRANSLATE_NOOP("_cl_codeGenerator", "PID autotune kanal "),
     QT_TRANSLATE_NOOP("_cl_codeGenerator", " için PID fonksiyonu kullanılmamış!")},
};

// Commands whose channel is the text of their first slot, which must be filled.
const std::initializer_list<int> kChannelCommands = {33, 34,  48,  49,  50,  51,  52,  53,  54,
                                                     55, 137, 139, 141, 175, 178, 180, 181, 194};
// Commands whose second usage text is the name of their first slot (the PID channel).
const std::initializer_list<int> kPidCommands = {152, 153, 154, 156, 160, 161, 162,
                                                 199, 200, 201, 205, 206, 209};
// Channel commands that a CPU with a single channel refuses beyond channel 0.
const std::initializer_list<int> kSingleChannelCommands = {33, 34, 180, 178, 55, 52,  137,
                                                           54, 46, 139, 50,  49, 181, 48};

} // namespace

int _cl_codeGenerator::cl_fCheckRevision() const
{
    QString revision;
    if (cl_vHost->cl_fLinkedRevision(&revision)) {
        bool ok = false;
        const int number = revision.toInt(&ok, 10);
        return ok ? number : 0;
    }
    const int cpu = cl_fCPUTipKodu();
    return cpu >= 0 && cpu <= 6 ? kCheckRevision[cpu] : 531;
}

bool _cl_codeGenerator::cl_fHasMarker(const QString &marker) const
{
    const _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
    return manager && manager->cl_vCodeNames.contains(marker);
}

void _cl_codeGenerator::cl_fAddMarker(const QString &marker)
{
    if (_cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager())
        manager->cl_fAddUniqueName(marker);
}

void _cl_codeGenerator::cl_fGeneralFinding(const QString &text)
{
    cl_vHost->cl_fAddFindEntry(-1, -1, text, -1);
    cl_vBlocking = true;
}

void _cl_codeGenerator::cl_fGeneralWarning(const QString &text)
{
    cl_vHost->cl_fAddFindEntry(-1, -1, text, _cl_errorList::KindText);
    cl_vHost->cl_fShowFindList();
}

void _cl_codeGenerator::cl_fPlaceFinding(int kind, int first, int row, int column, const QString &text)
{
    cl_vHost->cl_fAddCellFindEntry(first, row, column, text, kind);
    cl_vBlocking = true;
}

void _cl_codeGenerator::cl_fPlaceWarning(int kind, int first, int row, int column, const QString &text)
{
    cl_vHost->cl_fAddCellFindEntry(first, row, column, text, kind);
    cl_vHost->cl_fShowFindList();
}

void _cl_codeGenerator::cl_fLogFinding(int row, int place, const QString &text)
{
    cl_fPlaceFinding(_cl_errorList::KindDataLogCell, -1, row, place, text);
}

void _cl_codeGenerator::cl_fCheckLoggedOperands()
{
    const _cl_oTumKonfig *konfig = cl_vHost->cl_fBuildKonfig();
    const _cl_logtab *log = cl_vHost->cl_fLogTab();
    // Only a set-up the program carries can lose a value.
    if (!konfig || konfig->cl_fCPUBayrak3() == 0 || !log || log->cl_vFileName.isEmpty())
        return;
    const _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
    for (int k = 0; k < log->cl_oEntries.size(); ++k) {
        const _cl_logEntry *entry = log->cl_oEntries.at(k);
        if (manager->cl_fFindOperand(entry->cl_vOperand))
            continue;
        // An entry emptied by a deletion names the operand it lost.
        const QString name = entry->cl_vOperand.isEmpty() ? entry->cl_vLost.cl_vName : entry->cl_vOperand;
        cl_fPlaceWarning(_cl_errorList::KindDataLogCell, -1, k, _cl_logtab::cl_ePlaceOperand,
                         tr("Log liste %1 (%2): \"%3\" operandı bulunamadı, bu değer kaydedilmeyecek!")
                             .arg(_cl_logtab::cl_fRowNumber(k))
                             .arg(entry->cl_vLabel, name));
    }
}

void _cl_codeGenerator::cl_fObjectFinding(int pageIndex, _cl_object *object, const QString &text,
                                          bool markSlots, bool blocking)
{
    cl_vHost->cl_fAddFindEntry(pageIndex, object->cl_vItemNo, text, 0);
    if (markSlots)
        object->cl_fMarkSlotsChanged();
    if (blocking) {
        cl_vBlocking = true;
        cl_fAddMarker(kErrorMarker);
    }
}

bool _cl_codeGenerator::cl_fValidateProgram()
{
    cl_vBlocking = false;
    cl_vHost->cl_fClearFindList();
    // What generating the text found stays in the list and keeps the program
    // from being compiled: a line of it was left out.
    for (const BuildFinding &finding : qAsConst(cl_vBuildFindings)) {
        if (finding.column >= 0)
            cl_vHost->cl_fAddCellFindEntry(finding.page, finding.item, finding.column, finding.text,
                                           finding.kind);
        else
            cl_vHost->cl_fAddFindEntry(finding.page, finding.item, finding.text, finding.kind);
        cl_vBlocking = true;
    }
    // Its notes stay too, without stopping anything.
    for (const BuildFinding &note : qAsConst(cl_vBuildNotes))
        cl_vHost->cl_fAddFindEntry(note.page, note.item, note.text, note.kind);
    cl_fCollectUsage();
    cl_vHost->cl_fRefreshMessageGroupNames();
    // What a stored project brings is held to the rules its cells refuse by.
    cl_fRecheckStoredCells();

    // Messages.
    _cl_messageSource *messages = cl_vHost->cl_fMessages();
    // A message page's finding leads to its page, and to its item when it
    // is about one (the item's place from 1; 0 for the page).
    for (const _cl_messageSource::PageCheck &check : messages->cl_fPageChecks()) {
        if (check.cl_vPage < 0) {
            cl_fGeneralFinding(check.cl_vText);
            continue;
        }
        cl_vHost->cl_fAddFindEntry(check.cl_vPage, check.cl_vItem + 1, check.cl_vText,
                                   _cl_errorList::KindMessagePage);
        cl_vBlocking = true;
    }
    // Its notes lead there too, and stop nothing.
    const QList<_cl_messageSource::PageCheck> messageNotes = messages->cl_fPageNotes();
    for (const _cl_messageSource::PageCheck &note : messageNotes)
        cl_vHost->cl_fAddFindEntry(note.cl_vPage, 0, note.cl_vText,
                                   note.cl_vPage < 0 ? _cl_errorList::KindText
                                                     : _cl_errorList::KindMessagePage);
    if (!messageNotes.isEmpty())
        cl_vHost->cl_fShowFindList();
    QString linkedRevision;
    if ((cl_vModuleListText.contains(QLatin1String("VRC-20UT")) ||
         cl_vModuleListText.contains(QLatin1String("VRC-40UT"))) &&
        cl_vHost->cl_fLinkedRevision(&linkedRevision) && cl_fCheckRevision() < 527)
        cl_fGeneralFinding(
            tr("20UT veya 40UT modülü kullanabilmek için PLC firmware no'su minimum 507 olmalıdır!"));
    if (messages->cl_fHasPrinterMessage() && !cl_fHasMarker(QStringLiteral("Com1RS232SettedtoASCII")))
        cl_fGeneralFinding(
            tr("Seri port mesaj tanımlanmış olmasından dolayı, RS232 portu aktif edilip, protokol "
               "ASCII moduna alınmalıdır!"));

    // PID channels.
    for (int n = 0; n <= 99; ++n) {
        const auto used = [&](std::initializer_list<int> codes) {
            for (int c : codes)
                if (cl_fHasKey(QStringLiteral("Kor%1_%2").arg(c).arg(n)))
                    return true;
            return false;
        };
        for (const PidRule &rule : kPidRules)
            if (used(rule.when) && !used(rule.without))
                cl_fGeneralFinding(tr(rule.first) + QString::number(n) + tr(rule.second));
    }

    // Serial ports, Modbus tables and the CPU, as the module classes left them.
    const struct
    {
        const char *marker;
        const char *text;
        bool present;
    } markers[] = {
        {"Com1MasterVarTagYok!", QT_TR_NOOP("RS232 Modbus Master Tablo tanımlanmış ama tag eklenmemiş!"),
         true},
        {"Com2MasterVarTagYok!", QT_TR_NOOP("RS485 Modbus Master Tablo tanımlanmış ama tag eklenmemiş!"),
         true},
        {"CPUModulvar", QT_TR_NOOP("CPU Modülü eklenmemiş"), false},
    };
    for (const auto &marker : markers)
        if (cl_fHasMarker(QLatin1String(marker.marker)) == marker.present)
            cl_fGeneralFinding(tr(marker.text));
    // A CPU module whose type has no program templates: the text could not
    // be compiled. (Without a CPU module the marker's finding says so.)
    const int cpuType = cl_fCPUTipKodu();
    if (cpuType > 6)
        cl_fGeneralFinding(tr("Bu CPU tipi için derleyici yok: %1").arg(cpuType));
    // Settings a module could not write into its code (an unknown sensor or
    // signal type, a Modbus master row or device the build refuses): the
    // marker carries the module's message, which names the row.
    const QString moduleError = _clmodulbase::cl_fDerlemeHatasiOneki();
    const _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
    const QStringList names = manager ? manager->cl_vCodeNames : QStringList();
    const _cl_oTumKonfig *konfig = cl_vHost->cl_fBuildKonfig();
    for (const QString &marker : names) {
        if (!marker.startsWith(moduleError))
            continue;
        // Each leads to the row of the setting, where the module told it.
        const QString message = marker.mid(moduleError.size());
        _cl_konfigPlace place;
        if (konfig && konfig->cl_fRefusalPlace(message, &place))
            cl_fPlaceFinding(_cl_errorList::KindKonfigCell, place.cl_fFirst(), place.cl_vRow,
                             place.cl_fEntryColumn(), message);
        else
            cl_fGeneralFinding(message);
    }

    // Clock commands.
    const auto command = [&](int code) { return cl_fHasKey(QStringLiteral("Kom%1_?").arg(code)); };
    if ((command(43) || command(44) || command(45) || command(46)) && !command(42))
        cl_fGeneralFinding(tr("Astro kuurulum fonksiyonu kullanılmamış!"));
    bool clock = false;
    for (int code = 38; code <= 46; ++code)
        clock = clock || command(code);
    if (clock && !cl_fHasMarker(QStringLiteral("RTCAktif")))
        cl_fGeneralFinding(tr("Kullanılan CPU modülü RTC özelliği aktif değil!"));

    // Motion channels: a CPU of type 3 has channel 0 only.
    const int cpu = cl_fCPUTipKodu();
    for (int n = 0; n <= (cpu == 3 ? 0 : 2); ++n) {
        const auto any = [&](const char *prefix, std::initializer_list<int> codes) {
            for (int c : codes)
                if (cl_fHasKey(QStringLiteral("%1%2_%3").arg(QLatin1String(prefix)).arg(c).arg(n)))
                    return true;
            return false;
        };
        const QString channel = QString::number(n);
        if (any("Kom", {49, 141, 50, 51, 137, 139, 194, 52, 53, 176, 180, 175}) && !any("Kom", {48}))
            cl_fGeneralFinding(tr("Eksen kurulum komutu kanal ") + channel + tr(" için kullanılmamış!"));
        if (any("Kom", {54, 141, 48, 33, 34, 138, 137, 139, 194, 176, 181}) &&
            !cl_fHasMarker(QStringLiteral("HSO%1Aktif").arg(n)))
            cl_fGeneralFinding(tr("Donanım konfigürasyonunda HSO Grup ") + channel + tr(" aktif edilmemiş!"));
        if (any("Kor", {138, 176}) && !cl_fHasMarker(QStringLiteral("HSC%1Aktif").arg(n)))
            cl_fGeneralFinding(tr("PLC Donanım konfigürasyonunda HSC Grup ") + channel +
                               tr(" aktif edilmemiş!"));
        if (any("Kom", {139}) && !any("Kom", {49, 137}))
            cl_fGeneralFinding(tr("Poz.Kalibrasyon komutu kanal ") + channel +
                               tr(" \r\niçin kullanılmamış!"));
        if (any("Kom", {139}) && !any("Kom", {50}))
            cl_fGeneralFinding(tr("Rampa set komutu kanal ") + channel + tr(" için kullanılmamış!"));
    }

    // PID loops of the ladder: the pages no module takes over.
    _cl_pidPageSource *pidPages = cl_vHost->cl_fPidPages();
    const QList<_clmodulbase *> modules = cl_fModules();
    int loops = 0;
    for (int i = 0; i < pidPages->cl_fPIDCount(); ++i) {
        bool taken = false;
        for (_clmodulbase *module : modules)
            if (module->cl_fPIDOperandBagla(cl_fKeepRecord(pidPages->cl_fPIDBlockInfo(i)))) {
                taken = true;
                break;
            }
        if (!taken)
            ++loops;
    }
    if (loops > 4)
        cl_fGeneralFinding(tr("Ladder için PID adedi \n en fazla ") + QStringLiteral("4") +
                           tr(" adet olabilir."));

    // Data logging, when the program records.
    if (command(72)) {
        const _cl_logtab *log = cl_vHost->cl_fLogTab();
        const QString file = log ? log->cl_vFileName : QString();
        // Each leads to its field or cell of the data-logging page, whose
        // rows are numbered from 1.
        if (file.isEmpty())
            cl_fLogFinding(-1, _cl_logtab::cl_ePlaceFileName, tr("Log Dosya ismi girilmemiş!"));
        else if (!_cl_logtab::cl_fFileNameRefusal(file).isEmpty())
            cl_fLogFinding(-1, _cl_logtab::cl_ePlaceFileName, tr("Log Dosya ismi uygun değil!"));
        if (!log || log->cl_oEntries.isEmpty()) {
            cl_fLogFinding(-1, _cl_logtab::cl_ePlacePage,
                           tr("En az bir tane log edilecek operand tanımlanmalıdır!"));
        } else {
            const _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
            for (int k = 0; k < log->cl_oEntries.size(); ++k) {
                const _cl_logEntry *entry = log->cl_oEntries.at(k);
                const QString line = tr("Log liste ") + QString::number(_cl_logtab::cl_fRowNumber(k));
                const _cl_operandDataDeger *operand = manager->cl_fFindOperand(entry->cl_vOperand);
                if (entry->cl_vLabel.isEmpty())
                    cl_fLogFinding(k, _cl_logtab::cl_ePlaceLabel, line + tr(". tag başlık girilmemiş!"));
                if (entry->cl_vOperand.isEmpty())
                    cl_fLogFinding(k, _cl_logtab::cl_ePlaceOperand, line + tr(". tag operand girilmemiş!"));
                else if (!operand)
                    cl_fLogFinding(k, _cl_logtab::cl_ePlaceOperand, line + tr(". tag operand bulunamadı!"));
                // An operand of a type the logger has no format for is named
                // with its row and column among the stored cells.
            }
        }
    } else {
        cl_fCheckLoggedOperands();
    }

    // Operand groups.
    if (const _cl_kume_widget *groups = cl_vHost->cl_fKumeWidget()) {
        const _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
        // Each leads to the group's page, at the member it names.
        for (int index = 0; index < groups->cl_vPages.size(); ++index) {
            const _cl_kume_page *group = groups->cl_vPages.at(index);
            if (group->cl_vMembers.isEmpty())
                cl_fPlaceFinding(_cl_errorList::KindGroupCell, index, -1, -1,
                                 tr("Küme içinde en az 2 eleman tanımlayınız! \n Küme :") + QLatin1Char('"') +
                                     group->cl_fGroupName() + QLatin1Char('"'));
            // A member without its operand (emptied when the operand was
            // deleted) would be a null pointer in the group's array.
            for (int position = 0; position < group->cl_vMembers.size(); ++position)
                if (!manager || !manager->cl_fFindOperand(group->cl_vMembers.at(position)))
                    cl_fPlaceFinding(_cl_errorList::KindGroupCell, index, position, 1,
                                     tr("Küme \"%1\": %2 numaralı elemanın operandı yok!")
                                         .arg(group->cl_fGroupName())
                                         .arg(position));
        }
    }

    if (cl_vBlocking || cl_fHasMarker(kErrorMarker)) {
        cl_vHost->cl_fBuildMessage(tr("Hata var, lütfen listeyi kontrol ediniz."), 1);
        return false;
    }
    return true;
}

void _cl_codeGenerator::cl_fCollectUsage()
{
    cl_vSetResetNames.clear();
    cl_vCoilNames.clear();
    cl_vUsedCommandCodes.clear();
    cl_vUsageKeys.clear();

    const QList<_cl_layer *> pages = cl_vHost->cl_fBuildPages();
    for (int p = 0; p < pages.size(); ++p) {
        const _cl_layer *page = pages.at(p);
        for (int item = 0; item < _cl_layer::cl_cTableSize; ++item) {
            const _cl_object *object = page->cl_fObject(item);
            if (!object || !object->cl_fOperand(0))
                continue;
            const int code = object->cl_vCommandDef->cl_vKomutIndex;
            if (oneOf(code, {4, 5, 8}))
                cl_vSetResetNames.append(object->cl_fOperand(0)->cl_vName);
            else if (oneOf(code, {6, 7}))
                cl_vCoilNames.append(object->cl_fOperand(0)->cl_vName);
        }
        const int type = page->cl_vPageType;
        for (int item = 0; item < _cl_layer::cl_cTableSize; ++item)
            if (page->cl_fObject(item) && !cl_fHasMarker(kErrorMarker) &&
                (type == _cl_layer::PageMain || type == _cl_layer::PagePowerOn ||
                 type == _cl_layer::PageSubProgram))
                cl_fCheckObject(p, item);
    }
    const _cl_oTumKonfig *konfig = cl_vHost->cl_fBuildKonfig();
    cl_vModuleListText = konfig ? konfig->cl_fModulListesiMetni() : QString();
}

void _cl_codeGenerator::cl_fCheckObject(int pageIndex, int itemNo)
{
    _cl_layer *page = cl_vHost->cl_fBuildPages().value(pageIndex);
    _cl_object *object = page ? page->cl_fObject(itemNo) : nullptr;
    if (!object)
        return;
    const int code = object->cl_vCommandDef->cl_vKomutIndex;
    const _cl_operandDataDeger *first = object->cl_fOperand(0);
    const _cl_operandDataDeger *second = object->cl_fSlotCount() > 1 ? object->cl_fOperand(1) : nullptr;

    if (oneOf(code, {187, 188, 189}) && cl_vHost->cl_fDownloadBuild() && cl_fCheckRevision() < 523)
        cl_fObjectFinding(pageIndex, object,
                          tr("Bu komutların çalışabilmesi için PLC Firmware'i son versiyon olmalıdır!"), true,
                          true);

    if (oneOf(code, {186, 211})) {
        const _cl_kume_widget *groups = cl_vHost->cl_fKumeWidget();
        int m[3];
        QString types[3];
        for (int s = 0; s < 3; ++s)
            types[s] =
                groupCount(groups, object->cl_fSlotCount() > s ? object->cl_fOperand(s) : nullptr, &m[s]);
        const int sum = m[0] + m[1] + m[2];
        if (sum != -3 && sum != 0 && !(m[0] == m[1] && m[1] == m[2]))
            cl_fObjectFinding(pageIndex, object, tr("Küme operand adetleri eşit olmalıdır!"), true, true);
        if (types[0] != QLatin1String("int "))
            cl_fObjectFinding(pageIndex, object,
                              tr("Kullanım süresi küme operandları Integer tipinde olmalıdır!"), true, true);
        if (types[1] != QLatin1String("unsigned char "))
            cl_fObjectFinding(pageIndex, object, tr("Kontrol çıkışı küme operandları Bit tipinde olmalıdır!"),
                              true, true);
        if (types[2] != QLatin1String("unsigned char "))
            cl_fObjectFinding(pageIndex, object, tr("Arıza küme operandları Bit tipinde olmalıdır!"), true,
                              true);
    }

    if (oneOf(code, {6, 7}) && first) {
        if (cl_vSetResetNames.contains(first->cl_vName))
            cl_fObjectFinding(pageIndex, object,
                              first->cl_vName + tr(" Operandı Set/Rst komutu ile kullanılmış!"), true, false);
        if (cl_vCoilNames.count(first->cl_vName) > 1)
            cl_fObjectFinding(pageIndex, object,
                              first->cl_vName +
                                  tr(" Operandı Direk/Değil komutu ile birden fazla kullanılmış!"),
                              true, false);
    }

    if (object->cl_vInputConnector == -1)
        cl_fObjectFinding(pageIndex, object, tr("Bağlantısı olmayan komut!"), true, true);

    // An axis is set up once per channel; the keys of this object are not
    // recorded yet, so an earlier set-up is what is found.
    if (code == 48 && first && cl_fHasKey(QStringLiteral("Kom48_") + operandText(first)))
        cl_fObjectFinding(pageIndex, object, tr("Eksen kurulum aynı kanal için birden fazla kullanılamaz!"),
                          false, true);

    if (oneOf(code, {22, 23, 24}) && object->cl_fSlotCount() > 5 && object->cl_fOperand(5)) {
        const QString marker = QStringLiteral("TmrCnt_") + object->cl_fOperand(5)->cl_vName;
        if (cl_fHasMarker(marker))
            cl_fObjectFinding(
                pageIndex, object,
                tr("Sayaç değişkeni birden fazla zaman \r\nrölesinde ortak olarak kullanılamaz!"), false,
                true);
        else
            cl_fAddMarker(marker);
    }

    // Usage keys.
    QString channel = QStringLiteral("?");
    QString secondText;
    if (oneOf(code, kChannelCommands)) {
        if (first)
            channel = operandText(first);
        else
            cl_fObjectFinding(pageIndex, object, tr("Parametre seçilmemiş!"), false, true);
    } else if (oneOf(code, {138, 176})) {
        if (first)
            channel = operandText(first);
        if (second)
            secondText = operandText(second);
    } else if (code == 56) {
        if (second)
            secondText = operandText(second);
    } else if (oneOf(code, kPidCommands)) {
        if (first)
            secondText = cl_fNameAsWritten(first);
    }
    cl_vUsedCommandCodes.insert(code, code);
    cl_vUsageKeys.append(QStringLiteral("Kom%1_").arg(code) + channel);
    cl_vUsageKeys.append(secondText.isEmpty() ? kNoSecondText
                                              : QStringLiteral("Kor%1_").arg(code) + secondText);

    if (cl_fCPUTipKodu() == 3) {
        for (int n = 1; n <= 99; ++n) {
            bool used = cl_fHasKey(QStringLiteral("Kor56_%1").arg(n));
            for (int c : kSingleChannelCommands)
                used = used || cl_fHasKey(QStringLiteral("Kom%1_%2").arg(c).arg(n));
            if (used) {
                cl_fObjectFinding(pageIndex, object, tr("Bu CPU tipi için sadece Kanal0 kullanılabilir."),
                                  true, true);
                break;
            }
        }
    }
}

} // namespace lumera
