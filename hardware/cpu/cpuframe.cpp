/*
 * Sets up the parts that CPU modules have in common: the identity values, the tag tables with
 * their rows, and the configuration pages that show them. Nearly everything is written into the
 * module passed to the constructor; this object itself keeps the input and output counts and the
 * switch-row widgets. cl_fBaslat has to run first, because the table builders read the counts and
 * flags it stores, and cl_fBitir last, because it addresses the finished tables. The page methods
 * later find a table by the index that its builder left in the module.
 */
#include "hardware/cpu/cpuframe.h"

#include "core/operandmanager.h"
#include "hardware/modulbase.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace lumera {

namespace {

// Takes an item out of the window: its widgets leave at once and are deleted
// when the event loop gets to them.
void dropItem(QLayoutItem *item)
{
    if (QWidget *widget = item->widget()) {
        // Deletion waits for the event loop, so the widget is hidden and unparented now; otherwise
        // the old row would stay visible beneath the rebuilt one.
        widget->hide();
        widget->setParent(nullptr);
        widget->deleteLater();
    } else if (QLayout *nested = item->layout()) {
        // Taking index 0 until nothing is left empties the nested layout, whose remaining items
        // move down after every take.
        while (QLayoutItem *child = nested->takeAt(0))
            dropItem(child);
    }
    // For a widget this frees just the layout's wrapper, while for a nested layout the item is the
    // layout itself, by now empty.
    delete item;
}

// Takes every item that lies in a row from firstRow on out of the grid. The
// widgets are deleted later, because the row may be rebuilt from a signal of
// one of them.
void releaseRows(QGridLayout *layout, int firstRow)
{
    // Runs backwards because takeAt shifts the later indexes down; counting upwards would skip the
    // item after each one taken.
    for (int i = layout->count() - 1; i >= 0; --i) {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        layout->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        // Tests the last row an item covers, so a spanning item that reaches into the range goes
        // too: one starting in row 3 with a span of 2 ends in row 4 and is taken when firstRow is
        // 4.
        if (row + rowSpan - 1 >= firstRow)
            dropItem(layout->takeAt(i));
    }
    // A QGridLayout keeps its row count after its items are gone, so leftover heights and
    // stretches would distort the next page unless they are reset.
    for (int r = firstRow; r < layout->rowCount(); ++r) {
        layout->setRowMinimumHeight(r, 0);
        layout->setRowStretch(r, 0);
    }
}

QString number(int n)
{
    return QString::number(n);
}

} // namespace

_cl_cpuframe::_cl_cpuframe(_clmodulbase &module) : cl_oModul(module) {}

// The operand manager is stored before the groups and the CPU mark are written, because both
// helpers fetch it from the module and do nothing when it is null. The slot kept here is used
// again by cl_fBitir for the tag addresses.
void _cl_cpuframe::cl_fBaslat(const Degerler &values, int slot, _cl_operandManager *manager,
                              const QString &model)
{
    cl_oModul.cl_vCPUTipKodu = values.cl_vTipKodu;
    cl_oModul.cl_vOperandManager = manager;
    cl_fGruplariYaz(values.cl_vGruplar);
    cl_oModul.cl_vSinifBayraklari[cl_cRtcBayragi] = values.cl_vRtc ? 1 : 0;
    cl_oModul.cl_vSinifBayraklari[cl_cAnalogBayragi] = values.cl_vAnalog ? 1 : 0;
    cl_oModul.cl_vSinifBayraklari[cl_cHizliBayragi] = values.cl_vHizli ? 1 : 0;
    cl_fCpuBayragiKoy();
    cl_vGirisSayisi = values.cl_vGirisSayisi;
    cl_vCikisSayisi = values.cl_vCikisSayisi;
    cl_oModul.cl_vCPUIsareti = 500;
    cl_oModul.cl_vModelEtiketi = model;
    cl_oModul.cl_vSlotNo = slot;
    // No switch row exists yet; until cl_fAnahtarSatiri builds one, cl_fKutuyuSakla sees a null
    // box and stores 0.
    cl_oAktifKutusu = nullptr;
    cl_oAktifEtiketi = nullptr;
    // The count is held within the capacity of the selection array: -1 becomes 0, and a count
    // above the capacity becomes the capacity.
    cl_oModul.cl_vSecimSayisi = qBound(0, values.cl_vSecimSayisi, int(_clmodulbase::cl_vSecimKapasitesi));
    cl_oModul.cl_vRevizyonlar.clear();
    cl_oModul.cl_vRevizyonlar << QStringLiteral("HWR:R01 / SWR:V01");
}

