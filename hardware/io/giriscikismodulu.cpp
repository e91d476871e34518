/*
 * Drives a digital module with equally many inputs and outputs from one constants record: its tag
 * tables, generated C and wiring drawing. The constructor appends one row per channel to each
 * table and then runs the upgrade, which appends the rows of later formats, stores the version and
 * numbers the tags. Code generation and the drawing find those later rows by their position after
 * the n channel rows, so the append order is a contract between these methods. A slot change
 * recomputes names and addresses but leaves the rows in place.
 */
#include "hardware/io/giriscikismodulu.h"

#include "core/elektrikcizim.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <algorithm>

namespace lumera {

// The base class reads the constants parameter because cl_vTanim is bound only after the base is
// constructed. cl_vTanim is a reference, so the record has to outlive the module.
_cl_girisCikisModulu::_cl_girisCikisModulu(const _cl_girisCikisTanimi &constants, int slot,
                                           _cl_operandManager *manager, int configVersion)
    : _cl_dijitalModul(slot, manager, QLatin1String(constants.cl_vModel),
                       QLatin1String(constants.cl_vRevizyon)),
      cl_vTanim(constants)
{
    const int n = cl_vTanim.cl_vKanalSayisi;
    cl_vTagTabloSayisi = 2;
    _cl_tagtablo *inputs = cl_fTabloYap(cl_cGirisTablosu, cl_fFiltreBasligi());
    _cl_tagtablo *outputs = cl_fTabloYap(cl_cCikisTablosu, cl_fEnerjilenmeBasligi());
    for (int i = 0; i < n; ++i)
        cl_fSatirEkle(inputs, cl_fGirisSatiri(i));
    for (int i = 0; i < n; ++i)
        cl_fSatirEkle(outputs, cl_fCikisSatiri(i));
    cl_fGirisAdresleri(cl_cGirisTablosu, n, slot);
    cl_fCikisAdresleri(cl_cCikisTablosu, n, slot);
    cl_vBolumler << cl_fGirislerBolumu() << cl_fCikislarBolumu();
    cl_vResim = QLatin1String(cl_vTanim.cl_vResim);
    // Version 1 makes the new rows count as older than formats 5 and 17. A configVersion of 5
    // therefore adds only the input type row, and 17 adds the word rows as well.
    cl_vVersiyon = 1;
    cl_vOlusturmaVersiyonu = configVersion;
    _cl_girisCikisModulu::cl_fVersiyonGuncelle(configVersion);
}

// Each step compares configVersion with the version stored so far, so that version may be
// overwritten only after the last step. Going from 5 to 17 skips the type row, which is already at
// position n, and puts the input word row at n + 1. A second call with 17 appends nothing and only
// numbers again. The steps must stay in ascending format order, or modules upgraded in stages
// would have other row positions than new ones.
void _cl_girisCikisModulu::cl_fVersiyonGuncelle(int configVersion)
{
    _cl_tagtablo *inputs = cl_vTagTablolari[cl_cGirisTablosu];
    _cl_tagtablo *outputs = cl_vTagTablolari[cl_cCikisTablosu];
    if (cl_fAdimVar(configVersion, 5))
        cl_fSatirEkle(inputs, cl_fGirisTipiSatiri());
    if (cl_fAdimVar(configVersion, 17)) {
        cl_fSatirEkle(inputs, cl_fGirisWordSatiri());
        cl_fSatirEkle(outputs, cl_fCikisWordSatiri(false));
        cl_fSatirEkle(outputs, cl_fCikisYardimciSatiri(false, false));
    }
    cl_vVersiyon = configVersion;
    cl_fNumarala();
}

// Names and channel addresses both depend on the slot, so a move repeats the constructor's two
// address calls with the new number.
void _cl_girisCikisModulu::cl_fSlotAta(int slot)
{
    cl_vSlotNo = slot;
    cl_fTagAdresleriGuncelle(slot, cl_fTagNo());
    cl_fGirisAdresleri(cl_cGirisTablosu, cl_vTanim.cl_vKanalSayisi, slot);
    cl_fCikisAdresleri(cl_cCikisTablosu, cl_vTanim.cl_vKanalSayisi, slot);
}

// A text that names neither section leaves the current page as it is.
void _cl_girisCikisModulu::cl_fComboSecildi(const QString &section)
{
    if (section.isEmpty() || section == cl_fGirislerBolumu())
        cl_fTagTabloSayfasi(cl_vTagTablolari[cl_cGirisTablosu], 5, cl_cGirisTablosu);
    else if (section == cl_fCikislarBolumu())
        cl_fTagTabloSayfasi(cl_vTagTablolari[cl_cCikisTablosu], 5, cl_cCikisTablosu);
}

void _cl_girisCikisModulu::cl_fVarsayilanBolum()
{
    cl_fTagTabloSayfasi(cl_vTagTablolari[cl_cGirisTablosu], 5, cl_cGirisTablosu);
}

void _cl_girisCikisModulu::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &,
                                       QStringList &, QStringList &, QStringList &moduleCycleLines,
                                       QStringList &, QStringList &moduleAppInitLines)
{
    cl_vImajRevizyonu = imageRevision;
    const int n = cl_vTanim.cl_vKanalSayisi;
    const int first = cl_vSlotNo * cl_cSlotNoktasi;

    // The count in the row's head must agree with the items after it: three address groups of
    // eight make 24 words, even when the module has only four inputs.
    moduleMapLines << cl_fHaritaBasi(QLatin1String(cl_vTanim.cl_vTip), 3 * cl_cHaritaKanali)
                   << cl_fAdresKalemi("IP_Addr", first, cl_cHaritaKanali)
                   << cl_fAdresKalemi("QP_Addr", first, cl_cHaritaKanali)
                   << cl_fAdresKalemi("IPFil_Addr", first, cl_cHaritaKanali);

    for (int i = 0; i < n; ++i)
        moduleAppInitLines << cl_fFiltreSatiri(cl_cGirisTablosu, i, first + i)
                           << cl_fCikisDurumu(cl_cCikisTablosu, i);

    // The word rows exist from format 17 on.
    if (cl_vVersiyon < 17)
        return;
    // With n = 8, the input table has channels in rows 0 to 7, the type in row 8 and the word in
    // row 9. The output table has no type row, so its word is row 8 and the helper row 9.
    const QString inputWord = cl_fCEtiket(cl_fSatir(cl_cGirisTablosu, n + 1));
    const QString outputWord = cl_fCEtiket(cl_fSatir(cl_cCikisTablosu, n));
    const QString helperWord = cl_fCEtiket(cl_fSatir(cl_cCikisTablosu, n + 1));
    // One unusable name drops both the read and the write, since either statement with a gap in it
    // would not compile.
    if (inputWord.isEmpty() || outputWord.isEmpty() || helperWord.isEmpty())
        return;
    QString read =
        QStringLiteral("mem->var_Word.") + inputWord + QStringLiteral(" = ") + QStringLiteral("cl_fGetWord(");
    QString write = QStringLiteral("cl_fSetWord( &mem->var_Word.") + outputWord +
                    QStringLiteral(", &mem->var_Word.") + helperWord;
    for (int i = 0; i < n; ++i) {
        read += QLatin1Char(' ') + cl_fSatir(cl_cGirisTablosu, i)->cl_vCIfade + QStringLiteral(", ");
        write += QStringLiteral(", &") + cl_fSatir(cl_cCikisTablosu, i)->cl_vCIfade;
    }
    // The record's endings supply the arguments for the bits the module does not have, so they
    // must fit its channel count. The read leaves a comma after its last bit, so its ending has to
    // begin with an argument; the write puts the comma before each bit, so its ending brings its
    // own.
    read += QLatin1String(cl_vTanim.cl_vSifirlar);
    write += QLatin1String(cl_vTanim.cl_vBoslar);
    moduleCycleLines << QStringLiteral("\r\n") << read << QStringLiteral("\r\n") << write
                     << QStringLiteral("\r\n");
}

