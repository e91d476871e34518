#pragma once

#include <QCoreApplication>
#include <QString>

namespace lumera {

// Replaces a folder of generated files (the web pages of an export) by a new
// one in a single step. The new files are written into a folder beside the
// target, under the target's name with ".new" added; only when all of them
// are there does that folder take the target's name, in one exchange of the
// two names. A reader, a full disk or a kill at any moment therefore leaves
// either the whole old folder or the whole new one under the target's name,
// never a mix and never none. A target that is a link to a folder elsewhere
// is followed there, as every writer follows a link (LandingPlace): the new
// folder is made beside the folder it leads to and takes its place, and the
// link stays.
class FolderSwap
{
    Q_DECLARE_TR_FUNCTIONS(lumera::FolderSwap)

public:
    // The folder the new files go into, made empty (a leftover of an
    // interrupted run is removed first); empty with the reason in `error`
    // when it cannot be made.
    static QString cl_fPrepare(const QString &target, QString *error);
    // Puts the prepared folder in place of the target and removes the old
    // one; false with the reason when the target stays as it was.
    static bool cl_fReplace(const QString &target, QString *error);
    // Drops the prepared folder: the target stays as it was.
    static void cl_fDiscard(const QString &target);

    // The folder the new files go into for a target (once links are followed).
    static QString cl_fStagingOf(const QString &target) { return target + QStringLiteral(".new"); }
};

} // namespace lumera
