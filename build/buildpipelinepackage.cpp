// The compiled-file package of _cl_buildPipeline: everything a controller
// needs of the project in one file (the image, the compressed project, the
// restore password or the package marker, the CPU type, the panel resources
// and the firmware version the image is built for), read back by the
// package download of the device object.
#include "build/buildhost.h"
#include "build/buildpipeline.h"
#include "build/codegenerator.h"
#include "build/pipelinehost.h"
#include "core/bannerkind.h"
#include "core/boundedfile.h"
#include "core/packagemarker.h"
#include "core/panelimage.h"
#include "platform/landingplace.h"
#include "platform/safesavefile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumera {

namespace {

bool carriesBytes(const _cl_panelImageEntry &entry, bool inTable)
{
    return !inTable || !entry.cl_vFirstText.isEmpty();
}

// One panel resource entry: name, extra text, number, index text, then the
// file's bytes when the entry carries them.
void writeEntry(QDataStream &stream, const _cl_panelImageEntry &entry, bool inTable,
                const QHash<QString, QByteArray> &bitmaps)
{
    stream << entry.cl_vFileName << entry.cl_vSecondText << qint32(entry.cl_vFlag) << entry.cl_vFirstText;
    if (carriesBytes(entry, inTable))
        stream << bitmaps.value(entry.cl_vFilePath);
}

} // namespace

bool _cl_buildPipeline::cl_fCompressProjectFile(const QString &projectFile, QByteArray *compressed,
                                                QString *reason)
{
    compressed->clear();
    QByteArray project;
    if (!BoundedFile::cl_fRead(projectFile, BoundedFile::Kind::Project, &project, reason))
        return false;
    *compressed = qCompress(project, 9);
    // Up to the next multiple of four, and never without a zero byte.
    compressed->append(QByteArray(4 - compressed->size() % 4, '\0'));
    return true;
}

bool _cl_buildPipeline::cl_fReadPanelBitmaps(qint32 cpuType, const _cl_panelResources &panel,
                                             QHash<QString, QByteArray> *bitmaps, QString *unread)
{
    bitmaps->clear();
    if (cpuType < 1 || cpuType > 6)
        return true;
    // The panel compile wrote them a moment ago; what lies there now is what
    // the package carries, and a controller shows no entry that is empty or
    // no bitmap.
    const auto read = [&](const _cl_panelImageEntry &entry) {
        if (bitmaps->contains(entry.cl_vFilePath))
            return true;
        QByteArray bytes;
        QString reason;
        if (BoundedFile::cl_fRead(entry.cl_vFilePath, BoundedFile::Kind::ProgramImage, &bytes, &reason)) {
            if (bytes.isEmpty())
                reason = tr("dosya boş");
            else if (!bytes.startsWith("BM"))
                reason = tr("bir bitmap dosyası değil");
        }
        if (!reason.isEmpty()) {
            *unread = QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(entry.cl_vFilePath), reason);
            return false;
        }
        bitmaps->insert(entry.cl_vFilePath, bytes);
        return true;
    };
    for (const _cl_panelImageEntry &entry : panel.cl_vImages)
        if (!read(entry))
            return false;
    for (const _cl_panelImageList &table : panel.cl_vImageMap)
        for (const _cl_panelImageEntry &entry : table)
            if (carriesBytes(entry, true) && !read(entry))
                return false;
    return true;
}

void _cl_buildPipeline::cl_fWritePackage(QDataStream &stream, qint32 projectNumber,
                                         const QByteArray &compressedProject, const QString &identity,
                                         qint32 cpuType, const _cl_panelResources &panel,
                                         const QHash<QString, QByteArray> &bitmaps, const QByteArray &image)
{
    stream << projectNumber << compressedProject << identity << cpuType;
    if (cpuType >= 1 && cpuType <= 6) {
        const _cl_panelImageList &images = panel.cl_vImages;
        stream << qint32(images.size());
        for (const _cl_panelImageEntry &entry : images)
            writeEntry(stream, entry, false, bitmaps);
        const _cl_panelImageMap &tables = panel.cl_vImageMap;
        stream << qint32(tables.size());
        for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
            stream << it.key() << qint32(it.value().size());
            for (const _cl_panelImageEntry &entry : it.value())
                writeEntry(stream, entry, true, bitmaps);
        }
    }
    stream << qint32(cl_fFirmwareVersion(cpuType)) << image;
}

