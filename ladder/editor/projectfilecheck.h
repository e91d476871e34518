#pragma once

#include "core/projectfilestate.h"

#include <QCoreApplication>
#include <QString>

namespace lumera {

// What is done before a project file is opened, by its format version (the
// file's first int32): a file of a newer program is refused; a file of an
// older format is first copied beside itself as "<name>_bck<version>.zpr", so
// the older program can still open that copy after the project is saved in the
// current format (an earlier backup of other work under that name keeps it,
// and the copy takes the next free name). A failed copy is told, and the project is opened all the
// same (its first save still keeps the old file as the safe save's backup). A
// first number below the oldest format is no format at all: nothing is copied,
// and the reader refuses the file as damaged.
class _cl_projectFileCheck
{
    Q_DECLARE_TR_FUNCTIONS(_cl_projectFileCheck)

public:
    enum class Result { Open, Newer, Unreadable, BackupFailed };
    // The oldest format version a project file can have.
    static constexpr int cl_cOldestFormat = _cl_projectFileState::cl_cOldestFormat;

    // `message` receives the text for the user and `level` its level (0 a
    // notice, 1 a refusal); empty when there is nothing to tell.
    static Result cl_fCheck(const QString &path, int currentVersion, QString *message, int *level);
    // The copy's name for a file of that version.
    static QString cl_fBackupName(const QString &path, int version);
    // Keeps the file's bytes under that name ("<name>_bck<version>.zpr"): where
    // the name is free, or holds the same bytes already, or holds nothing of
    // a project; where it holds another saved state of the project, under
    // the next free name ("<name>_bck<version>-2.zpr", ...). `backup` names
    // the copy; false when it could not be written.
    static bool cl_fKeepOlderFormat(const QString &path, int version, QString *backup);
};

} // namespace lumera
