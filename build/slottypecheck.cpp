// The build is the last gate of the commands' operand slots: whatever road an
// operand came into a slot by (the pop-up, a retype in a table or a
// workbook, an imported sub-program, a stored project), a slot holding one of
// a type its command does not read, or a call binding one of another type
// than its parameter, stops the build with a finding at the command that
// names page, row, command, slot, operand and both types. The controller
// reads a slot's operand through a pointer of the slot's type: a driver told
// to write an Integer at a Bit's address overwrites its neighbours.
#include "build/buildhost.h"
#include "build/codegenerator.h"
#include "ladder/scene/commandslotcheck.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

namespace lumera {

void _cl_codeGenerator::cl_fCheckSlotTypes(int page, const _cl_object *object)
{
    const _cl_layer *layer = cl_vHost->cl_fBuildPages().value(page);
    for (const QString &refusal : _cl_commandSlotCheck::cl_fRefusals(layer, object))
        cl_fBuildError(page, object->cl_vItemNo, refusal);
}

void _cl_codeGenerator::cl_fCheckSlotTypesOfTheRest()
{
    // Objects no rung reached (a command joined to nothing, or on a page the
    // walk stopped before) are held to the rule too: a wire drawn later
    // must not bring one into the program unchecked.
    const QList<_cl_layer *> pages = cl_vHost->cl_fBuildPages();
    for (int p = 0; p < pages.size(); ++p) {
        const _cl_layer *page = pages.at(p);
        for (int item = 0; item < page->cl_fTableExtent(); ++item) {
            const _cl_object *object = page->cl_fObject(item);
            if (object && !cl_vGenerated.contains(object))
                cl_fCheckSlotTypes(p, object);
        }
    }
}

} // namespace lumera
