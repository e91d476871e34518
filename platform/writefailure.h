#pragma once

#include <QCoreApplication>
#include <QString>

namespace lumera {

// The words every failed write of a file tells the user: what failed, the
// whole path it tried to write, and the system's reason, so that a failure
// names where it tried to land as the success banners name where a file
// landed (a link with the file it leads to, where the write lands). A
// reason left empty is left out rather than shown as "()".
class WriteFailure
{
public:
    static QString cl_fText(const QString &headline, const QString &path, const QString &reason);
};

} // namespace lumera
