#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace lumera {

// A new folder made from a save chooser, for a package or an export of its
// own. Qt's own "New Folder" is left out of the choosers (its name field
// refuses names in boxes of Qt's markup); this one takes the name in a field
// of its own, makes the folder only where nothing has that name, and refuses
// a name that would land elsewhere or could not be read back as typed,
// saying why.
class _cl_newFolder
{
    Q_DECLARE_TR_FUNCTIONS(lumera::_cl_newFolder)

public:
    // Why `name` may not be given to a new folder in `folder`; empty when
    // it may.
    static QString cl_fRefusal(const QString &folder, const QString &name);
    // Makes the folder; its whole path, or empty with the reason in `reason`.
    static QString cl_fMake(const QString &folder, const QString &name, QString *reason);
    // Asks for the name in a small dialog over `parent` and makes the folder;
    // a refusal is told in a box. The new folder's path, empty when none was
    // made.
    static QString cl_fAsk(QWidget *parent, const QString &folder);
};

} // namespace lumera
