// The operand manager: creation with generated names, look-ups, copies,
// renames, retypes and deletions with their announcements, owner operations,
// retentive names, completers and the questions answered in place.
#include "core/arrayelement.h"
#include "core/operandgrammar.h"
#include "core/operandmanager.h"
#include "tests/support/testenvironment.h"

#include <QCompleter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStringListModel>

#include <memory>

using namespace lumera;

namespace {

// Stands in for the editor: answers the manager's questions in place and
// records what each announcement let it see at the moment it arrived.
class FakeEditor : public QObject
{
public:
    // Every connection has this editor as its context, so it ends with the editor. Both objects
    // live in one thread, so the lambdas run inside the emit and their answers are ready when it
    // returns.
    explicit FakeEditor(_cl_operandManager *manager) : cl_vManager(manager)
    {
        // The answer goes back through a field of the manager: 1 when the name is in
        // cl_vUsedNames, otherwise 0.
        connect(manager, &_cl_operandManager::cl_fisOperandUsedinProject, this, [this](const QString &name) {
            cl_vManager->cl_vProjedeVar = cl_vUsedNames.contains(name) ? 1 : 0;
        });
        // All three fields are written on each question, so an unknown group also clears an
        // earlier answer: Pompalar gives cl_vKumeNo2 and 4, another group an empty name and 0.
        connect(manager, &_cl_operandManager::cl_sKumeBilgiVer, this, [this](const QString &group) {
            cl_vManager->cl_vKumeDegiskenAdi = group == QLatin1String("Pompalar") ? "cl_vKumeNo2" : "";
            cl_vManager->cl_vKumeElemanSayisi = group == QLatin1String("Pompalar") ? 4 : 0;
            cl_vManager->cl_vKumeTipi = 2;
        });
        // Builds name|owner|kind|found. "Local||0|1" thus reads: no owner, kind 0, and the look-up
        // by name still returns this very record.
        connect(manager, &_cl_operandManager::cl_sTumLayerObjelerindenOperandSil, this,
                [this](_cl_operandDataDeger *record) {
                    cl_vSeenAtDelete << QStringLiteral("%1|%2|%3|%4")
                                            .arg(record->cl_vName, record->cl_vOwner)
                                            .arg(record->cl_vParamKind)
                                            .arg(cl_vManager->cl_fFindOperand(record->cl_vName) == record);
                });
        // True only if the old name can still be looked up while the signal runs, which proves
        // that the announcement comes before the rename.
        connect(manager, &_cl_operandManager::cl_sOperandAdDegisecek, this,
                [this](const QString &oldName, const QString &) {
                    cl_vSeenAtRename = cl_vManager->cl_fFindOperand(oldName) != nullptr;
                });
        // Takes the type from the record and not from the signal's second argument, which already
        // holds the new type.
        connect(manager, &_cl_operandManager::cl_sOperandDataTipiDegisecek, this,
                [this](_cl_operandDataDeger *record, const QString &) {
                    cl_vSeenTypeAtRetype = record->cl_vDataType;
                });
    }

    // Not owned. The tests pass the manager of a fixture declared before the editor, so it
    // outlives the editor.
    _cl_operandManager *cl_vManager;
    QStringList cl_vUsedNames;
    QStringList cl_vSeenAtDelete;
    bool cl_vSeenAtRename = false;
    QString cl_vSeenTypeAtRetype;
};

// A manager over its own slot array, as a project tab makes one.
struct Project
{
    // The tests read this array directly to see in which slot a record landed or that a slot was
    // emptied. It stands before the manager so that it is built first and destroyed last.
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray { new _cl_operandDataDeger *[cl_vOperandSlotCount] };
    _cl_operandManager manager{slotArray.get()};

    // Sets the type by writing the field, so no retype is announced and spies stay untouched. With
    // a name that exists already it returns that record and overwrites its type.
    _cl_operandDataDeger *make(const QString &name, const QString &type = QStringLiteral("Bit"))
    {
        _cl_operandDataDeger *r = manager.cl_fGetOrCreateOperand(name);
        r->cl_vDataType = type;
        return r;
    }
    // The size is narrowed to 16 bits, so it must lie between 0 and 65535.
    _cl_operandDataDeger *makeArray(const QString &name, const QString &type, int size)
    {
        _cl_operandDataDeger *r = make(name, type);
        r->cl_vIsArray = true;
        r->cl_vArraySize = quint16(size);
        return r;
    }
};

// The index must be 0, 1 or 2, as cl_fCompleter(3) gives null and the result is used unchecked.
// The cast relies on the completer's model being a string list model.
QStringList completerNames(const _cl_operandManager &manager, int which)
{
    return static_cast<QStringListModel *>(manager.cl_fCompleter(which)->model())->stringList();
}

} // namespace

// The cases share no state: each one that needs a manager builds its own, so they can be run
// singly and in another order.
class TestOperandManager : public QObject
{
    Q_OBJECT

private slots:
    // The cases check what the program writes to its debug output.
    void initTestCase() { lumera::test::showDebugOutput(); }
    void constructionZeroesTheSlots();
    void generatedNamesReuseTheLowestSlot();
    void namedCreationFindsTheExistingRecord();
    void fullManagerRefusesNewNames();
    void copyTakesTheDeclarationOnly();
    void addOrUpdate();
    void renameAnnouncesBeforeItChanges();
    void renameInNameList();
    void retypeAnnouncesBeforeItChanges();
    void anArraysElementsFollowItsRetypeAndRename();
    void anArraysRetypeAsksTheElementsPlaces();
    void anElementsNameIsReadWhole_data();
    void anElementsNameIsReadWhole();
    void deleteAnnouncesAndFrees();
    void deleteOfUnknownNameDoesNothing();
    void receiverDeletingTheRecordItselfIsHarmless();
    void deleteLeavesNoPoolEntryBehind();
    void ownerOperations();
    void retentiveNamesKeepTheirPositions();
    void completersOfferGlobalValueOperands();
    void lookUps();
    void lookUpsFollowEveryKindOfChange();
    void countsAndIndexes();
    void codeNamesAreTheProjectsOwn();
    void questionsAreAnsweredInPlace();
};

