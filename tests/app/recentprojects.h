#pragma once

// The recent-projects list a run of the program kept, read by the program's
// own list class: the tests use it to see that a project was opened.
#include "app/lastprojelist.h"

#include <QStringList>

namespace lumera::test {

// Project paths of the list in `folder` (the list's folder, ending with a
// separator), oldest first; empty when the program wrote none.
inline QStringList recentProjectPaths(const QString &folder)
{
    _cl_lastprojelist list;
    list.cl_vFolder = folder;
    list.cl_fListeOku();
    QStringList paths;
    for (const _clLastProjectsitem &item : list.cl_vItems)
        paths << item.cl_vDosyaYolu;
    return paths;
}

} // namespace lumera::test