// Closes the construction and has to follow the last table builder, since the tag addresses are
// given to the tables that exist at this point. Without a manager the project word counts as 0.
void _cl_cpuframe::cl_fBitir(int version, bool ownUpgrade)
{
    cl_oModul.cl_vOlusturmaVersiyonu = version;
    if (ownUpgrade) {
        // A class with its own upgrade starts at version 1 and lets cl_fVersiyonGuncelle raise it,
        // so a new module takes the same upgrade path as one loaded from an older file. Other
        // classes receive the version directly.
        cl_oModul.cl_vVersiyon = 1;
        cl_oModul.cl_fVersiyonGuncelle(version);
    } else {
        cl_oModul.cl_vVersiyon = version;
    }
    const _cl_operandManager *manager = cl_oModul.cl_vOperandManager;
    cl_oModul.cl_fTagAdresleriGuncelle(cl_oModul.cl_vSlotNo, manager ? manager->cl_vProjectWord : 0);
}

void _cl_cpuframe::cl_fGruplariYaz(const QStringList &groups)
{
    if (_cl_operandManager *manager = cl_oModul.cl_vOperandManager) {
        // The manager's list is replaced, not extended, so groups enabled earlier by another CPU
        // do not remain.
        manager->cl_vEnabledTags.clear();
        manager->cl_vEnabledTags << groups;
    }
}

void _cl_cpuframe::cl_fCpuBayragiKoy()
{
    if (_cl_operandManager *manager = cl_oModul.cl_vOperandManager)
        manager->cl_vCpuConfigured = 1;
}

// Creates an empty table with three column headers in the module's next free place and returns its
// index. Indexes follow the order of creation, so reordering the builder calls renumbers the
// tables. When the array is full nothing is created and the result is -1.
int _cl_cpuframe::cl_fTabloYap(const QString &valueHeader, const QString &prefix)
{
    const int index = cl_oModul.cl_vTagTabloSayisi;
    if (index >= _clmodulbase::cl_vTagTabloKapasitesi)
        return -1;
    auto *table = new _cl_tagtablo;
    table->cl_fBaslikEkle(tr("Açıklama"));
    table->cl_fBaslikEkle(tr("Etiket"));
    table->cl_fBaslikEkle(valueHeader);
    table->cl_vOnek = prefix;
    cl_oModul.cl_vTagTablolari[index] = table;
    cl_oModul.cl_vTagTabloSayisi = index + 1;
    return index;
}

// Appends one row and fills in what the tables share. Name, default and type are in place before
// the two closing calls derive the row's current value and name. Limits, edit flags and addresses
// are left to the caller, which sets them on the returned row; the table keeps that row.
_cl_tagitem *_cl_cpuframe::cl_fSatir(int table, const QString &baseName, const QString &description,
                                     const QString &defaultValue, int editor, int dataType)
{
    _cl_tagitem *row = cl_oModul.cl_vTagTablolari[table]->cl_fSatirEkle();
    // The CPU tables hold at most fifteen rows of the forty a table has.
    Q_ASSERT(row);
    row->cl_vTemelAd = baseName;
    row->cl_vAciklama = description;
    row->cl_vVarsayilan = defaultValue;
    row->cl_vEditor = editor;
    // A row marked cl_cOperandDegil gets no type label, because it does not stand for an operand.
    if (dataType != cl_cOperandDegil)
        row->cl_fTipEtiketiAta(true, dataType);
    row->cl_fVarsayilanAta();
    row->cl_fAdVarsayilan();
    return row;
}

