#pragma once

#include "core/modbusaddresspool.h"
#include "core/operanddatadeger.h"
#include "core/operanduses.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QCompleter;
class QDataStream;

namespace lumera {

class _cl_bindingGroup;

// A SCADA device collected from the project's SCADA configuration pages.
struct _cl_scadaDevice
{
    QString cl_vName;
    QString cl_vMac;
    QString cl_vPassword;
};

// An operand group as the notification message composer offers it.
struct _cl_messageGroupChoice
{
    QString cl_vName;
    QString cl_vVariableName; // "cl_vKumeNo" followed by the group's position
    int cl_vTypeCode = 0;     // 1 Bit, 2 Word, 3 Double word, 4 Integer, 5 Real, 0 none
    int cl_vMemberCount = 0;
};

// Owner of all operand records of one project, in a fixed array of slots so
// records keep their addresses and pages, tables and the link can hold plain
// pointers. Creates records on demand with generated names, finds, copies,
// renames, retypes and deletes them, keeps the retentive names in a stable
// order, the name completers of the operand entry fields and the three Modbus
// address pools. It is also the project's signal hub: renames, type changes and
// deletions are announced before they happen, and questions only the editor can
// answer are asked by signal, the directly connected answer landing in one of
// the answer members below before the emit returns.
class _cl_operandManager : public QObject
{
    Q_OBJECT

public:
    // slotArray: the caller's array of cl_vOperandSlotCount pointers; it is zeroed
    // here and used for the whole life of the manager.
    explicit _cl_operandManager(_cl_operandDataDeger **slotArray, QObject *parent = nullptr);
    ~_cl_operandManager() override;

    // Records
    _cl_operandDataDeger *cl_fGetOrCreateOperand(const QString &name);
    _cl_operandDataDeger *cl_fFindOperand(const QString &name) const;
    _cl_operandDataDeger *cl_fAddOrUpdateOperand(_cl_operandDataDeger *source);
    _cl_operandDataDeger *cl_fOprDataEsitle(_cl_operandDataDeger *destination,
                                            const _cl_operandDataDeger *source);
    _cl_operandDataDeger *cl_fNextOperandAfter(const QString &name) const;
    _cl_operandDataDeger *cl_fFindFlaggedOperand(const QString &typeName, const QString &description) const;
    _cl_operandDataDeger *cl_fFindOperandByAddress(const QString &systemName) const;
    void cl_fDeleteOperand(const QString &name);
    void cl_fDeleteOperandRecord(const QString &name);
    void cl_fDeleteOperandsOfOwner(const QString &owner);
    // Deletes every record (each announced first, as a deletion is) and
    // empties all slots: the start of a new or opened project.
    void cl_fDeleteAllOperands();
    void cl_fRenameOwner(const QString &oldName, const QString &newName);
    void cl_fRenameOperand(_cl_operandDataDeger *operand, const QString &newName);
    void cl_fRenameInNameList(const QString &oldName, const QString &newName);
    // Retypes the operand, announced first; an array's element records go
    // with it (see _cl_arrayElement).
    void cl_fChangeOperandDataType(_cl_operandDataDeger *operand, const QString &typeName);
    // Why the operand may not become that type: the places that hold it and
    // would not read it so (a command's slot, a call's parameter, a group),
    // each view asked by signal and naming its own, for an array the places
    // that hold one of its elements too; an element apart from its array's
    // type. Empty when none would refuse.
    QString cl_fRetypeRefusal(_cl_operandDataDeger *operand, const QString &typeName);
    // The places of that refusal alone, in the user's words ("Ana / satır 1
    // / ..., \"Değer\" yalnızca Integer tipinde bir operand alır; ..."), for
    // a retype that is made all the same (the hardware's row decides the
    // type) and told; empty when none would refuse.
    QString cl_fPlacesRefusing(_cl_operandDataDeger *operand, const QString &typeName);
    // Changes the type as cl_fChangeOperandDataType does, unless a place
    // refuses the new one: false then, with the refusal, and the operand
    // keeps its type.
    bool cl_fTryChangeOperandDataType(_cl_operandDataDeger *operand, const QString &typeName,
                                      QString *refusal = nullptr);
    // Every place of the project that holds an operand, counted: asked of
    // every view by signal, each adding its own (see _cl_operandUses).
    _cl_operandUses cl_fTallyUses();
    // How many places a deletion of these operands would empty, as the
    // tally counts them.
    int cl_fCountUses(const QList<_cl_operandDataDeger *> &operands);
    int cl_fIndexOfName(const QString &text) const;
    int cl_fRetentiveOperandCount() const;
    QList<_cl_operandDataDeger *> cl_fUserOperands() const;
    // Announces that the completion lists must be rebuilt. They are rebuilt
    // when next asked for, so a run of creations or deletions costs one
    // rebuild instead of one per record.
    void cl_fRefreshCompleter();
    // The operands the name completers offer, and the three completers over
    // them; both are rebuilt here when a refresh came since they were last
    // built.
    const QList<_cl_operandDataDeger *> &cl_fCompleterOperands() const;
    QCompleter *cl_fCompleter(int which) const;
    void cl_fSyncModbusNameList();
    void cl_fSetOperandCount(int count);

