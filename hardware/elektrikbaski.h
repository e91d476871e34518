#pragma once

#include <QBrush>
#include <QByteArray>
#include <QFont>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QXmlStreamAttributes;
class QPolygonF;

namespace lumera {

class _cl_elektrikcizim;
class _cl_oTumKonfig;

// Prints the electrical drawings of a hardware configuration on one A4
// landscape sheet at 306 dots per inch: the cover drawing with the project's
// title fields and, placed on it, the wiring drawing of every configured
// module, CPU first. Drawings are SVG templates in a small subset of SVG
// (docs/drawings.md) that this printer reads itself: it paints their
// elements in document order with the painter, replaces the texts and hides
// the elements (and groups) that each module's drawing record names by id.
// Output goes to a PDF file or to the default printer.
class _cl_elektrikbaski
{
public:
    _cl_elektrikbaski();
    ~_cl_elektrikbaski();
    _cl_elektrikbaski(const _cl_elektrikbaski &) = delete;
    _cl_elektrikbaski &operator=(const _cl_elektrikbaski &) = delete;

    // The most characters (as the user sees them) of the cover's notes.
    static constexpr int cl_cCoverNotesCharacters = 40;

    // Cover fields; notes longer than the cover holds end in "…"
    // (cl_fNotesCut()).
    void cl_fKapakAlanlariAta(const QString &projectName, const QString &notes, const QString &person,
                              const QString &date, const QString &revision);
    // Whether the notes given were longer than the cover shows.
    bool cl_fNotesCut() const { return cl_vNotesCut; }
    // The cover template; the shipped "kapak.svg" until one is given.
    void cl_fMetinAta(const QString &path);

    // False when the file could not be written whole; the reason (the
    // system's where it gave one) then goes to `error` when given, and a
    // file of that name stays as it was.
    bool cl_fPDFYaz(const QString &fileName, QString *error = nullptr);
    bool cl_fYaziciyaYaz();
    // Renders the sheet into the PDF file, or to the default printer for an
    // empty name; false when painting could not start, the PDF came out
    // cut or could not be put in place, or the print system refused it.
    bool cl_fBas(const QString &fileName, QString *error = nullptr);
    // The sheet as a PDF document, checked whole; false with the reason.
    bool cl_fPdfBytes(QByteArray *pdf, QString *error = nullptr);
    // Whether the bytes are a PDF from its head to its end mark ("%%EOF").
    static bool cl_fIsWholePdf(const QByteArray &pdf);
    // Renders one template at the offset: index -1 is the cover, otherwise
    // the drawing at that place of the list.
    void cl_fSayfaCiz(QPainter *painter, double x, double y, int index);
    // The whole sheet: the cover, then every drawing at its place.
    void cl_fSheetCiz(QPainter *painter);

    // The text an element of that id gets: "noprint" hides it, "nop" keeps
    // the template's own text.
    QString cl_fMetinBul(const QString &id, int index) const;
    // A colour of the subset: a named colour, or the hexadecimal pairs at
    // characters 1-2, 3-4 and 5-6 of a value that contains "#".
    static QColor cl_fRenkCoz(const QString &value);

    // The id of a template's heading, which names the model: filled with the
    // model of the configuration's slot when the module leaves it.
    static inline const QString cl_cModelTitleId = QStringLiteral("modelad");

    // The drawing list: emptied (the records freed), filled with the
    // drawings of the configuration's modules in slot order.
    void cl_fClearDrawings();
    void cl_fAddDrawing(_cl_elektrikcizim *drawing);
    void cl_fFillFromConfiguration(const _cl_oTumKonfig &konfig);
    // Where drawing index of count drawings is placed on the sheet, in
    // device pixels; the CPU drawing takes two columns.
    static QPointF cl_fDrawingPosition(int index, int count);
    // The template file of a drawing: its path when that file exists,
    // otherwise its file name in the template folder.
    QString cl_fTemplatePath(int index) const;

    QList<_cl_elektrikcizim *> cl_vDrawings;
    bool cl_vGroupVisible = true;
    QString cl_vProjectName;
    QString cl_vNotes;
    bool cl_vNotesCut = false;
    QString cl_vPerson;
    QString cl_vDate;
    QString cl_vRevision;
    QString cl_vCoverPath;
    // The program's "electricaldrawings/" folder.
    QString cl_vTemplateFolder;

private:
    // What carries from one element to the next within a page.
    struct PageState
    {
        QBrush brush{Qt::NoBrush};
        QPen pen;
        QRectF rect;
        QFont font;
    };
    // Takes the element's attributes into the state; false, with the state
    // left as it was, when a number is not finite or beyond the bound of
    // page positions (a font size beyond cl_cLargestFontPixels): such an
    // element is not drawn.
    static bool cl_fOzellikOku(const QXmlStreamAttributes &attributes, PageState &state, QPolygonF &polygon,
                               double x, double y);

public:
    // Far more than the sheet is tall at its printing resolution.
    static constexpr double cl_cLargestFontPixels = 10000;
};

} // namespace lumera
