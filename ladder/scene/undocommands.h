#pragma once

#include "core/bindinggroup.h"

#include <QList>
#include <QPair>
#include <QPointF>
#include <QString>
#include <QUndoCommand>

#include <memory>
#include <optional>

namespace lumera {

class _cl_connector;
class _cl_layer;
class _cl_ObjeProperties;
class _cl_object;
class _cl_operandDataDeger;
struct _cl_rowSnapshot;

// The undoable edits of a page. Every command names items by number (item,
// label and connector numbers), never by pointer, so that an item deleted by
// one command and re-created by its undo keeps its identity. Commands that
// remember operand records also implement _cl_operandHolder, so that a record
// the operand manager deletes is dropped from the undo history instead of
// being put back into a slot later, and a renamed operand is put back under
// its new name where a command keeps names (the call bindings).

// Every undo and redo tells the page's host that the project changed.
void cl_fTellProjectChanged(_cl_layer *layer);

// (slot index, operand record) of the filled slots of an object, in slot order.
using _cl_rememberedOperands = QList<QPair<int, _cl_operandDataDeger *>>;

class _cl_operandHolder
{
public:
    virtual ~_cl_operandHolder() = default;
    virtual void cl_fForgetOperand(const _cl_operandDataDeger *operand) = 0;
    virtual void cl_fRenameOperand(const QString &oldName, const QString &newName, const QString &owner)
    {
        Q_UNUSED(oldName)
        Q_UNUSED(newName)
        Q_UNUSED(owner)
    }
};

// Places a command object (or, when already placed, takes over one the caller
// made) and takes it away again.
class AddKontakCommand : public QUndoCommand, public _cl_operandHolder
{
public:
    AddKontakCommand(_cl_layer *layer, bool alreadyPlaced, int commandIndex, const QPointF &pos, int itemNo);
    ~AddKontakCommand() override;
    void undo() override;
    void redo() override;
    void cl_fForgetOperand(const _cl_operandDataDeger *operand) override;
    void cl_fRenameOperand(const QString &oldName, const QString &newName, const QString &owner) override;

private:
    _cl_layer *cl_vLayer;
    bool cl_vAlreadyPlaced;
    int cl_vCommandIndex;
    QPointF cl_vPos;
    int cl_vItemNo;
    int cl_vScroll;
    _cl_rememberedOperands cl_vOperands;
    std::optional<_cl_bindingGroup> cl_vBindings;
    // A page object's settings while the step is undone, for its redo.
    std::unique_ptr<_cl_ObjeProperties> cl_vBag;
};

// Adds a rung label (number -1: the next label number).
class AddEtiketCommand : public QUndoCommand
{
public:
    AddEtiketCommand(_cl_layer *layer, const QPointF &pos, int labelNo);
    void undo() override;
    void redo() override;

private:
    _cl_layer *cl_vLayer;
    QPointF cl_vPos;
    int cl_vLabelNo;
    int cl_vScroll;
};

// An empty step: pushed after a refused step has been undone, so the refused
// step leaves the redo history.
class FakeCommand : public QUndoCommand
{
public:
    FakeCommand() = default;
    void undo() override {}
    void redo() override {}
};

// Puts an object in series on an existing connector, on its source side or
// its target side, next to the object at the nearest height.
class InsertKontakCommand : public QUndoCommand
{
public:
    InsertKontakCommand(_cl_layer *layer, int connectorNo, int itemNo, bool sourceSide);
    ~InsertKontakCommand() override;
    void undo() override;
    void redo() override;

private:
    _cl_layer *cl_vLayer;
    int cl_vConnectorNo;
    int cl_vItemNo;
    bool cl_vSourceSide;
    QList<int> cl_vTargets;
    QList<int> cl_vSources;
    int cl_vNearest = -1;
    int cl_vNewConnectorNo = -1;
    bool cl_vFirstRedo = true;
    _cl_connector *cl_vKeptConnector = nullptr;
};

// Takes one side of an object off its connector.
class KomutBagSil : public QUndoCommand
{
public:
    KomutBagSil(_cl_layer *layer, int itemNo, bool inputSide, int connectorNo);
    void undo() override;
    void redo() override;

private:
    _cl_layer *cl_vLayer;
    int cl_vItemNo;
    bool cl_vInputSide;
    int cl_vConnectorNo;
    bool cl_vRail = false;
};

// Joins one side of an object to a connector (number -1: a new connector).
class KomutBagla : public QUndoCommand
{
public:
    KomutBagla(_cl_layer *layer, int itemNo, bool inputSide, int connectorNo);
    void undo() override;
    void redo() override;

private:
    _cl_layer *cl_vLayer;
    int cl_vItemNo;
    bool cl_vInputSide;
    int cl_vConnectorNo;
    bool cl_vJoined = false;
    bool cl_vMadeWire = false; // the first join of the wire: its undo drops the wire left empty
};

// Joins an object's input to the left power rail.
class KomutSolaBagla : public QUndoCommand
{
public:
    KomutSolaBagla(_cl_layer *layer, int itemNo);
    void undo() override;
    void redo() override;

private:
    _cl_layer *cl_vLayer;
    int cl_vItemNo;
    int cl_vConnectorNo = -1;
    bool cl_vJoined = false;
    bool cl_vMadeWire = false; // the first join of the wire: its undo drops the wire left empty
};

// Moves an object from the position it remembered to where it stands now.
class MoveUndoCommand : public QUndoCommand
{
public:
    MoveUndoCommand(_cl_layer *layer, bool unused, int itemNo, bool animate);
    void undo() override;
    void redo() override;

private:
    _cl_layer *cl_vLayer;
    QPointF cl_vOld;
    QPointF cl_vNew;
    int cl_vItemNo;
    bool cl_vAnimate;
};

// Deletes a command object and brings it back with its operands, and a page
// object with its settings.
class RemoveCommand : public QUndoCommand, public _cl_operandHolder
{
public:
    RemoveCommand(_cl_layer *layer, int itemNo);
    ~RemoveCommand() override;
    void undo() override;
    void redo() override;
    void cl_fForgetOperand(const _cl_operandDataDeger *operand) override;
    void cl_fRenameOperand(const QString &oldName, const QString &newName, const QString &owner) override;

private:
    _cl_layer *cl_vLayer;
    int cl_vCommandIndex = 0;
    QPointF cl_vPos;
    int cl_vItemNo;
    int cl_vScroll;
    _cl_rememberedOperands cl_vOperands;
    std::optional<_cl_bindingGroup> cl_vBindings;
    // A page object's settings while it is deleted.
    std::unique_ptr<_cl_ObjeProperties> cl_vBag;
};

// Deletes a rung label and brings it back with its text.
class RemoveEtiket : public QUndoCommand
{
public:
    RemoveEtiket(_cl_layer *layer, int labelNo);
    void undo() override;
    void redo() override;

private:
    _cl_layer *cl_vLayer;
    QPointF cl_vPos;
    int cl_vLabelNo;
    QString cl_vText;
    int cl_vScroll;
};

// Inserts an empty row at y: everything at or below it moves down one row.
class SatrEkle : public QUndoCommand
{
public:
    SatrEkle(_cl_layer *layer, double y);
    void undo() override;
    void redo() override;

private:
    _cl_layer *cl_vLayer;
    double cl_vY;
};

// Removes the row at y with what lies in it; the rest moves up one row. The
// command keeps the removed objects, labels and wiring and restores them.
class SatrSil : public QUndoCommand, public _cl_operandHolder
{
public:
    SatrSil(_cl_layer *layer, double y);
    ~SatrSil() override;
    void undo() override;
    void redo() override;
    void cl_fForgetOperand(const _cl_operandDataDeger *operand) override;
    void cl_fRenameOperand(const QString &oldName, const QString &newName, const QString &owner) override;

private:
    _cl_layer *cl_vLayer;
    double cl_vY;
    std::unique_ptr<_cl_rowSnapshot> cl_vSnapshot;
};

// Changes the text of a rung label.
class SetEtiketNotes : public QUndoCommand
{
public:
    SetEtiketNotes(_cl_layer *layer, int labelNo, const QString &text);
    void undo() override;
    void redo() override;

private:
    _cl_layer *cl_vLayer;
    int cl_vLabelNo;
    QString cl_vNew;
    QString cl_vOld;
    int cl_vScroll = 0;
};

// Puts another operand (or none) into one slot of an object.
class SetKontakOperand : public QUndoCommand, public _cl_operandHolder
{
public:
    SetKontakOperand(_cl_layer *layer, int itemNo, int slot, _cl_operandDataDeger *operand);
    void undo() override;
    void redo() override;
    void cl_fForgetOperand(const _cl_operandDataDeger *operand) override;

private:
    void cl_fApply(_cl_operandDataDeger *from, _cl_operandDataDeger *to);

