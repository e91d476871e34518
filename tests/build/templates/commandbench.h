#pragma once

#include "core/commandlibrary.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "tests/support/scenehost/basiclayerhost.h"
#include "ladder/scene/layer.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace lumera::test {

// A bench for the commands of the shipped library: a project with a ladder
// page on which commands are placed and given operands, and the C of rungs of
// them, their templates filled by the scene's own substitution and placed as
// the build's pre-build pass places them (conditions nest, rung-start and
// rung-end statements, the 1 ms function, definitions and helper files).
// A box that passes its output on (a timer, a counter...) ends the nesting:
// once the chain to its left is written, the box is evaluated and the rest of
// the chain nests in its output, as the pass places it.
// It writes whole C programs for the controller or for the PC simulator.
class CommandBench
{
public:
    CommandBench();
    ~CommandBench();

    _cl_commandLibrary &library() { return cl_vLibrary; }
    _cl_basicLayerHost &host() { return *cl_vHost; }
    _cl_operandManager *operands() const { return cl_vOperands; }
    // The page the commands are placed on.
    _cl_layer *layer() const { return cl_vLayer.get(); }

    // The operand groups made so far, in the order their variables are
    // numbered (cl_vKumeNo0, 1, ...).
    struct Group
    {
        QString name, type;
        QStringList members;
    };
    QList<Group> groups() const;
    // The names a CPU module's code defines for the clock commands.
    static QStringList clockDefines();

    // A variable of the project (an array when `elements` > 0).
    _cl_operandDataDeger *variable(const QString &name, const QString &type, int elements = 0);
    // An operand group of existing variables of one type.
    void group(const QString &name, const QString &type, const QStringList &members);

    // Places a command with its operands, one text per slot: a variable's
    // name, a number (a constant), "=Item" (the item of a choice slot; for
    // the sub-program, screen, message, PID block and group choices the item
    // is added to the slot's list as the editor does), "-" or nothing for an
    // empty slot.
    _cl_object *place(int commandIndex, const QStringList &operands = {});
    // Gives every slot of a placed command an operand the slot accepts.
    void fillWithSamples(_cl_object *object, const QString &pidNumber);

    // The C of a whole program of rungs (each a chain of commands joined in
    // series from the left rail). `initLines` go into app_init and `mainBody`
    // into main() (simulator only).
    QString program(const QList<QList<_cl_object *>> &rungs, bool simulator,
                    const QStringList &initLines = {}, const QString &mainBody = {});
    // The C expression of a variable in the program (mem->var_Int.X).
    QString expression(const QString &name) const;
    // The C type of a data type.
    QString cType(const QString &dataType) const;
    // The byte offset of a variable in the variable block of the last program.
    int offsetOf(const QString &name) const { return cl_vOffsets.value(name, -1); }

    // The commands whose substitution failed in the last program (an operand
    // missing or a choice the slot does not have); empty when none did.
    QStringList generationErrors() const { return cl_vFaulty; }

private:
    void chain(const QList<_cl_object *> &rung, int at, QStringList &lines, QStringList &rungStart,
               QStringList &rungEnd, int &box);
    _cl_operandDataDeger *choice(_cl_object *object, int slot, const QString &item);

    QVector<_cl_operandDataDeger *> cl_vSlotArray;
    _cl_commandLibrary cl_vLibrary;
    _cl_operandManager *cl_vOperands = nullptr;
    std::unique_ptr<_cl_basicLayerHost> cl_vHost;
    std::unique_ptr<_cl_layer> cl_vLayer;
    QStringList cl_vGroupNames, cl_vGroupTypes;
    QList<QStringList> cl_vGroupMembers;
    // Gathered while the C is written.
    QStringList cl_vMsLines, cl_vDefineLines, cl_vHeaders, cl_vSubPrograms;
    QMap<QString, int> cl_vOffsets;
    QStringList cl_vFaulty;
    int cl_vComboCount = 0;
};

// Runs a program and returns its standard output; fails the test on a
// non-zero exit or a time-out.
QByteArray runProgram(const QString &program, const QStringList &arguments, const QString &folder,
                      int *exitCode = nullptr);

} // namespace lumera::test
