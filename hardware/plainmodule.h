#pragma once

#include "hardware/modulbase.h"

namespace lumera {

struct _cl_modulYapimBilgisi;

// The shared part of the plain modules the factory makes while a family's
// own module classes are not there: the base contract with its shared
// bodies, no settings pages and no generated code, and helpers that build
// the digital point tables every family has.
class _cl_plainModule : public _clmodulbase
{
    Q_OBJECT

public:
    explicit _cl_plainModule(const _cl_modulYapimBilgisi &info);

    void cl_fSlotAta(int slot) override;
    void cl_fSil() override;
    void cl_fVarsayilanBolum() override;
    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &moduleDeclLines, QStringList &moduleFunctionLines,
                     QStringList &moduleCycleLines, QStringList &defineLines,
                     QStringList &moduleAppInitLines) override;
    bool cl_fPIDOperandBagla(_cl_pidBlockInfo *block) override;
    void cl_fPIDBaglantiTemizle() override;
    _cl_elektrikcizim *cl_fElektrikCizim() override;
    void cl_fVersiyonGuncelle(int version) override;
    int cl_fPIDOperandAdDegisti(QString newName, QString oldName) override;

protected:
    // Appends a table with its three captions; returns its index, -1 when the
    // module has no table place left.
    int cl_fTabloEkle(const QString &caption, const QString &prefix);
    // Digital input rows "IP<i>" (filter value 0..254) and output rows
    // "QP<i>" (power-on state), point i of the module at image index
    // firstPoint + i; outputs are addressed outputOffset further on.
    void cl_fInputRows(int table, int count);
    void cl_fOutputRows(int table, int count);
    void cl_fPointAddresses(int firstPoint, int outputOffset);
    // Sets the creation version and numbers the tables: the last step of
    // every constructor.
    void cl_fFinishSetup(int version);
};

} // namespace lumera
