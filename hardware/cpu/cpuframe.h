#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>

class QCheckBox;
class QGridLayout;
class QLabel;

namespace lumera {

class _clmodulbase;
class _cl_operandManager;
class _cl_tagitem;

// Where a CPU class keeps the indexes of its own tables among the module
// base's class table places (cl_vSinifTablolari). The digital input and
// output tables and the special-address table have base fields of their own.
enum _cl_cpuTabloYeri {
    cl_cAnalogTablosu = 0, // the first analog channel table; channel k is at this index + k
    cl_cRtcTablosu = 1,
    cl_cEkranTablosu = 2,      // the screen keys
    cl_cHscTablosu = 3,        // the first high-speed counter group
    cl_cHsoTablosu = 4,        // the first pulse-output group
    cl_cSensorTablosu = 5,     // the first sensor input table
    cl_cAnalogCikisTablosu = 6 // the analog output table of a CPU with one
};

// Where a CPU class keeps its capability bytes among the module base's class
// bytes (cl_vSinifBayraklari). The data-logging capability is the base's
// cl_vCPUBayrak3 and the two message capabilities are cl_vCPUBayrak1 and
// cl_vCPUBayrak2, because the configuration's CPU queries read those.
enum _cl_cpuBayrakYeri {
    cl_cRtcBayragi = 0,       // real-time clock: the RTC table and its code exist
    cl_cAnalogBayragi = 1,    // analog inputs
    cl_cHizliBayragi = 2,     // high-speed counter and pulse-output groups
    cl_cUzakErisimBayragi = 3 // the remote-access service
};

// Data types of tag rows, as positions in the project's data-type list.
enum _cl_cpuVeriTipi { cl_cBit = 0, cl_cWord = 2, cl_cInteger = 4, cl_cReal = 5, cl_cOperandDegil = -1 };

// What every CPU class has beside the module base, and the bodies the CPU
// classes share: the construction steps, the tables every CPU has (digital
// inputs and outputs, analog channels, clock, screen keys, special
// addresses), the section texts and common pages, the "Aktif/Pasif :" switch
// row of a page that can be switched off, the instruction groups the CPU puts
// into the project and the word rows of the configuration upgrade.
//
// Every CPU class derives directly from _clmodulbase and holds one frame,
// made over itself, so the frame's operations act on that module. The class
// keeps its own Qt slots and virtual operations and calls the frame from
// them; a class that has a switchable page connects the check box the frame
// hands back to its own CheckClicked.
class _cl_cpuframe
{
    Q_DECLARE_TR_FUNCTIONS(_cl_cpuframe)

public:
    // The per-class values of the construction steps.
    struct Degerler
    {
        int cl_vTipKodu = 0;
        QStringList cl_vGruplar; // instruction groups, in order
        bool cl_vRtc = false;
        bool cl_vAnalog = false;
        bool cl_vHizli = false;
        int cl_vGirisSayisi = 0;
        int cl_vCikisSayisi = 0;
        int cl_vSecimSayisi = 0;
    };

    explicit _cl_cpuframe(_clmodulbase &module);
    _cl_cpuframe(const _cl_cpuframe &) = delete;
    _cl_cpuframe &operator=(const _cl_cpuframe &) = delete;

    // Construction, in the order every CPU class follows: the type code, the
    // operand manager, the instruction groups with the capability flags and
    // the project's CPU flag, the counts, marker, model, slot, selection
    // count and the revision list.
    void cl_fBaslat(const Degerler &values, int slot, _cl_operandManager *manager, const QString &model);
    // The last steps: stores the construction version; a class with its own
    // upgrade starts at configuration version 1 and is upgraded to the
    // construction version (its override runs, since the class is built by
    // then), the others take the construction version as it is. Then every
    // table is numbered for the slot and the project word.
    void cl_fBitir(int version, bool ownUpgrade);

    // Replaces the project's instruction groups by the class's groups.
    void cl_fGruplariYaz(const QStringList &groups);
    // Marks the project's instruction groups as changed, so the editor reads
    // the command library again.
    void cl_fCpuBayragiKoy();

