#pragma once

#include "hardware/konfigplace.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QDataStream;
class QGridLayout;
class QLabel;
class QStandardItemModel;
class QTableView;

namespace lumera {

class _cl_elektrikcizim;
class _cl_ethernetslavetaglist;
class _cl_ethernettags;
class _cl_modbusmasterliste;
class _cl_modbustablo;
class _cl_operandDataDeger;
class _cl_operandManager;
class _cl_pidBlockInfo;
class _cl_tablo;
class _cl_tagitem;
class _cl_tagtablo;

// The abstract base of every hardware module class (CPUs, I/O and
// temperature expansion modules). It carries what every module has: slot,
// model label, tag tables, Modbus master and Ethernet tag lists, option
// values, PID link names, the widgets of its settings pages, the header of
// the settings area and the module's record in the project stream. Its
// virtual operations are the contract through which the configuration, the
// build and the PID bookkeeping talk to a module. A module class constructor
// sets its own members, creates its tables and lists (with their current
// rows) and calls cl_fVersiyonGuncelle with its creation version.
class _clmodulbase : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cl_vTagTabloKapasitesi = 40;
    static constexpr int cl_vListeKapasitesi = 10;
    static constexpr int cl_vSecimKapasitesi = 16;
    static constexpr int cl_vPIDKanalSayisi = 12;

    _clmodulbase();
    ~_clmodulbase() override;