void _cl_cpuframe::cl_fDijitalGirisTablosu()
{
    const int table = cl_fTabloYap(tr("Filtre"));
    cl_oModul.cl_vDijitalGirisTablo = table;
    // The row number is also the input number: row 3 is IP3, with the C expression mem->IP[3] and
    // address 3. Code that looks up an input by its row depends on this, so further rows may only
    // follow the inputs.
    for (int i = 0; i < cl_vGirisSayisi; ++i) {
        _cl_tagitem *row =
            cl_fSatir(table, QStringLiteral("IP") + number(i), QStringLiteral("IP ") + number(i),
                      QStringLiteral("10"), _cl_tagitem::cl_vEditorSayi, cl_cBit);
        row->cl_vMin = QStringLiteral("0");
        row->cl_vMax = QStringLiteral("254");
        row->cl_vAdDuzenlenir = true;
        row->cl_vDegerDuzenlenir = true;
        row->cl_vAralikKontrol = true;
        row->cl_vAyarDegeri = true;
        row->cl_vCIfade = QStringLiteral("mem->IP[") + number(i) + QLatin1Char(']');
        row->cl_vAdres = i;
    }
}

void _cl_cpuframe::cl_fDijitalCikisTablosu(int outputAddress, const QStringList &descriptions)
{
    const int table = cl_fTabloYap(tr("Enerjilenme"));
    cl_oModul.cl_vDijitalCikisTablo = table;
    for (int i = 0; i < cl_vCikisSayisi; ++i) {
        // Outputs beyond the end of the description list get the plain text, so with two
        // descriptions given, output 2 is described as "QP 2".
        const QString description =
            i < descriptions.size() ? descriptions.at(i) : QStringLiteral("QP ") + number(i);
        _cl_tagitem *row = cl_fSatir(table, QStringLiteral("QP") + number(i), description,
                                     QStringLiteral("Off"), _cl_tagitem::cl_vEditorSecim, cl_cBit);
        row->cl_vSecenekler = QStringList{QStringLiteral("Off"), QStringLiteral("On")};
        row->cl_vAdDuzenlenir = true;
        row->cl_vDegerDuzenlenir = true;
        row->cl_vAralikKontrol = true;
        row->cl_vCIfade = QStringLiteral("mem->QP[") + number(i) + QLatin1Char(']');
        // Outputs are addressed from the start the class passes in: with outputAddress 16, QP2
        // gets address 18.
        row->cl_vAdres = outputAddress + i;
    }
}

void _cl_cpuframe::cl_fAnalogKanalTablolari(int count)
{
    for (int k = 0; k < count; ++k) {
        const int table = cl_fTabloYap(tr("Enerjilenme"));
        // Just the first channel's index is remembered. The loop creates the tables one after
        // another, so channel k lies at that index plus k: with the first table at 2, channel 3 is
        // table 5.
        if (k == 0)
            cl_oModul.cl_vSinifTablolari[cl_cAnalogTablosu] = table;
        const QString stem = QStringLiteral("AI") + number(k) + QLatin1Char('_');
        struct
        {
            const char *suffix;
            const char *description;
            const char *defaultValue;
            const char *min;
            const char *max;
            bool editable;
        } const rows[] = {
            {"Val", QT_TR_NOOP("Analog giriş değeri"), "0", "0", "0", false},
            {"Filter", QT_TR_NOOP("Giriş filtresi"), "1", "1", "1000", true},
            {"Min", QT_TR_NOOP("Minimum skala"), "0", "0", "16383", true},
            {"Max", QT_TR_NOOP("Maksimum skala"), "4096", "0", "4096", true},
        };
        // The row order is the same for every channel, and the stem makes the names distinct:
        // channel 1 has AI1_Val, AI1_Filter, AI1_Min and AI1_Max. The measured value is the one
        // row whose value the user cannot edit.
        for (const auto &entry : rows) {
            _cl_tagitem *row =
                cl_fSatir(table, stem + QLatin1String(entry.suffix), tr(entry.description),
                          QLatin1String(entry.defaultValue), _cl_tagitem::cl_vEditorSayi, cl_cInteger);
            row->cl_vMin = QLatin1String(entry.min);
            row->cl_vMax = QLatin1String(entry.max);
            row->cl_vAdDuzenlenir = true;
            row->cl_vAralikKontrol = true;
            row->cl_vDegerDuzenlenir = entry.editable;
        }
    }
}

