// Lining up the objects of web and panel pages: the align buttons move the
// selected objects to an edge or centre of the reference object (the first
// object of the selection), the page buttons centre each on the page, and the
// distribute buttons spread the objects between the two outermost ones.
#include "ladder/editor/editor.h"

#include "core/objeproperties.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

#include <QMap>

namespace lumera {

namespace {

// Only spread() tests for this kind: such objects are left out of a distribution, yet the align
// and page buttons still move them.
constexpr int kFunctionKeyKind = 22;

// CentreX and CentreY name the coordinate that changes, not the direction of the line the objects
// end up on.
enum class Edge { Left, Right, Top, Bottom, CentreX, CentreY };
// Centres makes the distances between neighbouring centres equal; Gaps makes the empty space
// between neighbours equal, which differs once the sizes differ.
enum class Spread { Centres, Gaps };

} // namespace

namespace {

// Changes one coordinate of each object and keeps the other. The count in selected covers items of
// every kind, so one command object selected with another item passes the test for two.
void alignTo(_cl_layer *page, const QList<_cl_object *> &objects, int selected, Edge edge)
{
    const _cl_object *reference = page->cl_fObject(page->cl_vReferansObje);
    if (selected < 2 || !reference || !reference->cl_vProperties)
        return;
    // Position and size are copied before the loop because the reference can be among the objects
    // moved; the target then stays the same for all of them.
    const double rx = reference->x();
    const double ry = reference->y();
    const QSizeF rs = reference->cl_vProperties->cl_fSize();
    for (_cl_object *object : objects) {
        const QSizeF size = object->cl_vProperties ? object->cl_vProperties->cl_fSize() : QSizeF();
        QPointF to = object->pos();
        switch (edge) {
        case Edge::Left:
            to.setX(rx);
            break;
        case Edge::Top:
            to.setY(ry);
            break;
        case Edge::Right:
            // With the reference at x 100 and 60 wide, an object 80 wide goes to 100 + 60 - 80 =
            // 80. One 200 wide would get -40 and is held at 0, so its right edge no longer lines
            // up.
            to.setX(qMax(0.0, rx + rs.width() - size.width()));
            break;
        case Edge::Bottom:
            to.setY(qMax(0.0, ry + rs.height() - size.height()));
            break;
        case Edge::CentreX:
            to.setX(qMax(0.0, rx + rs.width() * 0.5 - size.width() * 0.5));
            break;
        case Edge::CentreY:
            to.setY(qMax(0.0, ry + rs.height() * 0.5 - size.height() * 0.5));
            break;
        }
        object->cl_fMoveTo(to);
    }
}

// Keeps the first and last object in place and moves those between. First and last go by left or
// top position, not by how far an object reaches.
void spread(const QList<_cl_object *> &objects, int selected, bool across, Spread how)
{
    if (selected < 3)
        return;
    // By position; of two objects at the same place the later one counts.
    QMap<double, _cl_object *> order;
    // The map sorts by position and holds one object per key; an object displaced by a later one
    // at the same position is neither counted nor moved.
    for (_cl_object *object : objects) {
        if (object->cl_vProperties && object->cl_vProperties->cl_vBagInt != kFunctionKeyKind)
            order.insert(across ? object->x() : object->y(), object);
    }
    const QList<_cl_object *> line = order.values();
    const int n = line.size();
    // Counted again, since the filter and equal positions can leave fewer than the selection had.
    // It also keeps n - 1 at 2 or more for the divisions below.
    if (n < 3)
        return;
    const auto start = [across](const _cl_object *o) { return across ? o->x() : o->y(); };
    const auto extent = [across](const _cl_object *o) {
        const QSizeF size = o->cl_vProperties->cl_fSize();
        return across ? size.width() : size.height();
    };
    const auto centre = [across](const _cl_object *o) {
        return across ? o->cl_fCenterX() : o->cl_fCenterY();
    };
    if (how == Spread::Centres) {
        const double c0 = centre(line.first());
        // Centres at 50, 90 and 250 give a step of (250 - 50) / 2 = 100, so the middle one moves
        // to 150.
        const double step = (centre(line.last()) - c0) / (n - 1);
        for (int i = 1; i <= n - 2; ++i) {
            if (across)
                line.at(i)->cl_fSetCenterX(c0 + i * step);
            else
                line.at(i)->cl_fSetCenterY(c0 + i * step);
        }
        return;
    }
    double inner = 0;
    for (int i = 1; i <= n - 2; ++i)
        inner += extent(line.at(i));
    const double end0 = start(line.first()) + extent(line.first());
    // Objects at 0 (40 wide) and 100 with one 20 wide between give (100 - 40 - 20) / 2 = 20,
    // placing the middle one at 60. When the objects need more room than there is, the gap is
    // negative and they overlap evenly.
    const double gap = (start(line.last()) - end0 - inner) / (n - 1);
    double position = start(line.first());
    double previousExtent = extent(line.first());
    for (int i = 1; i <= n - 2; ++i) {
        position += previousExtent + gap;
        previousExtent = extent(line.at(i));
        if (across)
            line.at(i)->cl_fSetX(position);
        else
            line.at(i)->cl_fSetY(position);
    }
}

// The command objects of the selection of the page shown (with the number of
// selected items of every kind) are handed to the arrangement; it changes
// the page without an undo step, so the project is marked modified here.
template <typename Arrange> void arrange(_cl_editor *editor, Arrange &&body)
{
    _cl_layer *page = editor->cl_oAktifLayer;
    if (!page)
        return;
    const QList<QGraphicsItem *> selection = page->selectedItems();
    QList<_cl_object *> objects;
    for (QGraphicsItem *item : selection) {
        // The type test is what makes the static_cast valid; other items are dropped here but
        // still counted in selection.size().
        if (item->type() == _cl_object::Type)
            objects.append(static_cast<_cl_object *>(item));
    }
    if (objects.isEmpty())
        return;
    // Positions are taken before body runs, in the order of objects, so the loop after it can
    // compare by index.
    const QList<QPointF> before = [&objects] {
        QList<QPointF> places;
        for (const _cl_object *object : objects)
            places.append(object->pos());
        return places;
    }();
    body(page, objects, int(selection.size()));
    for (int i = 0; i < objects.size(); ++i) {
        // Set only when something really moved; pressing a button on objects already in place
        // leaves the flag as it was.
        if (objects.at(i)->pos() != before.at(i))
            editor->cl_vDegisiklikVar = true;
    }
}

} // namespace

void _cl_editor::cl_fAlignSol(bool)
{
    arrange(this, [](_cl_layer *p, const auto &o, int n) { alignTo(p, o, n, Edge::Left); });
}

void _cl_editor::cl_fAlignSag(bool)
{
    arrange(this, [](_cl_layer *p, const auto &o, int n) { alignTo(p, o, n, Edge::Right); });
}

void _cl_editor::cl_fAlignTop(bool)
{
    arrange(this, [](_cl_layer *p, const auto &o, int n) { alignTo(p, o, n, Edge::Top); });
}

void _cl_editor::cl_fAlignBottom(bool)
{
    arrange(this, [](_cl_layer *p, const auto &o, int n) { alignTo(p, o, n, Edge::Bottom); });
}

// Centres on a shared horizontal line, so it is y that changes.
void _cl_editor::cl_fAlignCenterHor(bool)
{
    arrange(this, [](_cl_layer *p, const auto &o, int n) { alignTo(p, o, n, Edge::CentreY); });
}

// Centres on a shared vertical line, so it is x that changes.
void _cl_editor::cl_fAlignCenterVer(bool)
{
    arrange(this, [](_cl_layer *p, const auto &o, int n) { alignTo(p, o, n, Edge::CentreX); });
}

// Needs no reference object and ignores the count, so a single selected object is enough.
void _cl_editor::cl_fAlignScreenHorizantal(bool)
{
    arrange(this, [](_cl_layer *, const auto &objects, int) {
        for (_cl_object *object : objects)
            object->cl_fCenterOnPageX();
    });
}

void _cl_editor::cl_fAlignScreenVertical(bool)
{
    arrange(this, [](_cl_layer *, const auto &objects, int) {
        for (_cl_object *object : objects)
            object->cl_fCenterOnPageY();
    });
}

void _cl_editor::cl_fDistrubuteHorCenter(bool)
{
    arrange(this, [](_cl_layer *, const auto &o, int n) { spread(o, n, true, Spread::Centres); });
}

void _cl_editor::cl_fDistrubuteHorSpace(bool)
{
    arrange(this, [](_cl_layer *, const auto &o, int n) { spread(o, n, true, Spread::Gaps); });
}

void _cl_editor::cl_fDistrubuteVerCenter(bool)
{
    arrange(this, [](_cl_layer *, const auto &o, int n) { spread(o, n, false, Spread::Centres); });
}

// Passing false for across makes spread() sort, measure and move by y and height.
void _cl_editor::cl_fDistrubuteVerrSpace(bool)
{
    arrange(this, [](_cl_layer *, const auto &o, int n) { spread(o, n, false, Spread::Gaps); });
}

} // namespace lumera
