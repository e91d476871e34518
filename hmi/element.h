#pragma once

#include <QGraphicsObject>
#include <QPointer>
#include <QPolygonF>
#include <QTabWidget>
#include <QVariant>

class QDataStream;
class QLayout;

class QVBoxLayout;

namespace lumera {

class DesignerServices;
class Property;
class ToolItem;

// A graphic item of a panel screen page: a line, rectangle, regular polygon,
// text or value display. It is never dragged itself: while it is selected it
// shows four handles (move, rotate, property, resize) on the points of its
// outline, and dragging a handle changes it; releasing the handle reports the
// change by a signal, from which the designer makes an undo command. Its
// properties paint it and edit it through its property dialog.
class Element : public QGraphicsObject
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType + 1 };
    enum Kind { LineKind = 0, RectKind = 1, PolygonKind = 2, ValueDisplayKind = 3, TextKind = 4 };

    ~Element() override;

    virtual void resizeTo(const QPointF &point);
    virtual void setSize(float width, float height);
    virtual void setSize(const QSizeF &size);
    virtual QSizeF size() const;
    virtual QString cTableRow() const;
    virtual QString svg() const;
    virtual void updateShape();
    virtual void createProperties() = 0;
    virtual void write(QDataStream &stream) const;
    // Reads the element's record; false when the record is damaged (the
    // stream ran out or a number lies outside what a page can hold).
    virtual bool read(QDataStream &stream);
    // The shape of the element (its line, rectangle or vertices) as a value,
    // and the shape set back from such a value: what a resize step restores.
    virtual QVariant shapeState() const = 0;
    virtual void setShapeState(const QVariant &state) = 0;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    void setName(int number);
    void addProperty(Property *property);
    void placeHandles();
    void initialize();
    QPointF snapToGrid(const QPointF &point) const;
    QPointF snapUpToGrid(const QPointF &point) const;
    // The outline's bounds less the handle margin on every side.
    QRectF innerRect() const;
    // The property dialog: its properties' pages as tabs above "Tamam" and
    // "İptal". It is built the first time one of these asks for it, so an
    // element read or copied but never opened costs no editor pages. Each
    // page scrolls within its tab, so the buttons stay in sight however
    // little room the dialog has.
    QWidget *dialogWidget() const;
    // The layout of the property dialog: the tabs above "Tamam" and "İptal".
    QLayout *dialogLayout() const;
    QTabWidget *tabs() const;
    // Whether a page of the dialog holds edits "Tamam" has not applied.
    bool hasPendingEdits() const;
    // What "Tamam" does before the dialog closes: every property applied.
    void applyEdits();
    // What "İptal" does before the dialog closes: the pages show the
    // properties again.
    void discardEdits();
    DesignerServices *services() const { return cl_oServices; }
    QList<ToolItem *> handles() const;
    // The shape when the resize handle was pressed.
    QVariant grabbedShape() const { return grabState; }

    double handleMargin = 2.5;
    QPolygonF outline;
    int kind;
    QPointF grabPos;
    QRectF grabRect;
    float grabAngle = 0;
    QList<Property *> properties;
    QString name;

    // True when a page value (position, size, point) is finite and inside
    // the range a stored page may use.
    static bool isSane(double value);
    static bool isSane(const QPointF &point);
    static bool isSane(const QRectF &rect);

signals:
    void positionChanged(QPointF oldP, QPointF newP);
    void sizeChanged(QRectF oldRect, QRectF newRect);
    void angleChanged(float oldAngle, float newAngle);
    void propertyButtonClicked(QLayout *layout);

protected slots:
    virtual void toolItemGrabbed(lumera::ToolItem *t);
    virtual void toolItemReleased(lumera::ToolItem *t);

private slots:
    void okButtonClicked();
    void cancelButtonClicked();
    // The dialog went out of sight with edits not applied (another element
    // was selected, its window closed): the user says whether they apply.
    void settleEdits();

protected:
    Element(int kind, DesignerServices *services, QGraphicsItem *parent);
    // The common part of a copy: geometry fields, an empty property list, no
    // dialog yet; the kind's copy adds property copies and initializes.
    Element(const Element &other);
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void setOutline(const QPolygonF &points);
    void copyTransformFrom(const Element &other);
    // The element's row of a panel C table: the kind's prefix, the data
    // type, the rounded position and size, then every property's fragments.
    QString tableRow(const QString &prefix, const QString &dataType) const;
    void closePanel();

    QSizeF baseSize{-1, -1};
    QVariant grabState;

private:
    void buildDialog() const;

    DesignerServices *cl_oServices;
    // Guarded: the panel host it is shown in may be deleted before the element.
    // Both are made on first use (see dialogWidget).
    mutable QPointer<QWidget> cl_oDialogWidget;
    mutable QPointer<QTabWidget> propertyTabs;
    bool cl_vSettleQueued = false;
};

} // namespace lumera

QDataStream &operator<<(QDataStream &stream, const lumera::Element *element);
QDataStream &operator>>(QDataStream &stream, lumera::Element *element);
