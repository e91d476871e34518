/*
 * Builds an in-memory project and paints pages made on it without a view. The constructor works in
 * a fixed order, since the library reader needs the operand manager and the host needs both
 * library and manager. Pages get plain pointers to the manager and host the project owns, so
 * destroy them before it.
 */
#include "fuzz/scenefixture.h"

#include "core/commandlibraryreader.h"
#include "core/globalenv.h"
#include "fuzz/fuzzsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QGraphicsItem>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace lumera::fuzz {

// The manager works on this vector's own storage, so the vector must not be resized afterwards. A
// null entry is a free slot.
FuzzProject::FuzzProject() : cl_vSlotArray(cl_vOperandSlotCount, nullptr)
{
    const QString pictures = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/tr/commandimages/");
    QDir().mkpath(pictures);
    for (const char *name : {"kontak.png", "bobin.png"}) {
        QImage image(68, 58, QImage::Format_ARGB32);
        image.fill(Qt::white);
        image.save(pictures + QLatin1String(name));
    }
    cl_vOperands = std::make_unique<_cl_operandManager>(cl_vSlotArray.data());
    _cl_commandLibraryReader reader(&cl_vLibrary);
    reader.cl_vFilePath = cl_fSourceFile(QStringLiteral("tests/fixtures/ladder/scene/clib_scene.xml"));
    reader.cl_fKomutKutuphanesiAyarOku();
    reader.cl_fKomutKutuphanesiOku(cl_vOperands.get(), 13, nullptr);
    cl_vHost = std::make_unique<_cl_offlineLayerHost>(&cl_vLibrary, cl_vOperands.get());
}

std::unique_ptr<_cl_layer> FuzzProject::newPage(int pageType)
{
    auto page = std::make_unique<_cl_layer>(cl_vOperands.get(), cl_vHost.get(),
                                            _cl_layer::cl_fDefaultSceneRect(pageType));
    page->cl_vPageType = pageType;
    page->cl_vName = QStringLiteral("Sayfa");
    return page;
}

// Takes every filled slot, not just recent ones. Names are copied first, so nothing is deleted
// while the slots are walked.
void FuzzProject::cl_fForgetNewOperands()
{
    QStringList names;
    for (const _cl_operandDataDeger *operand : qAsConst(cl_vSlotArray))
        if (operand)
            names << operand->cl_vName;
    for (const QString &name : qAsConst(names))
        cl_vOperands->cl_fDeleteOperand(name);
    cl_vHost->cl_vItemCounter = 0;
}

void FuzzProject::paint(_cl_layer &page)
{
    // Every item paints itself once, as a view has it paint when it shows
    // the item; the page's background (rail, row numbers and grid over the
    // whole page height) is left out, so the work follows the items the
    // record made, not the page's size.
    static QImage image(64, 64, QImage::Format_ARGB32);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    // Reaches from -1e6 to 1e6 both ways, so items that draw only their exposed part draw all of
    // it.
    option.exposedRect = QRectF(-1e6, -1e6, 2e6, 2e6);
    for (QGraphicsItem *item : page.items()) {
        if (!item->isVisible())
            continue;
        painter.save();
        option.rect = item->boundingRect().toAlignedRect();
        item->paint(&painter, &option, nullptr);
        painter.restore();
    }
    painter.end();
    // No event loop runs here, so objects given to deleteLater go now, after the item walk has
    // ended.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace lumera::fuzz
