#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>

namespace lumera {

// The table every page of a local HTML export carries from the Modbus
// addresses it reads to the operand slots that hold them ("modbusslot"),
// kept for the value server as well. A page may write only a value of its own
// table: the server asks for the table of the page a client says it is and
// takes a write for no other slot.
//
// The export writes the tables of all its pages into one file among the pages
// (html/pagemaps.json), so the file goes in and out with the pages it belongs
// to when the export's folder takes the place of the earlier one. A page is
// found in it by its file name (without ".html"); no path is ever made of
// what a client sends.
class WebPageMaps
{
public:
    using Table = QList<QPair<int, int>>; // address → slot, in the page's order

    // The file name among the pages.
    static QString cl_fFileName();
    // The folder of a project's local pages ("" for a project without a file).
    static QString cl_fFolderOf(const QString &projectFile);

    // Writes the tables of the pages, by page file name, into the folder;
    // false with the reason in `error` when the file could not be written.
    // The file is for its user only, as the pages that carry the key are.
    static bool cl_fWrite(const QString &folder, const QMap<QString, Table> &tables,
                          QString *error = nullptr);

    // The slots of the table of that page in the project's last export;
    // empty when the page, the file or the table is not there or not sound.
    static QSet<int> cl_fSlots(const QString &projectFile, const QString &page);
};

} // namespace lumera