void TestOperandManager::constructionZeroesTheSlots()
{
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray(new _cl_operandDataDeger *[cl_vOperandSlotCount]);
    // Fills the slots with different non-null junk, so that the null check below can pass only if
    // the constructor cleared each one. The values are no real addresses and must not be
    // dereferenced.
    for (int i = 0; i < cl_vOperandSlotCount; ++i)
        slotArray[i] = reinterpret_cast<_cl_operandDataDeger *>(quintptr(0xdead0000u + i));
    _cl_operandManager manager(slotArray.get());
    for (int i = 0; i < cl_vOperandSlotCount; ++i)
        QVERIFY(!slotArray[i]);
    QCOMPARE(manager.cl_vUsedCount, 0);
    // Nineteen separators, then every C keyword of the operand grammar.
    QCOMPARE(manager.cl_vCTokens.size(), 19 + cl_fCKeywords().size());
    // Compares content and order, so the keywords must follow the separators in exactly the order
    // of cl_fCKeywords().
    QCOMPARE(manager.cl_vCTokens.mid(19), cl_fCKeywords());
    // Pins the length of the list too: the two checks above would still hold if a keyword were
    // lost, as both sides come from the same function.
    QCOMPARE(cl_fCKeywords().size(), 73);
    for (int i = 0; i < 3; ++i)
        QVERIFY(manager.cl_fCompleter(i) && manager.cl_fCompleter(i)->model()->rowCount() == 0);
    // One past the last completer gives null.
    QVERIFY(!manager.cl_fCompleter(3));
}

// A null name asks for a generated one, Tag followed by the number of the slot taken. Slots 0 and
// 1 give Tag0 and Tag1. Deleting Tag0 makes slot 0 the lowest free one, so the next request is
// Tag0 again, and Motor then goes to slot 2.
void TestOperandManager::generatedNamesReuseTheLowestSlot()
{
    Project p;
    QSignalSpy refreshed(&p.manager, &_cl_operandManager::cl_fCompleterUpdated);
    _cl_operandDataDeger *first = p.manager.cl_fGetOrCreateOperand(QString());
    _cl_operandDataDeger *second = p.manager.cl_fGetOrCreateOperand(QString());
    QCOMPARE(first->cl_vName, QStringLiteral("Tag0"));
    QCOMPARE(second->cl_vName, QStringLiteral("Tag1"));
    QCOMPARE(int(second->cl_vSlot), 1);
    QCOMPARE(p.slotArray[1], second);
    QCOMPARE(p.manager.cl_vUsedCount, 2);
    // Each creation refreshes the completers once.
    QCOMPARE(refreshed.count(), 2);
    QCOMPARE(first->cl_vDataType, QStringLiteral("Bit")); // record defaults

    p.manager.cl_fDeleteOperand(QStringLiteral("Tag0"));
    QCOMPARE(p.manager.cl_vUsedCount, 1);
    _cl_operandDataDeger *again = p.manager.cl_fGetOrCreateOperand(QString());
    QCOMPARE(again->cl_vName, QStringLiteral("Tag0"));
    QCOMPARE(int(again->cl_vSlot), 0);
    _cl_operandDataDeger *named = p.manager.cl_fGetOrCreateOperand(QStringLiteral("Motor"));
    QCOMPARE(int(named->cl_vSlot), 2);
}

void TestOperandManager::namedCreationFindsTheExistingRecord()
{
    Project p;
    _cl_operandDataDeger *motor = p.make(QStringLiteral("Motor"));
    // Creation looks the name up first, so a second request returns the same record and the count
    // stays at 1.
    QCOMPARE(p.manager.cl_fGetOrCreateOperand(QStringLiteral("Motor")), motor);
    QCOMPARE(p.manager.cl_fFindOperand(QStringLiteral("Motor")), motor);
    QVERIFY(!p.manager.cl_fFindOperand(QStringLiteral("motor"))); // exact comparison
    // A null name finds nothing here, although in creation it asks for a generated name.
    QVERIFY(!p.manager.cl_fFindOperand(QString()));
    QCOMPARE(p.manager.cl_vUsedCount, 1);
}

void TestOperandManager::fullManagerRefusesNewNames()
{
    Project p;
    // Filled directly, as the project reader does, all but the last slot.
    for (int i = 0; i < cl_vOperandSlotCount - 1; ++i) {
        // The manager does not see these writes. Each record's cl_vSlot must be set to its index
        // by hand, as the two have to agree.
        p.slotArray[i] = new _cl_operandDataDeger;
        p.slotArray[i]->cl_vName = QStringLiteral("Op%1").arg(i);
        p.slotArray[i]->cl_vSlot = quint16(i);
    }
    // Brings the count in line with the slots just filled, leaving one free.
    p.manager.cl_fSetOperandCount(cl_vOperandSlotCount - 1);
    _cl_operandDataDeger *last = p.manager.cl_fGetOrCreateOperand(QString());
    // The number is the slot index, so the last slot is 14999 and the manager holds 15000
    // operands.
    QCOMPARE(last->cl_vName, QStringLiteral("Tag14999"));
    QCOMPARE(p.manager.cl_vUsedCount, cl_vOperandSlotCount);

    // Must come before the call that prints it. ignoreMessage also fails the test if the message
    // never arrives, so the exact text is part of the check.
    QTest::ignoreMessage(QtDebugMsg, "Dikkat operand kullanımı limiti aşmış!!");
    QVERIFY(!p.manager.cl_fGetOrCreateOperand(QStringLiteral("New")));
    // A full manager still serves names it has: the look-up comes before the need for a free slot.
    QCOMPARE(p.manager.cl_fGetOrCreateOperand(QStringLiteral("Op7")), p.slotArray[7]);

    _cl_operandDataDeger source;
    source.cl_vName = QStringLiteral("Another");
    QTest::ignoreMessage(QtDebugMsg, "Dikkat operand kullanımı limiti aşmış!!");
    // Both messages come from the one call below: creating Another is refused, and the null record
    // it yields is then handed to cl_fOprDataEsitle as the target.
    QTest::ignoreMessage(QtDebugMsg, "İç Hata_cl_fOprDataEsitle_hedefNULL");
    QVERIFY(!p.manager.cl_fAddOrUpdateOperand(&source));
    QCOMPARE(p.manager.cl_vUsedCount, cl_vOperandSlotCount);
}

