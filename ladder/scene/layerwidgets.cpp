// The widgets a page carries on its scene (the rung-label editor, the online
// force menu, the quick-search rows) and the slots that drive them, with the
// requests the page hands on to its editor.
#include "core/commanddef.h"
#include "core/globalenv.h"
#include "core/layoutmarks.h"
#include "core/operanddatadeger.h"
#include "core/operandvalue.h"
#include "core/refusedmark.h"
#include "ladder/scene/clearplace.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/etiketedit.h"
#include "ladder/scene/forcemenu.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"
#include "ladder/scene/onlineforcemenu.h"
#include "ladder/scene/undocommands.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>

namespace lumera {

namespace {
constexpr double kLabelEditorZ = 12000000;
constexpr double kForceMenuZ = 200000;
constexpr int kQuickSearchWidth = 200;
constexpr int kQuickSearchRowHeight = 32;
} // namespace

void _cl_layer::cl_fCreateCarriedWidgets()
{
    cl_vLabelEditor = new _cl_EtiketEdit;
    cl_vLabelEditor->setAutoFillBackground(false);
    cl_vLabelEditorProxy = addWidget(cl_vLabelEditor);
    cl_vLabelEditorProxy->setPos(0, -5000);
    cl_vLabelEditorProxy->hide();
    connect(cl_vLabelEditor, &_cl_EtiketEdit::cl_fEditKapat, this, &_cl_layer::cl_fEtiketUpdateOK);

    cl_vForceMenuProxy = new _forcemenu;
    cl_vForceMenu = new _cl_onlineForceMenu;
    connect(cl_vForceMenu->cl_oValueEdit, &_cl_forcelineedit::cl_fEditLineFocused, cl_vForceMenuProxy,
            &_forcemenu::cl_fHideDisableEnable);
    connect(cl_vForceMenu, &_cl_onlineForceMenu::cl_fHide, this, &_cl_layer::cl_fOnlineFrameHide);
    cl_vForceMenuProxy->setWidget(cl_vForceMenu);
    cl_vForceMenuProxy->hide();
    addItem(cl_vForceMenuProxy);
}

// Rung labels --------------------------------------------------------------

void _cl_layer::cl_fEtiketDblClicked(int EtiketPointerNo)
{
    const _cl_ladderetiket *label = cl_fLabel(EtiketPointerNo);
    if (!label)
        return;
    cl_vEditingLabel = EtiketPointerNo;
    const QRectF area(25, label->y(), label->cl_vWidth, label->cl_vHeight);
    cl_vLabelEditorProxy->setPos(label->pos());
    cl_vLabelEditorProxy->setGeometry(area);
    cl_vLabelEditor->setGeometry(area.toRect());
    cl_vLabelEditorProxy->setZValue(kLabelEditorZ);
    cl_vLabelEditor->setAutoFillBackground(false);
    cl_vLabelEditor->setPlainText(label->cl_vText);
    cl_vLabelEditorProxy->show();
    cl_vLabelEditor->setFocus(Qt::OtherFocusReason);
}

void _cl_layer::cl_fEtiketUpdateOK()
{
    if (cl_vEditingLabel == -1)
        return;
    if (cl_fLabel(cl_vEditingLabel))
        cl_vUndoStack->push(new SetEtiketNotes(this, cl_vEditingLabel, cl_vLabelEditor->toPlainText()));
    cl_vEditingLabel = -1;
    cl_vLabelEditorProxy->hide();
    emit cl_fTreeRefresh();
}

void _cl_layer::cl_fCloseLabelEditor()
{
    if (cl_vEditingLabel == -1)
        return;
    cl_fEtiketUpdateOK();
    // Closed from the keyboard, the keyboard goes on with the page.
    if (QGraphicsView *view = cl_fFirstView()) {
        if (!view->hasFocus())
            view->setFocus(Qt::OtherFocusReason);
    }
}

// Online force menu ----------------------------------------------------------

void _cl_layer::cl_fOperandDataClicked(int objeindex, int propindex)
{
    const _cl_object *object = cl_fObject(objeindex);
    if (!object || propindex < 0 || propindex >= object->cl_fSlotCount() ||
        propindex >= object->cl_vCommandDef->cl_vOperandDefs.size())
        return;
    // Just below the value it sets, touching it: the value stays in sight
    // while it is forced, and the pointer goes from the one to the other
    // without leaving both.
    const QRectF valueBox = object->cl_fValueBox(propindex).translated(object->pos());
    const QPointF at = valueBox.bottomLeft();

    const bool again =
        cl_vForceMenuProxy->isVisible() && cl_vEditObject == objeindex && cl_vEditSlot == propindex;
    cl_vEditObject = objeindex;
    cl_vEditSlot = propindex;

    const _cl_operandDataDeger *operand = object->cl_fOperand(propindex);
    if (!operand || operand->cl_vDisabled)
        return;
    // Over the same operand again while a value is typed into it: the typing
    // goes on.
    if (again && cl_vForceMenuProxy->cl_vKeepOpen)
        return;
    cl_vForceMenuProxy->cl_fOpenedOver(valueBox);
    cl_vForceMenuProxy->setPos(at);
    cl_vForceMenuProxy->show();
    cl_vForceMenuProxy->setZValue(kForceMenuZ);
    if (operand->cl_vDataType != cl_oGlobalEnv->cl_fDataTypeNames().value(0))
        cl_vForceMenu->cl_fShowValueEntry(operand->cl_vLiveValue);
    else if (operand->cl_vSystemName.contains(QLatin1String("IP[")))
        cl_vForceMenu->cl_fShowForceButtons();
    else
        cl_vForceMenu->cl_fShowSetReset();
}

void _cl_layer::cl_fOnlineFrameHide(QString deger, bool hidepanel)
{
    _cl_object *object = cl_fObject(cl_vEditObject);
    _cl_operandDataDeger *operand = object ? object->cl_fOperand(cl_vEditSlot) : nullptr;
    if (!deger.isEmpty() && operand) {
        // The request waits in the record until the link's next turn sends it.
        if (deger.contains(QLatin1String("frc0"))) {
            operand->cl_vForce0Clear = true;
            operand->cl_vForce1Clear = true;
            operand->cl_vWritePending = true;
        } else if (deger.contains(QLatin1String("frc1"))) {
            operand->cl_vForce1Set = true;
            operand->cl_vForce0Set = true;
            operand->cl_vWritePending = true;
        } else if (deger.contains(QLatin1String("frcnrm"))) {
            operand->cl_vForce1Clear = true;
            operand->cl_vForce0Set = true;
            operand->cl_vWritePending = true;
        } else {
            // The field shows the value that will be written, or keeps the
            // text marked with the reason it writes nothing.
            QString stored;
            QString reason;
            QLineEdit *field = cl_vForceMenu->cl_oValueEdit;
            if (_cl_operandValue::cl_fRequestWrite(operand, deger, &stored, &reason)) {
                _cl_refusedMark::cl_fClear(field);
                if (field->isVisible())
                    field->setText(stored);
                // Written: the menu goes once the pointer leaves it, and the
                // value shows.
                cl_vForceMenuProxy->cl_vKeepOpen = false;
            } else {
                _cl_refusedMark::cl_fMark(field, reason);
            }
        }
    }
    if (object)
        object->update();
    if (hidepanel)
        cl_vForceMenuProxy->hide();
}

// Requests handed on to the editor --------------------------------------------

void _cl_layer::cl_fKomutDblClick(int objeindex, int propindex)
{
    if (cl_vHost)
        cl_vHost->cl_fOpenOperandEntry(this, objeindex, propindex);
}

void _cl_layer::cl_fLadderHataListesiEkle(int komutindex)
{
    if (cl_vHost)
        cl_vHost->cl_fObjectHasError(this, komutindex);
}

void _cl_layer::cl_fMousePointer(int tutamacindex)
{
    if (cl_vHost)
        cl_vHost->cl_fMousePointer(tutamacindex);
}

// Typed command entry ---------------------------------------------------------

namespace {

// The list's rows (one paragraph each) flowed into as few columns side by
// side as keep each column within `perColumn` rows; `shownRows` is the rows
// of the longest column.
QString inColumns(const QString &html, int rows, int perColumn, int *shownRows)
{
    static const QString end = QStringLiteral("</p>");
    const QStringList each = html.split(end, Qt::SkipEmptyParts);
    *shownRows = rows;
    if (rows <= perColumn || each.size() != rows)
        return html;
    const int columns = (rows + perColumn - 1) / perColumn;
    *shownRows = (rows + columns - 1) / columns;
    QString table = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr>");
    for (int first = 0; first < rows; first += *shownRows) {
        table += QStringLiteral("<td valign=\"top\">");
        for (int row = first; row < qMin(rows, first + *shownRows); ++row)
            table += each.at(row) + end;
        table += QStringLiteral("</td>");
    }
    return table + QStringLiteral("</tr></table>");
}

} // namespace

void _cl_layer::cl_fShowQuickSearchPopup(const QString &html, int rows)
{
    QGraphicsView *view = cl_fFirstView();
    if (!view)
        return;
    delete cl_vQuickSearchPopup;
    auto *popup = new QLabel(view);
    // Markup the list builds; the commands' names go into it escaped.
    popup->setTextFormat(Qt::RichText);
    // It lies over the page's view until the entry ends, the list the second
    // letter is read from.
    cl_fMarkOverlay(popup);
    cl_fMarkPickList(popup);
    // A list taller than the view goes on in a column beside, so that every
    // row can be read.
    int shownRows = rows;
    popup->setText(
        inColumns(html, rows, qMax(1, view->viewport()->height() / kQuickSearchRowHeight), &shownRows));
    // At least its usual width, wider where a command's name needs it (but
    // never wider than the view), so that no name is cut.
    const int width = qMin(qMax(kQuickSearchWidth, popup->sizeHint().width()), view->viewport()->width());
    popup->setGeometry(0, 0, width, qMin(kQuickSearchRowHeight * shownRows, view->viewport()->height()));
    const double zoom = view->transform().m22();
    double x = cl_vCursor->x() - view->horizontalScrollBar()->value() / zoom;
    double y = cl_vCursor->y() - view->verticalScrollBar()->value() / zoom;
    const double rightGap = view->viewport()->width() - (popup->width() + x);
    if (rightGap <= 0)
        x += rightGap;
    const double bottomGap = view->viewport()->height() - (popup->height() + y);
    if (bottomGap <= 0)
        y += bottomGap;
    // The second letter is read off the list: nothing floating over the view
    // may hide a part of it.
    const QRect wanted(QPoint(qMax(0, int(x)), qMax(0, int(y))), popup->size());
    const QRect covered = cl_vHost ? cl_vHost->cl_fFloatingOverView() : QRect();
    popup->move(cl_fPlaceClearOf(wanted, covered, view->viewport()->rect()));
    popup->show();
    cl_vQuickSearchPopup = popup;
    if (cl_vHost)
        cl_vHost->cl_fKeepInSight(popup);
}

void _cl_layer::cl_fklavyekomutgirisOK()
{
    cl_vTypedKeys.clear();
    // Out of sight at once (what stood aside for it comes back now), gone
    // once the event that ended the entry is through.
    if (cl_vQuickSearchPopup) {
        cl_vQuickSearchPopup->hide();
        cl_vQuickSearchPopup->deleteLater();
    }
    cl_vQuickSearchPopup = nullptr;
}

} // namespace lumera
