#pragma once

#include "core/savefilename.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace lumera {

// The project file a user named: "Aç" lists only ".zpr" files, so a name
// typed without that extension gets it; a name that has it stays as typed.
// Side files (the tag list, backups) are named from the result.
inline QString cl_fWithProjectSuffix(const QString &path)
{
    return cl_fWithFilterSuffix(path, QStringLiteral("(*.zpr)"));
}

// The names a project file gives the files the program writes beside it, and
// whether its folder takes them. Each is longer than the project's own name
// ("Pompa.zpr.csv", "Pompa_bck.zvb", and the temporaries they are written
// through first, ".Pompa.zpr.csv.3f09a1c2b4d5.tmp"), and a file system names
// nothing beyond its longest name: a project named up to that length would
// be saved, and then every save would fail on a file written beside it.
class _cl_projectFileName
{
    Q_DECLARE_TR_FUNCTIONS(lumera::_cl_projectFileName)

public:
    // The name a project takes from its file: the file's name without its
    // extension, dots and all ("Hat.2.zpr" is "Hat.2", ".gizli.zpr" is
    // ".gizli"), as the tab and the folder of a new project show it.
    static QString cl_fProjectName(const QString &projectFile);
    // The address list written beside the project at each save.
    static QString cl_fTagList(const QString &projectFile);
    // The key of the project's exported web pages, kept beside the project.
    static QString cl_fWebKey(const QString &projectFile);
    // Every name the program writes for the project in its folder, the
    // project's own and its temporaries included.
    static QStringList cl_fWrittenNames(const QString &projectFile);
    // Why a project may not be saved under this name in its folder (the
    // name, the longest name the project file may have there so that every
    // file written for it fits, and its own length); empty when it may. A
    // folder not made yet is judged by the folder above it that is there.
    static QString cl_fRefusal(const QString &projectFile);
};

} // namespace lumera
