/*
 * Supplies what the generation steps share: questions about the configuration, the appending of
 * program text, and the recording of findings. Appended text goes into one string, and each line
 * feed adds one origin beside it, so a line can be traced back to what wrote it. Errors are kept
 * in the generator and sent to the host's find list at the same time, while notes go to a list of
 * their own and do not count as errors. The checks of names, numbers and operands decide what may
 * enter the C and register an error for an operand they refuse.
 */
#include "build/codegenerator.h"

#include "build/buildhost.h"
#include "core/errorlist.h"
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandgrammar.h"
#include "core/operandmanager.h"
#include "core/pidblockinfo.h"
#include "hardware/konfigslot.h"
#include "hardware/modulbase.h"
#include "hardware/otumkonfig.h"
#include "tables/oprtablowidget.h"

#include <QRegularExpression>

namespace lumera {

namespace {

// The default image revision of CPU type 0, which module code is made for
// whatever CPU is configured when no controller is linked.
constexpr int kModuleImageRevision = 531;

} // namespace

_cl_codeGenerator::_cl_codeGenerator(_cl_buildHost *host) : cl_vHost(host) {}

// Defined here, where the operand and PID records are complete types, because the members own them
// through unique_ptr.
_cl_codeGenerator::~_cl_codeGenerator() = default;

int _cl_codeGenerator::cl_fCPUTipKodu() const
{
    const _cl_oTumKonfig *konfig = cl_vHost->cl_fBuildKonfig();
    return konfig ? konfig->cl_fCPUTipKodu() : -1;
}

// Every code other than 1 gets 1024, including the -1 that cl_fCPUTipKodu gives without a
// configuration.
int _cl_codeGenerator::cl_fRetentiveLimit(int cpuType)
{
    return cpuType == 1 ? 50 : 1024;
}

// Slots without a module are skipped, so a place in this list is not a slot number; without a
// configuration the list is empty.
QList<_clmodulbase *> _cl_codeGenerator::cl_fModules() const
{
    QList<_clmodulbase *> modules;
    if (const _cl_oTumKonfig *konfig = cl_vHost->cl_fBuildKonfig())
        for (const _cl_konfigslot &slot : konfig->cl_oSlotlar)
            if (slot.cl_oModul)
                modules.append(slot.cl_oModul);
    return modules;
}

int _cl_codeGenerator::cl_fModuleImageRevision() const
{
    QString revision;
    if (!cl_vHost->cl_fLinkedRevision(&revision))
        return kModuleImageRevision;
    // Read as base 10, so "0540" gives 540, while "V540" gives 0.
    bool ok = false;
    const int number = revision.toInt(&ok, 10);
    return ok ? number : 0;
}

void _cl_codeGenerator::cl_fAppendCodeLine(const QString &text)
{
    cl_fAppendCode(text + QLatin1Char('\n'));
}

void _cl_codeGenerator::cl_fAppendCode(const QString &text)
{
    QString lines = text;
    if (lines.contains(QLatin1Char('\r'))) {
        // The pair must go first: replacing the single carriage return before it would turn "\r\n"
        // into two line feeds and count a line too many. "a\r\nb\r" becomes "a\nb\n" and adds two
        // origins.
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    // Text without a line feed adds no origin yet; its line gets the one in force when a later
    // append ends it.
    cl_vGeneratedCode += lines;
    // A line belongs to what was being appended when its line feed came.
    for (int ends = lines.count(QLatin1Char('\n')); ends > 0; --ends)
        cl_vLineOrigins.append(cl_vAppendOrigin);
}

void _cl_codeGenerator::cl_fBuildError(int page, int item, const QString &text)
{
    // Once per object and text: every object a finding is about is named,
    // a general finding once.
    const bool atObject = page >= 0 && item >= 0;
    // The same text at page 3, item 7 and at page 3, item 8 makes two keys and so two entries.
    // With either number negative, the text alone is the key and the entry loses its place.
    const QString key = atObject ? QStringLiteral("%1/%2 ").arg(page).arg(item) + text : text;
    if (cl_vReported.contains(key))
        return;
    cl_vReported.insert(key);
    cl_fBuildFinding(atObject ? page : -1, atObject ? item : -1, text, atObject ? 0 : -1);
}

void _cl_codeGenerator::cl_fBuildFinding(int page, int item, const QString &text, int kind)
{
    cl_vBuildErrors.append(text);
    cl_vBuildFindings.append({page, item, text, kind});
    cl_vHost->cl_fAddFindEntry(page, item, text, kind);
}

void _cl_codeGenerator::cl_fCellBuildError(int kind, int first, int row, int column, const QString &text)
{
    // The key is the text alone, in the set cl_fBuildError also uses, so the text has to name its
    // cell for two cells to be entered separately.
    if (cl_vReported.contains(text))
        return;
    cl_vReported.insert(text);
    cl_vBuildErrors.append(text);
    cl_vBuildFindings.append({first, row, text, kind, column});
    cl_vHost->cl_fAddCellFindEntry(first, row, column, text, kind);
}

void _cl_codeGenerator::cl_fNameFinding(int slot, const QString &name)
{
    const QString text = tr("Operand adı C'de kullanılamaz: %1").arg(name);
    const _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
    // Operands are matched by pointer, and the first matching slot ends the search. A name found
    // in no slot becomes a general error instead of one leading to a cell.
    if (slot < 0 && manager)
        if (const _cl_operandDataDeger *operand = manager->cl_fFindOperand(name))
            for (int at = 0; at < cl_vOperandSlotCount && slot < 0; ++at)
                if (manager->cl_vSlots[at] == operand)
                    slot = at;
    if (slot < 0) {
        cl_fBuildError(-1, -1, text);
        return;
    }
    cl_fCellBuildError(_cl_errorList::KindOperandCell, -1, slot, _cl_OprTabloWidget::cl_ePlaceName, text);
}

void _cl_codeGenerator::cl_fBuildNote(int page, int item, const QString &key, const QString &text)
{
    // Only the first text and place met for a key are kept.
    if (cl_vNoted.contains(key))
        return;
    cl_vNoted.insert(key);
    const bool atObject = page >= 0 && item >= 0;
    const BuildFinding note{atObject ? page : -1, atObject ? item : -1, text, atObject ? 0 : -1};
    cl_vBuildNotes.append(note);
    cl_vHost->cl_fAddFindEntry(note.page, note.item, note.text, note.kind);
    cl_vHost->cl_fShowFindList();
}

// Adds no build error, so cl_fHasBuildErrors does not tell of this failure.
void _cl_codeGenerator::cl_fFailure(const QString &text)
{
    cl_vLastFailure = text;
    cl_vHost->cl_fBuildMessage(text, 1);
}

void _cl_codeGenerator::cl_fConstantNote(int page, int item, const QString &constant)
{
    // The key leaves out the object: a constant "010" used at five objects is noted once, at the
    // first.
    cl_fBuildNote(page, item, QStringLiteral("Sbt ") + constant,
                  tr("Sabit %1 artık ondalık okunuyor: %2").arg(constant, cl_fDecimalText(constant)));
}

void _cl_codeGenerator::cl_fPowerOnNote(const QString &operand, const QString &value)
{
    cl_fBuildNote(-1, -1, QStringLiteral("PowerOn ") + operand,
                  tr("%1 operandının enerjilenme değeri %2 artık ondalık okunuyor: %3")
                      .arg(operand, value, cl_fDecimalText(value)));
}

bool _cl_codeGenerator::cl_fIsCName(const QString &name)
{
    static const QRegularExpression pattern(cl_fVariableRegex());
    return pattern.match(name).hasMatch();
}

bool _cl_codeGenerator::cl_fIsCNumber(const QString &text)
{
    // At least one digit is required: "5." and ".5" pass, "." and "" do not, nor do hexadecimal
    // numbers or suffixes such as "5f".
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    return pattern.match(text).hasMatch();
}

QString _cl_codeGenerator::cl_fCheckedExpression(const _cl_operandDataDeger *operand, int page, int item)
{
    // A null operand gives an empty text without a build error, so the caller must report it where
    // it matters.
    if (!operand)
        return QString();
    // Comes before the name check, so an operand taking this path may have a name that C could not
    // use.
    if (!operand->cl_vSystemName.isEmpty() && cl_oGlobalEnv->cl_fDataTypeCode(operand->cl_vDataType) < 90)
        return cl_oGlobalEnv->cl_fOperandCExpression(operand);
    if (!cl_fDataTypeByName(operand->cl_vDataType) || operand->cl_vDataType == QLatin1String("Sbt")) {
        cl_fBuildError(page, item,
                       tr("Operandın veri tipinin C'de yeri yok: %1 (%2)")
                           .arg(operand->cl_vName, operand->cl_vDataType));
        return QString();
    }
    if (!cl_fIsCName(operand->cl_vName)) {
        cl_fBuildError(page, item, tr("Operand adı C'de kullanılamaz: %1").arg(operand->cl_vName));
        return QString();
    }
    return cl_oGlobalEnv->cl_fOperandCExpression(operand);
}

_cl_dataType *_cl_codeGenerator::cl_fDataTypeByName(const QString &typeName)
{
    return cl_oGlobalEnv->cl_fDataTypeByName(typeName);
}

_cl_pidBlockInfo *_cl_codeGenerator::cl_fKeepRecord(std::unique_ptr<_cl_pidBlockInfo> record)
{
    // The returned pointer stays valid as the vector grows, since only the owning pointers move,
    // not the records.
    cl_vPidRecords.push_back(std::move(record));
    return cl_vPidRecords.back().get();
}

} // namespace lumera
