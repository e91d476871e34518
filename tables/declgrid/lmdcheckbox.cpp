/*
 * Keeps the two row flags and hands both to cl_fApplyRowLook at each change, so that setting one
 * keeps the other; the constructor applies the look with both off.
 */
#include "tables/declgrid/lmdcheckbox.h"

#include "tables/declgrid/lmdrowlook.h"

namespace lumera {

_cl_lmdCheckBox::_cl_lmdCheckBox(QWidget *parent) : QCheckBox(parent)
{
    cl_fApplyRowLook(this, false, false, Qt::lightGray);
}

void _cl_lmdCheckBox::cl_fSetRowSecili(bool selected)
{
    cl_vRowSecili = selected;
    cl_fApplyRowLook(this, cl_vRowReadOnly, cl_vRowSecili, Qt::lightGray);
}

void _cl_lmdCheckBox::cl_fSetRowReadOnly(bool readOnly)
{
    cl_vRowReadOnly = readOnly;
    cl_fApplyRowLook(this, cl_vRowReadOnly, cl_vRowSecili, Qt::lightGray);
}

} // namespace lumera
