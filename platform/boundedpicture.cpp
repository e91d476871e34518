#include "platform/boundedpicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace lumera {

namespace {

// Drawings inside drawings, as deep as a real one would go; each level is
// smaller than the one holding it in any case.
constexpr int kMaxDepth = 8;
// The longest name of a reference told; a longer one is cut.
constexpr int kShownName = 200;

using Verdict = BoundedPicture::Verdict;
using Refusal = BoundedPicture::Refusal;

// Pixels in millions, as the reasons tell them: "32", "400.5".
QString millions(qint64 pixels)
{
    return QString::number(double(pixels) / 1e6, 'f', pixels % 1000000 == 0 ? 0 : 1);
}

Verdict refused(Refusal refusal, const QString &reason)
{
    Verdict verdict;
    verdict.cl_vRefusal = refusal;
    verdict.cl_vReason = reason;
    return verdict;
}

Verdict referenceTo(QString name)
{
    name = name.simplified();
    if (name.size() > kShownName)
        name = name.left(kShownName - 1) + QChar(0x2026);
    return refused(Refusal::Reference,
                   BoundedPicture::tr("kendi dışında bir dosyayı ya da adresi anıyor: %1").arg(name));
}

QString localName(const QStringRef &qualified)
{
    return qualified.mid(qualified.lastIndexOf(QLatin1Char(':')) + 1).toString();
}

// The first url() of the text that names anything but a part of the drawing
// itself ("#id"); null when there is none.
QString outsideUrl(const QString &text)
{
    int at = 0;
    while ((at = text.indexOf(QLatin1String("url("), at, Qt::CaseInsensitive)) >= 0) {
        at += 4;
        const int end = text.indexOf(QLatin1Char(')'), at);
        QString target = text.mid(at, end < 0 ? -1 : end - at).trimmed();
        if (target.size() >= 2 &&
            (target.startsWith(QLatin1Char('"')) || target.startsWith(QLatin1Char('\''))) &&
            target.endsWith(target.at(0)))
            target = target.mid(1, target.size() - 2).trimmed();
        if (!target.isEmpty() && !target.startsWith(QLatin1Char('#')))
            return target;
    }
    return QString();
}

// What a style text imports (its url() or its quoted name); null when it
// imports nothing.
QString importIn(const QString &text)
{
    const int at = text.indexOf(QLatin1String("@import"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    QString rest = text.mid(at + 7);
    rest = rest.left(rest.indexOf(QLatin1Char(';'))).trimmed();
    const QString target = outsideUrl(rest);
    if (!target.isEmpty())
        return target;
    if (rest.size() >= 2 && (rest.startsWith(QLatin1Char('"')) || rest.startsWith(QLatin1Char('\''))))
        rest = rest.mid(1, rest.indexOf(rest.at(0), 1) - 1);
    return rest.isEmpty() ? QStringLiteral("@import") : rest;
}

// The reference a piece of style names, if any.
QString styleReference(const QString &text)
{
    const QString imported = importIn(text);
    return imported.isEmpty() ? outsideUrl(text) : imported;
}

// The bytes of a data: address, as the renderer takes them: base64 after
// the last "base64,", else the percent-encoded text after the comma.
QByteArray dataBytes(const QString &address)
{
    const int base64 = address.lastIndexOf(QLatin1String("base64,"));
    if (base64 >= 0)
        return QByteArray::fromBase64(address.midRef(base64 + 7).toLatin1());
    const int comma = address.indexOf(QLatin1Char(','));
    return comma < 0 ? QByteArray() : QByteArray::fromPercentEncoding(address.midRef(comma + 1).toUtf8());
}

Verdict checkAt(const QByteArray &bytes, const QByteArray &format, bool everyFrame, int depth);

// A drawing's text: every reference it makes and every picture inside it,
// then its own size as the renderer draws it.
Verdict checkDrawingAt(const QByteArray &bytes, int depth)
{
    if (depth > kMaxDepth)
        return refused(Refusal::Unknown, BoundedPicture::tr("içindeki bir resim okunamadı"));
    // The renderer inflates a compressed drawing itself, without a bound.
    if (bytes.startsWith("\x1f\x8b"))
        return refused(
            Refusal::Compressed,
            BoundedPicture::tr("sıkıştırılmış bir çizim; program yalnız sıkıştırılmamış SVG okur"));

    qint64 inside = 0;
    const auto tooMuchInside = [&inside] {
        return refused(
            Refusal::TooLarge,
            BoundedPicture::tr("çok büyük: içindeki resimlerle %1 milyon piksel, bir resim en çok %2 "
                               "milyon piksel olur")
                .arg(millions(inside), millions(BoundedPicture::cl_cMaxPixels)));
    };
    // The renderer's own reader, as it reads: what it would see, this sees
    // first (entities expanded alike). Past an error neither reads on.
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    int inStyle = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::ProcessingInstruction:
            // A style sheet linked to the drawing: the renderer opens it by name.
            if (xml.processingInstructionTarget() == QLatin1String("xml-stylesheet")) {
                static const QRegularExpression href(QStringLiteral("href\\s*=\\s*(\"([^\"]*)\"|'([^']*)')"));
                const QString data = xml.processingInstructionData().toString();
                const QRegularExpressionMatch match = href.match(data);
                return referenceTo(match.hasMatch() ? match.captured(2) + match.captured(3) : data);
            }
            break;
        case QXmlStreamReader::StartElement: {
            const QString element = localName(xml.qualifiedName());
            if (element == QLatin1String("style"))
                ++inStyle;
            for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                const QString value = attribute.value().toString();
                if (localName(attribute.qualifiedName()) == QLatin1String("href")) {
                    if (element == QLatin1String("image")) {
                        // A picture is drawn only from the drawing's own bytes.
                        if (value.startsWith(QLatin1String("data:"))) {
                            const Verdict picture = checkAt(dataBytes(value), QByteArray(), false, depth + 1);
                            if (picture.cl_fRefused())
                                return picture;
                            inside += picture.cl_vPixels;
                            if (inside > BoundedPicture::cl_cMaxPixels)
                                return tooMuchInside();
                        } else if (!value.isEmpty()) {
                            return referenceTo(value);
                        }
                    } else if (element != QLatin1String("a") && !value.trimmed().isEmpty() &&
                               !value.trimmed().startsWith(QLatin1Char('#'))) {
                        // A link (<a>) is not followed to draw; anything else
                        // may name only a part of the drawing itself.
                        return referenceTo(value);
                    }
                }
                const QString named = styleReference(value);
                if (!named.isEmpty())
                    return referenceTo(named);
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (inStyle > 0 && localName(xml.qualifiedName()) == QLatin1String("style"))
                --inStyle;
            break;
        case QXmlStreamReader::Characters:
            if (inStyle > 0) {
                const QString named = styleReference(xml.text().toString());
                if (!named.isEmpty())
                    return referenceTo(named);
            }
            break;
        default:
            break;
        }
    }

    Verdict verdict;
    const QSvgRenderer renderer(bytes);
    if (!renderer.isValid())
        return verdict;
    const QSize size = renderer.defaultSize();
    verdict.cl_vFormat = "svg";
    verdict.cl_vSize = size;
    if (size.width() > BoundedPicture::cl_cMaxSide || size.height() > BoundedPicture::cl_cMaxSide)
        return refused(
            Refusal::TooLarge,
            BoundedPicture::tr("çok büyük: %1 × %2 piksel, bir resmin kenarı en çok %3 piksel olur")
                .arg(size.width())
                .arg(size.height())
                .arg(BoundedPicture::cl_cMaxSide));
    const qint64 own = size.isEmpty() ? 0 : qint64(size.width()) * size.height();
    if (own > BoundedPicture::cl_cMaxPixels)
        return refused(Refusal::TooLarge,
                       BoundedPicture::tr("çok büyük: %1 × %2 piksel, bir resim en çok %3 milyon piksel olur")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(millions(BoundedPicture::cl_cMaxPixels)));
    inside += own;
    if (inside > BoundedPicture::cl_cMaxPixels)
        return tooMuchInside();
    verdict.cl_vPixels = inside;
    return verdict;
}

Verdict checkAt(const QByteArray &bytes, const QByteArray &format, bool everyFrame, int depth)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    const QByteArray read = reader.format();
    if (read == "svg" || read == "svgz")
        return checkDrawingAt(bytes, depth);
    Verdict verdict;
    if (read.isEmpty())
        return verdict;
    const QSize size = reader.size();
    if (!size.isValid()) {
        // Nothing decodes what has not been measured. A picture inside a
        // drawing would be decoded by the renderer all the same.
        if (depth > 0)
            return refused(Refusal::Unknown, BoundedPicture::tr("içindeki bir resim okunamadı"));
        return verdict;
    }
    if (size.width() > BoundedPicture::cl_cMaxSide || size.height() > BoundedPicture::cl_cMaxSide)
        return refused(
            Refusal::TooLarge,
            BoundedPicture::tr("çok büyük: %1 × %2 piksel, bir resmin kenarı en çok %3 piksel olur")
                .arg(size.width())
                .arg(size.height())
                .arg(BoundedPicture::cl_cMaxSide));
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > BoundedPicture::cl_cMaxPixels)
        return refused(Refusal::TooLarge,
                       BoundedPicture::tr("çok büyük: %1 × %2 piksel, bir resim en çok %3 milyon piksel olur")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(millions(BoundedPicture::cl_cMaxPixels)));
    const qint64 frames = everyFrame && reader.supportsAnimation() ? qMax(1, reader.imageCount()) : 1;
    if (frames > BoundedPicture::cl_cMaxPixels / qMax<qint64>(1, pixels))
        return refused(
            Refusal::TooLarge,
            BoundedPicture::tr("çok büyük: %1 karesiyle %2 milyon piksel, bir resim en çok %3 milyon "
                               "piksel olur")
                .arg(frames)
                .arg(millions(frames * pixels), millions(BoundedPicture::cl_cMaxPixels)));
    verdict.cl_vFormat = read;
    verdict.cl_vSize = size;
    verdict.cl_vPixels = frames * pixels;
    return verdict;
}

} // namespace

