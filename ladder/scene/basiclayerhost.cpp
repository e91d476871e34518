#include "ladder/scene/basiclayerhost.h"

#include "core/operanddatadeger.h"

#include <QDebug>

namespace lumera {

_cl_basicLayerHost::_cl_basicLayerHost(const _cl_commandLibrary *library, _cl_operandManager *operands)
    : cl_vLibrary(library), cl_oCallParameters(operands)
{}

void _cl_basicLayerHost::cl_fUyar(const QString &text, int level)
{
    qDebug().noquote() << QStringLiteral("Uyar") << level << text;
    cl_vWarnings.append(qMakePair(text, level));
}

void _cl_basicLayerHost::cl_fAddTempVar(const QString &name, std::unique_ptr<_cl_operandDataDeger> record)
{
    cl_vTempVars[name] = std::move(record);
}

void _cl_basicLayerHost::cl_fParametreleriYukle(int itemNo, const QString &cName)
{
    cl_oCallParameters.cl_fParametreleriYukle(itemNo, cName);
}

bool _cl_basicLayerHost::cl_fEksikParametreVarmi(int itemNo)
{
    return cl_oCallParameters.cl_fEksikParametreVarmi(itemNo);
}

QString _cl_basicLayerHost::cl_fGirisAtamaKodu(int mode, int itemNo)
{
    return cl_oCallParameters.cl_fGirisAtamaKodu(mode, itemNo);
}

QString _cl_basicLayerHost::cl_fCikisAtamaKodu(int mode, int itemNo)
{
    return cl_oCallParameters.cl_fCikisAtamaKodu(mode, itemNo);
}

void _cl_basicLayerHost::cl_fForgetParamBindings(int itemNo)
{
    cl_oCallParameters.cl_fParametreleriSil(itemNo);
}

_cl_groupInfo _cl_basicLayerHost::cl_fGroupInfo(const QString &groupName) const
{
    return cl_vGroups.value(groupName);
}

} // namespace lumera
