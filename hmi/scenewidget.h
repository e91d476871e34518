#pragma once

#include "core/datatype.h"
#include "hmi/designerservices.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

class QDataStream;
class QGraphicsItemGroup;
class QGraphicsView;
class QLayout;
class QUndoStack;

namespace lumera {

class Element;
class Scene;
class _cl_operandManager;

// The screen designer of one project: a fixed-size view on one of its pages
// (the operator-panel screens), the clipboard, the item groups, the zoom and
// one undo stack shared by all pages. Every change of an element goes
// through an undo command. The designer owns its font, language and image
// libraries; its section of the project stream holds them and the pages.
class SceneWidget : public QWidget
{
    Q_OBJECT

public:
    SceneWidget(int pageWidth, int pageHeight, float zoom, _cl_operandManager *operandTable,
                const QMap<QString, _cl_dataTypeRange> &rangeMap, QWidget *parent = nullptr);
    ~SceneWidget() override;

    void addScene(const QString &name);
    void setCurrentScene(int index);
    Scene *currentScene() const;
    QStringList sceneNames() const;
    // Removes and deletes the page. The undo history is cleared first: its
    // steps may name the page's elements.
    void removeScene(int index);
    void renameSceneReferences(const QString &oldName, const QString &newName);
    void setPanelContainer(QWidget *host);
    QUndoStack *undoStack() const { return cl_oUndoStack; }
    QStringList toSvg() const;
    // What an element's property dialog holds and its "Tamam" would apply,
    // applied without closing the dialog: a save and a close of the project
    // take it as they take what is typed in the project's other forms.
    // Whether anything was applied.
    bool applyPendingEdits();
    // The designer record of the project stream: libraries, pages, elements.
    void save(QDataStream &stream) const;
    // Replaces every page with those read. A record of an element kind this
    // program does not know, or a damaged record, is refused with a message
    // (the designer is then left without pages); nothing is read past it.
    // The undo history starts empty: what the file held is no step of it.
    bool load(QDataStream &stream, QString *errorMessage = nullptr);
    void connectElement(Element *element);
    void zoomBy(double factor);
    DesignerServices &services() { return cl_oServices; }
    // The elements of the current page that are selected (item groups and
    // the elements inside them are left out).
    QList<Element *> selectedElements() const;

    static QString newerVersionMessage();
    static QString damagedMessage();

    int pageWidth;
    int pageHeight;
    QList<Scene *> pages;
    int currentIndex = 0;
    QGraphicsView *view;
    QList<QPointer<Element>> clipboard;
    QList<QGraphicsItemGroup *> groups;
    float zoomStep = 1.0015f;
    QPointF lastScenePos;
    QPointF lastViewPos;
    bool cutPending = false;
    QPointer<QWidget> panelHost;
    _cl_operandManager *operandTable;
    QMap<QString, _cl_dataTypeRange> rangeMap;
    int polygonSides = 3;
    float initialZoom;
    float zoom;

public slots:
    void enableGrid(bool status);
    void buttonClicked(int id);
    void createLine();
    void createRect();
    void createPoly();
    void createVDisplay();
    void createText();
    void copy();
    void cut();
    void paste();
    void remove();
    void createGroup();
    void destroyGroup();
    void bringToFront();
    void sendToBack();
    void alignToTop();
    void alignToBottom();
    void alignToLeft();
    void alignToRight();
    // The side count of new polygons, from the side-count edit of a host.
    void polyTextChanged(const QString &text);
    void lineReturnPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void itemPositionChanged(QPointF oldPos, QPointF newPos);
    void itemSizeChanged(QRectF oldRect, QRectF newRect);
    void itemAngleChanged(float oldAngle, float newAngle);
    void propertyItemClicked(QLayout *mainLayout);

private:
    void pushAdd(int kind);
    void align(int edge);
    void restack(bool toFront);
    void clearPages();

    DesignerServices cl_oServices;
    QUndoStack *cl_oUndoStack;
};

} // namespace lumera
