// Undo commands of rung labels.
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/undocommands.h"

namespace lumera {

// The first scroll value is taken here, before the push runs redo, so each undo and redo can bring
// the page back to where the label was added.
AddEtiketCommand::AddEtiketCommand(_cl_layer *layer, const QPointF &pos, int labelNo)
    : cl_vLayer(layer), cl_vPos(pos), cl_vLabelNo(labelNo), cl_vScroll(layer->cl_fScrollValue())
{
    cl_fTellProjectChanged(layer);
}

void AddEtiketCommand::redo()
{
    cl_vLayer->cl_fScrollToY(cl_vScroll);
    // With -1 passed in, the number is only known once the label exists. Storing it lets undo
    // remove that label and later redos re-create it under the same number, so later steps that
    // name it still find it.
    if (_cl_ladderetiket *label = cl_vLayer->cl_fCreateLabel(cl_vPos, cl_vLabelNo))
        cl_vLabelNo = label->cl_vNumber;
}

void AddEtiketCommand::undo()
{
    cl_vLayer->cl_fScrollToY(cl_vScroll);
    cl_vLayer->cl_fRemoveLabel(cl_vLabelNo);
}

RemoveEtiket::RemoveEtiket(_cl_layer *layer, int labelNo)
    : cl_vLayer(layer), cl_vLabelNo(labelNo), cl_vScroll(layer->cl_fScrollValue())
{
    cl_fTellProjectChanged(layer);
    // Position and text are copied now because redo deletes the label they are read from.
    if (const _cl_ladderetiket *label = layer->cl_fLabel(labelNo)) {
        cl_vPos = label->pos();
        cl_vText = label->cl_vText;
    }
}

void RemoveEtiket::redo()
{
    cl_vLayer->cl_fScrollToY(cl_vScroll);
    cl_vLayer->cl_fRemoveLabel(cl_vLabelNo);
}

void RemoveEtiket::undo()
{
    cl_vLayer->cl_fScrollToY(cl_vScroll);
    // The label comes back as it was, text included.
    if (_cl_ladderetiket *label = cl_vLayer->cl_fCreateLabel(cl_vPos, cl_vLabelNo))
        label->cl_fSetText(cl_vText);
}

SetEtiketNotes::SetEtiketNotes(_cl_layer *layer, int labelNo, const QString &text)
    : cl_vLayer(layer), cl_vLabelNo(labelNo), cl_vNew(text)
{
    cl_fTellProjectChanged(layer);
    // The old text must be read before the first redo overwrites it. Without such a label the old
    // text stays empty and the scroll value 0.
    if (const _cl_ladderetiket *label = layer->cl_fLabel(labelNo)) {
        cl_vOld = label->cl_vText;
        cl_vScroll = layer->cl_fScrollValue();
    }
}

void SetEtiketNotes::redo()
{
    cl_vLayer->cl_fScrollToY(cl_vScroll);
    // Looked up by number each time, since another step may have deleted and re-created the label
    // in between.
    if (_cl_ladderetiket *label = cl_vLayer->cl_fLabel(cl_vLabelNo))
        label->cl_fSetText(cl_vNew);
}

void SetEtiketNotes::undo()
{
    cl_vLayer->cl_fScrollToY(cl_vScroll);
    if (_cl_ladderetiket *label = cl_vLayer->cl_fLabel(cl_vLabelNo))
        label->cl_fSetText(cl_vOld);
}

} // namespace lumera