    // Modbus addresses: each picks the pool of the operand's type ("Bit" and
    // "Byte", "Word", or the four-byte types); other types have none and get
    // false, null, -1 or nothing. None of them writes the operand's address.
    bool cl_fIsModbusAddressValid(const _cl_operandDataDeger *operand, int address);
    bool cl_fIsModbusAddressTaken(const _cl_operandDataDeger *operand, int address);
    _cl_operandDataDeger *cl_fOperandAtModbusAddress(const _cl_operandDataDeger *operand, int address);
    bool cl_fTryAssignModbusAddress(_cl_operandDataDeger *operand, int address);
    void cl_fEnterModbusAddress(_cl_operandDataDeger *operand, int address);
    int cl_fFirstFreeModbusAddress(_cl_operandDataDeger *operand);
    int cl_fNextFreeModbusAddress(const _cl_operandDataDeger *operand);
    bool cl_fReserveModbusAddress(_cl_operandDataDeger *operand, int address);
    void cl_fFreeModbusAddressesOf(const _cl_operandDataDeger *operand);
    QString cl_fOperandAtModbusText(const QString &text) const;

    // A C expression with every operand name replaced by the operand's C text.
    QString cl_fExpressionToC(const QString &text) const;

    // The project block of the retentive names and the call parameter
    // bindings (written at version 2, read at 1 and 2), and the tag list of
    // every operand with a Modbus address, written beside a saved project.
    void cl_fSaveGroups(QDataStream &stream) const;
    void cl_fLoadGroups(QDataStream &stream);
    // The tag list is written whole or not at all; false, with the reason in
    // `error`, when it cannot be written.
    bool cl_fExportAddrTagLib(const QString &filePath, int plcStation, int hmiStation,
                              QString *error = nullptr) const;

    _cl_operandDataDeger **cl_vSlots;
    QStringList cl_vRetentiveNames; // "_bos_" marks a free position
    QStringList cl_vCTokens;
    _cl_modbusAddressPool cl_oBitPool{1, 1, 1025};
    _cl_modbusAddressPool cl_oWordPool{1, 40001, 41025};
    _cl_modbusAddressPool cl_oDWordPool{2, 42001, 44050};
    bool cl_vSimulasyonStatus = false;
    QMap<int, _cl_bindingGroup *> cl_vParamBindings; // owned
    qint32 cl_vUsedCount = 0;

    // Shared scratch of the project, filled and read by the command library
    // reader, the editor and the page exports.
    QMap<QString, QList<int>> cl_vFamilyMap;
    QStringList cl_vEnabledTags;
    quint8 cl_vCpuConfigured = 0;

    // The project word numbers hardware modules for their default tag names;
    // the hardware configuration owns its life (read, written, advanced per
    // module added). The tag-name-taken flag is the answer channel of the
    // configuration's tag-name checks: a table clears it, asks by signal and
    // reads it back before the emit returns.
    qint32 cl_vProjectWord = 0;
    bool cl_vTagNameTaken = true;

    // Answers to the questions asked by signal.
    quint8 cl_vProjedeVar = 0;
    quint8 cl_vKonfigdeVar = 0;
    QString cl_vKumeDegiskenAdi;
    int cl_vKumeElemanSayisi = 0;
    int cl_vKumeTipi = 0;

    // Names the generated program declares once, collected while this
    // project's code is generated (the modules' presence and the errors of
    // their tables) and read by the build's check step; the pre-build pass
    // empties the list.
    QStringList cl_vCodeNames;
    void cl_fAddUniqueName(const QString &name)
    {
        if (!cl_vCodeNames.contains(name))
            cl_vCodeNames.append(name);
    }

