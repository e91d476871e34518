/*
 * Counts claims on one holder shared by the whole process. The first claim records owner and
 * project, and further ones by that owner only raise the count. The folder is free again when the
 * count returns to 0.
 */
#include "build/compilerfolderclaim.h"

namespace lumera {

namespace {

// The driver building now, the project it builds and how many of its entries
// hold the folder.
struct Holder
{
    const void *owner = nullptr;
    QString project;
    int count = 0;
};

Holder &holder()
{
    static Holder current;
    return current;
}

} // namespace

_cl_compilerFolderClaim::_cl_compilerFolderClaim(const void *owner, const QString &project)
{
    Holder &now = holder();
    if (now.count > 0 && now.owner != owner)
        return;
    if (now.count == 0) {
        now.owner = owner;
        now.project = project;
    }
    ++now.count;
    cl_vHeld = true;
}

_cl_compilerFolderClaim::~_cl_compilerFolderClaim()
{
    // A refused claim was never counted, so it must not lower the holder's count.
    if (!cl_vHeld)
        return;
    Holder &now = holder();
    // Ending a nested claim takes the count from 2 to 1, and the folder stays held.
    if (--now.count == 0) {
        now.owner = nullptr;
        now.project.clear();
    }
}

bool _cl_compilerFolderClaim::cl_fHeldByOther(const void *owner, QString *project)
{
    const Holder &now = holder();
    if (now.count == 0 || now.owner == owner)
        return false;
    if (project)
        *project = now.project;
    return true;
}

} // namespace lumera