_cl_elektrikcizim *_cl_girisCikisModulu::cl_fElektrikCizim()
{
    const int n = cl_vTanim.cl_vKanalSayisi;
    _cl_elektrikcizim *drawing = cl_fCizimYap(QLatin1String(cl_vTanim.cl_vCizim));
    cl_fGizle(drawing,
              {QStringLiteral("QP_kgurup"), QStringLiteral("IP_ortakgurup"), QStringLiteral("QP_ortak")});
    // The layers of all eight positions are hidden, whatever n is; the code below switches on just
    // the channels to be drawn.
    QStringList outputs = cl_fNumarali("qp", cl_cHaritaKanali);
    QStringList inputs = cl_fNumarali("ip", cl_cHaritaKanali);
    std::reverse(outputs.begin(), outputs.end());
    std::reverse(inputs.begin(), inputs.end());
    cl_fGizle(drawing, outputs + inputs);

    if (cl_fKullanilanKanallar(drawing, cl_cGirisTablosu, n, "ip", "di")) {
        // A module older than format 5 has no input type row: its inputs
        // are drawn as the other type.
        const _cl_tagitem *type = cl_fSatir(cl_cGirisTablosu, n);
        // Position n is checked by base name as well as by value, so a missing or different row
        // there counts as the other type.
        cl_fGirisOrtagi(drawing, type && type->cl_vTemelAd == QLatin1String("pnp") &&
                                     type->cl_vDeger == QLatin1String("pnp"));
    }

    bool pairGroup = false;
    bool commonGroup = false;
    const _cl_tagtablo *table = cl_vTagTablolari[cl_cCikisTablosu];
    for (int j = 0; j < n; ++j) {
        const _cl_tagitem *row = cl_fSatir(cl_cCikisTablosu, j);
        if (!row)
            continue;
        bool shown = false;
        // A renamed output is drawn without asking the editor whether it is used. The test
        // compares with the name the table would generate now, so the numbering has to be up to
        // date.
        if (cl_vTanim.cl_vAdiDegisenCikisCizilir && row->cl_vAd != table->cl_fAdUret(j))
            shown = true;
        else
            shown = cl_fKullaniliyor(row->cl_vAd);
        if (!shown)
            continue;
        drawing->cl_fInsert(QStringLiteral("qp") + QString::number(j), QString(), 1);
        drawing->cl_fInsert(QStringLiteral("do") + QString::number(j), row->cl_vAd, 1);
        // Without the constant, a single shown output brings in the common layer. With it, outputs
        // 0 and 1 need no group layer: showing 1 and 3 switches on only QP_kgurup, and showing 5
        // only QP_ortak.
        if (!cl_vTanim.cl_vAdiDegisenCikisCizilir)
            commonGroup = true;
        else if (j == 2 || j == 3)
            pairGroup = true;
        else if (j >= 4)
            commonGroup = true;
    }
    if (pairGroup)
        drawing->cl_fInsert(QStringLiteral("QP_kgurup"), QString(), 1);
    if (commonGroup)
        drawing->cl_fInsert(QStringLiteral("QP_ortak"), QString(), 1);
    return drawing;
}

} // namespace lumera