// Sets the fields of the source to values that differ from a new record's, so that each check
// shows whether a field was copied or left alone.
void TestOperandManager::copyTakesTheDeclarationOnly()
{
    Project p;
    _cl_operandDataDeger source;
    source.cl_vName = QStringLiteral("Level");
    source.cl_vArraySize = 4;
    source.cl_vIsArray = true;
    source.cl_vDataType = QStringLiteral("Real");
    source.cl_vHidden = true;
    source.cl_vDescription = QStringLiteral("Seviye");
    source.cl_vPowerOnValue = QStringLiteral("2.5");
    source.cl_vStoredInt = 77;
    source.cl_vFixed = true;
    source.cl_vRetainSelectable = true;
    source.cl_vText = QStringLiteral("t");
    source.cl_vModbusAddress = 42001;
    source.cl_vSystemName = QStringLiteral("mem->IP[1]");
    source.cl_vRetentive = true;
    source.cl_vCopiedText = QStringLiteral("copied");
    source.cl_vOwner = QStringLiteral("Alt1");
    // Not part of the declaration:
    source.cl_vSlot = 99;
    source.cl_vLiveValue = QStringLiteral("9");
    source.cl_vHwOffset = 3;
    source.cl_vBlockOffset = 8;
    source.cl_vParamKind = 2;
    source.cl_vModuleFlag = true;
    source.cl_vAltValue = QStringLiteral("alt");
    source.cl_vDisabled = true;
    source.cl_vStreamText1 = QStringLiteral("s");

    _cl_operandDataDeger *dest = p.make(QStringLiteral("Target"));
    // The copy returns its target and takes the name along: the record made as Target is called
    // Level afterwards.
    QCOMPARE(p.manager.cl_fOprDataEsitle(dest, &source), dest);
    QCOMPARE(dest->cl_vName, QStringLiteral("Level"));
    QCOMPARE(int(dest->cl_vArraySize), 4);
    QVERIFY(dest->cl_vIsArray && dest->cl_vHidden && dest->cl_vFixed && dest->cl_vRetainSelectable);
    QVERIFY(dest->cl_vRetentive);
    QCOMPARE(dest->cl_vDataType, QStringLiteral("Real"));
    QCOMPARE(dest->cl_vDescription, QStringLiteral("Seviye"));
    QCOMPARE(dest->cl_vPowerOnValue, QStringLiteral("2.5"));
    QCOMPARE(dest->cl_vStoredInt, 77);
    QCOMPARE(dest->cl_vText, QStringLiteral("t"));
    QCOMPARE(dest->cl_vModbusAddress, 42001);
    QCOMPARE(dest->cl_vSystemName, QStringLiteral("mem->IP[1]"));
    QCOMPARE(dest->cl_vCopiedText, QStringLiteral("copied"));
    QCOMPARE(dest->cl_vOwner, QStringLiteral("Alt1"));
    // The slot stays 0 and does not become 99. It states where the record sits in the slot array,
    // so a copied one would point to another place.
    QCOMPARE(int(dest->cl_vSlot), 0);
    // From here on the values are those of a new record, such as a live value of 0 and a hardware
    // offset of -1, because the source's 9 and 3 are not taken over.
    QCOMPARE(dest->cl_vLiveValue, QStringLiteral("0"));
    QCOMPARE(dest->cl_vHwOffset, -1);
    QCOMPARE(dest->cl_vBlockOffset, 0);
    QCOMPARE(dest->cl_vParamKind, 0);
    QVERIFY(!dest->cl_vModuleFlag && !dest->cl_vDisabled);
    QVERIFY(dest->cl_vAltValue.isNull());
    QCOMPARE(dest->cl_vStreamText1, QStringLiteral(""));

    // A null target is reported and gives null back.
    QTest::ignoreMessage(QtDebugMsg, "İç Hata_cl_fOprDataEsitle_hedefNULL");
    QVERIFY(!p.manager.cl_fOprDataEsitle(nullptr, &source));
}

void TestOperandManager::addOrUpdate()
{
    Project p;
    _cl_operandDataDeger *speed = p.make(QStringLiteral("Speed"));
    _cl_operandDataDeger source;
    source.cl_vName = QStringLiteral("Speed");
    source.cl_vDataType = QStringLiteral("Word");
    // Speed exists, so its record is updated in place: same pointer, new type, and the count stays
    // at 1.
    QCOMPARE(p.manager.cl_fAddOrUpdateOperand(&source), speed);
    QCOMPARE(speed->cl_vDataType, QStringLiteral("Word"));
    QCOMPARE(p.manager.cl_vUsedCount, 1);

    _cl_operandDataDeger nameless;
    nameless.cl_vDataType = QStringLiteral("Integer");
    // Without a name the source gets a new record. Slot 0 belongs to Speed, so slot 1 and the name
    // Tag1 are taken.
    _cl_operandDataDeger *created = p.manager.cl_fAddOrUpdateOperand(&nameless);
    QVERIFY(created);
    QCOMPARE(created->cl_vName, QStringLiteral("Tag1"));
    // The generated name is written back into the caller's record. The copy takes the name along,
    // so an unnamed source would wipe the new record's name again.
    QCOMPARE(nameless.cl_vName, QStringLiteral("Tag1"));
    QCOMPARE(created->cl_vDataType, QStringLiteral("Integer"));
    QCOMPARE(int(created->cl_vSlot), 1);
}

void TestOperandManager::renameAnnouncesBeforeItChanges()
{
    Project p;
    FakeEditor editor(&p.manager);
    _cl_operandDataDeger *motor = p.make(QStringLiteral("Motor"));
    QSignalSpy spy(&p.manager, &_cl_operandManager::cl_sOperandAdDegisecek);
    // The spy was set up after the record was made, so it counts this rename alone. Its arguments
    // are the old name, then the new one.
    p.manager.cl_fRenameOperand(motor, QStringLiteral("Pump"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), QVariantList({QStringLiteral("Motor"), QStringLiteral("Pump")}));
    QVERIFY(editor.cl_vSeenAtRename);
    QCOMPARE(motor->cl_vName, QStringLiteral("Pump"));
    QCOMPARE(p.manager.cl_fFindOperand(QStringLiteral("Pump")), motor);
    // A null record is ignored without an announcement, so the spy's count stays at 1.
    p.manager.cl_fRenameOperand(nullptr, QStringLiteral("X"));
    QCOMPARE(spy.count(), 1);
}

// Works on the name list alone: no operand called A or C exists in this project, yet the rename is
// carried out and announced.
void TestOperandManager::renameInNameList()
{
    Project p;
    // A stands at index 0 and again at index 3. Only the first is renamed, so the list ends as C,
    // _bos_, B, A.
    p.manager.cl_vRetentiveNames = QStringList{"A", "_bos_", "B", "A"};
    QSignalSpy spy(&p.manager, &_cl_operandManager::cl_sOperandAdDegisecek);
    p.manager.cl_fRenameInNameList(QStringLiteral("A"), QStringLiteral("C"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), QVariantList({QStringLiteral("A"), QStringLiteral("C")}));
    QCOMPARE(p.manager.cl_vRetentiveNames, QStringList({"C", "_bos_", "B", "A"}));
    // A name that is not in the list changes nothing and is not announced.
    p.manager.cl_fRenameInNameList(QStringLiteral("Missing"), QStringLiteral("D"));
    QCOMPARE(spy.count(), 1);
}

