/*
 * Adds the row's look and focus report to the combo: both row flags go to cl_fApplyRowLook
 * together, so that changing one keeps the other, and focus on the combo, its face or its list
 * ends in cl_fFocused.
 */
#include "tables/declgrid/lmdcombobox.h"

#include "tables/declgrid/lmdrowlook.h"

#include <QWheelEvent>

namespace lumera {

_cl_lmdcombobox::_cl_lmdcombobox(QWidget *listParent, QWidget *parent) : _cl_lmdCombo(listParent, parent)
{
    cl_fApplyRowLook(this, false, false, Qt::lightGray);
    connect(this, &_cl_lmdCombo::cl_fFocusIn, this, &_cl_lmdcombobox::cl_fFocused);
}

void _cl_lmdcombobox::cl_fSetRowSecili(bool selected)
{
    cl_vRowSecili = selected;
    cl_fApplyRowLook(this, cl_vRowReadOnly, cl_vRowSecili, Qt::lightGray);
}

void _cl_lmdcombobox::cl_fSetRowReadOnly(bool readOnly)
{
    cl_vRowReadOnly = readOnly;
    cl_fApplyRowLook(this, cl_vRowReadOnly, cl_vRowSecili, Qt::lightGray);
}

// Covers focus given to the combo itself; the face and the list report through cl_fFocusIn.
void _cl_lmdcombobox::focusInEvent(QFocusEvent *event)
{
    _cl_lmdCombo::focusInEvent(event);
    emit cl_fFocused();
}

void _cl_lmdcombobox::wheelEvent(QWheelEvent *event)
{
    // The grid's frame moves the window.
    event->ignore();
}

} // namespace lumera
