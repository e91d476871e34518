// The rules the project's cells refuse by as the user types, held against
// what a stored project or an import brings: a value the page would refuse
// now stops the build with a finding that names its page, row and column,
// as it would have stopped the user at the cell.
#include "build/buildhost.h"
#include "build/buildsources.h"
#include "build/codegenerator.h"
#include "core/errorlist.h"
#include "core/operanddatadeger.h"
#include "core/operandgrammar.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"
#include "hardware/ctext.h"
#include "hardware/otumkonfig.h"
#include "tables/kumepage.h"
#include "tables/kumewidget.h"
#include "tables/logentry.h"
#include "tables/logtab.h"
#include "tables/operandchecks.h"
#include "tables/oprtablowidget.h"

namespace lumera {

void _cl_codeGenerator::cl_fRecheckStoredCells()
{
    // A module's finding leads to its row's cell.
    if (const _cl_oTumKonfig *konfig = cl_vHost->cl_fBuildKonfig())
        for (const _cl_oTumKonfig::StoredCell &cell : konfig->cl_fStoredCells())
            cl_fPlaceFinding(_cl_errorList::KindKonfigCell, cell.cl_vPlace.cl_fFirst(),
                             cell.cl_vPlace.cl_vRow, cell.cl_vPlace.cl_vColumn, cell.cl_vText);
    // A PID page's finding leads to its cell.
    if (_cl_pidPageSource *pages = cl_vHost->cl_fPidPages())
        for (const _cl_pidPageSource::StoredCell &cell : pages->cl_fStoredCells())
            cl_fPlaceFinding(_cl_errorList::KindPidCell, cell.cl_vPage, cell.cl_vRow, cell.cl_vColumn,
                             cell.cl_vText);
    cl_fRecheckOperandCells();
    cl_fRecheckLogCells();
    cl_fRecheckGroupCells();
}

QString _cl_codeGenerator::cl_fCellText(const QString &page, const QString &row, const QString &column,
                                        const QString &reason)
{
    return tr("%1, \"%2\" satırı, \"%3\" sütunu: %4").arg(page, row, column, reason);
}

QString _cl_codeGenerator::cl_fLogTypeFinding(int row, const _cl_operandDataDeger *operand)
{
    const QString reason = _cl_operandSlotTypes::cl_fRefusal(operand, _cl_logtab::cl_fLoggedTypes());
    return reason.isEmpty()
               ? QString()
               : cl_fCellText(tr("Log ayarları"), QString::number(_cl_logtab::cl_fRowNumber(row)),
                              tr("Operand"), reason);
}

void _cl_codeGenerator::cl_fRecheckOperandCells()
{
    const _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
    if (!manager)
        return;
    const QString page = tr("Operandlar");
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        const _cl_operandDataDeger *operand = manager->cl_vSlots[slot];
        if (!operand || !_cl_operandChecks::cl_fIsDeclarableType(operand->cl_vDataType))
            continue;
        const QString &name = operand->cl_vName;
        // What the user declared on an operand page; the modules' rows
        // have their own rules, checked with their pages.
        const bool declared = !operand->cl_vFixed && !operand->cl_vHidden;
        // Each leads to its cell of the operand table.
        const auto refuse = [&](int column, const QString &header, const QString &reason) {
            cl_fPlaceFinding(_cl_errorList::KindOperandCell, -1, slot, column,
                             cl_fCellText(page, name, header, reason));
        };
        if (declared) {
            const QString described = _cl_operandChecks::cl_fDescriptionError(operand->cl_vDescription);
            if (!described.isEmpty())
                refuse(_cl_OprTabloWidget::cl_ePlaceDescription, tr("Açıklama"), described);
        }
        if (operand->cl_vRetentive && _cl_operandChecks::cl_fIsDigitalInput(operand))
            refuse(_cl_OprTabloWidget::cl_ePlaceRetentive, tr("Kalıcı hafıza"),
                   _cl_operandChecks::cl_fInputRetentiveMessage());
        // A power-on value the user typed on an operand page that its type
        // cannot hold (a PID page holds its own to its cells' ranges); a
        // kept operand's is never written. A whole number an earlier
        // version stored with leading zeros is read as the decimal number it
        // shows, with a note of its own.
        const QString value = operand->cl_vPowerOnValue.trimmed();
        if (!declared || operand->cl_vRetentive || manager->cl_vRetentiveNames.contains(name) ||
            value.isEmpty())
            continue;
        QString message;
        if (_cl_operandChecks::cl_fCheckPowerOnValue(
                operand->cl_vDataType, cl_fIsCNumber(value) ? cl_fDecimalText(value) : value, &message))
            continue;
        // The power-on code names the values it does not write with the same text.
        const QString finding = cl_fPowerOnFinding(name, message, operand->cl_vPowerOnValue);
        if (!cl_vBuildErrors.contains(finding))
            cl_fPlaceFinding(_cl_errorList::KindOperandCell, -1, slot, _cl_OprTabloWidget::cl_ePlacePowerOn,
                             finding);
    }
}