void TestOperandManager::retypeAnnouncesBeforeItChanges()
{
    Project p;
    FakeEditor editor(&p.manager);
    _cl_operandDataDeger *level = p.make(QStringLiteral("Level"), QStringLiteral("Word"));
    QSignalSpy spy(&p.manager, &_cl_operandManager::cl_sOperandDataTipiDegisecek);
    p.manager.cl_fChangeOperandDataType(level, QStringLiteral("Real"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<_cl_operandDataDeger *>(), level);
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("Real"));
    // The editor read Word from the record while the signal already carried Real, so receivers can
    // still see the old type.
    QCOMPARE(editor.cl_vSeenTypeAtRetype, QStringLiteral("Word"));
    QCOMPARE(level->cl_vDataType, QStringLiteral("Real"));
}

// An array's element records are of its type and named after it: a retype
// of the array takes them along, each announced; a Modbus address in the old
// type's pool is freed and a power-on value the new type cannot hold
// dropped; a rename of the array renames them, in the retentive names too.
// An element is not retyped apart from its array, and a record that only
// looks like an element of another array stays as it is.
void TestOperandManager::anArraysElementsFollowItsRetypeAndRename()
{
    Project p;
    _cl_operandDataDeger *tank = p.makeArray(QStringLiteral("Tank"), QStringLiteral("Word"), 8);
    _cl_operandDataDeger *low = p.make(QStringLiteral("Tank[1]"), QStringLiteral("Word"));
    low->cl_vPowerOnValue = QStringLiteral("40000");
    // Reserving marks the address in the pool only. The next line stores it in the record by hand,
    // which gives the retype something to free.
    QVERIFY(p.manager.cl_fReserveModbusAddress(low, 40010));
    low->cl_vModbusAddress = 40010;
    _cl_operandDataDeger *high = p.make(QStringLiteral("Tank[7]"), QStringLiteral("Word"));
    high->cl_vPowerOnValue = QStringLiteral("7");
    high->cl_vRetentive = true;
    p.manager.cl_fSyncModbusNameList();
    // Begins with the same four letters as Tank, so it would be caught if elements were found by
    // prefix without the bracket.
    _cl_operandDataDeger *other = p.make(QStringLiteral("Tanker[1]"), QStringLiteral("Word"));
    QSignalSpy retyped(&p.manager, &_cl_operandManager::cl_sOperandDataTipiDegisecek);

    p.manager.cl_fChangeOperandDataType(tank, QStringLiteral("Byte"));
    // One announcement for Tank itself and one for each of its two elements; Tanker[1] causes
    // none.
    QCOMPARE(retyped.count(), 3);
    for (const _cl_operandDataDeger *element : {low, high})
        QCOMPARE(element->cl_vDataType, QStringLiteral("Byte"));
    QCOMPARE(other->cl_vDataType, QStringLiteral("Word"));
    // -1 means that the record has no address.
    QCOMPARE(low->cl_vModbusAddress, -1);
    // Asked on behalf of Tanker[1], since that is still a Word and its question goes to the pool
    // in which 40010 was reserved. Either element is a Byte by now.
    QVERIFY(!p.manager.cl_fIsModbusAddressTaken(other, 40010)); // freed in the Words' pool
    QCOMPARE(low->cl_vPowerOnValue, QString());                 // 40000 is no Byte
    QCOMPARE(high->cl_vPowerOnValue, QStringLiteral("7"));

    QString refusal;
    // Changing Tank[7] alone would leave it of another type than its array, so the call returns
    // false, fills in the reason and leaves the Byte in place.
    QVERIFY(!p.manager.cl_fTryChangeOperandDataType(high, QStringLiteral("Word"), &refusal));
    QCOMPARE(refusal, QStringLiteral("Tank[7] Word tipine çevrilmedi: bir dizi elemanı dizisinin tipindedir "
                                     "(Tank Byte tipinde)."));
    QCOMPARE(high->cl_vDataType, QStringLiteral("Byte"));

    // Renaming the array rewrites the part before the bracket in each element and keeps the index:
    // Tank[7] becomes Depo[7].
    p.manager.cl_fRenameOperand(tank, QStringLiteral("Depo"));
    QCOMPARE(QString(low->cl_vName), QStringLiteral("Depo[1]"));
    QCOMPARE(QString(high->cl_vName), QStringLiteral("Depo[7]"));
    QCOMPARE(p.manager.cl_fFindOperand(QStringLiteral("Depo[7]")), high);
    // The old name must be gone from the look-up as well, not just from the record.
    QVERIFY(!p.manager.cl_fFindOperand(QStringLiteral("Tank[7]")));
    // Tank[7] is the retentive element and entered the list under its old name, so the list has to
    // follow the rename.
    QVERIFY(p.manager.cl_vRetentiveNames.contains(QStringLiteral("Depo[7]")));
    QCOMPARE(QString(other->cl_vName), QStringLiteral("Tanker[1]"));
}

// An element's name is the whole name: a line break or a space after the
// bracket (a paste, a stored name) makes no element of another record.
void TestOperandManager::anElementsNameIsReadWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("element");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("index");
    QTest::newRow("number") << QStringLiteral("Tank[3]") << true << QStringLiteral("Tank")
                            << QStringLiteral("3");
    // The index need not be a number; the name of an operand will do.
    QTest::newRow("operand index") << QStringLiteral("Tank[i]") << true << QStringLiteral("Tank")
                                   << QStringLiteral("i");
    // A regular expression ending in $ would accept this name, since $ also matches before a final
    // line break.
    QTest::newRow("line break after") << QStringLiteral("Tank[3]\n") << false << QString() << QString();
    QTest::newRow("line break before") << QStringLiteral("\nTank[3]") << false << QString() << QString();
    QTest::newRow("space after") << QStringLiteral("Tank[3] ") << false << QString() << QString();
    QTest::newRow("empty index") << QStringLiteral("Tank[]") << false << QString() << QString();
    // Only one pair of brackets makes an element, so this is not read as element 4 of Tank[3].
    QTest::newRow("two indexes") << QStringLiteral("Tank[3][4]") << false << QString() << QString();
    QTest::newRow("no array") << QStringLiteral("Tank") << false << QString() << QString();
}

void TestOperandManager::anElementsNameIsReadWhole()
{
    QFETCH(QString, name);
    QFETCH(bool, element);
    QFETCH(QString, base);
    QFETCH(QString, index);
    // Both start empty, so a refused name also shows that cl_fSplit left nothing in them.
    QString readBase;
    QString readIndex;
    QCOMPARE(_cl_arrayElement::cl_fSplit(name, &readBase, &readIndex), element);
    QCOMPARE(readBase, base);
    QCOMPARE(readIndex, index);
}

