// The composer's drag payloads as any program can offer them: the input's
// first byte chooses the format and where it is dropped (a row, an item or
// the recycle bin), the second the place in the row, the rest is the payload.
// Rows and items have fixed ids, so payloads can name them. After the drop
// every item is in exactly one row, and the composer's block still reads
// back whole.
#include "messages/messagepayload.h"
#include "fuzz/fuzzsupport.h"
#include "fuzz/operandset.h"
#include "messages/commitem.h"
#include "messages/mesajwidget.h"
#include "messages/recyclebin.h"
#include "messages/satr.h"
#include "messages/widgetmesaj.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDropEvent>
#include <QMimeData>

using namespace lumera;

namespace {

fuzz::OperandSet *project = nullptr;

const QString &format(int choice)
{
    static const QString formats[] = {_cl_messagePayload::cl_cNewObject, _cl_messagePayload::cl_cCommObject,
                                      _cl_messagePayload::cl_cNewSatr};
    return formats[choice % 3];
}

void drop(QWidget *widget, const QPoint &pos, const QString &mimeFormat, const QByteArray &payload)
{
    QMimeData mime;
    mime.setData(mimeFormat, payload);
    QDragEnterEvent enter(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    QDropEvent dropped(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &dropped);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
    project = new fuzz::OperandSet;
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    // What the palette, an item and a row handle put on a drag.
    const auto seed = [](const QString &name, int choice, int x, const QByteArray &payload) {
        fuzz::cl_fWriteSeed(name, QByteArray(1, char(choice)) + char(x) + payload);
    };
    const QStringList words = _cl_messagePayload::cl_fKindWords();
    for (int kind = 0; kind < words.size(); ++kind)
        seed(QStringLiteral("new-%1").arg(kind), 0, 40 * kind,
             _cl_messagePayload::cl_fNewObject(words.at(kind)));
    seed(QStringLiteral("move"), 1, 10,
         _cl_messagePayload::cl_fCommObject(QStringLiteral("i1"), QStringLiteral("r0")));
    seed(QStringLiteral("move-over-item"), 1 | 4, 5,
         _cl_messagePayload::cl_fCommObject(QStringLiteral("i3"), QStringLiteral("r1")));
    seed(QStringLiteral("across"), 1 | 8, 200,
         _cl_messagePayload::cl_fCommObject(QStringLiteral("i0"), QStringLiteral("r0")));
    seed(QStringLiteral("bin-item"), 1 | 12, 0,
         _cl_messagePayload::cl_fCommObject(QStringLiteral("i2"), QStringLiteral("r1")));
    seed(QStringLiteral("bin-row"), 2 | 12, 0, _cl_messagePayload::cl_fNewSatr(QStringLiteral("r1")));
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray payload = fuzz::cl_fBytes(data + 2, size - 2);
    // Pure readers first: a first string is whole or null.
    const QString first = _cl_messagePayload::cl_fFirstString(payload);
    const int kind = _cl_messagePayload::cl_fKindOfWord(first);
    fuzz::cl_fRequire(kind >= 0 && kind <= 5);
    fuzz::cl_fRequire(_cl_messagePayload::cl_fWordOfKind(kind) == first || kind == 0);

    _cl_WidgetMesaj panel(&project->manager);
    panel.resize(800, 400);
    _cl_mesajWidget *composer = panel.cl_oMesajWidget;
    _cl_satr *rows[2] = {composer->cl_fAddSatr(QStringLiteral("r0")),
                         composer->cl_fAddSatr(QStringLiteral("r1"))};
    _commItem *items[4] = {
        rows[0]->cl_fLabelObjeEkle(statikText, 0, false, QStringLiteral("i0")),
        rows[0]->cl_fLabelObjeEkle(numericvar, 100, false, QStringLiteral("i1")),
        rows[1]->cl_fLabelObjeEkle(onoff, 0, false, QStringLiteral("i2")),
        rows[1]->cl_fLabelObjeEkle(kontrolkar, 100, false, QStringLiteral("i3")),
    };
    const int where = (data[0] >> 2) & 3;
    QWidget *target = where == 0   ? static_cast<QWidget *>(rows[0])
                      : where == 1 ? static_cast<QWidget *>(items[1])
                      : where == 2 ? static_cast<QWidget *>(rows[1])
                                   : static_cast<QWidget *>(panel.cl_oRecycleBin);
    drop(target, QPoint(data[1], 10), format(data[0] & 3), payload);
    composer->cl_fFinishSlides();

    // Every item of the map stands in exactly one row of the composer.
    int placed = 0;
    for (_cl_satr *row : composer->cl_fRowsInOrder()) {
        fuzz::cl_fRequire(composer->cl_vRows->value(row->cl_vRowId) == row);
        for (_commItem *item : composer->cl_fItemsOf(row)) {
            fuzz::cl_fRequire(composer->cl_vItems->value(item->cl_vId) == item);
            fuzz::cl_fRequire(item->parentWidget() == row);
            ++placed;
        }
    }
    fuzz::cl_fRequire(placed == composer->cl_vItems->size());
    fuzz::cl_fRequire(composer->cl_vItems->size() <= 5);

    // What the composer writes now reads back whole.
    QByteArray block;
    {
        QDataStream out(&block, QIODevice::WriteOnly);
        composer->cl_fSave(out);
    }
    _cl_mesajWidget again(&project->manager);
    QDataStream in(block);
    fuzz::cl_fRequire(again.cl_fLoad(in));
    fuzz::cl_fRequire(in.atEnd());
    fuzz::cl_fRequire(again.cl_vItems->size() == composer->cl_vItems->size());
    fuzz::cl_fRequire(again.cl_vRows->size() == composer->cl_vRows->size());
    return 0;
}