void _cl_cpuframe::cl_fRtcTablosu()
{
    // A model without a clock gets no table, and the tables built after it move up by one index.
    // The flag comes from cl_fBaslat, which therefore has to run earlier.
    if (!cl_oModul.cl_vSinifBayraklari[cl_cRtcBayragi])
        return;
    const int table = cl_fTabloYap(tr("Filtre"));
    cl_oModul.cl_vSinifTablolari[cl_cRtcTablosu] = table;
    const char *const rows[][2] = {
        {QT_TR_NOOP("RTC_Saat"), QT_TR_NOOP("RTC Saat 0..23")},
        {QT_TR_NOOP("RTC_Dakika"), QT_TR_NOOP("RTC Dakika 0..59")},
        {QT_TR_NOOP("RTC_Saniye"), QT_TR_NOOP("RTC Saniye 0..59")},
        {QT_TR_NOOP("RTC_Gun"), QT_TR_NOOP("RTC Gün 1..31")},
        {QT_TR_NOOP("RTC_Ay"), QT_TR_NOOP("RTC Ay 1..12")},
        {QT_TR_NOOP("RTC_Yil"), QT_TR_NOOP("RTC Yıl 15..99")},
        {QT_TR_NOOP("RTC_Haftagunindex"), QT_TR_NOOP("RTC Hafta gün no 1..7")},
    };
    for (const auto &entry : rows) {
        // The names pass through tr as well as the descriptions, so the base names depend on the
        // language active while the table is built.
        _cl_tagitem *row = cl_fSatir(table, tr(entry[0]), tr(entry[1]), QStringLiteral("0"),
                                     _cl_tagitem::cl_vEditorSayi, cl_cInteger);
        if (&entry == &rows[0]) {
            row->cl_vMin = QStringLiteral("0");
            row->cl_vMax = QStringLiteral("1024");
        }
    }
}

void _cl_cpuframe::cl_fEkranTablosu()
{
    const int table = cl_fTabloYap(tr("Enerjilenme"));
    cl_oModul.cl_vSinifTablolari[cl_cEkranTablosu] = table;
    struct
    {
        const char *name;
        const char *description;
        int type;
    } const rows[] = {
        {"page_no", QT_TR_NOOP("Gösterilen sayfa no"), cl_cInteger},
        {"key_F1", QT_TR_NOOP("F1 tuşu"), cl_cBit},
        {"key_F2", QT_TR_NOOP("F2 tuşu"), cl_cBit},
        {"key_F3", QT_TR_NOOP("F3 tuşu"), cl_cBit},
        {"key_F4", QT_TR_NOOP("F4 tuşu"), cl_cBit},
        {"key_F5", QT_TR_NOOP("F5 tuşu"), cl_cBit},
        {"key_F6", QT_TR_NOOP("F6 tuşu"), cl_cBit},
        {"key_left", QT_TR_NOOP("Sol ok tuşu"), cl_cBit},
        {"key_right", QT_TR_NOOP("Sağ ok tuşu"), cl_cBit},
        {"key_up", QT_TR_NOOP("Yukarı tuşu"), cl_cBit},
        {"key_down", QT_TR_NOOP("Aşağı tuşu"), cl_cBit},
        {"key_OK", QT_TR_NOOP("OK tuşu"), cl_cBit},
        {"key_esc", QT_TR_NOOP("ESC tuşu"), cl_cBit},
    };
    // The type column separates the page number, an integer, from the keys, which are bits.
    for (const auto &entry : rows) {
        _cl_tagitem *row = cl_fSatir(table, QLatin1String(entry.name), tr(entry.description),
                                     QStringLiteral("0"), _cl_tagitem::cl_vEditorSayi, entry.type);
        row->cl_vMin = QStringLiteral("0");
        row->cl_vMax = QStringLiteral("1");
    }
}

