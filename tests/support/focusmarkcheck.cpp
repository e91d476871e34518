#include "tests/support/focusmarkcheck.h"

#include "tests/support/indicatorcontrast.h"
#include "tests/support/widgetpath.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBrowser>
#include <QTextEdit>

namespace lumera::test {

namespace {

// Fields looked at in one window; a window holds far fewer.
constexpr int kFieldBudget = 150;
// The pixels around a field painted with it: the panel it stands on.
constexpr int kAround = 4;
constexpr double kLeast = 3.0;

bool isField(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget)) {
        // The editor inside a spin box or a combo box: its box shows the mark.
        const QWidget *parent = line->parentWidget();
        return !qobject_cast<const QAbstractSpinBox *>(parent) && !qobject_cast<const QComboBox *>(parent);
    }
    if (qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget))
        return true;
    // A text view only shows what it holds; a text edit that takes typing is a field.
    if (qobject_cast<const QTextBrowser *>(widget))
        return false;
    if (const auto *rich = qobject_cast<const QTextEdit *>(widget))
        return !rich->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    return false;
}

// Shown whole where it is, not lying under another widget of the window.
bool shownWhole(QWidget *window, const QWidget *field)
{
    // A field smaller than a letter is none the user types into (a helper
    // that only takes the keyboard away from the others).
    if (field->width() < 8 || field->height() < 8)
        return false;
    if (!field->isVisibleTo(window) || shownRect(field) != field->rect())
        return false;
    for (const QPoint &at : {field->rect().center(), QPoint(2, field->height() / 2),
                             QPoint(field->width() - 3, field->height() / 2)}) {
        const QWidget *top = window->childAt(field->mapTo(window, at));
        if (top && top != field && !field->isAncestorOf(top))
            return false;
    }
    return true;
}

} // namespace

QStringList focusMarkProblems(QWidget *window)
{
    QStringList problems;
    if (!window || !window->isVisible())
        return problems;
    // A list open over the window, or a question that holds the window
    // back, has the keyboard: moving it would close or pass them by.
    const QWidget *modal = QApplication::activeModalWidget();
    if (QApplication::activePopupWidget() || (modal && modal != window && !modal->isAncestorOf(window)))
        return problems;
    QList<QWidget *> fields;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() == window && isField(widget) && widget->isEnabled() &&
            widget->focusPolicy() != Qt::NoFocus && shownWhole(window, widget))
            fields.append(widget);
        if (fields.size() >= kFieldBudget)
            break;
    }
    if (fields.isEmpty())
        return problems;
    // The keyboard goes to a field only in the active window.
    const QPointer<QWidget> activeBefore = QApplication::activeWindow();
    const QPointer<QWidget> focusBefore = QApplication::focusWidget();
    QApplication::setActiveWindow(window);
    for (QWidget *field : qAsConst(fields)) {
        const QPointer<QWidget> alive(field);
        // No field has the keyboard: the one before would show its mark
        // beside this one.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        if (!alive || field->hasFocus())
            continue;
        const QRect place(field->mapTo(window, QPoint()), field->size());
        const QRect painted = place.adjusted(-kAround, -kAround, kAround, kAround) & window->rect();
        const QImage without = window->grab(painted).toImage();
        field->setFocus(Qt::MouseFocusReason);
        if (!alive)
            continue;
        // A field that hands the keyboard on (a proxy) shows it where it goes.
        if (!field->hasFocus())
            continue;
        const QImage with = window->grab(painted).toImage();
        const KeyboardEdge edge = keyboardEdgeContrast(without, with, place.translated(-painted.topLeft()));
        // With LUMERA_FOCUS_SHOTS naming a folder, the two pictures of a
        // field that fails are saved there, to be looked at.
        if ((edge.change < kLeast || edge.against < kLeast) &&
            qEnvironmentVariableIsSet("LUMERA_FOCUS_SHOTS")) {
            static int shot = 0;
            const QString base =
                qEnvironmentVariable("LUMERA_FOCUS_SHOTS") + QStringLiteral("/%1-").arg(++shot);
            without.save(base + QStringLiteral("without.png"));
            with.save(base + QStringLiteral("with.png"));
            qWarning("%s", qPrintable(base + pathOf(field)));
        }
        if (edge.change < kLeast || edge.against < kLeast)
            problems.append(pathOf(field) +
                            QStringLiteral(": the keyboard's mark changes its %1 edge by %2 and stands out "
                                           "from what surrounds it by %3 (below %4)")
                                .arg(edge.side)
                                .arg(edge.change, 0, 'f', 2)
                                .arg(edge.against, 0, 'f', 2)
                                .arg(kLeast, 0, 'f', 0));
    }
    if (focusBefore)
        focusBefore->setFocus(Qt::OtherFocusReason);
    else if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    if (activeBefore && activeBefore != window)
        QApplication::setActiveWindow(activeBefore);
    return problems;
}

} // namespace lumera::test