BoundedPicture::Verdict BoundedPicture::cl_fCheck(const QByteArray &bytes, const QByteArray &format,
                                                  bool everyFrame)
{
    return checkAt(bytes, format, everyFrame, 0);
}

BoundedPicture::Verdict BoundedPicture::cl_fCheckDrawing(const QByteArray &bytes)
{
    return checkDrawingAt(bytes, 0);
}

QImage BoundedPicture::cl_fDecode(const QByteArray &bytes, const QByteArray &format, QString *reason,
                                  const QSize &within)
{
    const Verdict verdict = cl_fCheck(bytes, format);
    if (reason)
        *reason = verdict.cl_vReason;
    if (verdict.cl_fRefused() || verdict.cl_vFormat.isEmpty() || verdict.cl_vSize.isEmpty())
        return QImage();
    QSize size = verdict.cl_vSize;
    if (within.isValid() && (size.width() > within.width() || size.height() > within.height()))
        size = size.scaled(within, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    if (verdict.cl_vFormat == "svg") {
        // Drawn as Qt's SVG picture reader draws it: on a transparent picture
        // of its size.
        QSvgRenderer renderer(bytes);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        if (!renderer.isValid() || image.isNull())
            return QImage();
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        return image;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    if (size != verdict.cl_vSize)
        reader.setScaledSize(size);
    return reader.read();
}

} // namespace lumera