void _cl_buildPipeline::cl_fBinaryPackageSave()
{
    if (cl_vHost->cl_fLinkMode() != 0) {
        cl_fMessage(tr("Link modunda işlem gerçekleştirilemez!"), 1);
        return;
    }
    if (cl_fRefuseWhileRunning())
        return;
    RunningEntry running(*this);
    const QString target =
        cl_vHost->cl_fAskPackageFile(QFileInfo(cl_vHost->cl_fProjectFile()).absolutePath());
    if (target.isEmpty())
        return;

    // The package's project copy is the project's file: a project holding
    // more than its file is saved first, as a download saves it, so that the
    // copy is the program's. A save that fails writes no package; one the
    // user declined writes it without a copy.
    using CopySave = _cl_pipelineHost::CopySave;
    QString notSaved;
    _cl_pipelineHost::SaveTold saved;
    const CopySave copy = cl_vHost->cl_fSaveForCopy(&notSaved, &saved);
    // A save made for the package is told wherever the package stops, as
    // where it is written: the file was rewritten all the same, and what it
    // does not hold (an entry refused in a form) is named.
    const auto stopped = [&saved](const QString &text) {
        return saved.cl_vText.isEmpty() ? text : text + QLatin1Char('\n') + saved.cl_vText;
    };
    if (copy == CopySave::Failed) {
        cl_vStopReason = tr("Derlenmiş dosya yazılmadı:") + QLatin1Char(' ') + notSaved;
        cl_vStopListed = false;
        cl_vWriteFailed = true;
        cl_fPackageStops(QString());
        return;
    }

    // A package never carries the image of an earlier build, nor a program
    // the controller build would refuse: a card's package download takes it
    // to a controller as it is.
    // The list is this build's, as its validation makes it: a stop before
    // that (the compiler folder) is not told beside the last press's.
    cl_vBuild->cl_fClearFindList();
    quint32 checksum = 0;
    if (!cl_fRebuildImage(&checksum, true)) {
        cl_fPackageStops(tr("Program derlenemedi: derlenmiş dosya yazılmadı!"), saved.cl_vText);
        return;
    }
    cl_vHost->cl_fWaitMs(500);
    const QByteArray image = cl_vBuiltImage;
    if (image.isEmpty()) {
        cl_fMessage(stopped(tr("Program derlenemedi: derlenmiş dosya yazılmadı!")), 1);
        return;
    }
    QString identity;
    if (copy == CopySave::Declined) {
        // No copy: the marker tells a card's download that none goes.
        cl_vCompressedProject.clear();
        identity = QString::fromLatin1(cl_cPackageMarker);
    } else {
        // The file just saved is the copy; one that cannot be read back
        // writes no package, rather than one whose copy is empty.
        QString unread;
        if (!cl_fCompressProjectFile(cl_vHost->cl_fProjectFile(), &cl_vCompressedProject, &unread)) {
            cl_fDeleteBuildFiles();
            cl_fMessage(stopped(tr("Derlenmiş dosya yazılmadı:") + QLatin1Char(' ') +
                                tr("proje dosyası okunamadı: %1").arg(unread)),
                        1);
            return;
        }
        if (!cl_vHost->cl_fRestorePassword(&identity))
            identity = QString::fromLatin1(cl_cPackageMarker);
    }

    // Every panel bitmap the package carries is read before anything is
    // written: one that cannot be read writes no package, rather than one
    // with an empty entry.
    QHash<QString, QByteArray> bitmaps;
    QString unreadBitmap;
    if (!cl_fReadPanelBitmaps(cl_vGen->cl_fCPUTipKodu(), cl_vGen->cl_vPanelResources, &bitmaps,
                              &unreadBitmap)) {
        cl_fDeleteBuildFiles();
        cl_fMessage(stopped(tr("Derlenmiş dosya yazılmadı:") + QLatin1Char(' ') +
                            tr("panel resmi okunamadı: %1").arg(unreadBitmap)),
                    1);
        return;
    }

    // Written beside the target and put in its place when complete, so that
    // an old, longer package leaves nothing behind and a failed write
    // leaves the old one.
    SafeSaveFile file(target);
    bool written = file.cl_fOpen();
    if (written) {
        QDataStream stream(file.cl_fDevice());
        stream.setVersion(QDataStream::Qt_5_15);
        cl_fWritePackage(stream, cl_vHost->cl_fProjectNumber(), cl_vCompressedProject, identity,
                         cl_vGen->cl_fCPUTipKodu(), cl_vGen->cl_vPanelResources, bitmaps, image);
        if (stream.status() != QDataStream::Ok)
            file.cl_fCancel();
        written = stream.status() == QDataStream::Ok && file.cl_fCommit();
    }
    cl_fDeleteBuildFiles();
    if (!written) {
        // The file and the system's reason: a full disk is not a read-only
        // folder, and the user has to know which disk to mend.
        cl_vStopReason = tr("Derlenmiş dosya yazılamadı: %1 (%2)")
                             .arg(QDir::toNativeSeparators(target), file.cl_fErrorString());
        cl_vStopListed = false;
        cl_vWriteFailed = true;
        cl_fPackageStops(QString(), saved.cl_vText);
        return;
    }
    // A project saved for the package's copy is told with the package: the
    // file it went into, and where a save it replaced was kept.
    QString text = tr("Derlenmiş dosya kaydedildi: %1").arg(LandingPlace::cl_fShown(target));
    int level = 0;
    if (!saved.cl_vText.isEmpty()) {
        text += QLatin1Char('\n') + saved.cl_vText;
        level = saved.cl_vLevel;
    }
    if (copy == CopySave::Declined) {
        text += QLatin1Char('\n') + tr("Proje kaydedilmedi; pakette proje kopyası yok.");
        level = qMax(level, int(cl_cBannerWarning));
    }
    cl_fMessage(text, level);
}

void _cl_buildPipeline::cl_fPackageStops(const QString &text, const QString &saveTold)
{
    // The stop's own reason (a file that could not be written, a tool that
    // did not run) goes to the list and after the text; findings the list
    // holds already are pointed to by the text alone. What the save made
    // for the package told comes last.
    QStringList lines;
    if (!text.isEmpty())
        lines << text;
    if (!cl_vStopReason.isEmpty() && !cl_vStopListed) {
        cl_fStop(cl_vStopReason, false, true);
        lines << cl_vStopReason;
    }
    if (!saveTold.isEmpty())
        lines << saveTold;
    cl_fMessage(lines.join(QLatin1Char('\n')), 1);
}

} // namespace lumera