void _cl_cpuframe::cl_fOzelAdresTablosu()
{
    const int table = cl_fTabloYap(tr("Filtre"));
    cl_oModul.cl_vOzelAdresTablo = table;
    struct
    {
        const char *name;
        const char *description;
        const char *max;
        int type;
    } const rows[] = {
        {"Osc_1ms", QT_TR_NOOP("1 ms. Osilatör"), "1", cl_cBit},
        {"Osc_10ms", QT_TR_NOOP("10 ms. Osilatör"), "1", cl_cBit},
        {"Osc_100ms", QT_TR_NOOP("100 ms. Osilatör"), "1", cl_cBit},
        {"Osc_500ms", QT_TR_NOOP("500 ms. Osilatör"), "1", cl_cBit},
        {"Osc_1000ms", QT_TR_NOOP("1000 ms. Osilatör"), "1", cl_cBit},
        {"LadderFreq", QT_TR_NOOP("CPU Ladder tarama frekansı"), "", cl_cInteger},
    };
    // The oscillator rows are bits, while LadderFreq is an integer that takes the scan frequency.
    for (const auto &entry : rows) {
        _cl_tagitem *row = cl_fSatir(table, QLatin1String(entry.name), tr(entry.description),
                                     QStringLiteral("0"), _cl_tagitem::cl_vEditorSayi, entry.type);
        row->cl_vMin = QStringLiteral("0");
        row->cl_vMax = QLatin1String(entry.max);
    }
}

QStringList _cl_cpuframe::cl_fHscTipleri()
{
    // By their keys; the encoder names are technical terms and stay as they
    // are in every language.
    return {QStringLiteral("Encoder A,B"),
            QStringLiteral("Encoder B,A"),
            QStringLiteral("Encoder A,B,Z"),
            QStringLiteral("Encoder B,A,Z"),
            QString::fromUtf8(QT_TRANSLATE_NOOP("_cl_cpuframe", "Tek kanal A")),
            QString::fromUtf8(QT_TRANSLATE_NOOP("_cl_cpuframe", "Tek kanal B"))};
}

// Runs parallel to cl_fHscTipleri: the code is picked by the position of the chosen type, so both
// lists need the same length and order. "Encoder A,B,Z" at position 2, for example, selects the
// entry with ENC_IN_Z and ENC_DIR_AB. The semicolon belongs to the text and ends the generated
// statement.
QStringList _cl_cpuframe::cl_fHscKodlari()
{
    return {QStringLiteral("ENC_IN_A|ENC_IN_B|ENC_DIR_AB;"),
            QStringLiteral("ENC_IN_A|ENC_IN_B|ENC_DIR_BA;"),
            QStringLiteral("ENC_IN_A|ENC_IN_B|ENC_IN_Z|ENC_DIR_AB;"),
            QStringLiteral("ENC_IN_A|ENC_IN_B|ENC_IN_Z|ENC_DIR_BA;"),
            QStringLiteral("ENC_IN_A;"),
            QStringLiteral("ENC_IN_B;")};
}

