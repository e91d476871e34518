/*
 * Describes widgets to tests by climbing the parent chain or the meta-object chain, reading the
 * widget without changing it; the functions share no state.
 */
#include "tests/support/widgetpath.h"

#include <QFrame>
#include <QStringList>
#include <QWidget>

namespace lumera::test {

// A chain of five steps is kept whole; one of six becomes "…" and its last four.
QString pathOf(const QWidget *widget, const QString &text)
{
    QStringList parts;
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        QString part = QString::fromLatin1(w->metaObject()->className());
        part.remove(QStringLiteral("lumera::"));
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            part += QLatin1Char('#') + w->objectName();
        parts.prepend(part);
    }
    // The last few steps say where it is; the whole chain is noise.
    if (parts.size() > 5)
        parts = QStringList{QStringLiteral("…")} + parts.mid(parts.size() - 4);
    QString path = parts.join(QLatin1Char('/'));
    if (!text.isEmpty())
        path += QStringLiteral(" \"") + text.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('"');
    return path;
}

bool paintsItself(const QWidget *widget)
{
    const QMetaObject *meta = widget->metaObject();
    while (meta && QLatin1String(meta->className()).startsWith(QLatin1String("lumera::")))
        meta = meta->superClass();
    // An unchanged meta means the widget's own class is not in the namespace; a class derived from
    // QLabel stops at QLabel and fails the exact comparison below.
    if (meta == widget->metaObject() || !meta)
        return false;
    return meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject;
}

QRect shownRect(const QWidget *widget)
{
    QRect visible = widget->rect();
    QPoint offset;
    const QWidget *w = widget;
    while (!w->isWindow() && w->parentWidget()) {
        offset -= w->pos();
        w = w->parentWidget();
        // The offset brings the ancestor's rectangle into the widget's coordinates: at y -30 in a
        // parent 100 high, a widget 200 high shows rows 30 to 129.
        visible &= w->rect().translated(offset);
        if (visible.isEmpty())
            break;
    }
    return visible;
}

} // namespace lumera::test
