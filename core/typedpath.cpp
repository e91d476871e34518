#include "core/typedpath.h"

#include "core/savefilename.h"
#include "core/visiblecharacters.h"

#include <QDir>
#include <QFileInfo>

namespace lumera {

QString _cl_typedPath::cl_fResolve(const QString &typed, const QString &folder, const QString &filter,
                                   Use use, QString *refusal)
{
    if (!_cl_visibleCharacters::cl_fAnyVisible(typed)) {
        *refusal = tr("Dosya yolu ve adını giriniz");
        return QString();
    }
    QString path = QDir::fromNativeSeparators(typed);
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    // A folder's name is a folder, as in the chooser, which goes into it.
    const bool folderNamed = path.endsWith(QLatin1Char('/'));
    path = QDir::cleanPath(QDir(folder).absoluteFilePath(path));
    const bool isFolder = folderNamed || QFileInfo(path).isDir();
    if (use == Use::Write && !isFolder)
        path = cl_fWithFilterSuffix(path, filter);
    // A file to be read is looked at by its reader, which tells what it
    // finds there; a file to be written is refused here, before any work.
    if (use == Use::Read)
        return path;
    const QFileInfo file(path);
    if (isFolder || file.isDir())
        *refusal = tr("%1 bir klasör; dosyanın adını da yazınız.").arg(QDir::toNativeSeparators(path));
    else if (!QFileInfo(file.absolutePath()).isDir())
        *refusal = tr("%1 klasörü yok.").arg(QDir::toNativeSeparators(file.absolutePath()));
    else
        return path;
    return QString();
}

} // namespace lumera
