#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;

namespace lumera {

class _cl_cpuframe;
class _cl_modbusmasterliste;
class _cl_operandDataDeger;
class _cl_tagitem;

// The serial ports and the Ethernet devices of the CPUs that have them: the
// COM1 and COM2 settings tables with their rows, the Modbus master lists of
// both ports, the tag lists of the five Ethernet slave devices, the port pages
// with their "Aktif" switch, the protocol choice that brings a port's master
// list up, and the adding, deleting and loading of list rows.
//
// The CPU classes with ports hold one over their frame, as they hold the
// frame itself. The classes keep their own Qt slots and signals and give the
// helper what it calls back: the slot that takes a page's switch, the slots of
// a list page's buttons, and their two signals that remove the operands of a
// deleted row from the project.
class _cl_cpuHaberlesme
{
    Q_DECLARE_TR_FUNCTIONS(_cl_cpuHaberlesme)

public:
    // What the helper calls back in its class.
    struct Yuvalar
    {
        std::function<void(int port)> cl_fAktif;                 // a port page's "Aktif" box was clicked
        std::function<void(int port)> cl_fEkle;                  // "Ekle" of a port's master list
        std::function<void(int port)> cl_fSil;                   // "Sil" of a port's master list
        std::function<void(int port, int address)> cl_fDosyadan; // "Dosyadan" of a port's master list
        std::function<void()> cl_fEthernetEkle;
        std::function<void()> cl_fEthernetSil;
        std::function<void(int)> cl_fEthernetDosyadan;
        std::function<void(_cl_operandDataDeger *)> cl_fBaglantiSilindi; // the link of a deleted row
        std::function<void(const QString &)> cl_fOperandSil;             // an operand name of a deleted row
    };

    // The selection values of the two port switches, and the most rows a list
    // takes (0: no limit).
    _cl_cpuHaberlesme(_cl_cpuframe &frame, int com1Selection, int com2Selection, int rowLimit);
    _cl_cpuHaberlesme(const _cl_cpuHaberlesme &) = delete;
    _cl_cpuHaberlesme &operator=(const _cl_cpuHaberlesme &) = delete;

    // Construction: the COM1 and COM2 tables with their first ten rows, at
    // the next two table indexes; the two Modbus master lists (COM1 0, COM2
    // 1); the five Ethernet device lists, whose device network address
    // column came with configuration format 19.
    void cl_fPortTablolari();
    void cl_fMasterListeleri();
    void cl_fEthernetListeleri(int constructionVersion);
    // Rows later formats brought: the received byte count, the protocol's
    // byte order and (COM2) the line termination.
    void cl_fTamponSatiri(int port);
    void cl_fByteYonSatiri(int port);
    void cl_fHatSonuSatiri();
    // Whether the port's table has a row of that base name.
    bool cl_fSatirVar(int port, const QString &baseName) const;

    // The table index and the selection value of port 1 or 2.
    int cl_fTablo(int port) const;
    int cl_fSecim(int port) const;
    // The position of the port's protocol among its options: 0 Modbus RTU
    // slave, 1 Modbus RTU master, 2 ASCII, -1 none of them. A stored option
    // text is the text of the interface language it was chosen in, so the
    // position, not the text, tells the protocol.
    int cl_fProtokol(int port) const;
    static int cl_fProtokolSirasi(const _cl_tagitem *row, const QString &text);

    // The page of a port: its switch row and, while the port is on, its
    // table and, for a master, the master list beside it.
    void cl_fPortSayfasi(int port);
    // The master list page of the port, with its buttons connected.
    void cl_fMasterSayfasi(int port);
    // The port's switch was clicked.
    void cl_fAktifTiklandi(int port);
    // The port's protocol row is about to take the text.
    void cl_fProtokolDegisti(int port, const QString &text);
    // The buttons of a port's master list.
    void cl_fMasterEkle(int port);
    void cl_fMasterSil(int port);
    void cl_fDosyadanEkle(int port, int address);

    // The tag list page of Ethernet device d, with its buttons connected, and
    // the buttons of the shown device's list.
    void cl_fEthernetSayfasi(int device);
    void cl_fEthernetEkle();
    void cl_fEthernetSil();

    // The names a new list row takes: the first "<prefix><n>" from the list's
    // row count on that no row of the list holds in the field and no operand
    // of the project has.
    QString cl_fYeniAd(const QString &prefix, int start, const std::function<bool(const QString &)> &taken,
                       int *next = nullptr) const;

    Yuvalar cl_vYuvalar;
    int cl_vSeciliCihaz = 0; // the Ethernet device whose list is shown

private:
    // A list that is full: the message, and true.
    bool cl_fDolu(const _cl_modbusmasterliste *list, int rows) const;
    // The data address right after a row's data (its address, type and
    // number of values), as a new row after it takes.
    static QString cl_fSonrakiAdres(const QString &address, const QString &dataType, int length);
    void cl_fEthernetListesiniBagla();

    _cl_cpuframe &cl_oCerceve;
    const int cl_vCom1Secimi;
    const int cl_vCom2Secimi;
    const int cl_vSatirSiniri;
};

} // namespace lumera
