#pragma once

#include <QString>

namespace lumera {

// Every project builds in the one compiler folder of the data folder: the
// program text, its objects and image, the simulator and the sealed program
// lie there under fixed names. A build claims the folder from the first file
// it writes to the last it reads back; while it holds it, a build of another
// project (started from a click handled in one of the first one's waits) is
// refused, and the refusal names the project that builds. The same driver may
// claim it again inside its own build.
class _cl_compilerFolderClaim
{
public:
    // Claims the folder for the driver `owner` building `project`, unless
    // another driver holds it.
    _cl_compilerFolderClaim(const void *owner, const QString &project);
    ~_cl_compilerFolderClaim();
    _cl_compilerFolderClaim(const _cl_compilerFolderClaim &) = delete;
    _cl_compilerFolderClaim &operator=(const _cl_compilerFolderClaim &) = delete;

    bool cl_fHeld() const { return cl_vHeld; }

    // Whether a driver other than `owner` holds the folder, and for which
    // project.
    static bool cl_fHeldByOther(const void *owner, QString *project = nullptr);

private:
    bool cl_vHeld = false;
};

} // namespace lumera
