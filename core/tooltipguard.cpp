#include "core/tooltipguard.h"

#include "core/shownastext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocument>
#include <QToolTip>

namespace lumera {

namespace {

// The tooltip Qt would show for a hover over `widget` at `at`.
QString toolTipAt(QWidget *widget, const QPoint &at)
{
    if (auto *view = qobject_cast<QAbstractItemView *>(widget->parentWidget());
        view && view->viewport() == widget)
        return view->indexAt(at).data(Qt::ToolTipRole).toString();
    if (auto *view = qobject_cast<QGraphicsView *>(widget->parentWidget());
        view && view->viewport() == widget) {
        for (QGraphicsItem *item : view->items(at))
            if (!item->toolTip().isEmpty())
                return item->toolTip();
        return QString();
    }
    if (auto *tabs = qobject_cast<QTabBar *>(widget))
        return tabs->tabToolTip(tabs->tabAt(at));
    return widget->toolTip();
}

} // namespace

void _cl_toolTipGuard::cl_fInstall()
{
    static _cl_toolTipGuard *guard = nullptr;
    if (guard || !qApp)
        return;
    guard = new _cl_toolTipGuard(qApp);
    qApp->installEventFilter(guard);
}

bool _cl_toolTipGuard::cl_fNamesAFile(const QString &text)
{
    // What Qt's rich text loads by a name: a picture's source, a table's
    // background, a style's url(), a linked style file.
    static const QRegularExpression names(
        QStringLiteral("<\\s*img\\b|\\bsrc\\s*=|\\bbackground\\s*=|url\\s*\\(|<\\s*link\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return Qt::mightBeRichText(text) && names.match(text).hasMatch();
}

bool _cl_toolTipGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    auto *help = static_cast<QHelpEvent *>(event);
    const QString text = toolTipAt(widget, help->pos());
    if (!cl_fNamesAFile(text))
        return false;
    QToolTip::showText(help->globalPos(), cl_fShownAsText(text), widget);
    return true;
}

} // namespace lumera