    _cl_layer *cl_vLayer;
    int cl_vItemNo;
    int cl_vSlot;
    _cl_operandDataDeger *cl_vNew;
    _cl_operandDataDeger *cl_vOld = nullptr;
    int cl_vScroll;
};

// Gives an object another command of its family (the context menu's
// "Komut değiştir"): its slots follow the new command's operand list, and
// the step back gives the old command its slots again, those the shorter
// list dropped included.
class KomutDegisCommand : public QUndoCommand, public _cl_operandHolder
{
public:
    KomutDegisCommand(_cl_layer *layer, int itemNo, int commandIndex);
    void undo() override;
    void redo() override;
    void cl_fForgetOperand(const _cl_operandDataDeger *operand) override;

private:
    _cl_layer *cl_vLayer;
    int cl_vItemNo;
    int cl_vOldIndex = -1;
    int cl_vNewIndex;
    _cl_rememberedOperands cl_vOldOperands;
};

// Helpers shared by the commands.
_cl_rememberedOperands cl_fRememberOperands(const _cl_object *object);
void cl_fRestoreOperands(_cl_object *object, const _cl_rememberedOperands &operands);
void cl_fForgetInList(_cl_rememberedOperands &operands, const _cl_operandDataDeger *operand);

} // namespace lumera
