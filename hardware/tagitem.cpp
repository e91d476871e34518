#include "hardware/tagitem.h"

#include "core/globalenv.h"

namespace lumera {

namespace {

QString typeNameOf(int code)
{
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

} // namespace lumera