QString _cl_codeGenerator::cl_fPowerOnFinding(const QString &operand, const QString &reason,
                                              const QString &value)
{
    return cl_fCellText(tr("Operandlar"), operand, tr("Açılış değeri"),
                        QStringLiteral("%1 \"%2\"").arg(reason, value));
}

void _cl_codeGenerator::cl_fRecheckLogCells()
{
    const _cl_logtab *log = cl_vHost->cl_fLogTab();
    const _cl_oTumKonfig *konfig = cl_vHost->cl_fBuildKonfig();
    if (!log)
        return;
    // The labels and settings reach the controller where the program logs:
    // the logging set-up at power-on, or the log command.
    const bool setUp = konfig && konfig->cl_fCPUBayrak3() != 0 && !log->cl_vFileName.isEmpty();
    if (!setUp && !cl_fHasKey(QStringLiteral("Kom72_?")))
        return;
    const QString page = tr("Log ayarları");
    const _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
    for (int k = 0; k < log->cl_oEntries.size(); ++k) {
        const QString &label = log->cl_oEntries.at(k)->cl_vLabel;
        const QString refusal = _cl_logtab::cl_fLabelRefusal(label);
        if (!refusal.isEmpty())
            cl_fLogFinding(k, _cl_logtab::cl_ePlaceLabel,
                           cl_fCellText(page, QString::number(_cl_logtab::cl_fRowNumber(k)), tr("Etiket"),
                                        QStringLiteral("%1 \"%2\"").arg(refusal, label)));
        // An operand the controller has no record format for; the log's
        // set-up, when generated, has named it already. An entry without
        // its operand is the validation's.
        const QString wrongType = cl_fLogTypeFinding(
            k, manager ? manager->cl_fFindOperand(log->cl_oEntries.at(k)->cl_vOperand) : nullptr);
        if (!wrongType.isEmpty() && !cl_vBuildErrors.contains(wrongType))
            cl_fLogFinding(k, _cl_logtab::cl_ePlaceOperand, wrongType);
    }
    // With the log command the validation names a file name the field
    // would refuse.
    const QString fileName = _cl_logtab::cl_fFileNameRefusal(log->cl_vFileName);
    if (!fileName.isEmpty() && !cl_fHasKey(QStringLiteral("Kom72_?")))
        cl_fLogFinding(-1, _cl_logtab::cl_ePlaceFileName,
                       tr("%1, \"%2\": %3").arg(page, tr("Dosya adı"), fileName));
    // A text that is no whole number is told where the set-up is written.
    QString number;
    if (ctext::integer(log->cl_vPeriod, number) && !_cl_logtab::cl_fPeriodRefusal(number).isEmpty())
        cl_fLogFinding(-1, _cl_logtab::cl_ePlacePeriod,
                       tr("%1, \"%2\": %3").arg(page, tr("Periyot"), _cl_logtab::cl_fPeriodRefusal(number)));
    if (ctext::integer(log->cl_vRecordCount, number) && !_cl_logtab::cl_fRecordCountRefusal(number).isEmpty())
        cl_fLogFinding(
            -1, _cl_logtab::cl_ePlaceRecordCount,
            tr("%1, \"%2\": %3").arg(page, tr("Kayıt adedi"), _cl_logtab::cl_fRecordCountRefusal(number)));
}

void _cl_codeGenerator::cl_fRecheckGroupCells()
{
    const _cl_kume_widget *groups = cl_vHost->cl_fKumeWidget();
    const _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
    if (!groups || !manager)
        return;
    // A member of another type would be reached through a pointer of the
    // group's type; a member without its operand is told by the validation.
    for (int index = 0; index < groups->cl_vPages.size(); ++index) {
        const _cl_kume_page *group = groups->cl_vPages.at(index);
        const QString type = group->cl_fElementType();
        for (int position = 0; position < group->cl_vMembers.size(); ++position) {
            const QString &member = group->cl_vMembers.at(position);
            const _cl_operandDataDeger *operand = manager->cl_fFindOperand(member);
            // Leads to the member's row of the group's page.
            if (operand && operand->cl_vDataType != type)
                cl_fPlaceFinding(
                    _cl_errorList::KindGroupCell, index, position, 1,
                    cl_fCellText(tr("Küme \"%1\"").arg(group->cl_fGroupName()), QString::number(position),
                                 tr("Operand"),
                                 _cl_kume_page::tr("%1 %2 tipinde; bu kümenin elemanları %3 tipinde.")
                                     .arg(member, operand->cl_vDataType, type)));
        }
    }
}

} // namespace lumera