void _cl_cpuframe::cl_fHscTablosu(int group)
{
    const int table = cl_fTabloYap(tr("Enerjilenme"));
    // Only group 0 records its index, so a further group can be reached by adding its number only
    // if the class builds the groups directly one after another.
    if (group == 0)
        cl_oModul.cl_vSinifTablolari[cl_cHscTablosu] = table;
    const QString stem = QStringLiteral("HSC") + number(group);

    _cl_tagitem *type = cl_fSatir(table, stem + QStringLiteral("_Type"), tr("Giriş sayma tipi"),
                                  QStringLiteral("Encoder A,B"), _cl_tagitem::cl_vEditorSecim, cl_cInteger);
    type->cl_vSecenekler = cl_fHscTipleri();
    // Has to name the context under which cl_fHscTipleri marks its entries for translation; the
    // options themselves are stored as untranslated keys.
    type->cl_vSecenekBaglami = "_cl_cpuframe";
    type->cl_vSecenekKodlari = cl_fHscKodlari();
    type->cl_vDegerDuzenlenir = true;

    // Only the counter joins the Modbus address space.
    _cl_tagitem *counter = cl_fSatir(table, stem + QStringLiteral("_Cnt"), tr("Giriş sayaç"),
                                     QStringLiteral("0"), _cl_tagitem::cl_vEditorSayi, cl_cInteger);
    counter->cl_vAdDuzenlenir = true;
    counter->cl_vModbus = true;
    cl_fSatir(table, stem + QStringLiteral("_Dir"), tr("Sayma yönü"), QStringLiteral("0"),
              _cl_tagitem::cl_vEditorSayi, cl_cInteger)
        ->cl_vAdDuzenlenir = true;
    cl_fSatir(table, stem + QStringLiteral("_Freq"), tr("Sayma frekansı"), QStringLiteral("0"),
              _cl_tagitem::cl_vEditorSayi, cl_cInteger)
        ->cl_vAdDuzenlenir = true;
    _cl_tagitem *period = cl_fSatir(table, stem + QStringLiteral("_FreqPer"), tr("Hesap periyodu (ms)"),
                                    QStringLiteral("1"), _cl_tagitem::cl_vEditorSayi, cl_cInteger);
    period->cl_vAdDuzenlenir = true;
    period->cl_vDegerDuzenlenir = true;
    period->cl_vAralikKontrol = true;
    period->cl_vMin = QStringLiteral("0");
    period->cl_vMax = QStringLiteral("10000");
}

// Adds the word rows that are still absent, so a second call adds none. It needs both digital
// tables in place with their inputs and outputs already entered: with 8 inputs in rows 0 to 7,
// InpWord becomes row 8.
void _cl_cpuframe::cl_fKelimeSatirlari()
{
    // Compares the base name, not the current name in cl_vAd, so a row counts as present whatever
    // its operand is called now.
    const auto has = [this](int table, const char *baseName) {
        const _cl_tagtablo *records = cl_oModul.cl_vTagTablolari[table];
        for (int i = 0; i < records->cl_vSatirSayisi; ++i)
            if (records->cl_oSatirlar[i] && records->cl_oSatirlar[i]->cl_vTemelAd == QLatin1String(baseName))
                return true;
        return false;
    };
    const auto add = [this](int table, const char *baseName, const QString &description) {
        // The editor type is none, because the program fills or reads these words and the user
        // enters no value here.
        _cl_tagitem *row = cl_fSatir(table, QLatin1String(baseName), description, QStringLiteral("0"),
                                     _cl_tagitem::cl_vEditorYok, cl_cWord);
        row->cl_vMin = QStringLiteral("0");
        row->cl_vMax = QStringLiteral("255");
        return row;
    };
    const int inputs = cl_oModul.cl_vDijitalGirisTablo;
    const int outputs = cl_oModul.cl_vDijitalCikisTablo;
    if (!has(inputs, "InpWord"))
        add(inputs, "InpWord", tr("Giriş word değeri"));
    if (!has(outputs, "OutWord"))
        add(outputs, "OutWord", tr("Çıkış word değeri"));
    if (!has(outputs, "OutWordHlp"))
        add(outputs, "OutWordHlp", tr("OutWordHlp"))->cl_vGorunur = false;
    // Rows appended to a module read from an older file get their CPU names
    // now; a new module's names are given at the end of its construction.
    const _cl_operandManager *manager = cl_oModul.cl_vOperandManager;
    const int projectWord = manager ? manager->cl_vProjectWord : 0;
    cl_oModul.cl_vTagTablolari[inputs]->cl_fNumaralandir(cl_oModul.cl_vSlotNo, projectWord);
    cl_oModul.cl_vTagTablolari[outputs]->cl_fNumaralandir(cl_oModul.cl_vSlotNo, projectWord);
}

