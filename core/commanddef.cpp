#include "core/commanddef.h"

#include "core/languagetext.h"

namespace lumera {

QString _cl_commandOperandDef::cl_fCaption() const
{
    return cl_fInCurrentLanguage(cl_vNames);
}

void _cl_commandDef::cl_fSetOperandDef(int slot, _cl_commandOperandDef definition)
{
    if (slot >= 0 && slot < cl_vOperandDefs.size())
        cl_vOperandDefs[slot] = std::move(definition);
}

QString _cl_commandDef::cl_fNameText() const
{
    return cl_fInCurrentLanguage(cl_vNames);
}

QString _cl_commandDef::cl_fShortNameText() const
{
    return cl_fInCurrentLanguage(cl_vShortNames);
}

QString _cl_commandDef::cl_fHintText() const
{
    return cl_fInCurrentLanguage(cl_vHints);
}

} // namespace lumera
