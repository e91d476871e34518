#include "hardware/plainmodule.h"

#include "core/elektrikcizim.h"
#include "core/operandmanager.h"
#include "hardware/modulsiniflari.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

namespace lumera {

_cl_plainModule::_cl_plainModule(const _cl_modulYapimBilgisi &info)
{
    cl_vModelEtiketi = info.cl_vModel;
    cl_vSlotNo = info.cl_vSlot;
    cl_vOperandManager = info.cl_oOperandManager;
    cl_vOlusturmaVersiyonu = info.cl_vVersiyon;
    cl_vRevizyonlar << QStringLiteral("HWR:R01 / SWR:V01");
}

void _cl_plainModule::cl_fSlotAta(int slot)
{
    // The qualified name picks the base body; a plain call would dispatch back to this override
    // and never end.
    _clmodulbase::cl_fSlotAta(slot);
}

void _cl_plainModule::cl_fSil()
{
    _clmodulbase::cl_fSil();
}

void _cl_plainModule::cl_fVarsayilanBolum()
{
    cl_fTabloTemizle(cl_vLayout, 4);
}

void _cl_plainModule::cl_fKodUret(int imageRevision, QStringList &, QStringList &, QStringList &,
                                  QStringList &, QStringList &, QStringList &, QStringList &)
{
    cl_vImajRevizyonu = imageRevision;
}

bool _cl_plainModule::cl_fPIDOperandBagla(_cl_pidBlockInfo *block)
{
    return _clmodulbase::cl_fPIDOperandBagla(block);
}

void _cl_plainModule::cl_fPIDBaglantiTemizle()
{
    _clmodulbase::cl_fPIDBaglantiTemizle();
}

_cl_elektrikcizim *_cl_plainModule::cl_fElektrikCizim()
{
    // Each call makes a new drawing and this module keeps no pointer to it, so the caller has to
    // take it over.
    auto *drawing = new _cl_elektrikcizim;
    drawing->cl_vDrawingFile = cl_vModelEtiketi + QStringLiteral(".svg");
    return drawing;
}

void _cl_plainModule::cl_fVersiyonGuncelle(int version)
{
    _clmodulbase::cl_fVersiyonGuncelle(version);
}

int _cl_plainModule::cl_fPIDOperandAdDegisti(QString newName, QString oldName)
{
    return _clmodulbase::cl_fPIDOperandAdDegisti(newName, oldName);
}

int _cl_plainModule::cl_fTabloEkle(const QString &caption, const QString &prefix)
{
    if (cl_vTagTabloSayisi >= cl_vTagTabloKapasitesi)
        return -1;
    auto *table = new _cl_tagtablo;
    table->cl_fBaslikEkle(tr("Açıklama"));
    table->cl_fBaslikEkle(tr("Etiket"));
    table->cl_fBaslikEkle(caption);
    table->cl_vOnek = prefix;
    cl_vTagTablolari[cl_vTagTabloSayisi] = table;
    // The old count is the index of the new table: the first table gets 0, and the count then
    // covers it.
    return cl_vTagTabloSayisi++;
}

void _cl_plainModule::cl_fInputRows(int table, int count)
{
    // The table index must be a real one, not the -1 of a full module, because it goes straight
    // into the table array.
    for (int i = 0; i < count; ++i) {
        _cl_tagitem *row = cl_vTagTablolari[table]->cl_fSatirEkle();
        row->cl_vTemelAd = QStringLiteral("IP") + QString::number(i);
        row->cl_vAciklama = QStringLiteral("IP ") + QString::number(i);
        row->cl_vVarsayilan = QStringLiteral("10");
        row->cl_vAdDuzenlenir = true;
        row->cl_vDegerDuzenlenir = true;
        row->cl_vEditor = _cl_tagitem::cl_vEditorSayi;
        row->cl_vMin = QStringLiteral("0");
        row->cl_vMax = QStringLiteral("254");
        row->cl_fVarsayilanAta();
        row->cl_fAdVarsayilan();
        // With this flag the value cell holds an entry to the limits above: 254 is taken, 255 is
        // refused. Without it any readable number would pass.
        row->cl_vAralikKontrol = true;
        row->cl_vAyarDegeri = true;
        row->cl_fTipEtiketiAta(true, 0);
    }
}

void _cl_plainModule::cl_fOutputRows(int table, int count)
{
    for (int i = 0; i < count; ++i) {
        _cl_tagitem *row = cl_vTagTablolari[table]->cl_fSatirEkle();
        row->cl_vTemelAd = QStringLiteral("QP") + QString::number(i);
        row->cl_vAciklama = QStringLiteral("QP ") + QString::number(i);
        row->cl_vVarsayilan = QStringLiteral("Off");
        row->cl_vAdDuzenlenir = true;
        row->cl_vDegerDuzenlenir = true;
        row->cl_vEditor = _cl_tagitem::cl_vEditorSecim;
        row->cl_vSecenekler = QStringList{QStringLiteral("Off"), QStringLiteral("On")};
        // The codes stand in the order of the choices, Off with 0 and On with 1, so both lists
        // must change together.
        row->cl_vSecenekKodlari = QStringList{QStringLiteral("0"), QStringLiteral("1")};
        row->cl_fVarsayilanAta();
        row->cl_fAdVarsayilan();
        row->cl_fTipEtiketiAta(true, 0);
    }
}

void _cl_plainModule::cl_fPointAddresses(int firstPoint, int outputOffset)
{
    const struct
    {
        int table;
        const char *array;
        int offset;
    } kinds[] = {{cl_vDijitalGirisTablo, "mem->IP[", 0}, {cl_vDijitalCikisTablo, "mem->QP[", outputOffset}};
    for (const auto &kind : kinds) {
        // A kind without a table has a negative index and gets no addresses.
        if (kind.table < 0)
            continue;
        const _cl_tagtablo *table = cl_vTagTablolari[kind.table];
        for (int i = 0; i < table->cl_vSatirSayisi; ++i) {
            _cl_tagitem *row = table->cl_oSatirlar[i];
            // With firstPoint 32 and outputOffset 280, output row 3 becomes mem->QP[35] at address
            // 315: the offset goes into the address only, not into the array index.
            row->cl_vCIfade = QLatin1String(kind.array) + QString::number(firstPoint + i) + QLatin1Char(']');
            row->cl_vAdres = firstPoint + i + kind.offset;
        }
    }
}

void _cl_plainModule::cl_fFinishSetup(int version)
{
    // During construction this virtual call resolves to the class whose constructor is running,
    // not to one derived from it.
    cl_fVersiyonGuncelle(version);
    cl_fTagAdresleriGuncelle(cl_vSlotNo, cl_vOperandManager ? cl_vOperandManager->cl_vProjectWord : 0);
}

} // namespace lumera
