#pragma once

#include "core/operanddatadeger.h"
#include "ladder/scene/clipboardoperands.h"
#include "ladder/scene/undocommands.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QUndoCommand>

namespace lumera {

class _cl_layer;

// (item number, slot index) of a pasted object's slot.
using _cl_pastedSlot = QPair<int, int>;

// What a paste changed in the project's operands besides the slots: the
// hardware points that took a copied name and the records it made. It is the
// last step of the paste's macro, so its undo runs first, while the pasted
// objects still stand: each record made is taken out of the pasted slots and
// deleted unless the project uses it elsewhere, and the renamed points get
// their names back. Its redo, after the objects are back, makes the deleted
// records again from what they held, puts them into their slots and renames
// the points again. A name taken by another operand in between is left alone.
// The first redo finds everything done.
class PasteOperandsCommand : public QUndoCommand, public _cl_operandHolder
{
public:
    PasteOperandsCommand(_cl_layer *layer, const _cl_pasteOperandChanges &changes,
                         const QHash<_cl_operandDataDeger *, QList<_cl_pastedSlot>> &places);
    void undo() override;
    void redo() override;
    void cl_fForgetOperand(const _cl_operandDataDeger *operand) override;

private:
    struct Made
    {
        _cl_operandDataDeger *operand = nullptr; // null while deleted
        _cl_operandDataDeger kept;               // what it held when deleted
        QList<_cl_pastedSlot> places;
        bool deleted = false; // by this command's undo: its redo makes it again
        bool counted = false; // its uses in the pasted slots are counted here, not by the objects' steps
    };

    void cl_fTakeBack(Made &made);
    void cl_fPutBack(Made &made);
    _cl_operandDataDeger *cl_fMakeAgain(const _cl_operandDataDeger &kept);

    _cl_layer *cl_vLayer;
    QList<_cl_pasteOperandChanges::Rename> cl_vRenamed;
    QList<Made> cl_vMade;
    bool cl_vFirstRedo = true;
    bool cl_vDeleting = false;
};

} // namespace lumera
