#include "tests/hmi/panel/panelfixture.h"

#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "ladder/scene/object.h"
#include "tests/support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>

namespace lumera::test {

PanelProject::PanelProject()
    : BuildProject(QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/clib_genel.xml"))
{
    const QString folder = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("proje/");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    cl_oGlobalEnv->cl_vProjectPath = folder + QStringLiteral("demo.zpr");
}

_cl_layer *PanelProject::screen(const QString &name, int pageType)
{
    _cl_layer *layer = page(pageType);
    layer->cl_vName = name;
    layer->cl_fSetLAyerProperties(-1);
    return layer;
}

_cl_object *PanelProject::place(_cl_layer *screen, int command, const BagValues &values)
{
    _cl_object *object = screen->cl_fCreateObject(command, QPointF(100, 50));
    if (object)
        set(object, values);
    return object;
}

_cl_object *PanelProject::functionKey(_cl_layer *screen, int index) const
{
    for (int slot = 0; slot < _cl_layer::cl_cTableSize; ++slot) {
        _cl_object *object = screen->cl_fObject(slot);
        if (object && object->cl_vProperties && object->cl_vProperties->cl_vBagInt == 22 &&
            object->cl_vProperties->cl_fGetInt(QStringLiteral("Buton_butonindex")) == index)
            return object;
    }
    return nullptr;
}

void PanelProject::set(_cl_object *object, const BagValues &values)
{
    _cl_ObjeProperties *bag = object->cl_vProperties;
    for (const auto &value : values) {
        QVERIFY2(bag->cl_fProperty(value.first), qPrintable(value.first));
        bag->cl_fSetValue(value.first, value.second);
    }
    emit bag->cl_sDegerDegisti();
}

QString PanelProject::projectFolder() const
{
    return QFileInfo(cl_oGlobalEnv->cl_vProjectPath).absolutePath() + QLatin1Char('/');
}

QString PanelProject::libraryFolder()
{
    return cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("scada_data/lib/");
}

bool writeRasterPicture(const QString &path, const QSize &size, const QString &colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), QColor(colour));
    painter.end();
    return image.save(path, "PNG");
}

bool writeSvgPicture(const QString &path, const QString &colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" "
                              "viewBox=\"0 0 10 10\"><rect x=\"0\" y=\"0\" width=\"5\" height=\"10\" "
                              "fill=\"%1\"/></svg>\n")
                   .arg(colour)
                   .toUtf8());
    return file.flush();
}

QStringList readBitmap(const QString &path, const QList<QPoint> &points)
{
    QStringList arguments{fixturePath(QStringLiteral("hmi/panel/bmpread.py")), path};
    for (const QPoint &point : points)
        arguments << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
    QProcess reader;
    reader.start(QStringLiteral("python3"), arguments);
    if (!reader.waitForFinished(30000))
        return {QStringLiteral("the bitmap reader did not finish")};
    if (reader.exitCode() != 0)
        return {QString::fromUtf8(reader.readAllStandardError()).trimmed()};
    return QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace lumera::test
