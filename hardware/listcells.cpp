/*
 * Provides the editors and input rules for the cells of the hardware lists. The combo helpers
 * convert between the operation words kept in the project and the translated words on screen. The
 * checking functions return an empty string when the input is accepted and otherwise a translated
 * reason, which tellAtCell can show at the editor. Questions to the rest of the program go through
 * the operand manager: its answer fields are reset, the question is asked, and the fields are read
 * straight afterwards.
 */
#include "hardware/listcells.h"

#include "core/globalenv.h"
#include "core/inputrefusal.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "hardware/tablo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <iterator>

namespace lumera::listcells {

namespace {

// Stored untranslated; shown translated in the delegate's context.
const char *const operations[] = {"Oku", "Yaz", "Oku-IB", "Yaz-IB", "Oku-IW", "Yaz-IW"};

} // namespace

// A maxLength of 0 or less leaves Qt's own limit in force and installs no refusal handling.
QLineEdit *lineEdit(QWidget *parent, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    if (maxLength > 0) {
        edit->setMaxLength(maxLength);
        _cl_inputRefusal::cl_fInstall(edit);
    }
    return edit;
}

QComboBox *dataTypeCombo(QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->addItems({QStringLiteral("Bit"), QStringLiteral("Word"), QStringLiteral("Double word"),
                     QStringLiteral("Integer"), QStringLiteral("Real")});
    return combo;
}

QComboBox *operationCombo(QWidget *parent, const char *context)
{
    auto *combo = new QComboBox(parent);
    // Items follow the order of the operations array, and selectOperation relies on a combo index
    // being equal to the array index.
    for (const char *name : operations)
        combo->addItem(QCoreApplication::translate(context, name));
    return combo;
}

void selectOperation(QComboBox *combo, const QString &stored)
{
    // A stored word that is not in the list selects position 0, "Oku".
    int position = 0;
    for (int i = 0; i < int(std::size(operations)); ++i)
        if (stored == QLatin1String(operations[i]))
            position = i;
    combo->setCurrentIndex(position);
}

QString storedOperation(const QString &shown, const char *context)
{
    // Translated words are tried first, then the untranslated ones, so a text already in stored
    // form is also recognised. Anything else becomes "Oku", which means the result is always one
    // of the six stored words.
    for (const char *name : operations)
        if (shown == QCoreApplication::translate(context, name))
            return QString::fromUtf8(name);
    for (const char *name : operations)
        if (shown == QLatin1String(name))
            return QString::fromUtf8(name);
    return QString::fromUtf8(operations[0]);
}

// value is written only when the text is accepted, so after a refusal the caller still has its
// former number. The limits are inclusive: 1 and 255 pass, 0 and 256 are refused.
QString byteRangeError(const QString &text, int &value, const char *context)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok)
        return QCoreApplication::translate(context, "Değer sayısal olmalıdır!");
    if (number < 1 || number > 255)
        return QCoreApplication::translate(context, "Değer 1...255arasında olmalıdır!");
    value = number;
    return QString();
}

namespace {

// The context the rules of the lists are translated in.
const char *const kRules = "lumera::listcells";

// An integer of low..high: the refusal, or empty.
QString integerRangeError(const QString &text, int low, int high, const char *outside)
{
    bool ok = false;
    // Surrounding blanks are dropped and the number is read as decimal, so " 12 " passes while
    // "0x10" is refused as not numeric.
    const int number = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return QCoreApplication::translate(kRules, "Değer sayısal olmalıdır!");
    // Both limits are allowed values: with 0..255, 0 and 255 pass and 256 gets the outside
    // message.
    if (number < low || number > high)
        return QCoreApplication::translate(kRules, outside);
    return QString();
}

} // namespace

QString dataAddressError(const QString &text)
{
    return integerRangeError(
        text, 0, 65535, QT_TRANSLATE_NOOP("lumera::listcells", "Veri adresi 0...65535 arasında olmalıdır!"));
}

QString networkAddressError(const QString &text)
{
    return integerRangeError(
        text, 0, 255,
        QT_TRANSLATE_NOOP("lumera::listcells", "Cihaz network adresi 0...255 arasında olmalıdır!"));
}

Group askGroup(_cl_operandManager *manager, const QString &name)
{
    // The editor answers within the emission; without an answer there is no
    // such group.
    if (!manager)
        return {};
    // The fields keep the last answer, so without this reset a name nobody knows would return the
    // group asked for before it.
    manager->cl_vKumeDegiskenAdi.clear();
    manager->cl_vKumeElemanSayisi = 0;
    manager->cl_vKumeTipi = 0;
    emit manager->cl_sKumeBilgiVer(name);
    return {manager->cl_vKumeDegiskenAdi, manager->cl_vKumeElemanSayisi, manager->cl_vKumeTipi};
}

QString groupError(_cl_operandManager *manager, const QString &plcTag, int length)
{
    // A packet of one element needs no group, so the manager is not asked at all.
    if (length <= 1)
        return QString();
    const Group group = askGroup(manager, plcTag);
    // Translated where the build has always said them.
    if (group.variable.isEmpty())
        return plcTag + QCoreApplication::translate("lumera::_clmodulbase",
                                                    " isimli küme tanımlanmalıdır! Modbus master "
                                                    "tablosu paket boyutu 1'den büyük!");
    // The group may be larger than the packet but not smaller: for a length of 4, a group of 3 is
    // refused and one of 4 passes.
    if (group.count < length)
        return plcTag + QCoreApplication::translate("lumera::_clmodulbase",
                                                    " isimli küme elemanı Modbus master tablo paket "
                                                    "boyutundan büyük olmalıdır!");
    return QString();
}

void tellAtCell(QWidget *editor, const QString &reason)
{
    _cl_refusalNote::cl_fShow(editor, reason);
}

QString tagNameError(const QString &name, const _cl_operandDataDeger *own, _cl_operandManager *manager,
                     const std::function<void()> &askConfiguration, const QString &takenMessage,
                     const char *context)
{
    // The checks run from the name itself outwards: its form, then the operands, then the
    // configuration. The first failure decides the message, and the configuration is asked only
    // about a name that passed the rest. The manager must not be null and askConfiguration must
    // hold a callable.
    const QString invalid = _cl_globalEnv::cl_fValidateIdentifier(name, true);
    if (!invalid.isEmpty())
        return invalid;
    // The general validator also lets constants through; a tag becomes a
    // member name of the generated C, so it must be an identifier.
    if (!_cl_tablo::cl_fAdKontrol(name))
        return QCoreApplication::translate(context, "Değişken adı karakter hatası!");
    const _cl_operandDataDeger *existing = manager->cl_fFindOperand(name);
    // Compared by address, so a tag that keeps its own name is not reported as a duplicate of
    // itself; with a null own, any operand of that name counts as taken.
    if (existing && existing != own)
        return QCoreApplication::translate(context, "Aynı değişken ismi tanımlı!");
    // Cleared before the question, because a flag left from an earlier check would refuse a free
    // name. The callback has to set it before returning, as it is read right after.
    manager->cl_vTagNameTaken = false;
    askConfiguration();
    if (manager->cl_vTagNameTaken)
        return takenMessage;
    return QString();
}

void renameOperand(_cl_operandManager *manager, _cl_operandDataDeger *own, const QString &name)
{
    // A missing operand or an unchanged name leaves the manager untouched. The new name is not
    // checked here, so tagNameError has to be consulted first.
    if (own && own->cl_vName != name)
        manager->cl_fRenameOperand(own, name);
}

} // namespace lumera::listcells
