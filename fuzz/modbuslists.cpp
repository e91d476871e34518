// The Modbus master and Ethernet tag list sections of a CPU module (the
// first byte chooses: even Modbus, odd Ethernet).
#include "fuzz/fuzzsupport.h"
#include "hardware/modbusmasterliste.h"

#include <QDataStream>

using namespace lumera;

// Reads a list section through the reader picked by the input's first byte, into a list made fresh
// for each input. Start-up, when a seed folder is set, writes one seed for each of the two
// readers, using the matching writer and putting the choosing byte in front.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    _cl_modbusmasterliste modbus;
    for (int i = 0; i < 3; ++i) {
        auto *row = new _cl_modbusmastersatir;
        row->cl_vCihazAdresi = 17 + i;
        row->cl_vIslem = QStringLiteral("Oku");
        row->cl_vPlcTag = QStringLiteral("Motor%1").arg(i);
        modbus.cl_vModbusSatirlari.append(row);
    }
    QByteArray bytes(1, '\0');
    {
        // Append keeps the choosing byte already in the array; WriteOnly would start at position 0
        // and lose it.
        QDataStream out(&bytes, QIODevice::Append);
        modbus.cl_fModbusYaz(out);
    }
    fuzz::cl_fWriteSeed(QStringLiteral("modbus"), bytes);
    _cl_modbusmasterliste ethernet;
    auto *row = new _cl_ethernettagsatir;
    row->cl_vPlcTag = QStringLiteral("Hiz");
    row->cl_vIslem = QStringLiteral("Yaz");
    ethernet.cl_vEthernetSatirlari.append(row);
    QByteArray rows(1, '\1');
    {
        QDataStream out(&rows, QIODevice::Append);
        ethernet.cl_fEthernetYaz(out);
    }
    fuzz::cl_fWriteSeed(QStringLiteral("ethernet"), rows);
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The choosing byte is left out of the stream; an input of one byte gives the reader an empty
    // stream.
    const QByteArray bytes = fuzz::cl_fBytes(data + 1, size - 1);
    QDataStream in(bytes);
    _cl_modbusmasterliste list;
    if (data[0] & 1)
        list.cl_fEthernetOku(in);
    else
        list.cl_fModbusOku(in);
    return 0;
}
