/*
 * Builds the tag tables of the two serial ports and the Modbus tag lists of the serial and
 * Ethernet devices, shows their pages and edits the list rows. Tables and lists live in the module
 * reached through the frame; this object adds the selection places, the row limit, the chosen
 * Ethernet device and a set of optional callbacks. The port tables have to be made before the
 * extra rows are appended or a page is shown, since those steps look up the stored table index.
 * Signals of a page go to the callbacks, and the add, delete and import functions then change the
 * lists. Adding or importing redraws the page, while deleting takes the row out of the model as
 * well as the list.
 */
#include "hardware/cpu/cpuhaberlesme.h"

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/cpu/cpuframe.h"
#include "hardware/ethernetslavetaglist.h"
#include "hardware/modbusmasterliste.h"
#include "hardware/modulbase.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <QCheckBox>
#include <QStandardItemModel>
#include <QTableView>

namespace lumera {

namespace {

// The protocols a port offers, in the order of its options, as the program
// writes them before translation.
const char *const protocols[] = {QT_TRANSLATE_NOOP("_cl_cpuHaberlesme", "ModBusRTU Slave"),
                                 QT_TRANSLATE_NOOP("_cl_cpuHaberlesme", "ModBusRTU Master"),
                                 QT_TRANSLATE_NOOP("_cl_cpuHaberlesme", "ASCII")};

// The end-of-line resistor's choices.
const char *const kTermination[] = {QT_TRANSLATE_NOOP("_cl_cpuHaberlesme", "Kapalı"),
                                    QT_TRANSLATE_NOOP("_cl_cpuHaberlesme", "Açık")};

// The context the choices of the port rows are shown in.
const char kContext[] = "_cl_cpuHaberlesme";

// The stem of a port's row names: port 1 gives "COM1", so the suffix "_Baud" makes the row
// "COM1_Baud".
QString portText(int port)
{
    return QStringLiteral("COM") + QString::number(port);
}

} // namespace

// The frame cannot be copied, so it is held by reference and has to outlive this object. A
// rowLimit of 0 or less means the lists have no limit.
_cl_cpuHaberlesme::_cl_cpuHaberlesme(_cl_cpuframe &frame, int com1Selection, int com2Selection, int rowLimit)
    : cl_oCerceve(frame), cl_vCom1Secimi(com1Selection), cl_vCom2Secimi(com2Selection),
      cl_vSatirSiniri(rowLimit)
{}

// Port 1 is COM1; every other number falls to COM2, so callers have to pass 1 or 2. The index is
// read from the module on each call and is meaningful once cl_fPortTablolari has stored it.
int _cl_cpuHaberlesme::cl_fTablo(int port) const
{
    return port == 1 ? cl_oCerceve.cl_oModul.cl_vCom1Tablo : cl_oCerceve.cl_oModul.cl_vCom2Tablo;
}

// The place of the port's on/off value, which the frame reads to draw the switch row and writes
// when the box is clicked. As in cl_fTablo, any port but 1 means COM2.
int _cl_cpuHaberlesme::cl_fSecim(int port) const
{
    return port == 1 ? cl_vCom1Secimi : cl_vCom2Secimi;
}

// ---- Tables and lists ----------------------------------------------------------

void _cl_cpuHaberlesme::cl_fPortTablolari()
{
    _clmodulbase &module = cl_oCerceve.cl_oModul;
    // Each table is made at the next index, so COM1's comes before COM2's. The index is stored
    // before any row is added, and later functions find the table through it.
    for (int port = 1; port <= 2; ++port) {
        const int table = cl_oCerceve.cl_fTabloYap(tr("Enerjilenme"));
        (port == 1 ? module.cl_vCom1Tablo : module.cl_vCom2Tablo) = table;
        const QString stem = portText(port);
        // Adds a row whose value is chosen from options. The codes, where given, run parallel to
        // the options: for parity, "even" is at position 1 and its code is "1". Rows without codes
        // keep an empty code list.
        const auto list = [&](const char *suffix, const QString &description, const QString &defaultValue,
                              const QStringList &options, const QStringList &codes = {}) {
            _cl_tagitem *row =
                cl_oCerceve.cl_fSatir(table, stem + QLatin1String(suffix), description, defaultValue,
                                      _cl_tagitem::cl_vEditorSecim, cl_cOperandDegil);
            row->cl_vSecenekler = options;
            row->cl_vSecenekBaglami = kContext;
            row->cl_vSecenekKodlari = codes;
            row->cl_vDegerDuzenlenir = true;
        };
        // Adds a numeric row. The editable flag also turns the range check on, so a row the user
        // cannot edit is not checked against its limits.
        const auto number = [&](const char *suffix, const QString &description, const char *defaultValue,
                                const char *min, const char *max, int type, int editor, bool editable) {
            _cl_tagitem *row = cl_oCerceve.cl_fSatir(table, stem + QLatin1String(suffix), description,
                                                     QLatin1String(defaultValue), editor, type);
            row->cl_vMin = QLatin1String(min);
            row->cl_vMax = QLatin1String(max);
            row->cl_vDegerDuzenlenir = editable;
            row->cl_vAralikKontrol = editable;
        };
        // The protocol has to stay the first row of the table: cl_fProtokol and
        // cl_fProtokolDegisti read it as row 0. The options are stored as untranslated keys, and
        // their order gives the protocol numbers: 0 slave, 1 master, 2 ASCII.
        list("_Type", tr("Protokol tipi"), QString::fromUtf8(protocols[0]),
             {QString::fromUtf8(protocols[0]), QString::fromUtf8(protocols[1]), QString::fromUtf8(protocols[2])});
        list("_Baud", QStringLiteral("Baud rate bps"), QStringLiteral("9600"),
             {QStringLiteral("4800"), QStringLiteral("9600"), QStringLiteral("19200"),
              QStringLiteral("38400"), QStringLiteral("56000"), QStringLiteral("57600"),
              QStringLiteral("115200")});
        list("_Stopbit", QStringLiteral("Stop bit"), QStringLiteral("1"),
             {QStringLiteral("1"), QStringLiteral("2")});
        list("_Parity", QStringLiteral("Parity"), QStringLiteral("no"),
             {QStringLiteral("no"), QStringLiteral("even"), QStringLiteral("odd")},
             {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
        number("_Databit", tr("Data bit 5..8"), "8", "5", "8", cl_cOperandDegil, _cl_tagitem::cl_vEditorSayi,
               true);
        number("_NetID", tr("Slave network ID"), "1", "1", "255", cl_cInteger, _cl_tagitem::cl_vEditorSayi,
               true);
        number("_Timeout", tr("Süre aşımı(ms)"), "300", "0", "99999", cl_cInteger,
               _cl_tagitem::cl_vEditorSayi, true);
        number("_ETX", tr("End of text "), "0", "0", "100", cl_cInteger, _cl_tagitem::cl_vEditorSayi, true);
        // What the port reports; the program reads them, the page does not
        // edit them.
        number("_Status", tr("Port durumu"), "0", "0", "100", cl_cInteger, _cl_tagitem::cl_vEditorYok, false);
        number("_ErrVal", tr("Hata değeri"), "0", "0", "100", cl_cInteger, _cl_tagitem::cl_vEditorYok, false);
    }
}

// Appends to a table that already exists, so cl_fPortTablolari has to run first. The same holds
// for the byte-order and termination rows below.
void _cl_cpuHaberlesme::cl_fTamponSatiri(int port)
{
    _cl_tagitem *row = cl_oCerceve.cl_fSatir(
        cl_fTablo(port), portText(port) + QStringLiteral("_BufferByteAdet"), tr("Gelen data byte adedi"),
        QStringLiteral("0"), _cl_tagitem::cl_vEditorSayi, cl_cInteger);
    row->cl_vMin = QStringLiteral("0");
    row->cl_vDegerDuzenlenir = true;
}

void _cl_cpuHaberlesme::cl_fByteYonSatiri(int port)
{
    const QString baseName = port == 1 ? tr("COM1_ByteYon") : tr("COM2_ByteYon");
    _cl_tagitem *row = cl_oCerceve.cl_fSatir(cl_fTablo(port), baseName, tr("Protokol byte yönü"),
                                             QStringLiteral("Little-endian"), _cl_tagitem::cl_vEditorSecim,
                                             cl_cOperandDegil);
    row->cl_vSecenekler = QStringList{QStringLiteral("Little-endian"), QStringLiteral("Big-endian")};
    // Each code stands at the position of its option: choosing "Big-endian", position 1,
    // corresponds to MB_DATA_BE. Changing the order of one list means changing the other.
    row->cl_vSecenekKodlari = QStringList{QStringLiteral("MB_DATA_LE"), QStringLiteral("MB_DATA_BE")};
    row->cl_vDegerDuzenlenir = true;
    row->cl_vAralikKontrol = true;
}

// Goes into COM2's table alone; COM1 gets no such row. "Kapalı" is the default and has code "0",
// "Açık" has "1".
void _cl_cpuHaberlesme::cl_fHatSonuSatiri()
{
    _cl_tagitem *row =
        cl_oCerceve.cl_fSatir(cl_fTablo(2), tr("COM2_TerminationRes"), tr("Hat sonu direnci"),
                              QString::fromUtf8(kTermination[0]), _cl_tagitem::cl_vEditorSecim, cl_cOperandDegil);
    row->cl_vSecenekler = QStringList{QString::fromUtf8(kTermination[0]), QString::fromUtf8(kTermination[1])};
    row->cl_vSecenekBaglami = kContext;
    row->cl_vSecenekKodlari = QStringList{QStringLiteral("0"), QStringLiteral("1")};
    row->cl_vDegerDuzenlenir = true;
    row->cl_vAralikKontrol = true;
}

bool _cl_cpuHaberlesme::cl_fSatirVar(int port, const QString &baseName) const
{
    const int table = cl_fTablo(port);
    // The search has no row count to go by; it ends at the first position where the frame returns
    // null. It compares the base name, so a row is still found after its displayed name has
    // changed.
    for (int r = 0;; ++r) {
        const _cl_tagitem *row = cl_oCerceve.cl_fSatirAl(table, r);
        if (!row)
            return false;
        if (row->cl_vTemelAd == baseName)
            return true;
    }
}

void _cl_cpuHaberlesme::cl_fMasterListeleri()
{
    // The lengths are kept as they are: the list page scales them to the
    // screen when it shows them.
    const struct
    {
        const char *header;
        int width;
    } columns[] = {{QT_TR_NOOP("Cihaz\nadresi"), 15}, {QT_TR_NOOP("Veri\nadresi"), 15},
                   {QT_TR_NOOP("Veri\ntipi"), 30},    {QT_TR_NOOP("PLC\nadresi"), 25},
                   {QT_TR_NOOP("Veri\ndurumu"), 30},  {QT_TR_NOOP("Oku\n/Yaz"), 20},
                   {QT_TR_NOOP("Veri\nboyu"), 25},    {QT_TR_NOOP("Aktif\nPasif"), 15}};
    // Place 0 is COM1's list and place 1 COM2's, which is why the port functions index with port -
    // 1.
    for (int place = 0; place < 2; ++place) {
        auto *list = new _cl_modbusmasterliste;
        list->cl_vTabloNo = place;
        for (const auto &column : columns)
            list->cl_fEkle(tr(column.header), column.width);
        // The module's earlier list is released before its place is overwritten; deleting null
        // does nothing, so an empty place is fine. Pointers to the old list are invalid from here
        // on.
        delete cl_oCerceve.cl_oModul.cl_vModbusListeleri[place];
        cl_oCerceve.cl_oModul.cl_vModbusListeleri[place] = list;
    }
}

void _cl_cpuHaberlesme::cl_fEthernetListeleri(int constructionVersion)
{
    const struct
    {
        const char *header;
        int width;
    } columns[] = {{QT_TR_NOOP("Veri\nadresi"), 15}, {QT_TR_NOOP("Veri\ntipi"), 30},
                   {QT_TR_NOOP("PLC\nadres"), 32},   {QT_TR_NOOP("Veri\ndurumu"), 32},
                   {QT_TR_NOOP("Oku\n/Yaz"), 25},    {QT_TR_NOOP("Veri\nboyu"), 15},
                   {QT_TR_NOOP("Aktif\nPasif"), 32}, {QT_TR_NOOP("Cihaz\nNetwork\nAdresi"), 22}};
    // The device network address column came with format 19.
    const int count = constructionVersion >= 19 ? 8 : 7;
    // One list for each of the five devices. The network address column is the last in the array,
    // so a smaller count simply leaves it off: version 18 gives seven columns, version 19 all
    // eight.
    for (int device = 0; device < 5; ++device) {
        auto *list = new _cl_modbusmasterliste;
        list->cl_vTabloNo = device;
        for (int c = 0; c < count; ++c)
            list->cl_fEkle(tr(columns[c].header), columns[c].width);
        delete cl_oCerceve.cl_oModul.cl_vEthernetListeleri[device];
        cl_oCerceve.cl_oModul.cl_vEthernetListeleri[device] = list;
    }
}

// ---- Protocols -------------------------------------------------------------------

int _cl_cpuHaberlesme::cl_fProtokolSirasi(const _cl_tagitem *row, const QString &text)
{
    // A missing row gives -1, the same result indexOf gives for a text that is not among the
    // options, so callers can compare with 1 without asking which case it was.
    if (!row)
        return -1;
    // By the protocol's key, in whatever words the text came.
    return row->cl_vSecenekler.indexOf(row->cl_fSecenekAnahtari(text));
}

// Reads the protocol from the row's current value, so during a change it still gives the old one;
// cl_fProtokolDegisti depends on that.
int _cl_cpuHaberlesme::cl_fProtokol(int port) const
{
    const _cl_tagitem *row = cl_oCerceve.cl_fSatirAl(cl_fTablo(port), 0);
    return row ? cl_fProtokolSirasi(row, row->cl_vDeger) : -1;
}

// ---- Port pages ------------------------------------------------------------------

void _cl_cpuHaberlesme::cl_fPortSayfasi(int port)
{
    // The frame takes out the earlier switch row and returns a new box, so the connection below
    // has to be made again each time the page is built.
    QCheckBox *box = cl_oCerceve.cl_fAnahtarSatiri(cl_fSecim(port), cl_fTablo(port));
    if (!box)
        return;
    // The module is the connection's context, so Qt drops the connection when the module is
    // destroyed; until then the captured object has to stay alive. The callback is tested at the
    // click, so it may be set after the page is built.
    QObject::connect(box, &QCheckBox::clicked, &cl_oCerceve.cl_oModul, [this, port] {
        if (cl_vYuvalar.cl_fAktif)
            cl_vYuvalar.cl_fAktif(port);
    });
    // The slave list belongs to a port that is switched on and set to master; in other cases the
    // switch row and its table are the whole page.
    if (box->isChecked() && cl_fProtokol(port) == 1)
        cl_fMasterSayfasi(port);
}

void _cl_cpuHaberlesme::cl_fMasterSayfasi(int port)
{
    _clmodulbase &module = cl_oCerceve.cl_oModul;
    module.cl_fModbusTabloSayfasi(module.cl_vModbusListeleri[port - 1],
                                  port == 1 ? tr("RS232 Slave Tag Listesi") : tr("RS485 Slave Tag Listesi"));
    // The list frame is read after the page call, which comes first so that the module has the
    // page in place. Lambda connections add up in Qt: connecting the same frame twice would run a
    // callback twice for one click.
    _cl_ethernetslavetaglist *frame = module.cl_vSlaveListe;
    if (!frame)
        return;
    QObject::connect(frame, &_cl_ethernetslavetaglist::cl_sEkle, &module, [this, port] {
        if (cl_vYuvalar.cl_fEkle)
            cl_vYuvalar.cl_fEkle(port);
    });
    QObject::connect(frame, &_cl_ethernetslavetaglist::cl_sSil, &module, [this, port] {
        if (cl_vYuvalar.cl_fSil)
            cl_vYuvalar.cl_fSil(port);
    });
    QObject::connect(frame, &_cl_ethernetslavetaglist::cl_sDosyadan, &module, [this, port](int address) {
        if (cl_vYuvalar.cl_fDosyadan)
            cl_vYuvalar.cl_fDosyadan(port, address);
    });
}

void _cl_cpuHaberlesme::cl_fAktifTiklandi(int port)
{
    // The box state has to be stored before the page is rebuilt, because the rebuild sets the new
    // box from the stored selection. Unchecking stores 0, and the new page then has neither the
    // table nor the master list.
    cl_oCerceve.cl_fKutuyuSakla(cl_fSecim(port));
    cl_fPortSayfasi(port);
}

void _cl_cpuHaberlesme::cl_fProtokolDegisti(int port, const QString &text)
{
    // The row still holds the protocol it had.
    const _cl_tagitem *row = cl_oCerceve.cl_fSatirAl(cl_fTablo(port), 0);
    // The new text is compared with the protocol still held in the row. Going from slave to master
    // shows the list; master chosen again leaves the shown list alone. A text that matches no
    // option gives -1 and takes the list away like slave and ASCII do.
    if (cl_fProtokolSirasi(row, text) == 1) {
        if (cl_fProtokol(port) != 1)
            cl_fMasterSayfasi(port);
        return;
    }
    // Slave and ASCII ports have no list.
    cl_oCerceve.cl_oModul.cl_fEthernetSlaveListeSil2();
}

// ---- List rows -------------------------------------------------------------------

QString _cl_cpuHaberlesme::cl_fYeniAd(const QString &prefix, int start,
                                      const std::function<bool(const QString &)> &taken, int *next) const
{
    // Counts up from start until the name is free in both the list and the project. With prefix
    // "ps1_" and start 3, if ps1_3 is in a row and ps1_4 is an operand, the result is ps1_5.
    // Without an operand manager only the list is asked.
    const _cl_operandManager *manager = cl_oCerceve.cl_oModul.cl_vOperandManager;
    int n = start;
    QString name = prefix + QString::number(n);
    // A project operand of the name would become the row's operand, and go
    // with the row when the row is deleted.
    while (taken(name) || (manager && manager->cl_fFindOperand(name))) {
        ++n;
        name = prefix + QString::number(n);
    }
    // This is the number used in the name, not the one after it: 5 in the case of ps1_5.
    if (next)
        *next = n;
    return name;
}

QString _cl_cpuHaberlesme::cl_fSonrakiAdres(const QString &address, const QString &dataType, int length)
{
    // Each value takes its type's registers (a bit one coil).
    const int step = qMax(1, cl_oGlobalEnv->cl_fRegisterCountOf(dataType)) * qMax(1, length);
    bool ok = false;
    const int last = address.trimmed().toInt(&ok);
    // Text that is not a number, or is negative, restarts at "0". At the upper end, "65534" with a
    // step of 1 gives "65535", while a step of 2 would pass the limit and so returns "65534"
    // again.
    if (!ok || last < 0)
        return QStringLiteral("0");
    // Past the last address there is nothing to go on to.
    return QString::number(last + step <= 65535 ? last + step : last);
}

bool _cl_cpuHaberlesme::cl_fDolu(const _cl_modbusmasterliste *, int rows) const
{
    // The list is full when the count reaches the limit: with a limit of 50, 49 rows still allow
    // one more and 50 do not. On refusal the user is told through the module's message signal, and
    // the caller just returns.
    if (cl_vSatirSiniri <= 0 || rows < cl_vSatirSiniri)
        return false;
    emit cl_oCerceve.cl_oModul.cl_vHataMesaj(
        tr("En fazla tanımlanabilecek tag adedi:") + QString::number(cl_vSatirSiniri), 1);
    return true;
}

void _cl_cpuHaberlesme::cl_fMasterEkle(int port)
{
    _cl_modbusmasterliste *list = cl_oCerceve.cl_oModul.cl_vModbusListeleri[port - 1];
    if (!list)
        return;
    // A reference to the live list, not a copy: after the append below, its size and last element
    // would already include the new row.
    const QList<_cl_modbusmastersatir *> &rows = list->cl_vModbusSatirlari;
    const QString digit = QString::number(port);
    // Makes a name test for one field of the rows, so the same search serves the status, PLC and
    // enable names. The tests refer to the local rows and must not be kept beyond this function.
    const auto holds = [&rows](QString _cl_modbusmastersatir::*field) {
        return [&rows, field](const QString &name) {
            for (const _cl_modbusmastersatir *row : rows)
                if (row->*field == name)
                    return true;
            return false;
        };
    };
    // The search starts at the row count, which is normally the first free number. After a row in
    // the middle is deleted it may not be: with ps1_0 and ps1_2 left, the count is 2, ps1_2 is
    // taken and the new row gets ps1_3. Each of the three names is searched for separately, so
    // their numbers can differ.
    const QString status = cl_fYeniAd(QStringLiteral("ps") + digit + QLatin1Char('_'), rows.size(),
                                      holds(&_cl_modbusmastersatir::cl_vDurumTag));
    const QString plc = cl_fYeniAd(QStringLiteral("pv") + digit + QLatin1Char('_'), rows.size(),
                                   holds(&_cl_modbusmastersatir::cl_vPlcTag));
    const QString enable = cl_fYeniAd(QStringLiteral("pe") + digit + QLatin1Char('_'), rows.size(),
                                      holds(&_cl_modbusmastersatir::cl_vAktifTag));
    // Checked before the row is allocated, so a refused addition leaves nothing to free.
    if (cl_fDolu(list, rows.size()))
        return;

    auto *row = new _cl_modbusmastersatir;
    row->cl_vCihazAdresi = 1;
    row->cl_vVeriAdresi = QStringLiteral("0");
    row->cl_vVeriTipi = QStringLiteral("Word");
    row->cl_vIslem = QStringLiteral("Oku");
    row->cl_vVeriBoyu = 1;
    // A new row goes on from the last one: the same device and operation,
    // the data right after the last row's, not the same data again.
    if (!rows.isEmpty()) {
        // Has to be read before the new row is appended, when it would no longer be the last. The
        // length is not carried over: it stays 1, though the last row's length counts in the
        // address step.
        const _cl_modbusmastersatir *last = rows.constLast();
        row->cl_vCihazAdresi = last->cl_vCihazAdresi;
        row->cl_vVeriTipi = last->cl_vVeriTipi;
        row->cl_vIslem = last->cl_vIslem;
        row->cl_vVeriAdresi = cl_fSonrakiAdres(last->cl_vVeriAdresi, last->cl_vVeriTipi, last->cl_vVeriBoyu);
    }
    row->cl_vPlcTag = plc;
    row->cl_vDurumTag = status;
    row->cl_vAktifTag = enable;
    list->cl_vModbusSatirlari << row;
    // Shown again after the append, so that the page is built from a list that holds the new row.
    cl_fMasterSayfasi(port);
}

void _cl_cpuHaberlesme::cl_fMasterSil(int port)
{
    _clmodulbase &module = cl_oCerceve.cl_oModul;
    _cl_modbusmasterliste *list = module.cl_vModbusListeleri[port - 1];
    if (!list || !module.cl_vModbusTabloView)
        return;
    // Without a current cell the row is -1, and nothing is deleted. The view's row number is used
    // directly as the list position, so both have to keep the same order.
    const int r = module.cl_vModbusTabloView->currentIndex().row();
    if (r < 0 || r >= list->cl_vModbusSatirlari.size())
        return;
    const _cl_modbusmastersatir *row = list->cl_vModbusSatirlari.at(r);
    // The names are copied so that the callbacks below work with strings that do not depend on the
    // row.
    const QString status = row->cl_vDurumTag;
    const QString enable = row->cl_vAktifTag;
    // The PLC operand is only reported as no longer linked, whereas the status and enable operands
    // are handed over by name for deletion. This has to come before the row is deleted, since the
    // operand is read from it.
    if (cl_vYuvalar.cl_fBaglantiSilindi)
        cl_vYuvalar.cl_fBaglantiSilindi(row->cl_oPlcOperand);
    if (cl_vYuvalar.cl_fOperandSil) {
        cl_vYuvalar.cl_fOperandSil(status);
        cl_vYuvalar.cl_fOperandSil(enable);
    }
    if (module.cl_vModbusModel)
        module.cl_vModbusModel->removeRow(r);
    // The pointer is taken out of the list before the row is freed, so the list never holds a
    // dangling entry. The local row pointer is invalid afterwards.
    delete list->cl_vModbusSatirlari.takeAt(r);
}

void _cl_cpuHaberlesme::cl_fDosyadanEkle(int port, int address)
{
    // The module counts the lists from 0, so COM1 is passed as 0. The page is shown again
    // afterwards to take in the rows read.
    cl_oCerceve.cl_oModul.cl_fModbusCihazDosyasiOku(port - 1, address);
    cl_fMasterSayfasi(port);
}

// ---- Ethernet devices --------------------------------------------------------------

void _cl_cpuHaberlesme::cl_fEthernetSayfasi(int device)
{
    _clmodulbase &module = cl_oCerceve.cl_oModul;
    // The check comes before the device is remembered, so a number outside 0 to 4 leaves the
    // earlier choice standing. The add and delete functions use the remembered number as an index
    // into the five lists.
    if (device < 0 || device >= 5)
        return;
    cl_vSeciliCihaz = device;
    module.cl_fEthernetTabloSayfasi(module.cl_vEthernetListeleri[device]);
    cl_fEthernetListesiniBagla();
}

void _cl_cpuHaberlesme::cl_fEthernetListesiniBagla()
{
    _clmodulbase &module = cl_oCerceve.cl_oModul;
    _cl_ethernetslavetaglist *frame = module.cl_vSlaveListe;
    if (!frame)
        return;
    // Unlike the serial pages, no device number is captured: the handlers take no device, and the
    // add and delete functions act on the one remembered by cl_fEthernetSayfasi.
    QObject::connect(frame, &_cl_ethernetslavetaglist::cl_sEkle, &module, [this] {
        if (cl_vYuvalar.cl_fEthernetEkle)
            cl_vYuvalar.cl_fEthernetEkle();
    });
    QObject::connect(frame, &_cl_ethernetslavetaglist::cl_sSil, &module, [this] {
        if (cl_vYuvalar.cl_fEthernetSil)
            cl_vYuvalar.cl_fEthernetSil();
    });
    QObject::connect(frame, &_cl_ethernetslavetaglist::cl_sDosyadan, &module, [this](int address) {
        if (cl_vYuvalar.cl_fEthernetDosyadan)
            cl_vYuvalar.cl_fEthernetDosyadan(address);
    });
}

void _cl_cpuHaberlesme::cl_fEthernetEkle()
{
    _cl_modbusmasterliste *list = cl_oCerceve.cl_oModul.cl_vEthernetListeleri[cl_vSeciliCihaz];
    if (!list)
        return;
    const QList<_cl_ethernettagsatir *> &rows = list->cl_vEthernetSatirlari;
    const auto holds = [&rows](QString _cl_ethernettagsatir::*field) {
        return [&rows, field](const QString &name) {
            for (const _cl_ethernettagsatir *row : rows)
                if (row->*field == name)
                    return true;
            return false;
        };
    };
    // One counter serves the three names, each search going on from where
    // the one before stopped.
    const QString device = QString::asprintf("%02d", cl_vSeciliCihaz) + QLatin1Char('_');
    // Passing n on keeps the numbers from going back. For device 2 with three rows, if pe02_3 is
    // taken, the enable name is pe02_4 and the status search starts at ps02_4. If that is taken
    // too, status gets 5 while enable keeps 4, so the numbers are not always equal.
    int n = rows.size();
    const QString enable =
        cl_fYeniAd(QStringLiteral("pe") + device, n, holds(&_cl_ethernettagsatir::cl_vAktifTag), &n);
    const QString status =
        cl_fYeniAd(QStringLiteral("ps") + device, n, holds(&_cl_ethernettagsatir::cl_vDurumTag), &n);
    const QString plc =
        cl_fYeniAd(QStringLiteral("tv") + device, n, holds(&_cl_ethernettagsatir::cl_vPlcTag));
    // As on the serial lists, the limit is tested before anything is allocated; the names found so
    // far are just strings and reserve nothing.
    if (cl_fDolu(list, rows.size()))
        return;

    auto *row = new _cl_ethernettagsatir;
    row->cl_vVeriAdresi = QStringLiteral("0");
    row->cl_vAgAdresi = QStringLiteral("1");
    row->cl_vVeriTipi = QStringLiteral("Word");
    row->cl_vIslem = QStringLiteral("Oku");
    row->cl_vVeriBoyu = 1;
    // A new row goes on from the last one, as on the serial tables.
    if (!rows.isEmpty()) {
        // The device is fixed by the list itself, so what carries over here is the network
        // address, along with the type and operation. The data address moves past the last row's
        // values.
        const _cl_ethernettagsatir *last = rows.constLast();
        row->cl_vAgAdresi = last->cl_vAgAdresi;
        row->cl_vVeriTipi = last->cl_vVeriTipi;
        row->cl_vIslem = last->cl_vIslem;
        row->cl_vVeriAdresi = cl_fSonrakiAdres(last->cl_vVeriAdresi, last->cl_vVeriTipi, last->cl_vVeriBoyu);
    }
    row->cl_vPlcTag = plc;
    row->cl_vDurumTag = status;
    row->cl_vAktifTag = enable;
    list->cl_vEthernetSatirlari << row;
    // Goes through the page function rather than the module directly, so the list frame's signals
    // are connected again too.
    cl_fEthernetSayfasi(cl_vSeciliCihaz);
}

void _cl_cpuHaberlesme::cl_fEthernetSil()
{
    _clmodulbase &module = cl_oCerceve.cl_oModul;
    _cl_modbusmasterliste *list = module.cl_vEthernetListeleri[cl_vSeciliCihaz];
    if (!list || !module.cl_vEthernetTabloView)
        return;
    // The selected row number serves the view, the model and the list alike; -1, meaning no
    // current cell, ends the function.
    const int r = module.cl_vEthernetTabloView->currentIndex().row();
    if (r < 0 || r >= list->cl_vEthernetSatirlari.size())
        return;
    const _cl_ethernettagsatir *row = list->cl_vEthernetSatirlari.at(r);
    const QString status = row->cl_vDurumTag;
    const QString enable = row->cl_vAktifTag;
    // The callbacks run while the row still exists, because the PLC operand is read from it.
    // Status and enable go by name through copies made above.
    if (cl_vYuvalar.cl_fBaglantiSilindi)
        cl_vYuvalar.cl_fBaglantiSilindi(row->cl_oPlcOperand);
    if (cl_vYuvalar.cl_fOperandSil) {
        cl_vYuvalar.cl_fOperandSil(status);
        cl_vYuvalar.cl_fOperandSil(enable);
    }
    // The model loses the same position r as the list, which keeps the table on screen in step
    // without building the page again.
    if (module.cl_vEthernetModel)
        module.cl_vEthernetModel->removeRow(r);
    delete list->cl_vEthernetSatirlari.takeAt(r);
}

} // namespace lumera
