#pragma once

#include "hardware/modulbase.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lumera {

class _cl_elektrikcizim;
class _cl_tagitem;
class _cl_tagtablo;

// How a module class describes one tag row: the fields it sets, everything
// else keeps what a new row has. The frame turns it into a row (value :=
// default, name := base name, type label from the operand flag and type).
struct _cl_satirTanimi
{
    QString cl_vTemelAd;
    QString cl_vAciklama;
    QString cl_vVarsayilan;
    int cl_vEditor = 99;
    bool cl_vAdDuzenlenir = false;
    bool cl_vDegerDuzenlenir = false;
    bool cl_vAralikKontrol = false;
    QString cl_vMin;
    QString cl_vMax;
    QStringList cl_vSecenekler; // by their keys (see _cl_tagitem)
    QByteArray cl_vSecenekBaglami;
    QStringList cl_vSecenekKodlari;
    bool cl_vOperand = false;
    int cl_vTip = 0; // position in the environment's data-type list
    bool cl_vGorunur = true;
    bool cl_vModbus = false;
};

// The frame of every expansion-module class (digital, analog, power-meter,
// load-cell, weighing and temperature modules). It does the construction
// steps all classes share (model text, operand manager, the one revision
// text, slot), makes tag tables and rows from the classes' row descriptions,
// gives the default bodies of the virtual operations most classes keep
// (slot change renumbers, no PID links, the upgrade that only stores the
// version), and has the small tools of the classes' pages, upgrades, module
// map rows and drawings.
//
// A class sets cl_vTagTabloSayisi, makes its tables with cl_fTabloYap and
// its rows with cl_fSatirEkle, fills cl_vBolumler and cl_vResim, and ends its
// constructor in one of the frame's three ways: its own upgrade called with
// the configuration version, which numbers the rows (digital classes); its
// own upgrade without numbering followed by cl_fNumarala (temperature
// classes); or the later rows added directly and cl_fNumarala. Rows are only
// ever appended, so module data stored by row position reads back.
class _cl_genislemeModulu : public _clmodulbase
{
    Q_OBJECT

public:
    // Positions in the environment's data-type list.
    enum VeriTipi { cl_cBit = 0, cl_cByte = 1, cl_cWord = 2, cl_cDWord = 3, cl_cInteger = 4, cl_cReal = 5 };

    _cl_genislemeModulu(int slot, _cl_operandManager *manager, const QString &modelText,
                        const QString &revision);

    // The defaults of the frame: a new slot renumbers the tags whose names
    // are still generated; the module deletes itself; it takes no PID
    // links; the upgrade only stores the version.
    void cl_fSlotAta(int slot) override;
    void cl_fSil() override;
    bool cl_fPIDOperandBagla(_cl_pidBlockInfo *block) override;
    void cl_fPIDBaglantiTemizle() override;
    void cl_fVersiyonGuncelle(int configVersion) override;
    int cl_fPIDOperandAdDegisti(QString pidName, QString inputName) override;

    // The project's tag number (0 without an operand manager).
    int cl_fTagNo() const;
    // Row r of table t, null when the module has no such row.
    _cl_tagitem *cl_fSatir(int table, int row) const;
    // The position of a section: the empty text is the first section, other
    // texts are compared with the section names; -1 for a text that names
    // none.
    int cl_fBolumSirasi(const QString &section) const;

    // The text of the first item of a module-map row: the type constant, a
    // comma, a tab, the number of words that follow and a comma.
    static QString cl_fHaritaBasi(const QString &type, int words);

protected:
    // A new table at the index, with the header labels "Açıklama", "Etiket"
    // and the value column's title, and the name prefix "Exp".
    _cl_tagtablo *cl_fTabloYap(int index, const QString &valueHeader);
    // Appends a row made from the description; null when the table is full.
    _cl_tagitem *cl_fSatirEkle(_cl_tagtablo *table, const _cl_satirTanimi &description);
    // Gives an existing row the description (a row a later format defines
    // anew): its value becomes the default, its name stays unless empty.
    void cl_fSatirTanimla(_cl_tagitem *row, const _cl_satirTanimi &description);
    // Numbers every table for the module's slot and the project's tag number.
    void cl_fNumarala();
    // Whether an upgrade to configVersion passes the format step: the
    // version reaches the format and the rows are still older.
    bool cl_fAdimVar(int configVersion, int format) const;

    // A new drawing record of the drawing file in the program's
    // "electricaldrawings/" folder; the caller owns it.
    _cl_elektrikcizim *cl_fCizimYap(const QString &file) const;
    // Whether a tag is used anywhere in the project: the operand manager's
    // answer flag is cleared, the question asked by its signal and the flag
    // read back (the editor answers before the signal returns).
    bool cl_fKullaniliyor(const QString &tagName) const;

    // Appends an instruction group to the project's list and marks the list
    // changed, so the editor reads its command library again. The list is
    // read by membership, so a group appended twice is offered once. The
    // module remembers the group, so the configuration can put it back when
    // the CPU writes the list anew.
    void cl_fKomutGrubuEkle(const QString &group);

    // A setting the module cannot turn into its row (an unknown sensor or
    // signal type): the build must not go on. The message is a build marker
    // with the build-error prefix, which the program validation lists and
    // which stops the build, and it is shown by the configuration as well.
    // The row is the setting's, where the build's finding leads.
    void cl_fDerlemeHatasi(const QString &message, const _cl_tagitem *row = nullptr);
    // Model text and slot, as messages name the module.
    QString cl_fModulAdi() const;

    // Texts of the module's rows as generated C takes them. A stored text
    // reaches the C only in a form that cannot change what the code around
    // it means; a text that fails is replaced as said and reported, naming
    // the module and the row.
    // The row's tag name when it is a C identifier, else empty.
    QString cl_fCEtiket(const _cl_tagitem *row);
    // A name taken from elsewhere (a PID block, a ladder PID object) when
    // it is a C identifier, else empty; what names where it was found.
    QString cl_fCIsim(const QString &name, const QString &what);
    // A text that becomes part of a C identifier (a ladder PID command's
    // name, which may be its number, in the names its set-up defines) when
    // it has only letters, digits and underscores, else empty.
    QString cl_fCIsimParcasi(const QString &part, const QString &what);
    // A whole decimal number written back in decimal; another text gives
    // the fallback.
    QString cl_fCSayi(const QString &value, const QString &what, const QString &fallback);
    // A plain decimal number, with or without fraction digits.
    QString cl_fCOndalik(const QString &value, const QString &what, const QString &fallback);
    // Reports a text that did not reach the C.
    void cl_fKodUyarisi(const QString &message);
};

} // namespace lumera
