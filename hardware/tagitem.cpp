/*
 * Fills one table row with its defaults and type label, and converts a choice between its stored
 * key and the words shown. Keys come from cl_vSecenekler and translation goes through
 * _cl_anyLanguage with the row's context. A text that matches no choice passes through unchanged,
 * so free values survive both directions.
 */
#include "hardware/tagitem.h"

#include "core/anylanguage.h"
#include "core/globalenv.h"

namespace lumera {

namespace {

QString typeNameOf(int code)
{
    // A null entry gives an empty label.
    const _cl_dataType *type = cl_oGlobalEnv->cl_vDataTypes.value(code);
    return type ? type->cl_vName : QString();
}

} // namespace

_cl_tagitem::_cl_tagitem() : cl_vTip(typeNameOf(0)) {}

void _cl_tagitem::cl_fVarsayilanAta()
{
    cl_vDeger = cl_vVarsayilan;
}

void _cl_tagitem::cl_fAdVarsayilan()
{
    if (cl_vAd.isEmpty())
        cl_vAd = cl_vTemelAd;
}

void _cl_tagitem::cl_fTipEtiketiAta(bool declaresOperand, int typeCode)
{
    cl_vOperand = declaresOperand;
    cl_vTip = typeNameOf(typeCode);
}

QString _cl_tagitem::cl_fGosterilen(const QString &value) const
{
    if (cl_vSecenekBaglami.isEmpty() || !cl_vSecenekler.contains(value))
        return value;
    return _cl_anyLanguage::cl_fShown(value, cl_vSecenekBaglami.constData());
}

QStringList _cl_tagitem::cl_fGosterilenSecenekler() const
{
    QStringList shown;
    for (const QString &key : cl_vSecenekler)
        shown << cl_fGosterilen(key);
    return shown;
}

QString _cl_tagitem::cl_fSecenekAnahtari(const QString &text) const
{
    return _cl_anyLanguage::cl_fKey(text, cl_vSecenekBaglami.constData(), cl_vSecenekler);
}

void _cl_tagitem::cl_fDegeriAnahtarla()
{
    if (cl_vSecenekler.isEmpty())
        return;
    const QString key = cl_fSecenekAnahtari(cl_vDeger);
    if (!key.isEmpty())
        cl_vDeger = key;
}

void _cl_tagitem::cl_fSensorTipiAnahtarla()
{
    cl_fDegeriAnahtarla();
    // A value that is now a key is finished. Otherwise "K type" is tried as "K Tipi" and taken
    // only if the choices contain it.
    if (cl_vSecenekler.contains(cl_vDeger))
        return;
    const QString turkish = QString(cl_vDeger).replace(QLatin1String("type"), QLatin1String("Tipi"));
    if (cl_vSecenekler.contains(turkish))
        cl_vDeger = turkish;
}

bool _cl_tagitem::cl_fTypedOverKept() const
{
    // Worked out from the current flags on each call, so a flag set later changes the answer.
    return cl_vOperand && cl_vModbus && !cl_vAyarDegeri && !cl_vKodSabiti && cl_vEditor == cl_vEditorSayi &&
           cl_vDegerDuzenlenir;
}

} // namespace lumera
