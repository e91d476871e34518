/*
 * Frees and fills a table's row lists and carries them to and from a QDataStream. writeRows and
 * readRows handle the versions, the count and the loop for both row kinds, while lambdas in the
 * public methods list the fields, so a reader and its writer must keep the same field order. Rows
 * are written in the newest layout; older layouts are still read. Captions, widths, the table id
 * and the operand pointers are not written.
 */
#include "hardware/modbusmasterliste.h"

#include <QDataStream>

namespace lumera {

namespace {

constexpr qint32 listVersion = 1;
// Both readers test for version 3 by number, so raising this needs those tests and the writers'
// field lists changed with it.
constexpr qint32 currentRowVersion = 3;

QString enableTagOf(const QString &plcTag)
{
    return plcTag + QStringLiteral("_Enb");
}

// A list section: the list version and the row count, then each row as its
// row version and its fields, which writeFields writes in the current version.
template <typename Row, typename WriteFields>
void writeRows(QDataStream &stream, const QList<Row *> &rows, WriteFields writeFields)
{
    stream << listVersion << qint32(rows.size());
    for (const Row *row : rows) {
        stream << currentRowVersion;
        writeFields(*row);
    }
}

// Appends the rows of a list section; readFields reads the fields of a row of
// a known row version. A section of an unknown list version gives no rows and
// only its version is read; a row of an unknown version keeps its defaults.
template <typename Row, typename ReadFields>
bool readRows(QDataStream &stream, QList<Row *> &rows, ReadFields readFields)
{
    qint32 version = 0;
    stream >> version;
    if (version != listVersion)
        return stream.status() == QDataStream::Ok;
    qint32 count = 0;
    stream >> count;
    // The status is tested before each row, so a count larger than the data ends at the first
    // failed read. The row being read at that moment is still appended, so the list owns it and
    // frees it later.
    for (qint32 n = 0; n < count && stream.status() == QDataStream::Ok; ++n) {
        auto *row = new Row;
        qint32 rowVersion = 0;
        stream >> rowVersion;
        if (rowVersion >= 1 && rowVersion <= currentRowVersion)
            readFields(*row, rowVersion);
        row->cl_vIslem = _cl_modbusmasterliste::cl_fTranslateOperation(row->cl_vIslem);
        rows << row;
    }
    return stream.status() == QDataStream::Ok;
}

} // namespace

_cl_modbusmasterliste::~_cl_modbusmasterliste()
{
    cl_fYeni();
}

void _cl_modbusmasterliste::cl_fYeni()
{
    // qDeleteAll leaves the pointers in the lists, so the clears must follow; otherwise the
    // destructor's call would delete the same rows again.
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

QString _cl_modbusmasterliste::cl_fTranslateOperation(const QString &operation)
{
    static const char *const pairs[][2] = {{"Read", "Oku"},       {"Write", "Yaz"},
                                           {"Read-IB", "Oku-IB"}, {"Write-IB", "Yaz-IB"},
                                           {"Read-IW", "Oku-IW"}, {"Write-IW", "Yaz-IW"}};
    // The match is exact, so "Write-IW" gives "Yaz-IW" while a name that is already Turkish comes
    // back unchanged.
    for (const auto &pair : pairs)
        if (operation == QLatin1String(pair[0]))
            return QString::fromLatin1(pair[1]);
    return operation;
}

void _cl_modbusmasterliste::cl_fModbusYaz(QDataStream &stream) const
{
    writeRows(stream, cl_vModbusSatirlari, [&stream](const _cl_modbusmastersatir &row) {
        stream << row.cl_vCihazAdresi << row.cl_vVeriAdresi << row.cl_vVeriTipi << row.cl_vPlcTag
               << row.cl_vDurumTag << row.cl_vIslem << row.cl_vVeriBoyu << row.cl_vAktifTag;
    });
}

bool _cl_modbusmasterliste::cl_fModbusOku(QDataStream &stream)
{
    return readRows(stream, cl_vModbusSatirlari, [&stream](_cl_modbusmastersatir &row, qint32 rowVersion) {
        stream >> row.cl_vCihazAdresi >> row.cl_vVeriAdresi >> row.cl_vVeriTipi >> row.cl_vPlcTag >>
            row.cl_vDurumTag >> row.cl_vIslem;
        // Version 1 ends at the operation, version 2 adds the length and version 3 the enable tag.
        // A version 2 row with the PLC tag "M1" gets the enable tag "M1_Enb".
        if (rowVersion >= 2)
            stream >> row.cl_vVeriBoyu;
        if (rowVersion == 3)
            stream >> row.cl_vAktifTag;
        else
            row.cl_vAktifTag = enableTagOf(row.cl_vPlcTag);
    });
}

void _cl_modbusmasterliste::cl_fEthernetYaz(QDataStream &stream) const
{
    writeRows(stream, cl_vEthernetSatirlari, [&stream](const _cl_ethernettagsatir &row) {
        stream << row.cl_vVeriAdresi << row.cl_vVeriTipi << row.cl_vPlcTag << row.cl_vDurumTag
               << row.cl_vIslem << row.cl_vVeriBoyu << row.cl_vAktifTag << row.cl_vAgAdresi;
    });
}

bool _cl_modbusmasterliste::cl_fEthernetOku(QDataStream &stream)
{
    return readRows(stream, cl_vEthernetSatirlari, [&stream](_cl_ethernettagsatir &row, qint32 rowVersion) {
        stream >> row.cl_vVeriAdresi >> row.cl_vVeriTipi >> row.cl_vPlcTag >> row.cl_vDurumTag >>
            row.cl_vIslem;
        // The length and the enable tag both start at version 2 here, unlike in the Modbus rows.
        if (rowVersion == 1)
            row.cl_vAktifTag = enableTagOf(row.cl_vPlcTag);
        else
            stream >> row.cl_vVeriBoyu >> row.cl_vAktifTag;
        if (rowVersion == 3)
            stream >> row.cl_vAgAdresi;
    });
}

} // namespace lumera
