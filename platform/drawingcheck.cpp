#include "platform/drawingcheck.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStack>
#include <QTextBoundaryFinder>
#include <QTextCodec>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace lumera {

namespace {

// The longest name of a reference told; a longer one is cut.
constexpr int kShownName = 200;

using Refusal = BoundedPicture::Refusal;
using Result = DrawingCheck::Result;

Result refusal(Refusal refusal, const QString &reason)
{
    Result result;
    result.cl_vRefusal = refusal;
    result.cl_vReason = reason;
    return result;
}

QString shown(QString name)
{
    name = name.simplified();
    if (name.size() > kShownName) {
        // Cut between whole characters, the "…" saying more followed.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
        characters.setPosition(kShownName - 1);
        if (!characters.isAtBoundary())
            characters.toPreviousBoundary();
        name = name.left(qMax(0, characters.position())) + QChar(0x2026);
    }
    return name;
}

Result referenceTo(const QString &name)
{
    return refusal(Refusal::Reference,
                   DrawingCheck::tr("kendi dışında bir dosyayı ya da adresi anıyor: %1").arg(shown(name)));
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

// The points of a path's or a polygon's geometry: its numbers, two a point.
qint64 pointsIn(const QStringRef &geometry)
{
    qint64 numbers = 0;
    bool inNumber = false;
    for (const QChar c : geometry) {
        const bool digit = c.isDigit() || c == QLatin1Char('.');
        if (digit && !inNumber)
            ++numbers;
        inNumber = digit || (inNumber && (c == QLatin1Char('e') || c == QLatin1Char('E')));
    }
    return (numbers + 1) / 2;
}

// A length of the drawing's own width or height, in pixels as the renderer
// counts its units; false for what is no number (the renderer then measures
// the drawing by its content).
bool lengthInPixels(const QString &text, double *pixels)
{
    static const QRegularExpression length(QStringLiteral(
        "^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)\\s*(px|pt|pc|mm|cm|in|em|ex|%)?\\s*$"));
    const QRegularExpressionMatch match = length.match(text);
    if (!match.hasMatch())
        return false;
    const double value = match.captured(1).toDouble();
    if (!std::isfinite(value))
        return false;
    const QString unit = match.captured(2);
    const double factor = unit == QLatin1String("pt")   ? 1.25
                          : unit == QLatin1String("pc") ? 15
                          : unit == QLatin1String("mm") ? 3.543307
                          : unit == QLatin1String("cm") ? 35.43307
                          : unit == QLatin1String("in") ? 90
                                                        : 1;
    *pixels = value * factor;
    return true;
}

QString pixelsShown(double pixels)
{
    return std::abs(pixels) < 1e15 ? QString::number(qint64(pixels)) : QString::number(pixels, 'g', 6);
}

// The width and height the drawing gives itself (by its own attributes,
// else by its view box), refused when the renderer could not draw them
// true: not above zero, or a side beyond a picture's.
Result checkOwnSize(const QXmlStreamAttributes &attributes)
{
    double width = 0;
    double height = 0;
    bool hasWidth = lengthInPixels(attributes.value(QLatin1String("width")).toString(), &width);
    bool hasHeight = lengthInPixels(attributes.value(QLatin1String("height")).toString(), &height);
    const QStringList box = attributes.value(QLatin1String("viewBox"))
                                .toString()
                                .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (box.size() == 4) {
        bool sideOk = false;
        const double boxWidth = box.at(2).toDouble(&sideOk);
        bool heightOk = false;
        const double boxHeight = box.at(3).toDouble(&heightOk);
        if (sideOk && heightOk && std::isfinite(boxWidth) && std::isfinite(boxHeight)) {
            if (boxWidth <= 0 || boxHeight <= 0)
                return refusal(
                    Refusal::NoSize,
                    DrawingCheck::tr("görünüm kutusu %1 × %2: bir çizimin görünüm kutusunun kenarları "
                                     "sıfırdan büyük olur")
                        .arg(box.at(2), box.at(3)));
            if (!hasWidth && !hasHeight) {
                width = boxWidth;
                height = boxHeight;
                hasWidth = hasHeight = true;
            }
        }
    }
    const QString sides = DrawingCheck::tr("bir resmin kenarları sıfırdan büyük olur");
    if (hasWidth && width <= 0)
        return refusal(Refusal::NoSize,
                       DrawingCheck::tr("genişliği %1 piksel: %2").arg(pixelsShown(width), sides));
    if (hasHeight && height <= 0)
        return refusal(Refusal::NoSize,
                       DrawingCheck::tr("yüksekliği %1 piksel: %2").arg(pixelsShown(height), sides));
    const double most = BoundedPicture::cl_cMaxSide;
    const QString longest =
        DrawingCheck::tr("bir resmin kenarı en çok %1 piksel olur").arg(BoundedPicture::cl_cMaxSide);
    if ((hasWidth && width > most) || (hasHeight && height > most)) {
        if (hasWidth && hasHeight)
            return refusal(Refusal::TooLarge, DrawingCheck::tr("çok büyük: %1 × %2 piksel, %3")
                                                  .arg(pixelsShown(width), pixelsShown(height), longest));
        return refusal(Refusal::TooLarge, (hasWidth ? DrawingCheck::tr("çok büyük: genişliği %1 piksel, %2")
                                                    : DrawingCheck::tr("çok büyük: yüksekliği %1 piksel, %2"))
                                              .arg(pixelsShown(hasWidth ? width : height), longest));
    }
    return Result();
}

// An element as the renderer meets it: its own work, where it stands and
// what it uses.
struct Element
{
    int parent = -1;
    qint64 work = 1;
    QString uses; // the id a <use> names
};

// The work of the drawing from its root, every use expanded: an element's
// own, its children's and what it uses. A use of an element that is still
// being expanded is a drawing that uses itself.
Result expandedWork(const QVector<Element> &elements, const QHash<QString, QVector<int>> &ids)
{
    const int count = elements.size();
    QVector<QVector<int>> needs(count);
    for (int i = 0; i < count; ++i) {
        if (elements.at(i).parent >= 0)
            needs[elements.at(i).parent].append(i);
        if (!elements.at(i).uses.isEmpty())
            needs[i] += ids.value(elements.at(i).uses);
    }
    const qint64 beyond = DrawingCheck::cl_cMaxWork + 1;
    QVector<qint64> work(count, 0);
    QVector<char> state(count, 0); // 0: not met, 1: being expanded, 2: done
    struct Step
    {
        int element;
        int next;
    };
    QStack<Step> path;
    for (int start = 0; start < count; ++start) {
        if (state.at(start) != 0)
            continue;
        state[start] = 1;
        path.push({start, 0});
        while (!path.isEmpty()) {
            const int element = path.top().element;
            const int next = path.top().next;
            if (next < needs.at(element).size()) {
                ++path.top().next;
                const int needed = needs.at(element).at(next);
                if (state.at(needed) == 1) {
                    const QString used = elements.at(element).uses;
                    return refusal(
                        Refusal::TooComplex,
                        used.isEmpty()
                            ? DrawingCheck::tr("bir parçası kendini kullanıyor")
                            : DrawingCheck::tr("bir parçası kendini kullanıyor: #%1").arg(shown(used)));
                }
                if (state.at(needed) == 0) {
                    state[needed] = 1;
                    path.push({needed, 0});
                }
                continue;
            }
            qint64 total = elements.at(element).work;
            for (const int needed : needs.at(element))
                total = std::min(beyond, total + work.at(needed));
            work[element] = total;
            state[element] = 2;
            path.pop();
        }
    }
    Result result;
    for (int i = 0; i < count; ++i)
        if (elements.at(i).parent < 0)
            result.cl_vWork = std::min(beyond, result.cl_vWork + work.at(i));
    return result;
}

bool isText(const QString &element)
{
    return element == QLatin1String("text") || element == QLatin1String("tspan") ||
           element == QLatin1String("textArea") || element == QLatin1String("textPath");
}

// Letters counted no further: a thousand times the most a reader would
// ever be given.
constexpr qint64 kCountedLetters = 1000000000000LL;

// The letters an entity expands to: its text, each entity it names in
// turn expanded (the reader has expanded those declared before it); as
// many as are counted where it names itself.
qint64 expandedLength(const QString &name, const QHash<QString, QString> &values,
                      QHash<QString, qint64> &known, QSet<QString> &open)
{
    const qint64 beyond = kCountedLetters;
    const auto found = known.constFind(name);
    if (found != known.constEnd())
        return *found;
    if (open.contains(name))
        return beyond;
    open.insert(name);
    static const QRegularExpression reference(QStringLiteral("&([^\\s&;<>\"'#%]+);"));
    const QString value = values.value(name);
    qint64 length = value.size();
    QRegularExpressionMatchIterator it = reference.globalMatch(value);
    while (it.hasNext() && length < beyond) {
        const QRegularExpressionMatch match = it.next();
        if (values.contains(match.captured(1)))
            length += expandedLength(match.captured(1), values, known, open) - match.capturedLength();
    }
    open.remove(name);
    length = std::min(length, beyond);
    known.insert(name, length);
    return length;
}

// The text of the drawing as its reader decodes it: by its byte order mark,
// else by the encoding its declaration names, else as UTF-8.
QString decodedText(const QByteArray &bytes, const QString &declared)
{
    QTextCodec *codec = declared.isEmpty() ? nullptr : QTextCodec::codecForName(declared.toLatin1());
    return QTextCodec::codecForUtfText(bytes, codec ? codec : QTextCodec::codecForName("UTF-8"))
        ->toUnicode(bytes);
}

} // namespace

DrawingCheck::Result DrawingCheck::cl_fCheckEntities(const QByteArray &bytes)
{
    // The declarations, read up to the drawing's first element: nothing is
    // expanded before its first use.
    QXmlStreamReader xml(bytes);
    QString encoding;
    QXmlStreamEntityDeclarations declared;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartDocument)
            encoding = xml.documentEncoding().toString();
        else if (token == QXmlStreamReader::DTD)
            declared = xml.entityDeclarations();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::StartElement)
            break;
    }
    QHash<QString, QString> values;
    for (const QXmlStreamEntityDeclaration &entity : qAsConst(declared))
        if (entity.systemId().isEmpty() && entity.notationName().isEmpty())
            values.insert(entity.name().toString(), entity.value().toString());
    if (values.isEmpty())
        return Result();
    // Every use in the text, wherever it stands (a comment's counts too),
    // as long as the entity it names expands to.
    const qint64 beyond = kCountedLetters;
    QHash<QString, qint64> known;
    QSet<QString> open;
    qint64 letters = 0;
    static const QRegularExpression reference(QStringLiteral("&([^\\s&;<>\"'#%]+);"));
    QRegularExpressionMatchIterator it = reference.globalMatch(decodedText(bytes, encoding));
    while (it.hasNext() && letters < beyond) {
        const QString name = it.next().captured(1);
        if (values.contains(name))
            letters = std::min(beyond, letters + expandedLength(name, values, known, open));
    }
    if (letters <= cl_cMaxEntityLetters)
        return Result();
    return refusal(
        Refusal::TooLarge,
        tr("çok büyük: ENTITY'leri açılınca %1 milyon harf tutar, bir çizimde en çok %2 milyon harf "
           "olur")
            .arg(BoundedPicture::cl_fMillions(letters), BoundedPicture::cl_fMillions(cl_cMaxEntityLetters)));
}

