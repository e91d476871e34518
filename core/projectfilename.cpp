#include "core/projectfilename.h"

#include "core/checkeddatafile.h"
#include "platform/filenamelength.h"

#include <QFileInfo>

#include <algorithm>

namespace lumera {

QString _cl_projectFileName::cl_fTagList(const QString &projectFile)
{
    return projectFile + QStringLiteral(".csv");
}

QString _cl_projectFileName::cl_fRefusal(const QString &projectFile)
{
    const QFileInfo project(projectFile);
    const int own = FileNameLength::cl_fBytes(project.fileName());
    // The side files' names are the project's and as many bytes more.
    const int longestSide = std::max(
        FileNameLength::cl_fBytes(QFileInfo(cl_fTagList(projectFile)).fileName()),
        FileNameLength::cl_fBytes(QFileInfo(_cl_checkedDataFile::cl_fBackupName(projectFile)).fileName()));
    const int longest = FileNameLength::cl_fLongest(project.absolutePath());
    if (longestSide <= longest)
        return QString();
    const int room = longest - std::max(0, longestSide - own);
    return tr("%1: ad bu klasör için çok uzun; projenin yanına yazılan adres listesi (.csv) ve yedek "
              "dosyası bu adla yazılamaz. Proje dosyasının adı burada en çok %2 bayt olabilir, bu ad %3 "
              "bayt (Türkçe harfler ikişer bayt sayılır).")
        .arg(project.fileName())
        .arg(room)
        .arg(own);
}

} // namespace lumera