    QStringList cl_vSayfaListesi;
    QStringList cl_vEkranListesi;
    QList<_cl_messageGroupChoice> cl_vMesajKumeListesi;
    QList<_cl_scadaDevice> cl_vScadaCihazlari;
    QString cl_vServerIP;
    QString cl_vServerPort;
    QString cl_vServerLibVersion;
    bool cl_vServerLibLocal = false;
    // The web export's page lists, in project page order: display name, page
    // name and page key of every SCADA page, and the same for every SCADA
    // configuration page and panel screen.
    QStringList cl_vScadaPageTitles;
    QStringList cl_vScadaPageNames;
    QStringList cl_vScadaPageKeys;
    QStringList cl_vDevicePageTitles;
    QStringList cl_vDevicePageNames;
    QStringList cl_vDevicePageKeys;

signals:
    void cl_sTumLayerObjelerindenOperandSil(lumera::_cl_operandDataDeger *silinecekoperand);
    void cl_fOnlineSimulasyonSet(bool status);
    void cl_fLinkValuesUpdate();
    void cl_fCompleterUpdated();
    void cl_fPLCReadyForLink(bool status);
    void cl_fisOperandUsedinProject(QString opernadad);
    void cl_sOperandAdDegisecek(QString eskiad, QString yeniad);
    void cl_sOperandDataTipiDegisecek(lumera::_cl_operandDataDeger *operand, QString yenitip);
    // Asks every view to add the places it has that hold an operand.
    void cl_sTallyOperandUses(lumera::_cl_operandUses *uses);
    // Asks every view for the places it has that hold the operand and
    // would not read it as that type, each in the user's words ("Ana /
    // satır 1 / HSCREAD, \"Değer\" yalnızca Integer tipinde bir operand alır").
    void cl_sPlacesRefusingType(lumera::_cl_operandDataDeger *operand, QString typeName, QStringList *places);
    // The configuration declared the operands of a CPU or module it took
    // in: places a deletion emptied take an operand of the name and type
    // they lost again.
    void cl_sOperandsDeclared();
    void cl_sKumeBilgiVer(QString kumead);
    void cl_sCalculateBufferCapasity();
    void cl_sUpdateStyleSheets();

public slots:
    void cl_fSetSimulasyonStatus(bool status);

private:
    void cl_fBuildCompleters() const;
    static QStringList cl_fCExpressionTokens();
    // The lowest slot holding the name, or -1; on a miss firstFree, when
    // given, gets the lowest empty slot (-1 when all are used).
    int cl_fSlotOf(const QString &name, int *firstFree = nullptr) const;
    void cl_fFreeSlot(int slot);
    _cl_modbusAddressPool *cl_fPoolOf(const _cl_operandDataDeger *operand);

    // The completion lists, a cache of the slots: built on demand.
    mutable QList<_cl_operandDataDeger *> cl_vCompleterOperands;
    mutable QCompleter *cl_vCompleters[3] = {nullptr, nullptr, nullptr};
    mutable bool cl_vCompletersStale = true;

    // The name index: each name with the lowest slot holding it, so that
    // looking up a name not yet taken need not read all the records. It is
    // kept in step by the operations here and trusted while the used count is
    // the one it was built at (whoever fills slots by hand sets the count
    // after, as the project reader does) and no operand name was written
    // elsewhere (the name type counts every write); else it is built afresh.
    void cl_fWriteName(_cl_operandDataDeger *record, const QString &name);
    bool cl_fIndexCurrent() const;
    void cl_fBuildIndex() const;
    void cl_fIndexAdd(int slot, const QString &name);
    void cl_fIndexRemove(int slot, const QString &name);
    int cl_fScanForName(const QString &name, int *firstFree) const;
    static constexpr int cl_cRebuildAfter = 32;
    mutable QHash<QString, int> cl_vNameIndex;
    mutable quint64 cl_vIndexWrites = 0;
    mutable int cl_vIndexUsedCount = -1; // -1: to be built
    mutable int cl_vIndexFirstFree = -1; // the lowest empty slot, -1 when all are used
    mutable bool cl_vIndexDuplicates = false;
    mutable int cl_vStaleLookups = 0;
};

} // namespace lumera