DrawingCheck::Result
DrawingCheck::cl_fRead(const QByteArray &bytes,
                       const std::function<BoundedPicture::Verdict(const QByteArray &)> &inside)
{
    // What its entities expand to is counted before any reader expands them.
    const Result entities = cl_fCheckEntities(bytes);
    if (entities.cl_vRefusal != Refusal::None)
        return entities;
    qint64 pixelsInside = 0;
    qint64 workInside = 0;
    const auto tooMuchInside = [&pixelsInside] {
        return refusal(
            Refusal::TooLarge,
            tr("çok büyük: içindeki resimler %1 milyon piksel, bir çizimin içindeki resimler birlikte en çok "
               "%2 milyon piksel olur")
                .arg(BoundedPicture::cl_fMillions(pixelsInside),
                     BoundedPicture::cl_fMillions(BoundedPicture::cl_cMaxHeldPixels)));
    };
    QVector<Element> elements;
    QHash<QString, QVector<int>> ids;
    QStack<int> open;
    int inText = 0;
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
            if (elements.size() >= cl_cMaxElements)
                return refusal(Refusal::TooComplex,
                               tr("çok karmaşık: %1 öğeden fazlası var, bir çizimde en çok %1 öğe olur")
                                   .arg(cl_cMaxElements));
            if (elements.isEmpty() && element == QLatin1String("svg")) {
                const Result size = checkOwnSize(xml.attributes());
                if (size.cl_vRefusal != Refusal::None)
                    return size;
            }
            Element made;
            made.parent = open.isEmpty() ? -1 : open.top();
            if (element == QLatin1String("style"))
                ++inStyle;
            if (isText(element))
                ++inText;
            for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                const QString name = localName(attribute.qualifiedName());
                const QString value = attribute.value().toString();
                if (name == QLatin1String("id"))
                    ids[value].append(elements.size());
                else if (name == QLatin1String("d") || name == QLatin1String("points"))
                    made.work += pointsIn(attribute.value());
                if (name == QLatin1String("href")) {
                    if (element == QLatin1String("image")) {
                        // A picture is drawn only from the drawing's own bytes.
                        if (value.startsWith(QLatin1String("data:"))) {
                            const BoundedPicture::Verdict picture = inside(dataBytes(value));
                            if (picture.cl_fRefused())
                                return refusal(picture.cl_vRefusal, picture.cl_vReason);
                            pixelsInside += picture.cl_vPixels;
                            workInside += picture.cl_vWork;
                            if (pixelsInside > BoundedPicture::cl_cMaxHeldPixels)
                                return tooMuchInside();
                        } else if (!value.isEmpty()) {
                            return referenceTo(value);
                        }
                    } else if (element != QLatin1String("a") && !value.trimmed().isEmpty() &&
                               !value.trimmed().startsWith(QLatin1Char('#'))) {
                        // A link (<a>) is not followed to draw; anything else
                        // may name only a part of the drawing itself.
                        return referenceTo(value);
                    } else if (element == QLatin1String("use")) {
                        made.uses = value.trimmed().mid(1);
                    }
                }
                const QString named = styleReference(value);
                if (!named.isEmpty())
                    return referenceTo(named);
            }
            open.push(elements.size());
            elements.append(made);
            break;
        }
        case QXmlStreamReader::EndElement: {
            const QString element = localName(xml.qualifiedName());
            if (inStyle > 0 && element == QLatin1String("style"))
                --inStyle;
            if (inText > 0 && isText(element))
                --inText;
            if (!open.isEmpty())
                open.pop();
            break;
        }
        case QXmlStreamReader::Characters:
            if (inStyle > 0) {
                const QString named = styleReference(xml.text().toString());
                if (!named.isEmpty())
                    return referenceTo(named);
            }
            if (inText > 0 && !open.isEmpty())
                elements[open.top()].work += xml.text().size();
            break;
        default:
            break;
        }
    }
    Result result = expandedWork(elements, ids);
    if (result.cl_vRefusal != Refusal::None)
        return result;
    result.cl_vWork = std::min(cl_cMaxWork + 1, result.cl_vWork + workInside);
    if (result.cl_vWork > cl_cMaxWork)
        return refusal(
            Refusal::TooComplex,
            tr("çok karmaşık: kullandığı parçalar açılınca %1 öğe, nokta ve harften fazlası çizilir, "
               "bir çizimde en çok %1 olur")
                .arg(cl_cMaxWork));
    result.cl_vInsidePixels = pixelsInside;
    return result;
}

} // namespace lumera
