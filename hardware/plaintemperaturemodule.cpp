/*
 * Builds a table with one measured value for each of four channels and replaces the base handling
 * of PID links with a list of names matched by their text.
 */
#include "hardware/plaintemperaturemodule.h"

#include "hardware/modulsiniflari.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

namespace lumera {

_cl_plainTemperatureModule::_cl_plainTemperatureModule(const _cl_modulYapimBilgisi &info)
    : _cl_plainModule(info)
{
    cl_vResim = modulkatalogu::pictureOf(info.cl_vModel);
    cl_vBolumler << tr("Sıcaklık Girişleri");
    const int index = cl_fTabloEkle(tr("Değer"), QStringLiteral("Exp"));
    for (int i = 0; i < cl_vKanalSayisi; ++i) {
        _cl_tagitem *row = cl_vTagTablolari[index]->cl_fSatirEkle();
        row->cl_vTemelAd = QStringLiteral("TC") + QString::number(i) + QStringLiteral("_Val");
        row->cl_vAciklama = tr("%1. Kanal ölçümü").arg(i);
        row->cl_vAdDuzenlenir = true;
        // The value is measured, so its cell opens no editor; only the tag name can be changed.
        row->cl_vEditor = _cl_tagitem::cl_vEditorYok;
        row->cl_fAdVarsayilan();
        row->cl_fTipEtiketiAta(true, 4);
    }
    cl_fFinishSetup(info.cl_vVersiyon);
}

void _cl_plainTemperatureModule::cl_fPIDBaglantiTemizle()
{
    for (QString &name : cl_vPIDAdlari)
        name.clear();
}

// Every link that holds oldName is renamed, yet the result is 1 however many matched, and 0 for
// none. An empty oldName matches nothing; otherwise all cleared links would take newName.
int _cl_plainTemperatureModule::cl_fPIDOperandAdDegisti(QString newName, QString oldName)
{
    int matched = 0;
    for (QString &name : cl_vPIDAdlari)
        if (!oldName.isEmpty() && name == oldName) {
            name = newName;
            matched = 1;
        }
    return matched;
}

void _cl_plainTemperatureModule::cl_fPIDListesiAta(QList<int> commandIndexes)
{
    cl_vPIDListesi = commandIndexes;
}

} // namespace lumera
