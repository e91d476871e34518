// Build step: draws an SVG picture into a bitmap file of the picture's own
// size. The module pictures of the configuration canvas and the tool bar
// icons are kept as SVG sources and turned into the bitmap files the program
// loads by name, so source and bitmap never drift apart.
//
// Usage: renderpicture <source.svg> <target.png|.bmp>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: renderpicture <source.svg> <target>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer renderer(source);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "renderpicture: cannot read %s\n", argv[1]);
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
    const QImage written = opaque ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (!written.save(target)) {
        std::fprintf(stderr, "renderpicture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
