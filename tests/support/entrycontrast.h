#pragma once

#include <QRect>
#include <QStringList>

class QAbstractItemView;
class QComboBox;
class QImage;
class QString;

namespace lumera::test {

// Texts of lists and tables as they are drawn, each entry measured on a
// picture of its view: the face it shows most of and the ink that stands
// out from it most (renderedText). Each lists the entries that read below
// 4.5:1, one line each: the entry, its ink, its face and the ratio.

// One entry drawn in a cell of a picture: empty when it reads at 4.5:1,
// else the line that says how it reads.
QString entryHardToRead(const QImage &shot, const QRect &cell, const QString &text);

// The entries of the list a combo box has open (shown by the user's click).
QStringList comboEntriesHardToRead(QComboBox *combo);

// The entries and cells of a list or table that lie on view (their whole
// height, some of their width) and hold a text, enabled: measured on the
// picture of the view's window, or on `shot` of it when given, within the
// part of the view's viewport `shown` (its viewport coordinates) that the
// window shows when given (a panel may scroll the view partly out of sight).
QStringList entriesHardToRead(QAbstractItemView *view, const QImage *shot = nullptr,
                              const QRect &shown = QRect());

} // namespace lumera::test