// The rows are added only when the step crosses version 17: from 1 to 17 adds them, while from 1
// to 16 or from 17 to 18 changes just the number. The old version must be compared before it is
// overwritten in the last line.
void _cl_cpuframe::cl_fKelimeSatirlariYukselt(int version)
{
    if (version >= 17 && cl_oModul.cl_vVersiyon < 17)
        cl_fKelimeSatirlari();
    cl_oModul.cl_vVersiyon = version;
}

int _cl_cpuframe::cl_fTablo(_cl_cpuTabloYeri place) const
{
    return cl_oModul.cl_vSinifTablolari[place];
}

// Returns null for an index outside the tables or rows, so callers can ask for a row a model
// lacks, as long as they test the result.
_cl_tagitem *_cl_cpuframe::cl_fSatirAl(int table, int row) const
{
    if (table < 0 || table >= cl_oModul.cl_vTagTabloSayisi || !cl_oModul.cl_vTagTablolari[table])
        return nullptr;
    if (row < 0 || row >= cl_oModul.cl_vTagTablolari[table]->cl_vSatirSayisi)
        return nullptr;
    return cl_oModul.cl_vTagTablolari[table]->cl_oSatirlar[row];
}

QString _cl_cpuframe::cl_fDijitalGirisler()
{
    return tr("Dijital Girişler");
}

QString _cl_cpuframe::cl_fDijitalCikislar()
{
    return tr("Dijital Çıkışlar");
}

QString _cl_cpuframe::cl_fRtc()
{
    return tr("RTC");
}

QString _cl_cpuframe::cl_fEkran()
{
    return tr("Ekran");
}

QString _cl_cpuframe::cl_fOzelAdresler()
{
    return tr("Özel adresler");
}

QString _cl_cpuframe::cl_fAnalogKanal(int channel)
{
    // The channel number is shown counting from 0: channel 2 reads "Analog Giriş 2.Kanal".
    return tr("Analog Giriş %1.Kanal").arg(channel);
}

QStringList _cl_cpuframe::cl_fRlqBolumleri(int channels)
{
    QStringList sections{cl_fDijitalGirisler(), cl_fDijitalCikislar()};
    for (int k = 0; k < channels; ++k)
        sections << cl_fAnalogKanal(k);
    return sections;
}

QStringList _cl_cpuframe::cl_fSonBolumler()
{
    // "RTC" goes into the list as it is; pages compare it with its translation.
    return {QStringLiteral("RTC"), cl_fEkran(), cl_fOzelAdresler()};
}

// Shows the page of a section that the CPU classes share and returns true; false tells the caller
// that the section is left for it to handle. An empty name means the digital inputs. The names are
// compared in their translated form, so the list and this test must use the same language.
bool _cl_cpuframe::cl_fOrtakBolum(const QString &section)
{
    if (section.isEmpty() || section == cl_fDijitalGirisler()) {
        cl_fTabloSayfasi(cl_oModul.cl_vDijitalGirisTablo, 4);
    } else if (section == cl_fDijitalCikislar()) {
        cl_fTabloSayfasi(cl_oModul.cl_vDijitalCikisTablo, 4);
    } else if (section == cl_fRtc()) {
        cl_fTabloSayfasi(cl_fTablo(cl_cRtcTablosu), 4);
    } else if (section == cl_fEkran()) {
        cl_fTabloSayfasi(cl_fTablo(cl_cEkranTablosu), 13);
    } else if (section == cl_fOzelAdresler()) {
        cl_fTabloSayfasi(cl_oModul.cl_vOzelAdresTablo, 5);
    } else {
        return false;
    }
    return true;
}