    // A new tag table at the next index, with its three headers ("Açıklama",
    // "Etiket" and the value column's title) and the name prefix.
    int cl_fTabloYap(const QString &valueHeader, const QString &prefix = QStringLiteral("CPU"));
    // Appends a row with its base name, description, default value, editor
    // kind and data type (cl_cOperandDegil: not a project operand); its value
    // becomes the default and its name the base name. Further fields are set
    // on the row returned.
    _cl_tagitem *cl_fSatir(int table, const QString &baseName, const QString &description,
                           const QString &defaultValue, int editor, int dataType);

    // The tables every CPU class has. The digital input table is made at
    // index 0 and the output table at index 1; the outputs are addressed from
    // outputAddress on, and described "QP <i>" unless descriptions are given.
    void cl_fDijitalGirisTablosu();
    void cl_fDijitalCikisTablosu(int outputAddress, const QStringList &descriptions = {});
    // Tables of the analog channels 0 to count - 1, from the next index on.
    void cl_fAnalogKanalTablolari(int count);
    // The clock table (only with the RTC flag), the screen keys and the
    // special addresses, each at the next index.
    void cl_fRtcTablosu();
    void cl_fEkranTablosu();
    void cl_fOzelAdresTablosu();
    // The table of high-speed counter group g at the next index (the first
    // group's index is kept): counting type, counter, direction, frequency
    // and calculation period.
    void cl_fHscTablosu(int group);
    // The counting types a counter group offers, in order, and their C codes.
    static QStringList cl_fHscTipleri();
    static QStringList cl_fHscKodlari();
    // "InpWord" after the inputs, "OutWord" and the passive "OutWordHlp"
    // after the outputs, unless the module has them already.
    void cl_fKelimeSatirlari();
    // The configuration upgrade of the classes with word rows: from version 17
    // on the word rows are appended once; the given version becomes the
    // configuration version.
    void cl_fKelimeSatirlariYukselt(int version);

    // The table index kept at a class place, -1 when there is none.
    int cl_fTablo(_cl_cpuTabloYeri place) const;
    // Row r of table t, null when there is none.
    _cl_tagitem *cl_fSatirAl(int table, int row) const;

    // Section texts (translated, but "RTC", which stays as it is).
    static QString cl_fDijitalGirisler();
    static QString cl_fDijitalCikislar();
    static QString cl_fRtc();
    static QString cl_fEkran();
    static QString cl_fOzelAdresler();
    static QString cl_fAnalogKanal(int channel);
    // The sections every RLQ class starts with, then its analog channel
    // sections 0 to channels - 1.
    static QStringList cl_fRlqBolumleri(int channels);
    // The section list's last three entries.
    static QStringList cl_fSonBolumler();

    // Shows the page of a section every CPU class has ("Dijital Girişler" or
    // an empty text, "Dijital Çıkışlar", "RTC", "Ekran", "Özel adresler"):
    // true when the text named one of them.
    bool cl_fOrtakBolum(const QString &section);
    // The tag-table page of a table at a grid row, the table's index being
    // the page's identity.
    void cl_fTabloSayfasi(int table, int gridRow);
    // Removes the grid rows from row 4 on.
    void cl_fSayfalariTemizle();

    // The "Aktif/Pasif :" switch row of a page that can be switched off as a
    // whole: label and check box at grid row 4, the box checked when the
    // selection value is not 0; when it is, the table's page follows at row
    // 5, otherwise an empty frame that takes the free height. The widgets of
    // an earlier switch row are taken out at once and deleted later, so the
    // row can be rebuilt from the box's own clicked() signal. Returns the new
    // box for the class to connect to its CheckClicked.
    QCheckBox *cl_fAnahtarSatiri(int selection, int table, int labelColumns = 1);
    // Whether the section combo shows the section now.
    bool cl_fGosterilen(const QString &section) const;
    // Stores the switch row's box state (1 checked, 0 not) in the selection.
    void cl_fKutuyuSakla(int selection);

    // The default section: the combo back on its first section and the
    // digital input page shown.
    void cl_fIlkBolum();

    _clmodulbase &cl_oModul;
    QString cl_vResim; // the picture of the configuration canvas
    QPointer<QCheckBox> cl_oAktifKutusu;
    QPointer<QLabel> cl_oAktifEtiketi;
    int cl_vGirisSayisi = 0;
    int cl_vCikisSayisi = 0;
};

} // namespace lumera
