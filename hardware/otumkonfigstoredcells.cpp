// The rules of the modules' page cells held against what a configuration
// stores: the build names every cell a user could not have typed as it is.
#include "hardware/otumkonfig.h"

#include "hardware/ctext.h"
#include "hardware/modulbase.h"
#include "hardware/tablo.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <QSet>

namespace lumera {

QStringList _cl_oTumKonfig::cl_fStoredCellRefusals() const
{
    QStringList texts;
    for (const StoredCell &cell : cl_fStoredCells())
        texts << cell.cl_vText;
    return texts;
}

QList<_cl_oTumKonfig::StoredCell> _cl_oTumKonfig::cl_fStoredCells() const
{
    QList<StoredCell> refusals;
    QSet<QString> names;
    for (auto slot = cl_oSlotlar.cbegin(); slot != cl_oSlotlar.cend(); ++slot) {
        const _cl_konfigslot &record = slot.value();
        const _clmodulbase *module = record.cl_oModul;
        if (!module)
            continue;
        for (int k = 0; k < module->cl_vTagTabloSayisi && k < _clmodulbase::cl_vTagTabloKapasitesi; ++k) {
            const _cl_tagtablo *table = module->cl_vTagTablolari[k];
            // A channel switched off shows its on/off row alone.
            const int shown = !table ? 0 : table->cl_fSwitchedOff() ? 1 : table->cl_vSatirSayisi;
            for (int j = 0; j < shown; ++j) {
                const _cl_tagitem *row = table->cl_oSatirlar[j];
                // A row the page does not show takes nothing typed.
                if (!row || !row->cl_vGorunur)
                    continue;
                const auto refuse = [&](int column, const QString &reason) {
                    const _cl_konfigPlace place{slot.key(), k, j, column};
                    refusals << StoredCell{place, tr("%1 (slot %2), \"%3\" satırı (%4), \"%5\" sütunu: %6")
                                                      .arg(record.cl_vModel)
                                                      .arg(module->cl_vSlotNo)
                                                      .arg(row->cl_vAciklama.simplified(), row->cl_vAd,
                                                           table->cl_vBasliklar.value(column), reason)};
                };
                if (row->cl_vOperand && row->cl_vAdDuzenlenir) {
                    if (!_cl_tablo::cl_fAdKontrol(row->cl_vAd))
                        refuse(1, _cl_tablo::tr("Girilmiş değişken adı hatalı!"));
                    else if (names.contains(row->cl_vAd))
                        refuse(1, _cl_tablo::tr("Aynı isim projede tanımlanmış!"));
                }
                if (row->cl_vOperand)
                    names.insert(row->cl_vAd);
                // A number is held here to its cell's rule, as the build reads
                // it: a whole number stored with leading zeros by an earlier
                // version is the decimal number it shows, and the row's
                // default is the module's own, typed by nobody. The other
                // cells' rules are held where their values go: a choice the
                // row does not offer by the module's code, which cannot
                // write it; an Ethernet device's address by the driver's
                // code; the remote-access server's host and port by the
                // download, which does not send them and says why.
                if (!row->cl_vDegerDuzenlenir || row->cl_vEditor != _cl_tagitem::cl_vEditorSayi ||
                    row->cl_vDeger == row->cl_vVarsayilan)
                    continue;
                QString value = row->cl_vDeger;
                QString decimal;
                if (ctext::integer(value.trimmed(), decimal))
                    value = decimal;
                const QString reason = _cl_tablo::cl_fValueRefusal(*row, value);
                if (!reason.isEmpty())
                    refuse(2, QStringLiteral("%1 \"%2\"").arg(reason, row->cl_vDeger));
            }
        }
    }
    return refusals;
}

} // namespace lumera
