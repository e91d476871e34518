#include "hardware/elektrikbaski.h"

#include "core/boundedfile.h"
#include "core/elektrikcizim.h"
#include "core/logcategories.h"
#include "core/sceneposition.h"
#include "core/wholecharacters.h"
#include "hardware/modulbase.h"
#include "hardware/otumkonfig.h"
#include "platform/drawingcheck.h"
#include "platform/safesavefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QPrinter>
#include <QXmlStreamReader>

namespace lumera {

namespace {

const QString noPrint = QStringLiteral("noprint");
const QString ownText = QStringLiteral("nop");

// "present": the attribute exists with a non-empty value.
bool present(const QXmlStreamAttributes &attributes, const char *name)
{
    return !attributes.value(QLatin1String(name)).isEmpty();
}

// A number of the drawing (a text that is no number reads as 0); false when
// it is not finite or lies beyond the bound of page positions, which keeps
// every later conversion to whole pixels defined.
bool number(const QXmlStreamAttributes &attributes, const char *name, double *value)
{
    const double read = attributes.value(QLatin1String(name)).toDouble();
    if (!cl_fIsScenePosition(read))
        return false;
    *value = read;
    return true;
}

// The drawings' own words: the cover's title block and the headings and
// notes of the module templates. They are printed in the language shown;
// names, numbers and terminal labels stay as drawn.
const char *const kDrawingWords[] = {
    QT_TRANSLATE_NOOP("lumera::_cl_elektrikbaski", "Proje"),
    QT_TRANSLATE_NOOP("lumera::_cl_elektrikbaski", "Notlar"),
    QT_TRANSLATE_NOOP("lumera::_cl_elektrikbaski", "Sorumlu"),
    QT_TRANSLATE_NOOP("lumera::_cl_elektrikbaski", "Tarih"),
    QT_TRANSLATE_NOOP("lumera::_cl_elektrikbaski", "Rev."),
    QT_TRANSLATE_NOOP("lumera::_cl_elektrikbaski", "Bağlantı şeması"),
    QT_TRANSLATE_NOOP("lumera::_cl_elektrikbaski", "Analog girişler"),
    QT_TRANSLATE_NOOP("lumera::_cl_elektrikbaski", "Girişler: 24 V DC, PNP"),
    QT_TRANSLATE_NOOP("lumera::_cl_elektrikbaski", "Termokupl girişleri"),
    QT_TRANSLATE_NOOP("lumera::_cl_elektrikbaski", "4 Kablolu"),
    QT_TRANSLATE_NOOP("lumera::_cl_elektrikbaski", "6 Kablolu"),
    QT_TRANSLATE_NOOP("lumera::_cl_elektrikbaski", "TC J Tipi"),
};

QString shownWords(const QString &drawn)
{
    const QString words = drawn.trimmed();
    for (const char *known : kDrawingWords) {
        if (words == QString::fromUtf8(known))
            return QCoreApplication::translate("lumera::_cl_elektrikbaski", known);
    }
    return drawn;
}

int hexPiece(const QString &value, int position)
{
    bool ok = false;
    const int piece = value.mid(position, 2).toInt(&ok, 16);
    return ok ? piece : 0;
}

} // namespace

_cl_elektrikbaski::_cl_elektrikbaski()
    : cl_vTemplateFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/electricaldrawings/"))
{
    cl_vCoverPath = cl_vTemplateFolder + QStringLiteral("kapak.svg");
}

_cl_elektrikbaski::~_cl_elektrikbaski()
{
    cl_fClearDrawings();
}

void _cl_elektrikbaski::cl_fKapakAlanlariAta(const QString &projectName, const QString &notes,
                                             const QString &person, const QString &date,
                                             const QString &revision)
{
    cl_vProjectName = projectName;
    // The cover has room for a line of notes: a longer one ends in "…", cut
    // between characters as the user sees them, and the print says so.
    cl_vNotes = _cl_wholeCharacters::cl_fElidedToCharacters(notes, cl_cCoverNotesCharacters);
    cl_vNotesCut = cl_vNotes != notes;
    cl_vPerson = person;
    cl_vDate = date;
    cl_vRevision = revision;
}

void _cl_elektrikbaski::cl_fMetinAta(const QString &path)
{
    cl_vCoverPath = path;
}

bool _cl_elektrikbaski::cl_fPDFYaz(const QString &fileName, QString *error)
{
    return cl_fBas(fileName, error);
}

bool _cl_elektrikbaski::cl_fYaziciyaYaz()
{
    return cl_fBas(QString());
}

void _cl_elektrikbaski::cl_fClearDrawings()
{
    qDeleteAll(cl_vDrawings);
    cl_vDrawings.clear();
}

void _cl_elektrikbaski::cl_fAddDrawing(_cl_elektrikcizim *drawing)
{
    cl_vDrawings << drawing;
}

void _cl_elektrikbaski::cl_fFillFromConfiguration(const _cl_oTumKonfig &konfig)
{
    cl_fClearDrawings();
    for (const _cl_konfigslot &record : konfig.cl_oSlotlar) {
        if (!record.cl_oModul)
            continue;
        _cl_elektrikcizim *drawing = record.cl_oModul->cl_fElektrikCizim();
        // Several models share a template (the temperature modules with PID
        // outputs the four-channel universal one): its heading names the
        // model configured in the slot, unless the module wrote it itself.
        if (drawing && !drawing->cl_vLayers.contains(cl_cModelTitleId))
            drawing->cl_fInsert(cl_cModelTitleId, record.cl_vModel, 1);
        cl_fAddDrawing(drawing);
    }
}

QPointF _cl_elektrikbaski::cl_fDrawingPosition(int index, int count)
{
    QList<int> rows{786};
    if (count >= 12)
        rows = {63, 785, 1507};
    else if (count >= 6)
        rows = {321, 1252};
    int row = 0;
    int column = 0;
    if (index <= 4) {
        column = index == 0 ? 0 : index + 1;
    } else if (index <= 10) {
        row = 1;
        column = index - 5;
    } else {
        row = 2;
        column = index - 11;
    }
    return QPointF(column * 531 + 159, rows.value(row, rows.constLast()));
}

QString _cl_elektrikbaski::cl_fTemplatePath(int index) const
{
    if (index == -1)
        return cl_vCoverPath;
    const _cl_elektrikcizim *drawing = cl_vDrawings.value(index);
    if (!drawing || drawing->cl_vDrawingFile.isEmpty())
        return QString();
    const QFileInfo file(drawing->cl_vDrawingFile);
    if (file.isAbsolute() && file.exists())
        return drawing->cl_vDrawingFile;
    return cl_vTemplateFolder + file.fileName();
}

void _cl_elektrikbaski::cl_fSheetCiz(QPainter *painter)
{
    cl_fSayfaCiz(painter, 25, 25, -1);
    const int count = cl_vDrawings.size();
    // A bus holds 17 modules; the sheet has no place for more.
    for (int i = 0; i < count && i <= 16; ++i) {
        const QPointF place = cl_fDrawingPosition(i, count);
        cl_fSayfaCiz(painter, place.x(), place.y(), i);
    }
}

bool _cl_elektrikbaski::cl_fPdfBytes(QByteArray *pdf, QString *error)
{
    // The sheet is made whole in memory and looked at before any file is
    // touched: the PDF writer tells no failure of its own device, so what
    // it gave is checked for its head and its end mark.
    pdf->clear();
    QBuffer buffer(pdf);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setResolution(306);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        QPainter painter;
        if (painter.begin(&writer)) {
            cl_fSheetCiz(&painter);
            painted = painter.end();
        }
    }
    buffer.close();
    if (!painted || !cl_fIsWholePdf(*pdf)) {
        if (error)
            *error =
                QCoreApplication::translate("lumera::_cl_elektrikbaski", "PDF yazıcısı belgeyi bitiremedi");
        pdf->clear();
        return false;
    }
    return true;
}

