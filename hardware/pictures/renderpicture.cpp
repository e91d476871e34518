// Build step: draws an SVG picture into a bitmap file of the picture's own
// size. The module pictures of the configuration canvas and the tool bar
// icons are kept as SVG sources and turned into the bitmap files the program
// loads by name, so source and bitmap never drift apart.
//
// With --dark, the picture is drawn as a dark theme's buttons show it (the
// parts a dark face would swallow drawn lighter).
//
// Usage: renderpicture [--dark] <source.svg> <target.png|.bmp>
#include "core/darkfacepicture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Outside a desktop session the platform warns that it has no runtime
    // folder: a build step gets a private one and prints only its failures.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv);
    const bool dark = argc == 4 && QByteArray(argv[1]) == "--dark";
    if (argc != 3 && !dark) {
        std::fprintf(stderr, "usage: renderpicture [--dark] <source.svg> <target>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[argc - 2]);
    const QString target = QString::fromLocal8Bit(argv[argc - 1]);
    QSvgRenderer renderer(source);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "renderpicture: cannot read %s\n", argv[argc - 2]);
        return 1;
    }
    // Bitmaps without transparency get a white ground.
    const bool opaque = target.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    QImage written = opaque ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (dark)
        written = lumera::_cl_darkFacePicture::cl_fFor(written);
    if (!written.save(target)) {
        std::fprintf(stderr, "renderpicture: cannot write %s\n", argv[argc - 1]);
        return 1;
    }
    return 0;
}
