#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace lumera::test {

// The widget's path from its window (its last few steps), its text's first
// line appended: how the walks through a window name what they find.
QString pathOf(const QWidget *widget, const QString &text = QString());

// A widget of ours that draws itself on a plain widget or frame: what it
// draws is seen only by painting it.
bool paintsItself(const QWidget *widget);

// The part of the widget the window shows, ancestors' scroll areas
// included, in the widget's own coordinates.
QRect shownRect(const QWidget *widget);

} // namespace lumera::test