// The places that hold an array's element are asked with the array: one
// that would not read the new type keeps the array, and it is named with
// the element. A type they read is taken.
void TestOperandManager::anArraysRetypeAsksTheElementsPlaces()
{
    Project p;
    _cl_operandDataDeger *tank = p.makeArray(QStringLiteral("Tank"), QStringLiteral("Integer"), 4);
    _cl_operandDataDeger *element = p.make(QStringLiteral("Tank[2]"), QStringLiteral("Integer"));
    // A counter's value slot holding the element: it reads Integers alone.
    connect(&p.manager, &_cl_operandManager::cl_sPlacesRefusingType, this,
            [element](_cl_operandDataDeger *operand, const QString &type, QStringList *places) {
                // Objects only for the element, never for the array. The retype of Tank can
                // therefore be refused only if the manager asks about Tank[2] too.
                if (operand == element && type != QLatin1String("Integer"))
                    *places << QStringLiteral("Ana / satır 1 / Hızlı sayıcı oku, \"Değer\" yalnızca Integer "
                                              "tipinde bir operand alır");
            });
    QString refusal;
    // The refusal comes before any change: neither the array nor its element has a new type
    // afterwards.
    QVERIFY(!p.manager.cl_fTryChangeOperandDataType(tank, QStringLiteral("Real"), &refusal));
    QCOMPARE(refusal,
             QStringLiteral("Tank Real tipine çevrilmedi: Tank[2] için Ana / satır 1 / Hızlı sayıcı oku, "
                            "\"Değer\" yalnızca Integer tipinde bir operand alır."));
    QCOMPARE(tank->cl_vDataType, QStringLiteral("Integer"));
    QCOMPARE(element->cl_vDataType, QStringLiteral("Integer"));
    // The places alone, for a retype that is made and told.
    QCOMPARE(p.manager.cl_fPlacesRefusing(tank, QStringLiteral("Real")),
             QStringLiteral(
                 "Tank[2] için Ana / satır 1 / Hızlı sayıcı oku, \"Değer\" yalnızca Integer tipinde bir "
                 "operand alır"));
    // Not an array: its records of an element's name are none of its.
    tank->cl_vIsArray = false;
    // With the flag cleared only Tank itself is asked about, and the receiver above has nothing
    // against that. The retype goes through and Tank[2] stays an Integer.
    QVERIFY(p.manager.cl_fTryChangeOperandDataType(tank, QStringLiteral("Real")));
    QCOMPARE(element->cl_vDataType, QStringLiteral("Integer"));
}

void TestOperandManager::deleteAnnouncesAndFrees()
{
    Project p;
    FakeEditor editor(&p.manager);
    p.make(QStringLiteral("A"));
    _cl_operandDataDeger *local = p.make(QStringLiteral("Local"));
    local->cl_vOwner = QStringLiteral("Alt1");
    local->cl_vParamKind = 2;
    local->cl_vRetentive = true;
    p.make(QStringLiteral("B"))->cl_vRetentive = true;
    // Collects the retentive operands in slot order: Local sits in slot 1 and B in slot 2.
    p.manager.cl_fSyncModbusNameList();
    QCOMPARE(p.manager.cl_vRetentiveNames, QStringList({"Local", "B"}));

    QSignalSpy deleted(&p.manager, &_cl_operandManager::cl_sTumLayerObjelerindenOperandSil);
    QSignalSpy refreshed(&p.manager, &_cl_operandManager::cl_fCompleterUpdated);
    p.manager.cl_fDeleteOperandRecord(QStringLiteral("Local"));
    QCOMPARE(deleted.count(), 1);
    // Compares the address only. The record has left its slot by now, so the pointer must not be
    // followed.
    QCOMPARE(deleted.at(0).at(0).value<_cl_operandDataDeger *>(), local);
    // Owner and kind are cleared before the announcement; the record is
    // still in its slot while receivers run.
    QCOMPARE(editor.cl_vSeenAtDelete, QStringList({"Local||0|1"}));
    QVERIFY(!p.slotArray[1]);
    QVERIFY(!p.manager.cl_fFindOperand(QStringLiteral("Local")));
    QCOMPARE(p.manager.cl_vUsedCount, 2);
    QCOMPARE(refreshed.count(), 1);
    // The deleted name's position is filled with _bos_ and not closed up, so B stays at index 1.
    QCOMPARE(p.manager.cl_vRetentiveNames, QStringList({"_bos_", "B"}));
    // The completers are rebuilt by the delete itself, with no further call.
    QCOMPARE(completerNames(p.manager, 0), QStringList({"A", "B"}));
}

void TestOperandManager::deleteOfUnknownNameDoesNothing()
{
    Project p;
    p.make(QStringLiteral("A"));
    QSignalSpy deleted(&p.manager, &_cl_operandManager::cl_sTumLayerObjelerindenOperandSil);
    QSignalSpy refreshed(&p.manager, &_cl_operandManager::cl_fCompleterUpdated);
    // Nothing is announced, refreshed or counted down when the name finds no record.
    p.manager.cl_fDeleteOperand(QStringLiteral("Missing"));
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(refreshed.count(), 0);
    QCOMPARE(p.manager.cl_vUsedCount, 1);
}

// While a delete is being announced the record is still in its slot, so a receiver can delete the
// same name again. The outer call then has to notice that the record is gone.
void TestOperandManager::receiverDeletingTheRecordItselfIsHarmless()
{
    Project p;
    p.make(QStringLiteral("A"));
    p.make(QStringLiteral("B"));
    bool inside = false;
    connect(&p.manager, &_cl_operandManager::cl_sTumLayerObjelerindenOperandSil, &p.manager,
            [&p, &inside](_cl_operandDataDeger *record) {
                // Stops after one nested delete, as the inner call may announce the same record
                // again.
                if (inside)
                    return;
                inside = true;
                p.manager.cl_fDeleteOperand(record->cl_vName);
            });
    p.manager.cl_fDeleteOperand(QStringLiteral("A"));
    QVERIFY(!p.slotArray[0]);
    // Two records less one is 1: the outer and the inner call together count the record down once.
    QCOMPARE(p.manager.cl_vUsedCount, 1);
}

