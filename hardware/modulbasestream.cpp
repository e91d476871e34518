// The module record of the project stream.
#include "hardware/modulbase.h"

#include "hardware/modbusmasterliste.h"
#include "hardware/tagtablo.h"

#include <QDataStream>

namespace lumera {

namespace {

// The first field of the record, which cl_fModulOku compares for equality. A change to the order
// or kind of the fields needs a new number here, or old records would be read as if they had the
// new layout.
constexpr qint32 recordVersion = 1;

// QDataStream keeps its first error until the status is reset, so one test after a run of reads
// covers them all.
bool streamOk(const QDataStream &stream)
{
    return stream.status() == QDataStream::Ok;
}

} // namespace

void _clmodulbase::cl_fModulYaz(QDataStream &stream) const
{
    const int optionCount = qBound(0, cl_vSecimSayisi, cl_vSecimKapasitesi);
    stream << recordVersion << qint32(optionCount);
    for (int i = 0; i < optionCount; ++i)
        stream << qint32(cl_vSecimler[i]);

    // The number of tables is not written; the reader loops over its own cl_vTagTabloSayisi, so
    // both modules need the same count. An empty place is therefore written as a default table
    // instead of being skipped.
    for (int i = 0; i < cl_vTagTabloSayisi && i < cl_vTagTabloKapasitesi; ++i) {
        stream << qint32(i);
        if (cl_vTagTablolari[i])
            cl_vTagTablolari[i]->cl_fYaz(stream);
        else
            _cl_tagtablo().cl_fYaz(stream);
    }

    // The reader needs the count before the entries. Empty places are skipped, so each entry
    // carries its index: lists at places 0 and 2 give the count 2, then index 0 and index 2, each
    // ahead of its list.
    qint32 inUse = 0;
    for (const _cl_modbusmasterliste *list : cl_vModbusListeleri)
        inUse += list ? 1 : 0;
    stream << inUse;
    for (int i = 0; i < cl_vListeKapasitesi; ++i)
        if (cl_vModbusListeleri[i]) {
            stream << qint32(i);
            cl_vModbusListeleri[i]->cl_fModbusYaz(stream);
        }

    inUse = 0;
    for (const _cl_modbusmasterliste *list : cl_vEthernetListeleri)
        inUse += list ? 1 : 0;
    stream << inUse;
    for (const _cl_modbusmasterliste *list : cl_vEthernetListeleri)
        if (list)
            list->cl_fEthernetYaz(stream);
}

bool _clmodulbase::cl_fModulOku(QDataStream &stream)
{
    qint32 version = 0;
    stream >> version;
    if (version != recordVersion)
        return streamOk(stream); // an unknown record leaves the module as constructed

    qint32 optionCount = 0;
    stream >> optionCount;
    if (!streamOk(stream) || optionCount < 0)
        return false;
    // Values beyond the module's option places are read and dropped.
    for (qint32 i = 0; i < optionCount && streamOk(stream); ++i) {
        qint32 value = 0;
        stream >> value;
        if (i < cl_vSecimKapasitesi)
            cl_vSecimler[i] = value;
    }
    // With 10 places and a record of 12 options, the first 10 are kept and the count becomes 10. A
    // shorter record lowers the count and leaves the later places untouched.
    cl_vSecimSayisi = qMin<int>(optionCount, cl_vSecimKapasitesi);

    for (int n = 0; n < cl_vTagTabloSayisi && streamOk(stream); ++n) {
        qint32 index = -1;
        stream >> index;
        // The range tests must come before the array access. An index that has no table here still
        // gets its data read, into a temporary, so that the stream moves on to the next entry.
        const bool known = index >= 0 && index < cl_vTagTabloSayisi && index < cl_vTagTabloKapasitesi &&
                           cl_vTagTablolari[index];
        if (known)
            cl_vTagTablolari[index]->cl_fOku(stream);
        else
            _cl_tagtablo().cl_fOku(stream);
    }

    qint32 count = 0;
    stream >> count;
    for (qint32 n = 0; n < count && streamOk(stream); ++n) {
        qint32 index = -1;
        stream >> index;
        const bool known = index >= 0 && index < cl_vListeKapasitesi && cl_vModbusListeleri[index];
        if (known)
            cl_vModbusListeleri[index]->cl_fModbusOku(stream);
        else
            _cl_modbusmasterliste().cl_fModbusOku(stream);
    }

    count = 0;
    stream >> count;
    for (qint32 n = 0; n < count && streamOk(stream); ++n) {
        const bool known = n < cl_vListeKapasitesi && cl_vEthernetListeleri[n];
        if (known)
            cl_vEthernetListeleri[n]->cl_fEthernetOku(stream);
        else
            _cl_modbusmasterliste().cl_fEthernetOku(stream);
    }
    return streamOk(stream);
}

void _clmodulbase::cl_fUntypedDefaultsEmptied()
{
    for (int i = 0; i < cl_vTagTabloSayisi && i < cl_vTagTabloKapasitesi; ++i)
        if (cl_vTagTablolari[i])
            cl_vTagTablolari[i]->cl_fUntypedDefaultsEmptied();
}

} // namespace lumera
