#pragma once

#include "hardware/ethernettagsatir.h"
#include "hardware/modbusmastersatir.h"

#include <QList>
#include <QStringList>

class QDataStream;

namespace lumera {

// A Modbus master table of a serial port or an Ethernet tag table of a
// network device, owned by its CPU module: the rows (one kind per table, the
// other list stays empty), the column captions and widths, and the table id
// (the port, 0 COM1 and 1 COM2, or the device place). The table owns its rows.
class _cl_modbusmasterliste
{
public:
    static constexpr int cl_vSatirSiniri = 1000;

    _cl_modbusmasterliste() = default;
    ~_cl_modbusmasterliste();
    _cl_modbusmasterliste(const _cl_modbusmasterliste &) = delete;
    _cl_modbusmasterliste &operator=(const _cl_modbusmasterliste &) = delete;

    // Frees every row and empties captions and widths; the id stays.
    void cl_fYeni();
    void cl_fEkle(const QString &caption, int width);

    // Stream sections of the rows. The readers append the rows read and give
    // false only when the stream ran out or is damaged.
    void cl_fModbusYaz(QDataStream &stream) const;
    bool cl_fModbusOku(QDataStream &stream);
    void cl_fEthernetYaz(QDataStream &stream) const;
    bool cl_fEthernetOku(QDataStream &stream);

    // The Turkish name of an operation stored under its older English name.
    static QString cl_fTranslateOperation(const QString &operation);

    QList<_cl_modbusmastersatir *> cl_vModbusSatirlari;
    QList<_cl_ethernettagsatir *> cl_vEthernetSatirlari;
    QStringList cl_vBasliklar;
    QList<qint32> cl_vGenislikler;
    qint32 cl_vTabloNo = 0;
};

} // namespace lumera