void TestOperandManager::deleteLeavesNoPoolEntryBehind()
{
    Project p;
    _cl_operandDataDeger *word = p.make(QStringLiteral("W"), QStringLiteral("Word"));
    _cl_operandDataDeger *input = p.make(QStringLiteral("I"), QStringLiteral("Bit"));
    input->cl_vSystemName = QStringLiteral("mem->IP[0]");
    // The record decides the range: a Word is offered addresses from 40001, a Bit whose system
    // name is an input point from 10001.
    QCOMPARE(p.manager.cl_fFirstFreeModbusAddress(word), 40001);
    QCOMPARE(p.manager.cl_fFirstFreeModbusAddress(input), 10001);
    // Nobody stored the addresses in the records, so no editor would free them.
    p.manager.cl_fDeleteOperand(QStringLiteral("W"));
    p.manager.cl_fDeleteOperandsOfOwner(QStringLiteral("0"));
    QVERIFY(p.manager.cl_oWordPool.cl_vOutputMap.isEmpty());
    QVERIFY(p.manager.cl_oBitPool.cl_vInputMap.isEmpty());
    QCOMPARE(p.manager.cl_vUsedCount, 0);
}

// The owner meant here is held in cl_vPowerOnValue and not in cl_vOwner. Both the rename and the
// delete by owner pick their records by that field.
void TestOperandManager::ownerOperations()
{
    Project p;
    FakeEditor editor(&p.manager);
    p.make(QStringLiteral("G1"))->cl_vPowerOnValue = QStringLiteral("Pompalar");
    _cl_operandDataDeger *keep = p.make(QStringLiteral("Keep"));
    _cl_operandDataDeger *g2 = p.make(QStringLiteral("G2"));
    g2->cl_vPowerOnValue = QStringLiteral("Pompalar");
    g2->cl_vRetentive = true;
    p.manager.cl_fSyncModbusNameList();

    p.manager.cl_fRenameOwner(QStringLiteral("Pompalar"), QStringLiteral("Fanlar"));
    QCOMPARE(p.slotArray[0]->cl_vPowerOnValue, QStringLiteral("Fanlar"));
    QCOMPARE(g2->cl_vPowerOnValue, QStringLiteral("Fanlar"));
    // Keep has the default 0 and not the old owner's name, so the rename passes it by.
    QCOMPARE(keep->cl_vPowerOnValue, QStringLiteral("0"));

    QSignalSpy deleted(&p.manager, &_cl_operandManager::cl_sTumLayerObjelerindenOperandSil);
    QSignalSpy refreshed(&p.manager, &_cl_operandManager::cl_fCompleterUpdated);
    // Taken before the delete, to show below that the offered names are still the same.
    const QStringList offeredBefore = completerNames(p.manager, 1);
    p.manager.cl_fDeleteOperandsOfOwner(QStringLiteral("Fanlar"));
    QCOMPARE(deleted.count(), 2);
    // The records go in slot order, each announced while the look-up still finds it.
    QCOMPARE(editor.cl_vSeenAtDelete, QStringList({"G1||0|1", "G2||0|1"}));
    QVERIFY(!p.slotArray[0] && !p.slotArray[2]);
    QCOMPARE(p.slotArray[1], keep);
    QCOMPARE(p.manager.cl_vUsedCount, 1);
    // The retentive names and the completers are left as they were ...
    QCOMPARE(p.manager.cl_vRetentiveNames, QStringList({"G2"}));
    QCOMPARE(refreshed.count(), 0);
    // The names offered may therefore still include G1 and G2 until the next refresh.
    QCOMPARE(completerNames(p.manager, 1), offeredBefore);
    // ... but no pointer to a freed record stays behind.
    QCOMPARE(p.manager.cl_fCompleterOperands(), QList<_cl_operandDataDeger *>({keep}));
}

// A name's index in the list is what has to last. A delete or a cleared flag leaves _bos_ in its
// place, new names fill such gaps from the front, and only when none is left is a name appended.
void TestOperandManager::retentiveNamesKeepTheirPositions()
{
    Project p;
    for (const char *name : {"A", "B", "C"})
        p.make(QString::fromLatin1(name))->cl_vRetentive = true;
    p.make(QStringLiteral("Plain"));
    p.manager.cl_fSyncModbusNameList();
    QCOMPARE(p.manager.cl_vRetentiveNames, QStringList({"A", "B", "C"}));

    p.manager.cl_fDeleteOperand(QStringLiteral("B"));
    QCOMPARE(p.manager.cl_vRetentiveNames, QStringList({"A", "_bos_", "C"}));

    p.make(QStringLiteral("D"))->cl_vRetentive = true;
    // D takes the gap at index 1 and does not go to the end, so A and C keep 0 and 2.
    p.manager.cl_fSyncModbusNameList();
    QCOMPARE(p.manager.cl_vRetentiveNames, QStringList({"A", "D", "C"}));

    // Clearing the flag does not touch the list; the sync on the next line turns A into _bos_.
    p.manager.cl_fFindOperand(QStringLiteral("A"))->cl_vRetentive = false;
    p.manager.cl_fSyncModbusNameList();
    QCOMPARE(p.manager.cl_vRetentiveNames, QStringList({"_bos_", "D", "C"}));

    p.make(QStringLiteral("E"))->cl_vRetentive = true;
    p.make(QStringLiteral("F"))->cl_vRetentive = true;
    // One gap and two new names: E, in the lower slot, takes index 0 and F is appended as index 3.
    p.manager.cl_fSyncModbusNameList();
    QCOMPARE(p.manager.cl_vRetentiveNames, QStringList({"E", "D", "C", "F"}));
    // A second sync with nothing changed must leave the list as it is.
    p.manager.cl_fSyncModbusNameList();
    QCOMPARE(p.manager.cl_vRetentiveNames, QStringList({"E", "D", "C", "F"}));
}

// Two selections over the same records. The completers leave out Sbt, Combo, CheckBox and operands
// with an owner but offer hidden ones. cl_fUserOperands leaves out Sbt, Combo and hidden ones but
// keeps the visible CheckBox and the owned Local.
void TestOperandManager::completersOfferGlobalValueOperands()
{
    Project p;
    p.make(QStringLiteral("Word1"), QStringLiteral("Word"));
    p.make(QStringLiteral("5"), QStringLiteral("Sbt"));
    p.make(QStringLiteral("Choice"), QStringLiteral("Combo"));
    p.make(QStringLiteral("Check"), QStringLiteral("CheckBox"));
    p.make(QStringLiteral("Local"), QStringLiteral("Integer"))->cl_vOwner = QStringLiteral("Alt1");
    p.make(QStringLiteral("Hidden"), QStringLiteral("Bit"))->cl_vHidden = true;
    p.make(QStringLiteral("HiddenCheck"), QStringLiteral("CheckBox"))->cl_vHidden = true;

    QCompleter *old = p.manager.cl_fCompleter(0);
    // Turns null when the completer is destroyed, which a plain pointer could not show.
    QPointer<QCompleter> watch(old);
    p.manager.cl_fRefreshCompleter();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(completerNames(p.manager, i), QStringList({"Word1", "Hidden"}));
    // A refresh makes new completers and does not refill the old ones, so a pointer kept from
    // before goes stale. The old one is still alive at this point, so its address cannot have been
    // reused.
    QVERIFY(p.manager.cl_fCompleter(0) != old);
    QVERIFY(!p.manager.cl_fCompleter(0)->parent());
    // The old completers are released with deleteLater, which waits for an event loop. None runs
    // here, so the pending deletions are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watch.isNull());

    QStringList users;
    for (const _cl_operandDataDeger *r : p.manager.cl_fUserOperands())
        users << r->cl_vName;
    QCOMPARE(users, QStringList({"Word1", "Check", "Local"}));
}

