#pragma once

#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "hmi/hmidialogs.h"
#include "tests/support/testenvironment.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QStringList>

class QWidget;

namespace lumera {
class Element;
class SceneWidget;
} // namespace lumera

namespace lumera::test {

// Dialogs that answer at once from queued answers and remember what they
// were asked; an empty queue answers like a cancelled dialog.
class FakeDialogs : public HmiDialogs
{
public:
    QColor askColor(const QColor &initial) override;
    QString askOpenFile(QWidget *parent, const QString &title, const QString &folder,
                        const QString &filter) override;
    void showMessage(QWidget *parent, const QString &title, const QString &text) override;
    bool askApplyEdits(QWidget *parent) override;

    QList<QColor> colors;
    QList<bool> applyAnswers; // an empty queue answers "Hayır"
    int applyQuestions = 0;
    QStringList files;
    QList<QColor> askedColors;
    QStringList askedTitles;
    QStringList askedFilters;
    QStringList messages;
};

// An operand manager over its own slot array.
class OperandFixture
{
public:
    OperandFixture();
    ~OperandFixture();
    _cl_operandDataDeger *declare(const QString &name, const QString &type);

    _cl_operandDataDeger *operandSlots[cl_vOperandSlotCount];
    _cl_operandManager *manager;
};

// A designer of the project tab's size (128 x 160 at zoom 2.0) with one
// page, its dialogs replaced by fake ones.
SceneWidget *makeDesigner(_cl_operandManager *manager, FakeDialogs *dialogs, bool show = false);

// Mouse events on a designer's view at scene points, as a user's hand makes them.
void pressAt(SceneWidget *designer, const QPointF &scenePoint);
void moveTo(SceneWidget *designer, const QPointF &scenePoint);
void releaseAt(SceneWidget *designer, const QPointF &scenePoint);
void clickAt(SceneWidget *designer, const QPointF &scenePoint);
// The scene point at the middle of a handle of the element (0 move, 1 rotate,
// 2 property, 3 resize: the outline point it stands on).
QPointF handleCentre(SceneWidget *designer, const Element *element, int outlinePoint);

// Bytes from a hex text: pairs of hex digits, blanks and line breaks free,
// "#" starts a comment that runs to the end of the line.
QByteArray bytesFromHex(const QString &text);
QByteArray fixtureBytes(const QString &relativePath);

// A TrueType file of the installed fonts.
QString dejaVuSansFile();

} // namespace lumera::test
