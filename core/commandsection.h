#pragma once

#include <QString>
#include <QStringList>

namespace lumera {

// One section of the command list ("Bolum" element). A command's section
// number is this record's position in the library's section list. The page
// index, list row and empty-page flag belong to the command list, which sets
// them while it builds its pages.
class _cl_commandSection
{
public:
    QString cl_vIndexText;
    QString cl_vName;
    QString cl_vVisibleText; // the list shows the section when it is "1"
    QString cl_vPictureText;
    int cl_vPageIndex = 0;
    QString cl_vKindText;
    int cl_vListRow = 0;
    quint8 cl_vEmptyPage = 0;
    QStringList cl_vNames; // per language
};

} // namespace lumera
