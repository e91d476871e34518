#include "core/messageboxguard.h"

#include "core/shownastext.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace lumera {

void _cl_messageBoxGuard::cl_fInstall()
{
    static _cl_messageBoxGuard *guard = nullptr;
    if (guard || !qApp)
        return;
    guard = new _cl_messageBoxGuard(qApp);
    qApp->installEventFilter(guard);
}

bool _cl_messageBoxGuard::eventFilter(QObject *watched, QEvent *event)
{
    // A box is polished as it is first shown, before its layout asks its
    // label how much room the text takes: the label has parsed nothing yet.
    if (event->type() != QEvent::Polish || !watched->isWidgetType())
        return false;
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (!box || box->textFormat() == Qt::RichText)
        return false;
    box->setTextFormat(Qt::PlainText);
    cl_fShowAsText(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")));
    return false;
}

} // namespace lumera
