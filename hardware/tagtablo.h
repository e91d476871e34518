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

    // A table with rows that give a kept operand a power-on value
    // (_cl_tagitem::cl_fTypedOverKept) is written with a mark after its rows,
    // at a row place no module has, which a reader without it reads and
    // drops: its values of those rows are what the user typed, an empty one
    // untouched.
    void cl_fYaz(QDataStream &stream) const;
    // Restores names and values into the existing rows and whether the
    // stream carried the mark. False only when the stream ran out or is
    // damaged.
    bool cl_fOku(QDataStream &stream);
    // The rows that give a kept operand a power-on value and still hold
    // their default, unless the table was read with the mark: a new
    // module's, or one saved before typed values were told from defaults,
    // which showed the default as a value. They are emptied, as never typed.
    void cl_fUntypedDefaultsEmptied();
    // A switchable channel's table whose on/off row says "Pasif" (in the
    // words of either language): its page shows that row alone.
    bool cl_fSwitchedOff() const;

    _cl_tagitem *cl_oSatirlar[cl_vSatirKapasitesi] = {};
    int cl_vSatirSayisi = 0;
    QStringList cl_vBasliklar; // [0] not shown, [1] name column, [2] value column
    QString cl_vSlotMetni;
    QString cl_vTagNoMetni;
    QString cl_vOnek; // "Exp" in expansion modules, "CPU" in CPU modules
    bool cl_vTypedValuesMarked = false; // read with the mark (see cl_fYaz)
};

} // namespace lumera
