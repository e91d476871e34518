#pragma once

#include <QGraphicsObject>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QVector>

class QDataStream;

namespace lumera {

class _cl_connector;
class _cl_layer;
class _cl_streamBuffer;

// The item numbers at one side of a wire. It reads as the list it holds;
// every write tells its wire, which tells its page, so the page's placement
// check learns of the change without comparing every wire of the page.
class _cl_wireEnds
{
public:
    explicit _cl_wireEnds(_cl_connector &wire) : cl_vWire(&wire) {}
    _cl_wireEnds(const _cl_wireEnds &) = delete;
    _cl_wireEnds &operator=(const _cl_wireEnds &other) { return *this = other.cl_vList; }
    _cl_wireEnds &operator=(const QList<int> &list)
    {
        cl_vList = list;
        cl_fChanged();
        return *this;
    }

    operator const QList<int> &() const { return cl_vList; }
    const QList<int> &cl_fList() const { return cl_vList; }
    int size() const { return cl_vList.size(); }
    int count() const { return cl_vList.size(); }
    bool isEmpty() const { return cl_vList.isEmpty(); }
    int first() const { return cl_vList.first(); }
    int last() const { return cl_vList.last(); }
    int at(int i) const { return cl_vList.at(i); }
    int value(int i, int otherwise = 0) const { return cl_vList.value(i, otherwise); }
    bool contains(int number) const { return cl_vList.contains(number); }
    int indexOf(int number) const { return cl_vList.indexOf(number); }
    QList<int>::const_iterator begin() const { return cl_vList.cbegin(); }
    QList<int>::const_iterator end() const { return cl_vList.cend(); }
    bool operator==(const QList<int> &list) const { return cl_vList == list; }
    bool operator!=(const QList<int> &list) const { return cl_vList != list; }

    void append(int number)
    {
        cl_vList.append(number);
        cl_fChanged();
    }
    bool removeOne(int number)
    {
        const bool removed = cl_vList.removeOne(number);
        if (removed)
            cl_fChanged();
        return removed;
    }
    int removeAll(int number)
    {
        const int removed = cl_vList.removeAll(number);
        if (removed)
            cl_fChanged();
        return removed;
    }
    void clear() { *this = QList<int>(); }

private:
    void cl_fChanged();

    _cl_connector *cl_vWire;
    QList<int> cl_vList;
};

// Whether a wire starts at the left power rail; a write tells the wire as a
// write of its ends does.
class _cl_wireRail
{
public:
    explicit _cl_wireRail(_cl_connector &wire) : cl_vWire(&wire) {}
    _cl_wireRail(const _cl_wireRail &) = delete;
    _cl_wireRail &operator=(const _cl_wireRail &other) { return *this = bool(other); }
    _cl_wireRail &operator=(bool rail)
    {
        if (rail != cl_vRail) {
            cl_vRail = rail;
            cl_fChanged();
        }
        return *this;
    }
    operator bool() const { return cl_vRail; }

private:
    void cl_fChanged();

    _cl_connector *cl_vWire;
    bool cl_vRail = false;
};

// One wire of a ladder page: it joins the outputs of its source objects to the
// inputs of its target objects, or the left power rail to the input of one
// object. It routes itself orthogonally from the objects' connection points,
// draws the route and reports when the route would run through another command
// object or cross another wire. Objects are named by item number.
class _cl_connector : public QGraphicsObject
{
    Q_OBJECT

public:
    enum { Type = UserType + 5 };
    static constexpr qint32 cl_cRecordVersion = 1;
    // A record stores each list's length in one byte.
    static constexpr int cl_cMaxEnds = 255;

    _cl_connector(int number, _cl_layer *layer);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    // Each segment widened by 5 on every side; made when asked (hover and hit
    // tests), not at each routing, as most wires of a large page are never asked.
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void cl_fAddTarget(int itemNo);
    void cl_fRemoveTarget(int itemNo);
    void cl_fAddSource(int itemNo);
    void cl_fRemoveSource(int itemNo);
    bool cl_fIsIncomplete() const { return cl_vTargets.isEmpty() || cl_vSources.isEmpty(); }
    // Whether a list can take one more entry and still be written.
    bool cl_fCanAddTarget() const { return cl_vTargets.size() < cl_cMaxEnds; }
    bool cl_fCanAddSource() const { return cl_vSources.size() < cl_cMaxEnds; }

    bool cl_fCrosses(double x1, double y1, double x2, double y2) const;
    // Rebuilds the route; with check set, true when it collides.
    bool cl_fCollides(bool check);

    void cl_fSave(QDataStream &stream) const;
    void cl_fSave(_cl_streamBuffer &buffer) const;
    // Reads the record after its number. False when the record is not version
    // 1 or the stream ran out.
    bool cl_fLoad(QDataStream &stream);
    QString cl_fClipboardText() const;

    // Something the routing depends on changed (the ends, the rail flag, the
    // route itself): the page hears of it.
    void cl_fChanged();

    int cl_vNumber;
    _cl_wireEnds cl_vTargets{*this};
    _cl_wireEnds cl_vSources{*this};
    _cl_layer *cl_vLayer;
    _cl_wireRail cl_vRail{*this};
    bool cl_vHovered = false;
    bool cl_vFresh = true;
    // The route, written by the routing alone (cl_fCollides).
    QVector<QLineF> cl_vSegments;
    double cl_vWidth = 0;
    double cl_vHeight = 0;
    int cl_vTop = 0;
    int cl_vLeft = 0;
    // Whether the last routing met an object or a wire, checked or not.
    bool cl_vLastCollided = false;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
};

} // namespace lumera
