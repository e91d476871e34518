/*
 * Passes the gutter's width request and paint events on to the editor, keeping no line data of its
 * own.
 */
#include "ladder/editor/linenumberwidget.h"

#include "ladder/editor/codeeditor.h"

namespace lumera {

LineNumberWidget::LineNumberWidget(Editor *editor) : QWidget(editor), cl_oEditor(editor) {}

QSize LineNumberWidget::sizeHint() const
{
    return QSize(cl_oEditor->cl_fLineNumberWidgetWidth(), 0);
}

void LineNumberWidget::paintEvent(QPaintEvent *event)
{
    cl_oEditor->cl_fPaintLineNumbers(event);
}

} // namespace lumera
