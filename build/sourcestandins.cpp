/*
 * Answers the build's PID questions from a plain list, by page index and parameter key. Making a
 * block record is more than a read: it also writes the page's power-on texts into the operand
 * objects the page points to.
 */
#include "build/sourcestandins.h"

#include "core/logcategories.h"
#include "core/operanddatadeger.h"
#include "core/pidblockinfo.h"

#include <QDebug>

namespace lumera {

namespace {

// Keys of a page that can carry a power-on text.
constexpr int kLastKey = 19;

} // namespace

_cl_operandDataDeger *_cl_pidPageList::cl_fPIDParamObject(int i, int key) const
{
    // An index outside the list gives a default page, so a bad index and an unknown key both end
    // in null.
    return cl_vPages.value(i).cl_vOperands.value(key, nullptr);
}

QString _cl_pidPageList::cl_fPIDParamText(int i, int key) const
{
    return _cl_pidBlockInfo::cl_fChoiceKey(key, cl_vPages.value(i).cl_vPowerOnTexts.value(key));
}

std::unique_ptr<_cl_pidBlockInfo> _cl_pidPageList::cl_fPIDBlockInfo(int i)
{
    auto record = std::make_unique<_cl_pidBlockInfo>();
    // at() needs a valid index; for any other the caller still gets a record, untouched, instead
    // of null.
    if (i < 0 || i >= cl_vPages.size())
        return record;
    const Page &page = cl_vPages.at(i);
    for (auto it = page.cl_vOperands.cbegin(); it != page.cl_vOperands.cend(); ++it) {
        const int position = _cl_pidBlockInfo::cl_fNamePosition(it.key());
        if (position >= 0 && it.value())
            record->cl_vParamText[position] = it.value()->cl_vName;
    }
    record->cl_vPIDNo = page.cl_vPIDNo;
    // The page's power-on texts become the start values of its operands;
    // a retentive operand keeps the value the controller restores.
    for (int key = 0; key <= kLastKey; ++key) {
        if (!page.cl_vPowerOnTexts.contains(key))
            continue;
        _cl_operandDataDeger *operand = page.cl_vOperands.value(key, nullptr);
        // Only the operand's value is skipped; the text itself can still reach the record below.
        if (!operand) {
            qCDebug(cl_vBuildLog).noquote() << QStringLiteral(
                "iç hata PID tab silinmiş index kaymış, kondisyon tekrar oluşturlamadı, bug bulunamadı");
            continue;
        }
        if (!operand->cl_vRetentive)
            operand->cl_vPowerOnValue =
                _cl_pidBlockInfo::cl_fChoiceValue(key, page.cl_vPowerOnTexts.value(key));
    }
    // Keys have no upper limit here: a text at key 20 changes no operand above, yet enters the
    // record if it has a position.
    for (auto it = page.cl_vPowerOnTexts.cbegin(); it != page.cl_vPowerOnTexts.cend(); ++it) {
        const int position = _cl_pidBlockInfo::cl_fPowerOnPosition(it.key());
        if (position >= 0)
            record->cl_vParamText[position] = _cl_pidBlockInfo::cl_fChoiceKey(it.key(), it.value());
    }
    return record;
}

} // namespace lumera
