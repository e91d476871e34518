#include "core/projectfilename.h"

#include "core/checkeddatafile.h"
#include "platform/filenamelength.h"
#include "platform/heldtemporary.h"

#include <QFileInfo>

#include <algorithm>

namespace lumera {

QString _cl_projectFileName::cl_fProjectName(const QString &projectFile)
{
    return QFileInfo(projectFile).completeBaseName();
}

QString _cl_projectFileName::cl_fTagList(const QString &projectFile)
{
    return projectFile + QStringLiteral(".csv");
}

QString _cl_projectFileName::cl_fWebKey(const QString &projectFile)
{
    return projectFile + QStringLiteral(".webkey");
}

QStringList _cl_projectFileName::cl_fWrittenNames(const QString &projectFile)
{
    const QString backup = _cl_checkedDataFile::cl_fBackupName(projectFile);
    const QString stagedBackup = backup + QStringLiteral(".new");
    // Each file replaced whole is written under a temporary name beside it
    // first where the file system cannot make one without a name (a stick,
    // a network share); the project's own save uses a short name of its own.
    QStringList names = {projectFile, cl_fTagList(projectFile), cl_fWebKey(projectFile), backup,
                         stagedBackup};
    for (const QString &replaced :
         {projectFile, cl_fTagList(projectFile), cl_fWebKey(projectFile), stagedBackup})
        names << HeldTemporary::cl_fNameBeside(replaced);
    return names;
}

QString _cl_projectFileName::cl_fRefusal(const QString &projectFile)
{
    const QFileInfo project(projectFile);
    const int own = FileNameLength::cl_fBytes(project.fileName());
    int longestWritten = own;
    for (const QString &name : cl_fWrittenNames(projectFile))
        longestWritten = std::max(longestWritten, FileNameLength::cl_fBytes(QFileInfo(name).fileName()));
    const int longest = FileNameLength::cl_fLongest(project.absolutePath());
    if (longestWritten <= longest)
        return QString();
    // The written names grow with the project's name byte for byte.
    const int room = longest - (longestWritten - own);
    return tr("%1: ad bu klasör için çok uzun; projenin yanına yazılan dosyalar (adres listesi, yedek ve "
              "yazılırken kullanılan geçici dosyalar) bu adla yazılamaz. Proje dosyasının adı burada en çok "
              "%2 bayt olabilir, bu ad %3 bayt (Türkçe harfler ikişer bayt sayılır).")
        .arg(project.fileName())
        .arg(room)
        .arg(own);
}

} // namespace lumera
