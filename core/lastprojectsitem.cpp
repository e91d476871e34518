/*
 * Stores a project record as a version number followed by its fields in a fixed order, and reads
 * it back. The reader must follow the writer's order exactly, and it stops where the stored
 * version stops, so a new field belongs at the end under a higher version.
 */
#include "core/lastprojectsitem.h"

#include <QDataStream>

namespace lumera {

void _clLastProjectsitem::cl_fYaz(QDataStream &stream) const
{
    stream << cl_cVersion << cl_vProjeAdi << cl_vDosyaYolu << cl_vYazan << cl_vOlusturmaTarihi
           << cl_vRevizyonTarihi << cl_vRevizyonNo << cl_vGeriYuklemeSifresi << cl_vNotlar
           << cl_vGeriYuklemeAktif << cl_vBagliCihaz << cl_vPortalAktif << cl_vPortalKullanici
           << cl_vPortalSifre << cl_vProjeAnahtari << cl_vOrtamBayragi;
}

bool _clLastProjectsitem::cl_fOku(QDataStream &stream)
{
    qint32 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version < 1 || version > cl_cVersion)
        return false;

    // Read into a copy first: a record cut short leaves this one as it was.
    _clLastProjectsitem read = *this;
    stream >> read.cl_vProjeAdi >> read.cl_vDosyaYolu >> read.cl_vYazan >> read.cl_vOlusturmaTarihi >>
        read.cl_vRevizyonTarihi >> read.cl_vRevizyonNo >> read.cl_vGeriYuklemeSifresi >> read.cl_vNotlar >>
        read.cl_vGeriYuklemeAktif >> read.cl_vBagliCihaz;
    // A version 1 record ends here; reading on would consume whatever follows it in the stream.
    if (version >= 2)
        stream >> read.cl_vPortalAktif >> read.cl_vPortalKullanici >> read.cl_vPortalSifre >>
            read.cl_vProjeAnahtari;
    if (version >= 3)
        stream >> read.cl_vOrtamBayragi;
    // One check covers all the reads above, because a stream keeps its first error.
    if (stream.status() != QDataStream::Ok)
        return false;
    *this = read;
    return true;
}

} // namespace lumera
