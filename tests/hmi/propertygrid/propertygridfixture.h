#pragma once

#include "core/globalenv.h"
#include "core/shippeddata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

namespace lumera::test {

// The data folder of a test as an installation leaves it (the shipped image
// library with its "pompa" and "vana" pictures) and a project folder beside it
// holding one picture.
struct PictureFolders
{
    QString library; // <data>/scada_data/lib, without a trailing '/'
    QString projectFolder;
    QString projectFile;

    PictureFolders()
    {
        const QString data = cl_oGlobalEnv->cl_vAppDataPath;
        ShippedData::cl_fInstallMissing(QCoreApplication::applicationDirPath() +
                                            QStringLiteral("/scada_data"),
                                        data + QStringLiteral("scada_data"));
        library = data + QStringLiteral("scada_data/lib");
        projectFolder = data + QStringLiteral("projeler/tank");
        projectFile = projectFolder + QStringLiteral("/tank.zpr");
        QDir().mkpath(projectFolder);
        QImage logo(12, 8, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        logo.save(projectFolder + QStringLiteral("/logo.png"));
    }

    // A library folder of the test's own, holding the given files (any bytes).
    void addFolder(const QString &name, const QStringList &files, const QByteArray &bytes = "not a picture")
    {
        QDir().mkpath(library + QLatin1Char('/') + name);
        for (const QString &file : files) {
            QFile out(library + QLatin1Char('/') + name + QLatin1Char('/') + file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
    }
};

} // namespace lumera::test