void _cl_cpuframe::cl_fTabloSayfasi(int table, int gridRow)
{
    // An index without a table, such as the -1 of cl_fTabloYap, leaves the page as it is.
    if (table < 0 || table >= cl_oModul.cl_vTagTabloSayisi)
        return;
    cl_oModul.cl_fTagTabloSayfasi(cl_oModul.cl_vTagTablolari[table], gridRow, table);
}

void _cl_cpuframe::cl_fSayfalariTemizle()
{
    _clmodulbase::cl_fTabloTemizle(cl_oModul.cl_vLayout, 4);
}

// Rebuilds the page from row 4 down: the switch goes into row 4, and its table from row 5 only
// while the selection is on. The box is returned with its state already set, so a handler that the
// caller connects afterwards is not triggered by setChecked. The result is null when there is no
// layout.
QCheckBox *_cl_cpuframe::cl_fAnahtarSatiri(int selection, int table, int labelColumns)
{
    QGridLayout *layout = cl_oModul.cl_vLayout;
    if (!layout)
        return nullptr;
    releaseRows(layout, 4);

    auto *label = new QLabel(tr("Aktif/Pasif :"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cl_oModul.cl_fDegerBoyut(label);
    layout->addWidget(label, 4, 0, 1, labelColumns);

    auto *box = new QCheckBox(tr("Aktif"));
    cl_oModul.cl_fEtiketBoyut(box);
    layout->addWidget(box, 4, 1, 1, 1, Qt::AlignTop);
    // The earlier label and box have just been released for deletion, so the kept pointers must
    // move to the new ones before anything reads them.
    cl_oAktifEtiketi = label;
    cl_oAktifKutusu = box;

    box->setChecked(cl_oModul.cl_vSecimler[selection] != 0);
    if (box->isChecked()) {
        cl_fTabloSayfasi(table, 5);
    } else {
        _clmodulbase::cl_fTabloTemizle(layout, 5);
        // In the off state an empty frame takes up the stretch of row 5, which keeps the switch
        // row at the top instead of letting it spread over the page.
        layout->addWidget(new QFrame, 5, 0, 1, 3);
        layout->setRowStretch(5, 1);
    }
    return box;
}

bool _cl_cpuframe::cl_fGosterilen(const QString &section) const
{
    // Without a section box nothing counts as shown, and the answer is false.
    return cl_oModul.cl_vBolumCombo && cl_oModul.cl_vBolumCombo->currentText() == section;
}

// Stores the state of the box last built, whichever selection it belonged to, and 0 when there is
// none. Call it only while the switch row of this selection is on screen, which cl_fGosterilen can
// tell; otherwise another page's state ends up in the selection.
void _cl_cpuframe::cl_fKutuyuSakla(int selection)
{
    cl_oModul.cl_vSecimler[selection] = cl_oAktifKutusu && cl_oAktifKutusu->isChecked() ? 1 : 0;
}

void _cl_cpuframe::cl_fIlkBolum()
{
    if (cl_oModul.cl_vBolumCombo && !cl_oModul.cl_vBolumler.isEmpty())
        cl_oModul.cl_vBolumCombo->setCurrentText(cl_oModul.cl_vBolumler.first());
    // Called explicitly because setCurrentText sends no change signal when the first section is
    // already current, and the page would then not be built.
    cl_oModul.cl_fComboSecildi(QString());
}

} // namespace lumera
