#include "hardware/listcells.h"

#include "core/globalenv.h"
#include "core/operandmanager.h"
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

QLineEdit *lineEdit(QWidget *parent, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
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
    for (const char *name : operations)
        combo->addItem(QCoreApplication::translate(context, name));
    return combo;
}

void selectOperation(QComboBox *combo, const QString &stored)
{
    int position = 0;
    for (int i = 0; i < int(std::size(operations)); ++i)
        if (stored == QLatin1String(operations[i]))
            position = i;
    combo->setCurrentIndex(position);
}

QString storedOperation(const QString &shown, const char *context)
{
    for (const char *name : operations)
        if (shown == QCoreApplication::translate(context, name))
            return QString::fromUtf8(name);
    for (const char *name : operations)
        if (shown == QLatin1String(name))
            return QString::fromUtf8(name);
    return QString::fromUtf8(operations[0]);
}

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

QString tagNameError(const QString &name, const _cl_operandDataDeger *own, _cl_operandManager *manager,
                     const std::function<void()> &askConfiguration, const QString &takenMessage,
                     const char *context)
{
    const QString invalid = _cl_globalEnv::cl_fValidateIdentifier(name, true);
    if (!invalid.isEmpty())
        return invalid;
    // The general validator also lets constants through; a tag becomes a
    // member name of the generated C, so it must be an identifier.
    if (!_cl_tablo::cl_fAdKontrol(name))
        return QCoreApplication::translate(context, "Değişken adı karakter hatası!");
    const _cl_operandDataDeger *existing = manager->cl_fFindOperand(name);
    if (existing && existing != own)
        return QCoreApplication::translate(context, "Aynı değişken ismi tanımlı!");
    manager->cl_vTagNameTaken = false;
    askConfiguration();
    if (manager->cl_vTagNameTaken)
        return takenMessage;
    return QString();
}

void renameOperand(_cl_operandManager *manager, _cl_operandDataDeger *own, const QString &name)
{
    if (own && own->cl_vName != name)
        manager->cl_fRenameOperand(own, name);
}

} // namespace lumera::listcells
