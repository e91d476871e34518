#pragma once

// A ladder page of many rungs for the scene benchmarks: rows of six contacts
// and a coil, each row fed from the rail and wired in series.

#include "core/commandlibrary.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "tests/support/scenehost/basiclayerhost.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

#include <QList>
#include <QPixmap>

#include <memory>

namespace lumera::bench {

constexpr int cl_cContactsPerRow = 6;

// A contact (0) or a coil (1): a 70 x 60 picture with its connection points
// and one operand slot above it.
inline std::unique_ptr<_cl_commandDef> ladderEntry(int commandIndex)
{
    auto entry = std::make_unique<_cl_commandDef>();
    entry->cl_vKomutIndex = commandIndex;
    entry->cl_vPictureWidth = 70;
    entry->cl_vPictureHeight = 60;
    entry->cl_vInputPoint = QPointF(0, 30);
    entry->cl_vOutputPoint = QPointF(70, 30);
    entry->cl_vOperandCount = 1;
    entry->cl_vOperandDefs.resize(1);
    entry->cl_vOperandDefs[0].cl_vY = -15;
    entry->cl_vOperandDefs[0].cl_vDirection = 62;
    entry->cl_vCode = commandIndex == 0 ? QStringLiteral("if((Par0))") : QStringLiteral("(Par0) = 1;");
    auto picture = std::make_unique<QPixmap>(68, 58);
    picture->fill(Qt::white);
    entry->cl_vPicture = std::move(picture);
    return entry;
}

// Wire `number` from the output of `source` (the rail when negative) to the
// input of `target`.
inline void join(_cl_layer &page, int number, int source, int target)
{
    _cl_connector *wire = page.cl_fCreateConnector(number);
    wire->cl_vFresh = false;
    if (source < 0) {
        wire->cl_vRail = true;
    } else {
        wire->cl_vSources = {source};
        page.cl_fObject(source)->cl_vOutputConnector = number;
    }
    wire->cl_vTargets = {target};
    page.cl_fObject(target)->cl_vInputConnector = number;
}

// Fills rows 0 .. rows-1 of the page; -1 when the page is full, else 0.
inline int buildRows(_cl_layer &page, int rows, const QList<_cl_operandDataDeger *> &names)
{
    int wire = 0;
    for (int row = 0; row < rows; ++row) {
        const double y = 50 + 110.0 * row;
        int previous = -1;
        for (int column = 0; column <= cl_cContactsPerRow; ++column) {
            _cl_object *object =
                page.cl_fCreateObject(column == cl_cContactsPerRow ? 1 : 0, QPointF(31.2 + 90 * column, y));
            if (!object)
                return -1 - row;
            object->cl_fSetOperand(0, names.at((row * 7 + column) % names.size()));
            join(page, wire++, previous, object->cl_vItemNo);
            previous = object->cl_vItemNo;
        }
    }
    return 0;
}

// The project of a benchmark page: the contact and the coil, 500 bit
// operands and a page host.
struct RungProject
{
    RungProject() : cl_vSlots(new _cl_operandDataDeger *[cl_vOperandSlotCount]), cl_vOperands(cl_vSlots.get())
    {
        cl_vLibrary.cl_fInsert(ladderEntry(0));
        cl_vLibrary.cl_fInsert(ladderEntry(1));
        for (int i = 0; i < 500; ++i)
            cl_vNames << cl_vOperands.cl_fGetOrCreateOperand(QStringLiteral("Bit%1").arg(i));
        cl_vHost = std::make_unique<_cl_basicLayerHost>(&cl_vLibrary, &cl_vOperands);
    }

    _cl_commandLibrary cl_vLibrary;
    std::unique_ptr<_cl_operandDataDeger *[]> cl_vSlots;
    _cl_operandManager cl_vOperands;
    QList<_cl_operandDataDeger *> cl_vNames;
    std::unique_ptr<_cl_basicLayerHost> cl_vHost;
};

} // namespace lumera::bench
