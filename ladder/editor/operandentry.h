#pragma once

#include <QObject>
#include <QStringList>

namespace lumera {

class _cl_editor;
class _cl_layer;
class _cl_object;
class _cl_operandDataDeger;
class _cl_operandManager;

// How the operands of a command on a ladder page are entered: a double click
// on an operand slot (or the entry that walks the slots of the command under
// the cursor after Return) opens the operand entry pop-up over the slot,
// prepared with the slot's types or choices and the operands that may go
// there; the pop-up's result goes into the slot through the page's undo
// stack. The parameters of a sub-program call open the function-parameter
// window instead. The page keeps the state (the pop-up open, the slot being
// edited, the keyboard walk); the editor does the work here.
class _cl_operandEntry : public QObject
{
    Q_OBJECT

public:
    static constexpr int cl_cCallCommand = 185;
    static constexpr int cl_cPidCommand = 123;

    explicit _cl_operandEntry(_cl_editor *editor);

    // A double click on slot `propindex` of object `objeindex`.
    void cl_fKomutDblClick(_cl_layer *layer, int objeindex, int propindex);
    // The pop-up closed with this operand (null: cancelled or nothing written).
    void cl_fAdresGiris(_cl_layer *layer, _cl_operandDataDeger *SonucOperand);
    // The pop-up closed (or went without closing, with an edit of the page):
    // the keyboard walk goes on, or the view takes the focus.
    void cl_fAdresFormDestoryed(_cl_layer *layer);
    // Puts the pop-up over the slot, inside the view.
    void cl_fAdresFormRehapeandRePos(_cl_layer *layer);
    void cl_fAdresFormUyar(const QString &Mesaj);

    // The operands offered for a slot: not constants, of one of the types,
    // global or local to the page of that C identifier, in slot order.
    static QStringList cl_fCandidates(const _cl_operandManager *operands, const QStringList &types,
                                      const QString &pageCIdentifier);

private:
    // The next visible slot of the cursor's object in a keyboard walk;
    // true when it was opened.
    bool cl_fContinueChain(_cl_layer *layer);
    void cl_fFocusView();
    // Scrolls the view so that the command and the slot being filled show.
    void cl_fBringSlotIntoView(const _cl_object *object, int slot);
    void cl_fPassSlot(_cl_layer *layer);
    void cl_fOpenCallParameters(_cl_layer *layer, int objeindex);
    void cl_fFillPidSlots(_cl_layer *layer, _cl_operandDataDeger *block);

    _cl_editor *cl_oEditor;
};

} // namespace lumera
