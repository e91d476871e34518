#pragma once

#include <QMetaType>
#include <QString>

class QDataStream;

namespace lumera {

// The descriptive record of one project: its path, name, author, dates,
// revision, restore password, notes, linked controller and portal settings.
// It is the header record of the project file (right after the format
// version) and one entry of the recent-projects list. A plain copyable value.
class _clLastProjectsitem
{
public:
    static constexpr qint32 cl_cVersion = 3;

    // Writes version 3. The project name goes before the file path.
    void cl_fYaz(QDataStream &stream) const;
    // Reads versions 1 to 3; fields a version does not carry keep their
    // values. Another version reads nothing more; false then, and false when
    // the stream runs out.
    bool cl_fOku(QDataStream &stream);

    QString cl_vDosyaYolu;            // project file path
    QString cl_vProjeAdi;             // project name
    QString cl_vYazan;                // author
    QString cl_vOlusturmaTarihi;      // creation time, "hh:mm:ss dd/MM/yy"
    QString cl_vRevizyonTarihi;       // last-save time, same form
    qint32 cl_vRevizyonNo = 0;        // save count
    QString cl_vGeriYuklemeSifresi;   // restore password sent with a project copy
    QString cl_vNotlar;               // notes
    bool cl_vGeriYuklemeAktif = true; // restore active
    QString cl_vBagliCihaz;           // device-map key of the linked controller
    // Portal upload: active (also shows the "HTMLServer" tool on web pages),
    // user name, password and project key.
    bool cl_vPortalAktif = false;
    QString cl_vPortalKullanici;
    QString cl_vPortalSifre;
    QString cl_vProjeAnahtari;
    bool cl_vOrtamBayragi = false; // environment flag carried by the recent list
};

} // namespace lumera

Q_DECLARE_METATYPE(lumera::_clLastProjectsitem)
