#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QString>

namespace lumera {

// The colours a panel can show: each has a name (what properties store), a
// Turkish label (what the colour choices show) and the macro of the panel
// firmware (what the C fragments name). Lists filled from the table keep its
// order, the name order, so a position in a colour combo is a colour index.
class HmiColorTable
{
    Q_DECLARE_TR_FUNCTIONS(HmiColorTable)

public:
    struct Entry
    {
        QString name;
        QString label;
        QString macro;
    };

    static const HmiColorTable &instance();

    const QList<Entry> &entries() const { return cl_vEntries; }
    int count() const { return cl_vEntries.size(); }
    // The entry at a position, or an empty entry outside the table.
    Entry at(int index) const;
    int indexOf(const QString &name) const;
    QString labelOf(const QString &name) const;
    QString macroOf(const QString &name) const;
    // The colour a name stands for. Names Qt does not know ("darkyellow",
    // "lightred", "lightmagenta", "meganta") get the panel's own colour, so
    // a chosen colour is never painted black.
    static QColor colorOf(const QString &name);

private:
    HmiColorTable();
    QList<Entry> cl_vEntries;
};

} // namespace lumera
