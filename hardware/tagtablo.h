#pragma once

#include <QString>
#include <QStringList>

class QDataStream;

namespace lumera {

class _cl_tagitem;

// A module tag table: one group of a module's configurable points, one row
// per point, at most 40 rows. The module owns its tables and a table owns its
// rows. Default tag names are formed from the row's stem, the module's slot
// and the project word; the stream section keeps each row's name and value.
class _cl_tagtablo
{
public:
    static constexpr int cl_vSatirKapasitesi = 40;

    _cl_tagtablo();
    ~_cl_tagtablo();
    _cl_tagtablo(const _cl_tagtablo &) = delete;
    _cl_tagtablo &operator=(const _cl_tagtablo &) = delete;

    // Empties the table: no rows, no captions, empty texts and prefix.
    void cl_fYeni();
    // Appends a new row and returns it; null when the table is full.
    _cl_tagitem *cl_fSatirEkle();
    void cl_fBaslikEkle(const QString &caption);
    // Takes the slot and number texts and gives every row that still carries
    // its stem its default name.
    void cl_fNumaralandir(int slot, int number);
    // The default name of a row, not stored.
    QString cl_fAdUret(int row) const;
    // The row's name; a row still carrying its stem first gets its default name.
    QString cl_fSatirAdi(int row);

    void cl_fYaz(QDataStream &stream) const;
    // Restores names and values into the existing rows. False only when the
    // stream ran out or is damaged.
    bool cl_fOku(QDataStream &stream);

    _cl_tagitem *cl_oSatirlar[cl_vSatirKapasitesi] = {};
    int cl_vSatirSayisi = 0;
    QStringList cl_vBasliklar; // [0] not shown, [1] name column, [2] value column
    QString cl_vSlotMetni;
    QString cl_vTagNoMetni;
    QString cl_vOnek; // "Exp" in expansion modules, "CPU" in CPU modules
};

} // namespace lumera