void TestOperandManager::lookUps()
{
    Project p;
    _cl_operandDataDeger *a = p.make(QStringLiteral("A"));
    p.make(QStringLiteral("Gap"));
    _cl_operandDataDeger *c = p.make(QStringLiteral("C"), QStringLiteral("Word"));
    // Leaves slot 1 empty between A and C, so the next look-up has to step over a gap.
    p.manager.cl_fDeleteOperand(QStringLiteral("Gap"));
    QCOMPARE(p.manager.cl_fNextOperandAfter(QStringLiteral("A")), c);
    // There is nothing after the last operand, and a name that does not exist has no next one
    // either: both give null.
    QVERIFY(!p.manager.cl_fNextOperandAfter(QStringLiteral("C")));
    QVERIFY(!p.manager.cl_fNextOperandAfter(QStringLiteral("Missing")));

    // Module points: fixed records made by the hardware configuration.
    a->cl_vFixed = true;
    // A and C share this description on purpose, so that only the data type and the fixed flag can
    // tell them apart.
    a->cl_vDescription = QStringLiteral("Giriş 1");
    a->cl_vSystemName = QString();
    c->cl_vDescription = QStringLiteral("Giriş 1");
    c->cl_vSystemName = QStringLiteral("mem->QP[2]");
    // Type and description of C match already, but it is not fixed yet, so it does not count as a
    // module point.
    QVERIFY(!p.manager.cl_fFindFlaggedOperand(QStringLiteral("Word"), QStringLiteral("Giriş 1")));
    c->cl_vFixed = true;
    QCOMPARE(p.manager.cl_fFindFlaggedOperand(QStringLiteral("Word"), QStringLiteral("Giriş 1")), c);
    QCOMPARE(p.manager.cl_fFindFlaggedOperand(QStringLiteral("Bit"), QStringLiteral("Giriş 1")), a);
    QCOMPARE(p.manager.cl_fFindOperandByAddress(QStringLiteral("mem->QP[2]")), c);
    // The system name of A is null as well, so a plain comparison would return A. An empty address
    // has to find nothing.
    QVERIFY(!p.manager.cl_fFindOperandByAddress(QString()));
    QVERIFY(!p.manager.cl_fFindOperandByAddress(QStringLiteral("")));
}

// The lowest slot whose record has the name, found the slow way.
int slotByWalking(const Project &p, const QString &name)
{
    for (int i = 0; i < cl_vOperandSlotCount; ++i)
        if (p.slotArray[i] && p.slotArray[i]->cl_vName == name)
            return i;
    return -1;
}

// Gives -1 when no slot is free. The callers below use the result unchecked, which holds because
// 600 steps cannot fill 15000 slots.
int lowestFreeSlot(const Project &p)
{
    for (int i = 0; i < cl_vOperandSlotCount; ++i)
        if (!p.slotArray[i])
            return i;
    return -1;
}

// Names are looked up through an index the manager keeps; whatever changes a
// name or a slot, through the manager or around it, every look-up must give
// what walking the slots gives. A fixed sequence of random changes of every
// kind, each followed by look-ups of every name that can occur.
void TestOperandManager::lookUpsFollowEveryKindOfChange()
{
    Project p;
    // The fixed seed makes every run draw the same sequence, so a failing step can be repeated.
    // Adding or moving a draw changes all that follow.
    QRandomGenerator random(20260312);
    // Only 64 names for 600 steps, so names are often already taken, shared by several records or
    // free again after a delete.
    QStringList names;
    for (int i = 0; i < 24; ++i)
        names << QStringLiteral("N%1").arg(i);
    for (int i = 0; i < 40; ++i)
        names << QStringLiteral("Tag%1").arg(i); // generated names, also typed by hand
    const auto anyName = [&] { return names.at(random.bounded(names.size())); };
    // Draws from the records in the first 256 slots and gives null when there are none, as on the
    // first step. The cases below check for that.
    const auto anyRecord = [&]() -> _cl_operandDataDeger * {
        QList<_cl_operandDataDeger *> used;
        for (int i = 0; i < 256; ++i)
            if (p.slotArray[i])
                used << p.slotArray[i];
        return used.isEmpty() ? nullptr : used.at(random.bounded(used.size()));
    };
    QStringList kinds;
    for (int step = 0; step < 600; ++step) {
        // Gives 0 to 10, one number for each case. A new case is reached only if this bound grows
        // with it.
        const int kind = random.bounded(11);
        _cl_operandDataDeger *record = anyRecord();
        switch (kind) {
        case 0: { // named creation: the existing record, or the lowest free slot
            const QString name = anyName();
            // Both expected slots are worked out before the call, since creation itself may fill
            // the free slot.
            const int existing = slotByWalking(p, name);
            const int free = lowestFreeSlot(p);
            _cl_operandDataDeger *got = p.manager.cl_fGetOrCreateOperand(name);
            // When several records share the name, the one in the lowest slot has to be returned.
            QCOMPARE(int(got->cl_vSlot), existing >= 0 ? existing : free);
            break;
        }
        case 1: { // generated name
            const int free = lowestFreeSlot(p);
            QCOMPARE(int(p.manager.cl_fGetOrCreateOperand(QString())->cl_vSlot), free);
            break;
        }
        case 2:
            p.manager.cl_fDeleteOperand(anyName());
            break;
        case 3:
            // The new name may belong to another record already. The look-up must then give the
            // lower slot of the two, whichever was renamed last.
            if (record)
                p.manager.cl_fRenameOperand(record, anyName());
            break;
        case 4: // written around the manager, as forms and importers do
            if (record)
                record->cl_vName = anyName();
            break;
        case 5: // a whole record copied over another, then put back in its slot
            if (_cl_operandDataDeger *other = anyRecord()) {
                if (record && record != other) {
                    // The assignment copies cl_vSlot too. Without putting it back, two records
                    // would claim the same slot.
                    const quint16 slot = record->cl_vSlot;
                    *record = *other;
                    record->cl_vSlot = slot;
                }
            }
            break;
        case 6: { // filled by hand, as the project reader does, then counted
            const int free = lowestFreeSlot(p);
            auto *made = new _cl_operandDataDeger;
            made->cl_vName = anyName();
            made->cl_vSlot = quint16(free);
            p.slotArray[free] = made;
            // The manager does not notice a slot written by hand, so the count is raised by one
            // here.
            p.manager.cl_fSetOperandCount(p.manager.cl_vUsedCount + 1);
            break;
        }
        case 7:
            if (record) {
                // Marks just this record as belonging to the group, so the delete by owner removes
                // exactly one.
                record->cl_vPowerOnValue = QStringLiteral("Grup");
                p.manager.cl_fDeleteOperandsOfOwner(QStringLiteral("Grup"));
            }
            break;
        case 8: { // copy into the record of the same name, made when missing
            _cl_operandDataDeger source;
            // About one source in four has no name and so takes the path that generates one.
            source.cl_vName = random.bounded(4) == 0 ? QString() : anyName();
            p.manager.cl_fAddOrUpdateOperand(&source);
            break;
        }
        case 9:
            if (record) {
                _cl_operandDataDeger source;
                source.cl_vName = anyName();
                // Copies the name as well, so the record is renamed without an announcement and
                // may become a namesake of another.
                p.manager.cl_fOprDataEsitle(record, &source);
            }
            break;
        case 10: // a run of look-ups with nothing changed between them
            for (int i = 0; i < 40; ++i)
                p.manager.cl_fFindOperand(anyName());
            break;
        }
        // Checks every name after every step, also those that no record has: for these both ways
        // must find nothing. An index left stale by one kind of change shows up at once.
        for (const QString &name : qAsConst(names)) {
            const int slot = slotByWalking(p, name);
            _cl_operandDataDeger *found = p.manager.cl_fFindOperand(name);
            // Compares records and not names, as a namesake in a higher slot would be the wrong
            // answer. The message gives the step and the kind of change.
            if (found != (slot < 0 ? nullptr : p.slotArray[slot]))
                QFAIL(qPrintable(QStringLiteral("step %1 (change %2): %3 found in slot %4, walking finds %5")
                                     .arg(step)
                                     .arg(kind)
                                     .arg(name)
                                     .arg(found ? int(found->cl_vSlot) : -1)
                                     .arg(slot)));
        }
        // Counts the filled slots afresh, so a record counted twice or not at all is noticed in
        // the step that caused it.
        int used = 0;
        for (int i = 0; i < cl_vOperandSlotCount; ++i)
            used += p.slotArray[i] != nullptr;
        QCOMPARE(p.manager.cl_vUsedCount, used);
    }
}

