/*
 * Builds a temperature module from a Model record: first the channel tables with their wire-count
 * and autotune rows, then the lower counts that limit what is shown and kept, then the numbering.
 * The PID hooks leave their work to pidkanallari and pass it this module and the model's hook
 * channel count; binding and clearing also pass the block array that cl_fKodUret later reads. The
 * instruction groups are offered at construction and again after a slot change.
 */
#include "hardware/temperature/pidcikislimodul.h"

#include "hardware/tagtablo.h"

namespace lumera {

_cl_pidCikisliModul::_cl_pidCikisliModul(int slot, _cl_operandManager *manager, const Model &model,
                                         int configVersion)
    : _cl_sicaklikModulu(slot, manager, QLatin1String(model.cl_vModel), model.cl_vKanalSayisi),
      cl_vTanim(model)
{
    cl_fPIDGruplari();
    // Every table is built; only the first cl_vKanalSayisi are shown, numbered
    // and kept with the module data.
    const int tables = qBound(0, model.cl_vTabloSayisi, int(pidkanallari::cl_cKanalKapasitesi));
    // The count has to cover the tables before the loop runs, because cl_fKabloSatiriEkle takes a
    // null table for an index at or beyond it. With 2 channels and 4 tables the base constructor
    // leaves it at 2, so k = 2 and k = 3 would miss their tables.
    cl_vTagTabloSayisi = tables;
    for (int k = 0; k < tables; ++k) {
        cl_fKanalTablosu(k, model.cl_vAile);
        cl_fKabloSatiriEkle(k);
        const QString prefix = QStringLiteral("Sen") + QString::number(k) + QLatin1Char('_');
        // Appended after the four channel rows and the wire-count row, these land at positions 5
        // and 6, which cl_cAutotuneSatiri and cl_cAutotuneDurumSatiri name.
        for (const auto &[stem, description] :
             {std::pair<const char *, QString>{"autotunemodulu", tr("Autotune")},
              std::pair<const char *, QString>{"autotunestaus", tr("AutotuneSt")}}) {
            _cl_satirTanimi row;
            row.cl_vTemelAd = prefix + QLatin1String(stem);
            row.cl_vAciklama = description;
            row.cl_vVarsayilan = QStringLiteral("0");
            row.cl_vEditor = 99;
            row.cl_vMin = QStringLiteral("0");
            row.cl_vMax = QStringLiteral("255");
            row.cl_vOperand = true;
            row.cl_vTip = cl_cInteger;
            row.cl_vGorunur = false;
            cl_fSatirEkle(cl_vTagTablolari[k], row);
        }
    }
    cl_vTagTabloSayisi = qMin(tables, model.cl_vKanalSayisi);
    cl_vSecimSayisi = qBound(0, model.cl_vSecimSayisi, int(cl_vSecimKapasitesi));
    // The rows are the same in every format.
    cl_vOlusturmaVersiyonu = configVersion;
    cl_vVersiyon = configVersion;
    cl_fNumarala();
}

void _cl_pidCikisliModul::cl_fPIDGruplari()
{
    cl_fKomutGrubuEkle(QStringLiteral("PID1"));
    cl_fKomutGrubuEkle(QStringLiteral("PID3"));
    if (cl_vTanim.cl_vRampaGrubu)
        cl_fKomutGrubuEkle(QStringLiteral("PIDRMPMDL"));
}

void _cl_pidCikisliModul::cl_fSlotAta(int slot)
{
    cl_vSlotNo = slot;
    cl_fTagAdresleriGuncelle(slot, cl_fTagNo());
    cl_fPIDGruplari();
}

bool _cl_pidCikisliModul::cl_fPIDOperandBagla(_cl_pidBlockInfo *block)
{
    return pidkanallari::bagla(*this, cl_oPIDBloklari, cl_vTanim.cl_vKancaKanallari, block);
}

void _cl_pidCikisliModul::cl_fPIDBaglantiTemizle()
{
    pidkanallari::temizle(*this, cl_oPIDBloklari, cl_vTanim.cl_vKancaKanallari);
}

int _cl_pidCikisliModul::cl_fPIDOperandAdDegisti(QString pidName, QString inputName)
{
    return pidkanallari::adBagla(*this, cl_vTanim.cl_vKancaKanallari, pidName, inputName, cl_cPidKodu);
}

_cl_elektrikcizim *_cl_pidCikisliModul::cl_fElektrikCizim()
{
    // The drawing of the four-channel universal module; the two-channel
    // thermocouple and resistance-thermometer modules draw their two.
    return cl_fKanalCizimi(QStringLiteral("vrc-40u.svg"), pidkanallari::cl_cKanalKapasitesi,
                           cl_vTanim.cl_vTabloSayisi);
}

} // namespace lumera
