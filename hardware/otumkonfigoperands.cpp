// The operands the modules' tags declare, kept in step with the project's
// operand manager, and the project-wide tag-name checks.
#include "hardware/otumkonfig.h"

#include "core/bannerkind.h"
#include "core/operandmanager.h"
#include "hardware/modbusmasterliste.h"
#include "hardware/modulbase.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

namespace lumera {

namespace {

// Places of the Ethernet tag tables whose operands the refresh and the use
// query look after; the checks, the binding and the deletions see all ten.
constexpr int refreshedEthernetPlaces = 5;

// Visits the tag rows that exist, in table and row order; a visit that returns true ends the walk.
// The numbers passed are the table and row indexes, so gaps do not shift them. The module must not
// be null.
template <typename Visit> void forEachTagRow(const _clmodulbase *module, Visit visit)
{
    for (int k = 0; k < module->cl_vTagTabloSayisi && k < _clmodulbase::cl_vTagTabloKapasitesi; ++k) {
        const _cl_tagtablo *table = module->cl_vTagTablolari[k];
        for (int j = 0; table && j < _cl_tagtablo::cl_vSatirKapasitesi; ++j)
            if (_cl_tagitem *row = table->cl_oSatirlar[j])
                if (visit(k, j, row))
                    return;
    }
}

// Visits the rows of one kind in the lists of the first places until a visit
// says it found what it looked for.
template <typename Row, typename Visit>
bool forEachListRow(_cl_modbusmasterliste *const *lists, QList<Row *> _cl_modbusmasterliste::*rows,
                    int places, Visit visit)
{
    // A place without a list is skipped but keeps its number, and the result says whether a visit
    // stopped the walk.
    for (int p = 0; p < places; ++p)
        if (const _cl_modbusmasterliste *list = lists[p])
            for (int r = 0; r < (list->*rows).size(); ++r)
                if (visit(p, r, (list->*rows).at(r)))
                    return true;
    return false;
}

template <typename Visit> bool forEachModbusRow(const _clmodulbase *module, int places, Visit visit)
{
    return forEachListRow(module->cl_vModbusListeleri, &_cl_modbusmasterliste::cl_vModbusSatirlari, places,
                          visit);
}

template <typename Visit> bool forEachEthernetRow(const _clmodulbase *module, int places, Visit visit)
{
    return forEachListRow(module->cl_vEthernetListeleri, &_cl_modbusmasterliste::cl_vEthernetSatirlari,
                          places, visit);
}

// The columns of the three tags of a Modbus master or Ethernet tag row.
struct TagColumns
{
    int plc;
    int status;
    int enable;
};
// The two kinds of row place their tags differently: column 3 is the PLC tag of a Modbus row but
// the status tag of an Ethernet row. Using the wrong set would compare the edited cell with itself
// and miss a real clash.
constexpr TagColumns modbusTagColumns{3, 4, 7};
constexpr TagColumns ethernetTagColumns{2, 3, 6};

// Whether the edited row carries the name in another tag than the edited
// one: the name the edited cell held before leaves it free.
template <typename Row>
bool otherTagNamed(const Row *row, const QString &name, int column, const TagColumns &columns)
{
    if (column == columns.plc)
        return row->cl_vAktifTag == name || row->cl_vDurumTag == name;
    if (column == columns.status)
        return row->cl_vAktifTag == name || row->cl_vPlcTag == name;
    if (column == columns.enable)
        return row->cl_vPlcTag == name || row->cl_vDurumTag == name;
    return false;
}

bool operandNamed(const _cl_operandDataDeger *operand, const QString &name)
{
    return operand && operand->cl_vName == name;
}

// The operand of a Modbus or Ethernet tag: the row's own, else the project's
// operand of that name, else a new one. An empty tag declares nothing.
_cl_operandDataDeger *tagOperand(_cl_operandManager *manager, _cl_operandDataDeger *&own, const QString &tag,
                                 bool *made = nullptr)
{
    if (!own && !tag.isEmpty()) {
        if (made)
            *made = !manager->cl_fFindOperand(tag);
        own = manager->cl_fGetOrCreateOperand(tag);
    }
    // The row's text leads: an operand the row already holds is renamed, not exchanged for
    // another. With operand A held and the text changed to B, the same record goes on under the
    // name B.
    if (own && !tag.isEmpty() && own->cl_vName != tag)
        manager->cl_fRenameOperand(own, tag);
    // Null when the tag is empty and the row holds no operand, or when the manager could give
    // none. With an empty tag, an operand already held is returned under its old name.
    return own;
}

void clearNumbers(_cl_operandDataDeger *operand)
{
    operand->cl_vIsArray = false;
    operand->cl_vArraySize = 0;
}

// The type a row gives its operand. The hardware reads its tag as the row
// says, so the retype is made whatever holds the operand, but announced as
// every retype is, and the places that would not read the new type are
// told: the build names them again and writes nothing.
void retype(_cl_operandManager *manager, _cl_operandDataDeger *operand, const QString &type,
            QStringList *told, bool made)
{
    // A record made for the row just now is of nobody's type yet.
    if (made) {
        operand->cl_vDataType = type;
        return;
    }
    if (operand->cl_vDataType == type)
        return;
    // Asked while the operand still bears its old type. The lines gathered in told go out as one
    // message at the end of the refresh.
    const QString places = manager->cl_fPlacesRefusing(operand, type);
    if (!places.isEmpty())
        *told << _cl_oTumKonfig::tr(
                     "%1 donanım yapılandırmasının satırına göre %2 tipine çevrildi; şu yerler "
                     "onu bu tipte okumaz, derleme durur: %3.")
                     .arg(operand->cl_vName, type, places);
    manager->cl_fChangeOperandDataType(operand, type);
}

// Brings the operand of a PLC tag in line with its row. The power-on value and the description are
// emptied at each refresh, so text put there elsewhere does not last.
void refreshPlcTag(_cl_operandManager *manager, _cl_operandDataDeger *&own, const QString &tag,
                   const QString &dataType, int length, QStringList *told)
{
    bool made = false;
    _cl_operandDataDeger *operand = tagOperand(manager, own, tag, &made);
    if (!operand)
        return;
    operand->cl_vPowerOnValue = QStringLiteral("");
    retype(manager, operand, dataType, told, made);
    operand->cl_vDescription = QStringLiteral("");
    operand->cl_vFixed = true;
    operand->cl_vRetainSelectable = true;
    clearNumbers(operand);
    // A tag of length 1 is shown as a module operand. A longer one, length 2 for example, is
    // hidden and has its Modbus address set to -1.
    if (length == 1) {
        operand->cl_vModuleFlag = true;
        operand->cl_vHidden = false;
    } else {
        operand->cl_vModbusAddress = -1;
        operand->cl_vModuleFlag = false;
        operand->cl_vHidden = true;
    }
}

// For enable and status tags, which are Integer whatever data type the row has. The caller gives
// the power-on value, and it is written again at each refresh.
void refreshIntegerTag(_cl_operandManager *manager, _cl_operandDataDeger *&own, const QString &tag,
                       const QString &powerOnValue, QStringList *told)
{
    bool made = false;
    _cl_operandDataDeger *operand = tagOperand(manager, own, tag, &made);
    if (!operand)
        return;
    operand->cl_vPowerOnValue = powerOnValue;
    retype(manager, operand, QStringLiteral("Integer"), told, made);
    operand->cl_vDescription = QStringLiteral("");
    operand->cl_vFixed = true;
    clearNumbers(operand);
}

// Binds a row to an operand that exists already and creates none. Without a match the row's
// pointer stays as it was.
void bindTag(_cl_operandManager *manager, _cl_operandDataDeger *&own, const QString &tag)
{
    if (_cl_operandDataDeger *found = manager->cl_fFindOperand(tag)) {
        own = found;
        found->cl_vFixed = true;
    }
}

} // namespace

QHash<QString, QString> _cl_oTumKonfig::cl_fRetentiveRowValues() const
{
    QHash<QString, QString> values;
    for (const _cl_konfigslot &record : qAsConst(cl_oSlotlar)) {
        if (!record.cl_oModul)
            continue;
        forEachTagRow(record.cl_oModul, [&values](int, int, _cl_tagitem *row) {
            // The value is trimmed, so a cell of blanks counts as empty, and hidden rows are left
            // out. Slots are walked in ascending order, and for a name met twice the later value
            // replaces the earlier one.
            if (row->cl_fTypedOverKept() && row->cl_vGorunur && !row->cl_vDeger.trimmed().isEmpty())
                values.insert(row->cl_vAd, row->cl_vDeger.trimmed());
            return false;
        });
    }
    return values;
}

// Carries the rows' data into the manager's operands and makes those that are missing. Types that
// some places would not read are gathered over the modules and told in one message;
// cl_sOperandsDeclared goes out last, when the operands exist.
void _cl_oTumKonfig::cl_fOperandDatalarUpdtae()
{
    _cl_operandManager *manager = cl_vOperandManager;
    QStringList told;
    for (const _cl_konfigslot &record : qAsConst(cl_oSlotlar)) {
        const _clmodulbase *module = record.cl_oModul;
        forEachTagRow(module, [manager, &told](int, int, _cl_tagitem *row) {
            if (!row->cl_vOperand)
                return false;
            // Kept before the operand is made or renamed below, because cl_fRenameInNameList needs
            // the earlier name. It is empty when the row held no operand.
            const QString old = row->cl_oOperandKaydi ? row->cl_oOperandKaydi->cl_vName : QString();
            bool made = false;
            if (!row->cl_oOperandKaydi) {
                made = !manager->cl_fFindOperand(row->cl_vAd);
                row->cl_oOperandKaydi = manager->cl_fGetOrCreateOperand(row->cl_vAd);
            }
            _cl_operandDataDeger *operand = row->cl_oOperandKaydi;
            if (!operand)
                return false; // no free operand slot; the next refresh tries again
            // An empty name in the row does not reach the operand, which keeps the name it has.
            if (!row->cl_vAd.isEmpty() && operand->cl_vName != row->cl_vAd)
                manager->cl_fRenameOperand(operand, row->cl_vAd);
            retype(manager, operand, row->cl_vTip, &told, made);
            operand->cl_vDescription = row->cl_vAciklama;
            operand->cl_vFixed = row->cl_vOperandBayrak;
            clearNumbers(operand);
            operand->cl_vSystemName = row->cl_vCIfade;
            operand->cl_vHwOffset = row->cl_vAdres;
            operand->cl_vRetentive = row->cl_vModbus;
            // The name list is touched only for rows marked cl_vModbus, whose operands become
            // retentive, and only when the name differs from the earlier one.
            if (row->cl_vModbus && operand->cl_vName != old)
                manager->cl_fRenameInNameList(old, operand->cl_vName);
            // The row's value goes into one of two fields and the other is emptied, so that an
            // operand taken over from another use keeps no stale value. For a setting the value
            // stands in cl_vAltValue.
            if (row->cl_vAyarDegeri) {
                operand->cl_vPowerOnValue = QStringLiteral("");
                operand->cl_vAltValue = row->cl_vDeger;
            } else {
                operand->cl_vPowerOnValue = row->cl_vDeger;
                operand->cl_vAltValue = QStringLiteral("");
            }
            if (!row->cl_vGorunur) {
                operand->cl_vModuleFlag = false;
                operand->cl_vHidden = true;
            }
            return false;
        });
        forEachEthernetRow(module, refreshedEthernetPlaces,
                           [manager, &told](int, int, _cl_ethernettagsatir *row) {
                               refreshPlcTag(manager, row->cl_oPlcOperand, row->cl_vPlcTag, row->cl_vVeriTipi,
                                             row->cl_vVeriBoyu, &told);
                               refreshIntegerTag(manager, row->cl_oAktifOperand, row->cl_vAktifTag,
                                                 QStringLiteral("1"), &told);
                               // The status tag of an Ethernet row gets the power-on value 0,
                               // while that of a Modbus row below gets an empty one; enable tags
                               // get 1 in both.
                               refreshIntegerTag(manager, row->cl_oDurumOperand, row->cl_vDurumTag,
                                                 QStringLiteral("0"), &told);
                               return false;
                           });
        forEachModbusRow(module, _clmodulbase::cl_vListeKapasitesi,
                         [manager, &told](int, int, _cl_modbusmastersatir *row) {
                             refreshPlcTag(manager, row->cl_oPlcOperand, row->cl_vPlcTag, row->cl_vVeriTipi,
                                           row->cl_vVeriBoyu, &told);
                             refreshIntegerTag(manager, row->cl_oDurumOperand, row->cl_vDurumTag,
                                               QStringLiteral(""), &told);
                             refreshIntegerTag(manager, row->cl_oAktifOperand, row->cl_vAktifTag,
                                               QStringLiteral("1"), &told);
                             return false;
                         });
    }
    // Never a success: a retype the places holding the operand would not
    // read is told in amber.
    if (!told.isEmpty())
        emit cl_sUyarMesaj(told.join(QLatin1Char('\n')), cl_cBannerWarning);
    // The operands of a CPU or module taken in exist now: places emptied
    // when another one left may take theirs back.
    if (cl_vModulEklendi) {
        // Cleared before the signal goes out, so that a receiver that leads back into this refresh
        // does not send it a second time.
        cl_vModulEklendi = false;
        emit manager->cl_sOperandsDeclared();
    }
}

// Ties the rows to operands the project already holds, by name, and creates none. Unlike the
// refresh it leaves type, description and values of the operand alone; a tag row gives it the
// fixed and retentive marks, system name and offset, a Modbus or Ethernet row just the fixed mark.
void _cl_oTumKonfig::cl_fModulBaglantilariYenile()
{
    _cl_operandManager *manager = cl_vOperandManager;
    for (const _cl_konfigslot &record : qAsConst(cl_oSlotlar)) {
        const _clmodulbase *module = record.cl_oModul;
        forEachTagRow(module, [manager](int, int, _cl_tagitem *row) {
            if (!row->cl_vOperand)
                return false;
            if (_cl_operandDataDeger *found = manager->cl_fFindOperand(row->cl_vAd)) {
                row->cl_oOperandKaydi = found;
                found->cl_vFixed = row->cl_vOperandBayrak;
                found->cl_vSystemName = row->cl_vCIfade;
                found->cl_vHwOffset = row->cl_vAdres;
                found->cl_vRetentive = row->cl_vModbus;
            }
            return false;
        });
        const auto bindRow = [manager](int, int, auto *row) {
            bindTag(manager, row->cl_oPlcOperand, row->cl_vPlcTag);
            bindTag(manager, row->cl_oAktifOperand, row->cl_vAktifTag);
            bindTag(manager, row->cl_oDurumOperand, row->cl_vDurumTag);
            return false;
        };
        forEachEthernetRow(module, _clmodulbase::cl_vListeKapasitesi, bindRow);
        forEachModbusRow(module, _clmodulbase::cl_vListeKapasitesi, bindRow);
    }
}

// The opposite direction of cl_fOperandDatalarUpdtae: the operand's name is written into the row.
// It covers the tag tables, not the Modbus and Ethernet rows.
void _cl_oTumKonfig::cl_fOpernadisimlerUpdate()
{
    for (const _cl_konfigslot &record : qAsConst(cl_oSlotlar))
        forEachTagRow(record.cl_oModul, [](int, int, _cl_tagitem *row) {
            if (row->cl_vOperand && row->cl_oOperandKaydi)
                row->cl_vAd = row->cl_oOperandKaydi->cl_vName;
            return false;
        });
}

// Lets a row take the name of the operand that the project has under the same system name, so the
// rows must hold their operands first. Names containing InpWord or OutWord are not taken over. The
// window is updated last, when the names are in place.
void _cl_oTumKonfig::cl_fProjedenModeulOperandDatalarUpdtae()
{
    for (const _cl_konfigslot &record : qAsConst(cl_oSlotlar))
        forEachTagRow(record.cl_oModul, [this](int, int, _cl_tagitem *row) {
            if (!row->cl_oOperandKaydi)
                return false;
            const _cl_operandDataDeger *other =
                cl_vOperandManager->cl_fFindOperandByAddress(row->cl_oOperandKaydi->cl_vSystemName);
            if (other && !other->cl_vName.contains(QLatin1String("InpWord")) &&
                !other->cl_vName.contains(QLatin1String("OutWord")))
                row->cl_vAd = other->cl_vName;
            return false;
        });
    cl_fPencereUpdate();
}

// The module fills in the place and this loop adds the slot, which is the map's key. The first
// module from slot 0 up that recognises the message ends the search.
bool _cl_oTumKonfig::cl_fRefusalPlace(const QString &message, _cl_konfigPlace *place) const
{
    for (auto slot = cl_oSlotlar.cbegin(); slot != cl_oSlotlar.cend(); ++slot)
        if (slot.value().cl_oModul && slot.value().cl_oModul->cl_fDerlemeHatasiYeriVer(message, place)) {
            place->cl_vSlot = slot.key();
            return true;
        }
    return false;
}

bool _cl_oTumKonfig::cl_fTagPlace(const QString &name, _cl_konfigPlace *place) const
{
    for (auto slot = cl_oSlotlar.cbegin(); slot != cl_oSlotlar.cend(); ++slot) {
        if (!slot.value().cl_oModul)
            continue;
        bool found = false;
        forEachTagRow(slot.value().cl_oModul, [&](int table, int index, const _cl_tagitem *row) {
            found = row->cl_vOperand && row->cl_vGorunur && row->cl_vAd == name;
            // place may be null when only the answer is wanted. The last number is the column, 1
            // for the name cell.
            if (found && place)
                *place = _cl_konfigPlace{slot.key(), table, index, 1};
            return found;
        });
        if (found)
            return true;
    }
    return false;
}

// Compares the names of the operands the rows hold, not the rows' text, so a name typed since the
// last refresh is not found yet. In Modbus and Ethernet rows only the PLC tag's operand counts,
// not those of the status and enable tags.
bool _cl_oTumKonfig::cl_fOperandKonfigdeVarmi(const QString &name) const
{
    for (const _cl_konfigslot &record : cl_oSlotlar) {
        const _clmodulbase *module = record.cl_oModul;
        bool used = false;
        forEachTagRow(module, [&](int, int, const _cl_tagitem *row) {
            used = row->cl_vOperand && operandNamed(row->cl_oOperandKaydi, name);
            return used;
        });
        if (used)
            return true;
        const auto plcTagNamed = [&](int, int, const auto *row) {
            return operandNamed(row->cl_oPlcOperand, name);
        };
        if (forEachEthernetRow(module, refreshedEthernetPlaces, plcTagNamed) ||
            forEachModbusRow(module, _clmodulbase::cl_vListeKapasitesi, plcTagNamed))
            return true;
    }
    return false;
}

// Checks a name typed into a Modbus or Ethernet row against the rows of both kinds. The answer
// goes out through cl_vTagNameTaken, which is set when the name is used and left as it is when the
// name is free.
void _cl_oTumKonfig::cl_fCheckTagAd(QString tagad, int indexno, int tabloKolon, int dataslotindex)
{
    const auto edited = [&](int place, int row) { return place == dataslotindex && row == indexno; };
    for (const _cl_konfigslot &record : qAsConst(cl_oSlotlar)) {
        const _clmodulbase *module = record.cl_oModul;
        const bool taken =
            forEachEthernetRow(module, _clmodulbase::cl_vListeKapasitesi,
                               [&](int p, int r, const _cl_ethernettagsatir *row) {
                                   if (edited(p, r))
                                       return otherTagNamed(row, tagad, tabloKolon, ethernetTagColumns);
                                   // The enable tags of other Ethernet rows are not looked at.
                                   return row->cl_vPlcTag == tagad || row->cl_vDurumTag == tagad;
                               }) ||
            forEachModbusRow(module, _clmodulbase::cl_vListeKapasitesi,
                             [&](int p, int r, const _cl_modbusmastersatir *row) {
                                 if (edited(p, r))
                                     return otherTagNamed(row, tagad, tabloKolon, modbusTagColumns);
                                 return row->cl_vPlcTag == tagad || row->cl_vDurumTag == tagad ||
                                        row->cl_vAktifTag == tagad;
                             });
        if (taken) {
            cl_vOperandManager->cl_vTagNameTaken = true;
            return;
        }
    }
}

void _cl_oTumKonfig::cl_fModulCheckTagAd(QString tagad, int modulno, int pageno, int rowno)
{
    // The first row bearing the name decides; the edited row itself leaves
    // the name free.
    for (auto it = cl_oSlotlar.cbegin(); it != cl_oSlotlar.cend(); ++it) {
        const int slot = it.key();
        bool found = false;
        forEachTagRow(it.value().cl_oModul, [&](int k, int j, const _cl_tagitem *row) {
            if (row->cl_vAd != tagad)
                return false;
            found = true;
            // The edited row is known by slot, table and row together. While row 3 of table 0 in
            // slot 2 is edited, row 3 of table 0 in slot 4 is a different row and takes the name.
            if (slot != modulno || k != pageno || j != rowno)
                cl_vOperandManager->cl_vTagNameTaken = true;
            return true;
        });
        if (found)
            return;
    }
}

void _cl_oTumKonfig::cl_fEthernetTagsilindi(_cl_operandDataDeger *oprpointer)
{
    if (oprpointer)
        cl_vOperandManager->cl_fDeleteOperand(oprpointer->cl_vName);
}

void _cl_oTumKonfig::cl_fisimdenOperandSil(QString operandad)
{
    cl_vOperandManager->cl_fDeleteOperand(operandad);
}

// Compares by address. It goes through the full list capacity, more Ethernet places than the
// refresh does, because a pointer left in some row would later be used after the record is gone.
void _cl_oTumKonfig::cl_fOperandDeleting(_cl_operandDataDeger *operand)
{
    const auto forget = [operand](_cl_operandDataDeger *&pointer) {
        if (pointer == operand)
            pointer = nullptr;
    };
    for (const _cl_konfigslot &record : qAsConst(cl_oSlotlar)) {
        const _clmodulbase *module = record.cl_oModul;
        forEachTagRow(module, [&](int, int, _cl_tagitem *row) {
            forget(row->cl_oOperandKaydi);
            return false;
        });
        const auto forgetRow = [&](int, int, auto *row) {
            forget(row->cl_oPlcOperand);
            forget(row->cl_oAktifOperand);
            forget(row->cl_oDurumOperand);
            return false;
        };
        forEachEthernetRow(module, _clmodulbase::cl_vListeKapasitesi, forgetRow);
        forEachModbusRow(module, _clmodulbase::cl_vListeKapasitesi, forgetRow);
    }
}

// Must run before the operand gets its new name, because a row is recognised by an operand that
// still bears the old one.
void _cl_oTumKonfig::cl_fOperandRenaming(const QString &oldName, const QString &newName)
{
    if (oldName.isEmpty() || oldName == newName)
        return;
    const auto follow = [&](const _cl_operandDataDeger *operand, QString &tag) {
        // The text must still be the old name too. When A is renamed because B was typed into a
        // row, that row's text is B already and stays, while another row that holds the operand
        // with the text A changes to B.
        if (operandNamed(operand, oldName) && tag == oldName)
            tag = newName;
    };
    for (const _cl_konfigslot &record : qAsConst(cl_oSlotlar)) {
        const _clmodulbase *module = record.cl_oModul;
        forEachTagRow(module, [&](int, int, _cl_tagitem *row) {
            if (row->cl_vOperand)
                follow(row->cl_oOperandKaydi, row->cl_vAd);
            return false;
        });
        const auto followRow = [&](int, int, auto *row) {
            follow(row->cl_oPlcOperand, row->cl_vPlcTag);
            follow(row->cl_oAktifOperand, row->cl_vAktifTag);
            follow(row->cl_oDurumOperand, row->cl_vDurumTag);
            return false;
        };
        // The Ethernet places that the refresh skips are followed too, since
        // cl_fModulBaglantilariYenile finds their operands by this text.
        forEachEthernetRow(module, _clmodulbase::cl_vListeKapasitesi, followRow);
        forEachModbusRow(module, _clmodulbase::cl_vListeKapasitesi, followRow);
    }
}

} // namespace lumera