bool _cl_elektrikbaski::cl_fIsWholePdf(const QByteArray &pdf)
{
    // A PDF begins with its version and ends with its end mark, after which
    // only a line end may follow.
    int end = pdf.size();
    while (end > 0 && (pdf.at(end - 1) == '\n' || pdf.at(end - 1) == '\r'))
        --end;
    return pdf.startsWith("%PDF-") && end >= 5 && pdf.mid(end - 5, 5) == "%%EOF";
}

bool _cl_elektrikbaski::cl_fBas(const QString &fileName, QString *error)
{
    if (!fileName.isEmpty()) {
        // Written as every file of the program is: whole beside the target,
        // then put in its place, the old file left as it was on any
        // failure; a link is written through to its file (LandingPlace).
        QByteArray pdf;
        if (!cl_fPdfBytes(&pdf, error)) {
            qCDebug(cl_vHardwareLog) << "Dosya yaratılamadı!!" << fileName.toLatin1();
            return false;
        }
        if (!SafeSaveFile::cl_fWriteWhole(fileName, pdf, error)) {
            qCDebug(cl_vHardwareLog) << "Dosya yaratılamadı!!" << fileName.toLatin1();
            return false;
        }
        return true;
    }
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    printer.setFullPage(true);
    printer.setResolution(306);
    printer.setPageOrientation(QPageLayout::Landscape);

    QPainter painter;
    if (!painter.begin(&printer)) {
        qCDebug(cl_vHardwareLog) << "Dosya yaratılamadı!!" << fileName.toLatin1();
        return false;
    }
    cl_fSheetCiz(&painter);
    // The print system's answer: a job it did not take is no print.
    return painter.end() && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

QString _cl_elektrikbaski::cl_fMetinBul(const QString &id, int index) const
{
    if (index == -1) {
        if (id == QLatin1String("Kapak_Projead"))
            return cl_vProjectName;
        if (id == QLatin1String("Kapak_Notlar"))
            return cl_vNotes;
        if (id == QLatin1String("Kapak_Traih"))
            return cl_vDate;
        if (id == QLatin1String("Kapak_Sorumlu"))
            return cl_vPerson;
        if (id == QLatin1String("Kapak_RevNo"))
            return cl_vRevision;
        return ownText;
    }
    if (!cl_vGroupVisible)
        return noPrint;
    const _cl_elektrikcizim *drawing = cl_vDrawings.value(index);
    if (drawing && drawing->cl_vLayers.contains(id)) {
        const _cl_drawingLayerSetting *entry = drawing->cl_vLayers.value(id);
        return entry && entry->cl_vLayerVisible != 0 ? entry->cl_vLayerText : noPrint;
    }
    if (id == QLatin1String("slotno"))
        return QStringLiteral("SL:") + QString::number(index);
    return ownText;
}

QColor _cl_elektrikbaski::cl_fRenkCoz(const QString &value)
{
    if (!value.contains(QLatin1Char('#')))
        return QColor(value);
    return QColor(hexPiece(value, 1), hexPiece(value, 3), hexPiece(value, 5), 255);
}

bool _cl_elektrikbaski::cl_fOzellikOku(const QXmlStreamAttributes &attributes, PageState &state,
                                       QPolygonF &polygon, double x, double y)
{
    // Everything is read into a copy first: an element with a number out of
    // bounds changes nothing.
    PageState next = state;
    QPolygonF points;
    const QString fill = attributes.value(QLatin1String("fill")).toString();
    if (!fill.isEmpty() && fill != QLatin1String("none"))
        next.brush = QBrush(cl_fRenkCoz(fill), Qt::SolidPattern);
    else
        next.brush = QBrush(Qt::NoBrush);

    const QString stroke = attributes.value(QLatin1String("stroke")).toString();
    if (!stroke.isEmpty() && stroke != QLatin1String("none")) {
        next.pen.setColor(cl_fRenkCoz(stroke));
        next.pen.setStyle(Qt::SolidLine);
    } else {
        next.pen.setColor(Qt::black);
    }
    double value = 0;
    if (!number(attributes, "stroke-width", &value))
        return false;
    next.pen.setWidthF(value);

    // Each present attribute sets its edge, in this order.
    using Setter = void (QRectF::*)(qreal);
    const std::pair<const char *, Setter> edges[] = {
        {"x", &QRectF::setLeft},    {"y", &QRectF::setTop},     {"width", &QRectF::setWidth},
        {"height", &QRectF::setHeight}, {"x1", &QRectF::setLeft}, {"y1", &QRectF::setTop},
        {"x2", &QRectF::setRight},  {"y2", &QRectF::setBottom}};
    for (const auto &edge : edges) {
        if (!present(attributes, edge.first))
            continue;
        if (!number(attributes, edge.first, &value))
            return false;
        (next.rect.*edge.second)(value);
    }

    next.font.setWeight(attributes.value(QLatin1String("font-weight")) == QLatin1String("bold") ? 75 : 50);
    next.font.setItalic(attributes.value(QLatin1String("font-style")) == QLatin1String("italic"));
    if (present(attributes, "font-size")) {
        QString size = attributes.value(QLatin1String("font-size")).toString();
        if (size.endsWith(QLatin1String("px")))
            size.chop(2);
        const double pixels = size.toDouble();
        if (!std::isfinite(pixels) || pixels > cl_cLargestFontPixels)
            return false;
        if (int(pixels) > 0)
            next.font.setPixelSize(int(pixels));
    }
    if (present(attributes, "font-family"))
        next.font.setFamily(attributes.value(QLatin1String("font-family")).toString());

    if (present(attributes, "cx") && present(attributes, "cy") && present(attributes, "r")) {
        double cx = 0, cy = 0, r = 0;
        if (!number(attributes, "cx", &cx) || !number(attributes, "cy", &cy) || !number(attributes, "r", &r))
            return false;
        next.rect = QRectF(cx - r, cy - r, 2 * r, 2 * r);
    }

    if (present(attributes, "points")) {
        const QString list = attributes.value(QLatin1String("points")).toString();
        for (const QString &part : list.split(QLatin1Char(' '))) {
            const QStringList pieces = part.split(QLatin1Char(','));
            if (pieces.size() != 2)
                continue;
            const QPointF point(pieces.at(0).toDouble(), pieces.at(1).toDouble());
            if (!cl_fIsScenePoint(point))
                return false;
            points << point + QPointF(x, y);
        }
    }

    next.rect.translate(x, y);
    // The place carries to the next elements, which move it on by the
    // drawing's offset again: it must stay within the bound too.
    if (!cl_fIsScenePoint(next.rect.topLeft()) || !cl_fIsScenePoint(next.rect.bottomRight()))
        return false;
    state = next;
    polygon = points;
    return true;
}

void _cl_elektrikbaski::cl_fSayfaCiz(QPainter *painter, double x, double y, int index)
{
    // A drawing template of the data folder: only a regular file within a
    // drawing's bound, whose entities do not expand beyond theirs.
    QByteArray text;
    if (!BoundedFile::cl_fRead(cl_fTemplatePath(index), BoundedFile::Kind::Picture, &text) ||
        text.size() > BoundedPicture::cl_cMaxDrawingBytes ||
        DrawingCheck::cl_fCheckEntities(text).cl_vRefusal != BoundedPicture::Refusal::None)
        return;
    const _cl_elektrikcizim *drawing = index >= 0 ? cl_vDrawings.value(index) : nullptr;
    PageState state;
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QStringRef name = reader.name();
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString id = attributes.value(QLatin1String("id")).toString();
        QPolygonF polygon;

        if (name == QLatin1String("g")) {
            // Holds up to the next group's start, across this group's end.
            if (index == -1)
                cl_vGroupVisible = true;
            else if (drawing && drawing->cl_vLayers.contains(id))
                cl_vGroupVisible = drawing->cl_fIsLayerShown(id);
            else
                cl_vGroupVisible = true;
        } else if (name == QLatin1String("rect") || name == QLatin1String("line") ||
                   name == QLatin1String("polygon") || name == QLatin1String("circle")) {
            if (cl_fMetinBul(id, index) == noPrint)
                continue;
            if (!cl_fOzellikOku(attributes, state, polygon, x, y))
                continue;
            painter->setBrush(state.brush);
            painter->setPen(state.pen);
            if (name == QLatin1String("rect"))
                painter->drawRect(state.rect);
            else if (name == QLatin1String("line"))
                painter->drawLine(QPoint(int(state.rect.left()), int(state.rect.top())),
                                  QPoint(int(state.rect.right()), int(state.rect.bottom())));
            else if (name == QLatin1String("polygon"))
                painter->drawPolygon(polygon, Qt::OddEvenFill);
            else
                painter->drawEllipse(state.rect);
        } else if (name == QLatin1String("text")) {
            if (!cl_fOzellikOku(attributes, state, polygon, x, y))
                continue;
            painter->setBrush(state.brush);
            painter->setPen(state.pen);
            painter->setFont(state.font);
            reader.readNext();
            const QString text = cl_fMetinBul(id, index);
            if (text == noPrint)
                continue;
            const QPoint baseline(int(state.rect.left()), int(state.rect.top()));
            if (text == ownText)
                painter->drawText(baseline,
                                  reader.isCharacters() ? shownWords(reader.text().toString()) : QString());
            else
                painter->drawText(baseline, text);
        }
    }
}

} // namespace lumera
