#pragma once

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QUndoCommand>
#include <QVariant>

class QDataStream;

namespace lumera {

class Element;
class Scene;
class SceneWidget;

// The undoable changes of the screen designer's elements. The commands name
// their element by pointer; an element that is on no page belongs to the
// add command that made it, which deletes it when the command goes.

// Adds an element: a new one of a kind, a copy of another, or one read from
// the project stream. It is put on the page current when the command is
// first done, and redone onto that page later.
class AddCommand : public QUndoCommand
{
public:
    enum ReadOutcome { Read, UnknownKind, Damaged };

    AddCommand(int kind, SceneWidget *designer, int polygonSides);
    AddCommand(const Element *source, SceneWidget *designer);
    // Reads an element entry (kind, position, record); readOutcome tells
    // whether it could be read, and element is null when not.
    AddCommand(QDataStream &stream, SceneWidget *designer);
    ~AddCommand() override;

    void redo() override;
    void undo() override;

    static Element *createElement(int kind, SceneWidget *designer, int polygonSides);
    static Element *copyElement(const Element *source);

    Element *element = nullptr;
    SceneWidget *designer;
    QPointF position;
    int polygonSides = 3;
    ReadOutcome readOutcome = Read;

private:
    QPointer<Scene> cl_oPage;
};

// Takes an element off its page; undone, it goes back to that page.
class DeleteCommand : public QUndoCommand
{
public:
    DeleteCommand(Element *element, SceneWidget *designer);
    void redo() override;
    void undo() override;

    Element *element;
    SceneWidget *designer;

private:
    QPointer<Scene> cl_oPage;
};

class MoveCommand : public QUndoCommand
{
public:
    MoveCommand(Element *element, const QPointF &oldPos);
    void redo() override;
    void undo() override;
    bool mergeWith(const QUndoCommand *other) override;
    int id() const override { return 1234; }

    Element *element;
    QPointF oldPos;
    QPointF newPos;
};

// A resize step keeps the element's exact shape before and after, so that
// undo and redo give back exactly the sizes the user had (the rectangles of
// the handle pass through the grid and the outline margin).
class ResizeCommand : public QUndoCommand
{
public:
    ResizeCommand(Element *element, const QRectF &oldRect, const QRectF &newRect);
    void redo() override;
    void undo() override;
    bool mergeWith(const QUndoCommand *other) override;
    int id() const override { return 3456; }

    Element *element;
    QRectF oldRect;
    QRectF newRect;

private:
    QVariant cl_vOldShape;
    QVariant cl_vNewShape;
};

class RotateCommand : public QUndoCommand
{
public:
    RotateCommand(Element *element, float oldAngle);
    void redo() override;
    void undo() override;
    bool mergeWith(const QUndoCommand *other) override;
    int id() const override { return 2345; }

    Element *element;
    float oldAngle;
    float newAngle;
};

} // namespace lumera
