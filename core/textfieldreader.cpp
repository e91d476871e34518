/*
 * Reads and writes records of fields separated by line feeds. The constructor splits the text
 * once, and each typed read goes through cl_fTakeField, which moves cl_vPosition on by one, so
 * reads must follow the order of the writes. A failed read gives zero, false or a null text
 * instead of stopping. The cl_fAdd methods append to cl_vRecordText and leave cl_vFields alone.
 */
#include "core/textfieldreader.h"

#include "core/logcategories.h"

#include <QDebug>
#include <QLocale>

namespace lumera {

namespace {
const QString kNullField = QStringLiteral("!_NULL_!");
}

// Empty parts are kept so that an empty text still counts as a field: "5\n\n7\n" gives "5", "",
// "7" and a last empty field.
_cl_textFieldReader::_cl_textFieldReader(const QString &text)
    : cl_vRecordText(text), cl_vFields(text.split(QLatin1Char('\n'), Qt::KeepEmptyParts))
{}

bool _cl_textFieldReader::cl_fTakeField(QString &field)
{
    if (cl_vPosition >= cl_vFields.size())
        return false;
    field = cl_vFields.at(cl_vPosition++);
    return true;
}

int _cl_textFieldReader::cl_fTakeInt(bool &ok)
{
    QString field;
    ok = false;
    if (!cl_fTakeField(field)) {
        qCDebug(cl_vCoreLog).noquote() << QStringLiteral("<İç Hata> Fazladan parmatere isteniyor!!!!");
        return 0;
    }
    // The field is already taken, so a bad number costs one field and the next read stays aligned.
    const int value = field.toInt(&cl_vLastOk, 10);
    if (!cl_vLastOk) {
        qCDebug(cl_vCoreLog).noquote() << QStringLiteral("<İç Hata> int çevirlemedi!!!!");
        return 0;
    }
    ok = true;
    return value;
}

double _cl_textFieldReader::cl_fNextReal()
{
    QString field;
    if (!cl_fTakeField(field)) {
        qCDebug(cl_vCoreLog).noquote() << QStringLiteral("<İç Hata> Fazladan parmatere isteniyor!!!!");
        return 0.0;
    }
    const double value = QLocale::c().toDouble(field, &cl_vLastOk);
    return cl_vLastOk ? value : 0.0;
}

QString _cl_textFieldReader::cl_fNextText()
{
    QString field;
    if (!cl_fTakeField(field))
        return QString();
    // Compared before the marks are turned back, and only a field that is the marker as a whole
    // counts as null.
    if (field == kNullField)
        return QString();
    field.replace(cl_cLineFeedMark, QLatin1Char('\n'));
    return field;
}

bool _cl_textFieldReader::cl_fNextBool()
{
    bool ok = false;
    const int value = cl_fTakeInt(ok);
    // Only 1 is true: 0, 2 and a field that is no number give false.
    return ok && value == 1;
}

int _cl_textFieldReader::cl_fNextInt()
{
    bool ok = false;
    return cl_fTakeInt(ok);
}

void _cl_textFieldReader::cl_fAddInt(int value)
{
    cl_vRecordText += QString::number(value);
    cl_vRecordText += QLatin1Char(cl_vSeparator);
}

void _cl_textFieldReader::cl_fAddReal(double value)
{
    // Six decimals are kept: 0.1234567 is written as 0.123457.
    cl_vRecordText += QString::asprintf("%f", value);
    cl_vRecordText += QLatin1Char(cl_vSeparator);
}

void _cl_textFieldReader::cl_fAddText(const QString &text)
{
    if (!cl_fIsWritableText(text)) {
        cl_vRefused = true;
    } else if (text.contains(QLatin1Char('\n'))) {
        QString escaped = text;
        escaped.replace(QLatin1Char('\n'), cl_cLineFeedMark);
        cl_vRecordText += escaped;
    } else {
        cl_vRecordText += text;
    }
    cl_vRecordText += QLatin1Char(cl_vSeparator);
}

void _cl_textFieldReader::cl_fAddBool(bool value)
{
    cl_vRecordText += value ? QLatin1Char('1') : QLatin1Char('0');
    cl_vRecordText += QLatin1Char(cl_vSeparator);
}

bool _cl_textFieldReader::cl_fIsWritableText(const QString &text)
{
    return !text.contains(cl_cLineFeedMark);
}

} // namespace lumera