    // The contract. Operations 1, 2, 5, 6, 8 and 9 have a shared body that a
    // module class may call; 10 has a body the classes need not replace.
    virtual void cl_fSlotAta(int slot) = 0;
    virtual void cl_fSil() = 0;
    virtual void cl_fVarsayilanBolum() = 0;
    virtual void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                             QStringList &moduleDeclLines, QStringList &moduleFunctionLines,
                             QStringList &moduleCycleLines, QStringList &defineLines,
                             QStringList &moduleAppInitLines) = 0;
    virtual bool cl_fPIDOperandBagla(_cl_pidBlockInfo *block) = 0;
    virtual void cl_fPIDBaglantiTemizle() = 0;
    virtual _cl_elektrikcizim *cl_fElektrikCizim() = 0;
    virtual void cl_fVersiyonGuncelle(int version) = 0;
    virtual int cl_fPIDOperandAdDegisti(QString newName, QString oldName) = 0;
    // The command indexes of the ladder's PID instructions of the PID block
    // the build is taking over at the moment; classes that need them keep
    // them in cl_vPIDListesi.
    virtual void cl_fPIDListesiAta(QList<int> commandIndexes);

    // The header's two choosers; every module class shows the chosen section
    // and takes the chosen revision.
    virtual void cl_fComboSecildi(const QString &section);
    virtual void cl_fComboRevizyonSecildi(const QString &revision);

    // Settings area. The title is the name the module was chosen by in the
    // configuration (its catalogue name, as under its picture).
    void cl_fBaslikSayfasi(const QString &title, QGridLayout *layout);
    static void cl_fTabloTemizle(QGridLayout *layout, int firstRow);
    void cl_fBosSayfa();
    void cl_fEtiketBoyut(QWidget *widget) const;
    void cl_fDegerBoyut(QWidget *widget) const;

    // Renumbers every tag table for the slot and the project word.
    void cl_fTagAdresleriGuncelle(int slot, int projectWord);

    // Driver code of the CPUs' serial ports and Ethernet (the RZV family
    // routines, and the RLQ-244L variants with the names ending in "TCP",
    // "Com" or "2"). The master routines and the entry routines return an
    // error text, empty on success; the CPU class registers its marker when
    // a master routine fails.
    void cl_fKodListeleriTemizle();
    QString cl_fModbusMasterKodu(QStringList &body, QStringList &declarations, int table, int medium);
    QString cl_fModbusTCPMasterKodu(QStringList &body, QStringList &declarations, int table, int medium);
    void cl_fModbusSlaveKodu(QStringList &body, int table, int port);
    void cl_fComSlaveKodu(QStringList &body, int table, int port);
    void cl_fBlokKapat(QStringList &body, int table, int port);
    void cl_fModbusMasterTablolari(QStringList &declarations);
    QString cl_fMasterCihazSatiri(int medium);
    QString cl_fMasterCihazSatiri2(int medium);
    QString cl_fMasterTagSatirlari(int medium);
    QString cl_fMasterTagSatirlari2(int medium);

    // Modbus device files (".zwf"): the user picks a file from the data
    // folder's "modbus_devices/" and its tags become rows of the Modbus master
    // table at the list place (0 COM1, 1 COM2). A tag whose names, data type
    // or address fail their checks is refused, with one message naming the
    // refused tags.
    void cl_fModbusCihazDosyasiOku(int place, int deviceAddress);
    void cl_fModbusCihazDosyasiYukle(const QString &path, const QString &deviceAddress, int place);

    // Table pages of the settings area: a tag table from the given grid row
    // on, a Modbus master table and an Ethernet tag table in their frames.
    void cl_fTagTabloSayfasi(_cl_tagtablo *table, int gridRow, int tableId);
    void cl_fModbusTabloSayfasi(_cl_modbusmasterliste *list, const QString &title);
    void cl_fEthernetTabloSayfasi(_cl_modbusmasterliste *list);
    void cl_fModbusKolonlariSigdir();
    void cl_fEthernetSlaveListeSil();
    void cl_fEthernetSlaveListeSil2();
    // Shows the section whose page is the tag table (its place among
    // cl_vTagTablolari), choosing the sections in turn as the user would,
    // with the row's cell of the column of the table's headers (1 the tag,
    // 2 the value; other: the row) current and the keyboard in the table.
    // False when no section shows the table (the module's first section is
    // shown then) or the page does not show the row (its first row, the
    // switch of a table switched off, is current then).
    bool cl_fShowTagCell(int table, int row, int column);
    // The style sheet of every table page: the module's prefix and the
    // page's font rules.
    QString cl_fPageStyle() const;
    // Column widths of a Modbus master page fitted to its viewport: the free
    // width goes to the PLC tag, status tag and enable tag columns (3, 4 and
    // 7), the remainder of the division to the enable tag column.
    static QList<int> cl_fFittedColumnWidths(const QList<int> &widths, int viewportWidth);
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The module's record in the project stream. The reader fills the tables
    // and lists the constructor made; it returns false only when the stream
    // ran out or is damaged. Data the module has no place for is read and
    // dropped.
    void cl_fModulYaz(QDataStream &stream) const;
    bool cl_fModulOku(QDataStream &stream);
    // Every table's rows that give a kept operand a power-on value hold only
    // what the user typed (_cl_tagtablo::cl_fUntypedDefaultsEmptied): called
    // on a new module, and on one read once it has taken on its version.
    void cl_fUntypedDefaultsEmptied();

    QString cl_vModelEtiketi;
    bool cl_vPanelBayragi = false;
    int cl_vSlotNo = 0;
    QGridLayout *cl_vLayout = nullptr;
    // Indexes into cl_vTagTablolari of tables the module classes keep for
    // themselves; -1 while a class has none.
    int cl_vDijitalGirisTablo = -1;
    int cl_vDijitalCikisTablo = -1;
    // Table places and capability bytes of the module classes; the CPU
    // classes name their places (_cl_cpuTabloYeri and _cl_cpuBayrakYeri in
    // hardware/cpu/cpuframe.h).
    static constexpr int cl_cSinifTabloYeri = 11;
    static constexpr int cl_cSinifBayrakYeri = 6;
    int cl_vSinifTablolari[cl_cSinifTabloYeri] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int cl_vCom1Tablo = -1;
    int cl_vCom2Tablo = -1;
    int cl_vEthernetTablo = -1;
    int cl_vOzelAdresTablo = -1;
    int cl_vServerTablo = -1;
    int cl_vCPUIsareti = 0; // 500 in CPU classes
    _cl_operandManager *cl_vOperandManager = nullptr;
    int cl_vGosterilenEthernet = -1;
    int cl_vOlusturmaVersiyonu = 0;
    int cl_vVersiyon = 0;
    int cl_vProjectWord = 0; // the project word the tables were last numbered with
    quint8 cl_vCPUBayrak3 = 0;
    int cl_vImajRevizyonu = 0;
    quint8 cl_vCPUBayrak1 = 0;
    quint8 cl_vCPUBayrak2 = 0;
    quint8 cl_vSinifBayraklari[cl_cSinifBayrakYeri] = {}; // capability bytes only the module classes read
    int cl_vCPUTipKodu = 0;
    QString cl_vPIDAdlari[cl_vPIDKanalSayisi];
    QString cl_vStilSayfasi;
    QTableView *cl_vTagTabloView = nullptr;
    QTableView *cl_vModbusTabloView = nullptr;
    QTableView *cl_vEthernetTabloView = nullptr;
    QLabel *cl_vModulEtiket = nullptr;
    QLabel *cl_vSlotEtiket = nullptr;
    QLabel *cl_vVersiyonEtiket = nullptr;
    QLabel *cl_vBolumEtiket = nullptr;
    QComboBox *cl_vVersiyonCombo = nullptr;
    QComboBox *cl_vBolumCombo = nullptr;
    QStringList cl_vBolumler;
    _cl_tablo *cl_vTagDelegate = nullptr;
    _cl_modbustablo *cl_vModbusDelegate = nullptr;
    _cl_ethernettags *cl_vEthernetDelegate = nullptr;
    QStandardItemModel *cl_vTagModel = nullptr;
    QStandardItemModel *cl_vModbusModel = nullptr;
    QStandardItemModel *cl_vEthernetModel = nullptr;
    QString cl_vResim;
    _cl_tagtablo *cl_vTagTablolari[cl_vTagTabloKapasitesi] = {};
    int cl_vTagTabloSayisi = 0;
    _cl_modbusmasterliste *cl_vModbusListeleri[cl_vListeKapasitesi] = {};
    _cl_modbusmasterliste *cl_vEthernetListeleri[cl_vListeKapasitesi] = {};
    int cl_vSecimSayisi = 0;
    int cl_vSecimler[cl_vSecimKapasitesi] = {};
    _cl_ethernetslavetaglist *cl_vSlaveListe = nullptr;
    QStringList cl_vRevizyonlar;
    bool cl_vComBlokAcik = false;
    bool cl_vMasterInitYazildi = false;
    QStringList cl_vCihazSatirlari;
    QStringList cl_vTagSatirlari;
    QStringList cl_vOrtamlar;
    int cl_vCihazSayaci = 0;
    QFont cl_vKalinFont;
    QFont cl_vNormalFont;
    QList<int> cl_vPIDListesi; // command indexes handed over by cl_fPIDListesiAta
    QHash<QString, _cl_konfigPlace> cl_vDerlemeHatasiYerleri;
    // A build marker with this prefix is a build error a module found in its
    // settings (an unknown sensor or signal type); the text after the prefix
    // is the message, which the program validation lists.
    static QString cl_fDerlemeHatasiOneki() { return QStringLiteral("ModulHata!"); }
    // Where such a message's setting is: its tag table's row and column, and
    // the row of the list shown beside it and the column of that row's
    // refused field (-1: none); the build's finding leads there. The row is
    // found among the tables.
    void cl_fDerlemeHatasiYeri(const QString &message, int table, int row, int column, int listRow = -1,
                               int listColumn = -1);
    void cl_fDerlemeHatasiSatiri(const QString &message, const _cl_tagitem *row);
    // The place of a message of the last code generation (the slot is the
    // module's own); false when none was told.
    bool cl_fDerlemeHatasiYeriVer(const QString &message, _cl_konfigPlace *place) const;
    // Makes the row of the Modbus list (or the Ethernet device's list) the
    // page shows current at the given column (the row's first when there is
    // no such column), the keyboard in the list; false when no list with that
    // row is shown.
    bool cl_fShowListRow(int row, int column, bool ethernet);
    // The instruction groups an expansion module added to the project's list;
    // the configuration puts them back when the CPU writes the list anew.
    QStringList cl_vSunulanKomutGruplari;

signals:
    void cl_vHataMesaj(QString Mesaj, int seviye);
    void cl_TagAdCheckin(QString tagad, int indexno, int kolonno, int dataindexno);
    void cl_ModulTagAdCheck(QString tagad, int modul, int pageno, int rowno);

public slots:
    void cl_slotHata(QString mesj);
    void cl_TagAdCheck(QString tagad, int indexno, int kolonno, int dataindexno);
    void cl_MdulTagAdCheck(QString tagad, int modul, int pageno, int rowno);
};

} // namespace lumera
