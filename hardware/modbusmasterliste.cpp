#include "hardware/modbusmasterliste.h"

#include <QDataStream>

namespace lumera {

namespace {

constexpr qint32 listVersion = 1;
constexpr qint32 currentRowVersion = 3;

QString enableTagOf(const QString &plcTag)
{
    return plcTag + QStringLiteral("_Enb");
}

} // namespace

_cl_modbusmasterliste::~_cl_modbusmasterliste()
{
    cl_fYeni();
}

void _cl_modbusmasterliste::cl_fYeni()
{
    qDeleteAll(cl_vModbusSatirlari);
    qDeleteAll(cl_vEthernetSatirlari);
    cl_vModbusSatirlari.clear();
    cl_vEthernetSatirlari.clear();
    cl_vBasliklar.clear();
    cl_vGenislikler.clear();
}

void _cl_modbusmasterliste::cl_fEkle(const QString &caption, int width)
{
    cl_vBasliklar << caption;
    cl_vGenislikler << width;
}

QString _cl_modbusmasterliste::cl_fIslemAdiCevir(const QString &operation)
{
    static const char *const pairs[][2] = {{"Read", "Oku"},       {"Write", "Yaz"},
                                           {"Read-IB", "Oku-IB"}, {"Write-IB", "Yaz-IB"},
                                           {"Read-IW", "Oku-IW"}, {"Write-IW", "Yaz-IW"}};
    for (const auto &pair : pairs)
        if (operation == QLatin1String(pair[0]))
            return QString::fromLatin1(pair[1]);
    return operation;
}

void _cl_modbusmasterliste::cl_fModbusYaz(QDataStream &stream) const
{
    stream << listVersion << qint32(cl_vModbusSatirlari.size());
    for (const _cl_modbusmastersatir *row : cl_vModbusSatirlari)
        stream << currentRowVersion << row->cl_vCihazAdresi << row->cl_vVeriAdresi << row->cl_vVeriTipi
               << row->cl_vPlcTag << row->cl_vDurumTag << row->cl_vIslem << row->cl_vVeriBoyu
               << row->cl_vAktifTag;
}

bool _cl_modbusmasterliste::cl_fModbusOku(QDataStream &stream)
{
    qint32 version = 0;
    stream >> version;
    if (version != listVersion)
        return stream.status() == QDataStream::Ok;
    qint32 count = 0;
    stream >> count;
    for (qint32 n = 0; n < count && stream.status() == QDataStream::Ok; ++n) {
        auto *row = new _cl_modbusmastersatir;
        qint32 rowVersion = 0;
        stream >> rowVersion;
        if (rowVersion >= 1 && rowVersion <= 3) {
            stream >> row->cl_vCihazAdresi >> row->cl_vVeriAdresi >> row->cl_vVeriTipi >> row->cl_vPlcTag >>
                row->cl_vDurumTag >> row->cl_vIslem;
            if (rowVersion >= 2)
                stream >> row->cl_vVeriBoyu;
            if (rowVersion == 3)
                stream >> row->cl_vAktifTag;
            else
                row->cl_vAktifTag = enableTagOf(row->cl_vPlcTag);
        }
        row->cl_vIslem = cl_fIslemAdiCevir(row->cl_vIslem);
        cl_vModbusSatirlari << row;
    }
    return stream.status() == QDataStream::Ok;
}

void _cl_modbusmasterliste::cl_fEthernetYaz(QDataStream &stream) const
{
    stream << listVersion << qint32(cl_vEthernetSatirlari.size());
    for (const _cl_ethernettagsatir *row : cl_vEthernetSatirlari)
        stream << currentRowVersion << row->cl_vVeriAdresi << row->cl_vVeriTipi << row->cl_vPlcTag
               << row->cl_vDurumTag << row->cl_vIslem << row->cl_vVeriBoyu << row->cl_vAktifTag
               << row->cl_vAgAdresi;
}

bool _cl_modbusmasterliste::cl_fEthernetOku(QDataStream &stream)
{
    qint32 version = 0;
    stream >> version;
    if (version != listVersion)
        return stream.status() == QDataStream::Ok;
    qint32 count = 0;
    stream >> count;
    for (qint32 n = 0; n < count && stream.status() == QDataStream::Ok; ++n) {
        auto *row = new _cl_ethernettagsatir;
        qint32 rowVersion = 0;
        stream >> rowVersion;
        if (rowVersion >= 1 && rowVersion <= 3) {
            stream >> row->cl_vVeriAdresi >> row->cl_vVeriTipi >> row->cl_vPlcTag >> row->cl_vDurumTag >>
                row->cl_vIslem;
            if (rowVersion == 1)
                row->cl_vAktifTag = enableTagOf(row->cl_vPlcTag);
            else
                stream >> row->cl_vVeriBoyu >> row->cl_vAktifTag;
            if (rowVersion == 3)
                stream >> row->cl_vAgAdresi;
        }
        row->cl_vIslem = cl_fIslemAdiCevir(row->cl_vIslem);
        cl_vEthernetSatirlari << row;
    }
    return stream.status() == QDataStream::Ok;
}

} // namespace lumera
