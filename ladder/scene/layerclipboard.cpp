// Copy, cut and paste of command objects and the wires between them, as the
// plain clipboard text that other pages, projects and running instances read.
#include "core/commanddef.h"
#include "core/commandlibrary.h"
#include "core/logcategories.h"
#include "core/objeproperties.h"
#include "core/sceneposition.h"
#include "core/textfieldreader.h"
#include "ladder/scene/clipboardoperands.h"
#include "ladder/scene/clipboardtext.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"
#include "ladder/scene/pasteoperandscommand.h"
#include "ladder/scene/undocommands.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QUndoStack>

namespace lumera {

namespace {
// Start value for the search of the smallest x and y. When no object is copied, both stay at
// 999999 and go into the text like that.
constexpr double kNoneSelected = 999999;
// Shift of a pasted object from the place it was copied from, so that on a page layer the copy
// does not lie exactly over its original.
constexpr QPointF kPageLayerPasteOffset(5, 5);
// How many names a paste's report lists before it says "…".
constexpr int kNamesListed = 5;

// Duplicates go first, so the limit counts distinct names: seven different names become the first
// five and "…", while six entries with two alike are shown in full. The list is taken by value and
// the caller's stays untouched.
QString listed(QStringList names, const QString &between = QStringLiteral(", "))
{
    names.removeDuplicates();
    if (names.size() > kNamesListed) {
        names = names.mid(0, kNamesListed);
        names << QStringLiteral("…");
    }
    return names.join(between);
}
} // namespace

// Builds one text from the parts that have something to tell, joined by ". ". An empty result
// means the paste changed and lost nothing worth telling, and cl_fPaste then shows no message.
QString _cl_layer::cl_fPasteReport(const _cl_pasteOperandChanges &changes)
{
    QStringList parts;
    QStringList renames;
    for (const _cl_pasteOperandChanges::Rename &rename : changes.renamed)
        renames << tr("%1 → %2").arg(rename.oldName, rename.newName);
    if (!renames.isEmpty())
        parts << tr("Yapıştırma bu projedeki operandları yeniden adlandırdı: %1").arg(listed(renames));
    if (!changes.emptied.isEmpty())
        parts << tr("Bu projede karşılığı olmayan operandlar boş bırakıldı: %1").arg(listed(changes.emptied));
    const QString decimal = cl_fReadAsDecimalReport(changes.readAsDecimal);
    if (!decimal.isEmpty())
        parts << decimal;
    if (!changes.refused.isEmpty())
        parts << tr("Şu komutlar yapıştırılmadı: %1").arg(listed(changes.refused, QStringLiteral("; ")));
    if (changes.unread > 0)
        parts << tr("Panodaki %n kayıt yapıştırılamadı", nullptr, changes.unread);
    return parts.join(QStringLiteral(". "));
}

// Gives an empty string for an empty list, which the paste report relies on to leave this part
// out.
QString _cl_layer::cl_fReadAsDecimalReport(const QStringList &changes)
{
    if (changes.isEmpty())
        return QString();
    return tr("Başında sıfır olan sayılar ondalık okundu: %1").arg(listed(changes));
}

// Writes the selected objects, each followed by the wires on its two sides, and hands over the
// upper left corner of the group so that a paste can place it relative to the cursor.
QString _cl_layer::cl_fClipboardTextOfSelection() const
{
    QStringList records;
    QSet<int> written;
    double minX = kNoneSelected;
    double minY = kNoneSelected;
    for (const _cl_object *object : cl_fSelectedObjects()) {
        if (object->cl_fIsFixedPageObject())
            continue;
        const QString record = object->cl_fToClipboardText();
        // A record that its own fields or the "|" between records would cut
        // into pieces cannot travel; the object is left out.
        if (record.isEmpty() || record.contains(QLatin1Char('|'))) {
            qCDebug(cl_vSceneLog).noquote() << QStringLiteral("Kopyalanamayan komut atlandı:") << object->cl_vItemNo;
            continue;
        }
        records << record;
        // A wire is shared by the objects it joins, so `written` keeps it from being recorded once
        // per object. The value -1 for an unconnected side finds no connector and is passed over.
        for (int number : {object->cl_vInputConnector, object->cl_vOutputConnector}) {
            const _cl_connector *connector = cl_fConnector(number);
            if (!connector || written.contains(number))
                continue;
            written.insert(number);
            records << connector->cl_fClipboardText();
        }
        // Reached only by objects that were written, so a skipped one cannot shift the corner of
        // the group.
        minX = qMin(minX, object->x());
        minY = qMin(minY, object->y());
    }
    return _cl_clipboardText::cl_fCompose(cl_vHost ? cl_vHost->cl_fInstanceKey() : QString(), minX, minY,
                                          records);
}

void _cl_layer::cl_fCopy()
{
    if (cl_fRefusedInLinkMode())
        return;
    cl_fCloseAdresForm();
    QGuiApplication::clipboard()->setText(cl_fClipboardTextOfSelection());
}

void _cl_layer::cl_fCut()
{
    if (cl_fRefusedInLinkMode())
        return;
    cl_fCloseAdresForm();
    // The copy has to come before the removal, since it reads the selected objects and their wires
    // while they are still in place.
    cl_fCopy();
    if (cl_vHost)
        cl_vHost->cl_fEditorAction(_cl_editorAction::PropertyGridChanged);
    // Disconnections and removals form one macro, so a single undo brings back both the objects
    // and their wires.
    cl_fBeginMacro(QStringLiteral("Komutlar Cut"));
    for (const _cl_object *object : cl_fSelectedObjects()) {
        if (object->cl_fIsFixedPageObject())
            continue;
        const int itemNo = object->cl_vItemNo;
        // Both sides are taken off before the object is removed, so no wire keeps the number of an
        // object that is gone. Taking one off can also free the object at the other end, which
        // then needs no disconnection of its own.
        if (object->cl_vInputConnector != -1)
            cl_fDisconnect(itemNo, true);
        if (object->cl_vOutputConnector != -1)
            cl_fDisconnect(itemNo, false);
        cl_vUndoStack->push(new RemoveCommand(this, itemNo));
    }
    cl_fEndMacro();
}

// Works in a fixed order inside one macro: objects with their properties and operands, then wires,
// then the operand changes. The placement is checked once the macro is closed, and a failure
// undoes the whole paste.
void _cl_layer::cl_fPaste()
{
    const _cl_commandLibrary *library = cl_vHost ? cl_vHost->cl_fLibrary() : nullptr;
    // The library is needed to read the clipboard records, so without one, or with an empty
    // section list, nothing is parsed.
    if (!library || library->cl_vBolumListesi.isEmpty()) {
        if (cl_vHost)
            cl_vHost->cl_fUyar(tr("CPU Modülü tanımlanmamış!"), 1);
        return;
    }
    if (cl_fRefusedInLinkMode())
        return;
    cl_fCloseAdresForm();
    if (cl_vHost)
        cl_vHost->cl_fEditorAction(_cl_editorAction::PropertyGridChanged);

    _cl_clipboardText text;
    if (!text.cl_fParse(QGuiApplication::clipboard()->text(), library))
        return;

    _cl_clipboardOperands operands(cl_vOperandManager);
    // What could not be pasted is told with the rest.
    operands.cl_vChanges.refused = text.cl_vRefusals;
    // Refused commands are reported by name, so they are taken out of the plain count: five
    // skipped records with two refusals leave three.
    operands.cl_vChanges.unread = text.cl_vSkipped - text.cl_vRefusals.size();
    // The copied numbers and those their objects got here; only the records
    // pasted are kept, not a table of every number.
    QHash<int, int> renumbered;
    // Gives -1 for a number whose object was not pasted. cl_fConnectCommands ignores -1, so a wire
    // that led to something outside the copied group simply loses that end.
    const auto newNumber = [&renumbered](int old) { return renumbered.value(old, -1); };
    // The pasted slots each record made here went into.
    QHash<_cl_operandDataDeger *, QList<_cl_pastedSlot>> places;
    // The renames and records the paste made belong to its step: one undo
    // takes them back with the objects. The user learns what was renamed or
    // left empty.
    const auto endPaste = [this, &operands, &places] {
        // Pushed before the macro is closed; afterwards it would be an undo step of its own.
        cl_vUndoStack->push(new PasteOperandsCommand(this, operands.cl_vChanges, places));
        cl_fEndMacro();
    };
    const auto report = [this, &operands] {
        const QString text = cl_fPasteReport(operands.cl_vChanges);
        // Renames and numbers read as decimal are passed on with 0; anything emptied, refused or
        // unread makes it 1.
        const bool lost = !operands.cl_vChanges.emptied.isEmpty() ||
                          !operands.cl_vChanges.refused.isEmpty() || operands.cl_vChanges.unread > 0;
        if (cl_vHost && !text.isEmpty())
            cl_vHost->cl_fUyar(text, lost ? 1 : 0);
    };

    cl_fBeginMacro(QStringLiteral("Komutlar yapıştırıldı"));
    for (const _cl_clipboardObject &record : qAsConst(text.cl_vObjects)) {
        if (cl_fScreenVariableLimit(record.cl_vCommandIndex)) {
            // What was pasted so far stays, and so does what it changed.
            endPaste();
            const QString changed = cl_fPasteReport(operands.cl_vChanges);
            if (cl_vHost)
                cl_vHost->cl_fUyar(tr("Bir ekrana en fazla 10 adet değişken ekleyebilirsiniz!") +
                                       (changed.isEmpty() ? QString() : QLatin1Char('\n') + changed),
                                   1);
            return;
        }
        const QPointF copied(record.cl_vX, record.cl_vY);
        // On a page layer the copied position is only shifted; elsewhere the group's corner lands
        // on the cursor. With the corner at (200, 100) and the cursor at (80, 300), an object
        // copied from (260, 150) goes to (140, 350).
        const QPointF at = cl_fIsPageLayer()
                               ? copied + kPageLayerPasteOffset
                               : copied - QPointF(text.cl_vBaseX, text.cl_vBaseY) + cl_vCursor->pos();
        if (!cl_fIsScenePoint(at)) {
            qCDebug(cl_vSceneLog).noquote() << QStringLiteral("Pano kaydı sayfa dışına düşüyor, atlandı:")
                               << record.cl_vItemNo;
            ++operands.cl_vChanges.unread;
            continue;
        }
        _cl_object *object = cl_fCreateObject(record.cl_vCommandIndex, at, -1);
        // Only the object loop ends: the wires among the objects already made are still joined and
        // the macro is still closed below.
        if (!object)
            break; // no item number left: the warning has been given
        // The bag comes first: a record whose bag places the object off the
        // page is dropped before any of its operands enters the project.
        if (record.cl_vHasProperties && object->cl_vProperties) {
            _cl_textFieldReader reader(record.cl_vRecordText);
            reader.cl_vPosition = record.cl_vPropertiesField;
            if (!object->cl_vProperties->cl_fLoadFromText(reader)) {
                qCDebug(cl_vSceneLog).noquote() << QStringLiteral("Pano kaydı sayfa dışına düşüyor, atlandı:")
                                   << record.cl_vItemNo;
                // The object has no command on the undo stack yet, so it is removed directly and
                // leaves no trace in the history.
                cl_fRemoveObject(object->cl_vItemNo);
                ++operands.cl_vChanges.unread;
                continue;
            }
            object->cl_fRecordPosition();
        }
        const bool isCall = _cl_clipboardOperands::cl_fIsCall(record.cl_vCommandIndex);
        for (const _cl_clipboardOperand &entry : record.cl_vOperands) {
            _cl_operandDataDeger *operand = operands.cl_fResolve(entry, isCall);
            object->cl_fSetOperand(entry.cl_vSlot, operand);
            // An unresolved operand has already been set as null, leaving the slot empty, and its
            // name goes into the report. For a record created by this paste, the object and slot
            // are noted for PasteOperandsCommand.
            if (!operand)
                operands.cl_vChanges.emptied << entry.cl_vName;
            else if (operands.cl_vChanges.created.contains(operand))
                places[operand].append(qMakePair(object->cl_vItemNo, int(entry.cl_vSlot)));
        }
        // Pushed after the properties are loaded, and with object->pos() instead of `at`, because
        // the bag may have placed the object elsewhere.
        cl_vUndoStack->push(
            new AddKontakCommand(this, true, record.cl_vCommandIndex, object->pos(), object->cl_vItemNo));
        renumbered.insert(record.cl_vItemNo, object->cl_vItemNo);
    }

    // Wires wait until all objects exist, since a record can name objects from anywhere in the
    // text.
    for (const _cl_clipboardConnector &record : qAsConst(text.cl_vConnectors)) {
        if (!record.cl_vTargets.isEmpty() && !record.cl_vSources.isEmpty()) {
            // Joining the first source to the targets, and then the sources to the first target,
            // puts all on one wire. With sources 11, 12 and targets 13, 14: 11 to 13 makes it, 11
            // to 14 adds 14, 11 to 13 again changes nothing, and 12 to 13 adds 12.
            const int firstSource = newNumber(record.cl_vSources.first());
            const int firstTarget = newNumber(record.cl_vTargets.first());
            for (int target : record.cl_vTargets)
                cl_fConnectCommands(firstSource, newNumber(target));
            for (int source : record.cl_vSources)
                cl_fConnectCommands(newNumber(source), firstTarget);
        } else if (record.cl_vRail) {
            // The false lifts the first-column condition, so an object that was fed from the rail
            // gets it back wherever it was pasted.
            for (int target : record.cl_vTargets)
                cl_fConnectToRail(newNumber(target), false);
        }
    }
    endPaste();

    // The macro is closed by now, so the last step is the entire paste and reverting it takes back
    // objects, wires and operand changes together.
    if (!cl_fCheckPlacement()) {
        // Taken back whole, renames and records included: nothing to report.
        cl_fRevertLastStep();
        if (cl_vHost)
            cl_vHost->cl_fUyar(
                tr("Seçili alan dolu veya yapıştırılmak istenilen kontak canlı hatta bağlı ve canlı "
                   "hat arası dolu!"),
                1);
        return;
    }
    report();
}

} // namespace lumera