void TestOperandManager::countsAndIndexes()
{
    Project p;
    p.make(QStringLiteral("R1"), QStringLiteral("Word"))->cl_vRetentive = true;
    p.make(QStringLiteral("R2"), QStringLiteral("Real"))->cl_vRetentive = true;
    p.make(QStringLiteral("R3"), QStringLiteral("Sbt"))->cl_vRetentive = true;
    p.make(QStringLiteral("R4"), QStringLiteral("CheckBox"))->cl_vRetentive = true;
    p.make(QStringLiteral("N"), QStringLiteral("Word"));
    // Only R1 and R2 count. R3 and R4 have the flag too, but Sbt and CheckBox operands are left
    // out, and N is not retentive.
    QCOMPARE(p.manager.cl_fRetentiveOperandCount(), 2);

    p.manager.cl_vScadaCihazlari = {{"Plc1", "00:11", "x"}, {"Plc2", "00:12", "y"}};
    // The first text of each entry is the name that is compared; the result is the entry's
    // position, or -1.
    QCOMPARE(p.manager.cl_fIndexOfName(QStringLiteral("Plc2")), 1);
    QCOMPARE(p.manager.cl_fIndexOfName(QStringLiteral("Plc3")), -1);
    // The number is stored as given and not checked against the slots: five records exist here,
    // yet the count reads 42.
    p.manager.cl_fSetOperandCount(42);
    QCOMPARE(p.manager.cl_vUsedCount, 42);
}

// The names a project's generated program declares once are kept without
// repeats, and another project's generation never adds to them.
void TestOperandManager::codeNamesAreTheProjectsOwn()
{
    // Two managers at once, so that a list shared between them would show up as names of one in
    // the other.
    Project first;
    Project second;
    first.manager.cl_fAddUniqueName(QStringLiteral("a"));
    first.manager.cl_fAddUniqueName(QStringLiteral("b"));
    first.manager.cl_fAddUniqueName(QStringLiteral("a"));
    second.manager.cl_fAddUniqueName(QStringLiteral("RTCAktif"));
    // The second a is dropped, and the names stay in the order in which they were first added.
    QCOMPARE(first.manager.cl_vCodeNames, QStringList({"a", "b"}));
    QCOMPARE(second.manager.cl_vCodeNames, QStringList({"RTCAktif"}));
}

void TestOperandManager::questionsAreAnsweredInPlace()
{
    Project p;
    FakeEditor editor(&p.manager);
    editor.cl_vUsedNames = QStringList{"Motor"};
    // The signal is used like a function call: the editor's answer is in the manager's field as
    // soon as the emit returns.
    emit p.manager.cl_fisOperandUsedinProject(QStringLiteral("Motor"));
    QCOMPARE(int(p.manager.cl_vProjedeVar), 1);
    // The field keeps the last answer only, so it has to be read before the next question. Here
    // Pump turns the 1 for Motor into 0.
    emit p.manager.cl_fisOperandUsedinProject(QStringLiteral("Pump"));
    QCOMPARE(int(p.manager.cl_vProjedeVar), 0);

    emit p.manager.cl_sKumeBilgiVer(QStringLiteral("Pompalar"));
    QCOMPARE(p.manager.cl_vKumeDegiskenAdi, QStringLiteral("cl_vKumeNo2"));
    QCOMPARE(p.manager.cl_vKumeElemanSayisi, 4);

    // The manager listens to its own link-mode announcement.
    emit p.manager.cl_fOnlineSimulasyonSet(true);
    QVERIFY(p.manager.cl_vSimulasyonStatus);
    // Sent with false too, so that the status is seen to follow the argument and not merely to
    // have been switched on.
    emit p.manager.cl_fOnlineSimulasyonSet(false);
    QVERIFY(!p.manager.cl_vSimulasyonStatus);
}

LUMERA_TEST_MAIN(TestOperandManager)
#include "tst_operandmanager.moc"
