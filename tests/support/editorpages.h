#pragma once

#include "core/objeproperties.h"
#include "core/objeproperty.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMap>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <algorithm>

namespace lumera {
namespace test {

// Whether a picture the objects of a scene show is still being read or
// drawn beside the window.
inline bool picturesComing(const QGraphicsScene *scene)
{
    const QList<QGraphicsItem *> items = scene ? scene->items() : QList<QGraphicsItem *>();
    for (const QGraphicsItem *item : items) {
        const auto *object = dynamic_cast<const _cl_object *>(item);
        if (!object || !object->cl_vProperties)
            continue;
        for (const _cl_objeProperty *property : object->cl_vProperties->cl_vPropertyMap)
            if (property->cl_vPictureComing)
                return true;
    }
    return false;
}

// Waits until the pictures a view shows have come: the view draws its
// objects (which asks for their pictures) and is drawn again as they come.
inline bool waitForThePictures(QGraphicsView *view, int ms = 60000)
{
    return QTest::qWaitFor(
        [view] {
            view->viewport()->grab();
            return !picturesComing(view->scene());
        },
        ms);
}

// An editor's page by its name; null when it has none of that name.
inline _cl_layer *pageNamed(const _cl_editor *editor, const QString &name)
{
    for (_cl_layer *page : editor->cl_oLayerList) {
        if (page->cl_vName == name)
            return page;
    }
    return nullptr;
}

// The command objects a page's scene holds (what the view draws), by place.
// The scene is asked through QGraphicsScene, as the view asks it.
inline QList<QPointF> objectPlaces(const QGraphicsScene *scene)
{
    QList<QPointF> places;
    for (const QGraphicsItem *item : scene->items()) {
        if (item->type() == _cl_object::Type)
            places << item->pos();
    }
    std::sort(places.begin(), places.end(), [](const QPointF &a, const QPointF &b) {
        return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
    });
    return places;
}

// Clicks the row of the editor's project tree that shows the text, as a user
// does (the tree must be on screen).
inline void clickTreeRow(_cl_editor *editor, const QString &text)
{
    QTreeView *tree = editor->cl_oProjeAgaci;
    const QList<QStandardItem *> found = editor->cl_oAgacModeli->findItems(text, Qt::MatchRecursive);
    QVERIFY2(found.size() == 1, qPrintable(text));
    tree->scrollTo(found.first()->index());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualRect(found.first()->index()).center());
}

// The project's first panel screen (its main one), built as a view builds
// it; null when it has none.
inline _cl_layer *panelScreen(_cl_editor *editor)
{
    for (_cl_layer *page : editor ? editor->cl_oLayerList : QList<_cl_layer *>())
        if (page->cl_vPageType == _cl_layer::PagePanelMain || page->cl_vPageType == _cl_layer::PagePanel) {
            page->cl_fEnsureBuilt();
            return page;
        }
    return nullptr;
}

// The picture objects of a screen by the picture each names.
inline QMap<QString, _cl_object *> pictureObjects(_cl_layer *screen)
{
    QMap<QString, _cl_object *> found;
    for (int slot = 0; screen && slot < _cl_layer::cl_cTableSize; ++slot) {
        _cl_object *object = screen->cl_fObject(slot);
        if (object && object->cl_vProperties && object->cl_vProperties->cl_vBagInt == 25)
            found.insert(object->cl_vProperties->cl_fGetValue(QStringLiteral("Dosya_Pathimaj")), object);
    }
    return found;
}

} // namespace test
} // namespace lumera
