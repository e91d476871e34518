#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

namespace lumera {

// Turns the bytes of a picture from outside (a bitmap or an SVG drawing) into
// pixels, from those bytes only and within bounds of memory and time. Qt
// decodes what a picture asks for and its SVG renderer opens the files a
// drawing names, so before anything is decoded:
// - the picture is measured as it will be decoded (PictureMeasure: a GIF's
//   canvas, every image an icon holds, a JPEG at the scale it is decoded at,
//   a PNG scaled as it is read) and one larger than cl_cMaxPixels, with a
//   side above cl_cMaxSide, or whose cheapest decoding takes more than
//   cl_cMaxDecodeBytes, is refused; a format not measured is not decoded.
//   These refusals are the picture's own, told alike wherever it is drawn;
// - a drawing that names anything outside itself (a picture, a style sheet,
//   a file or an address of any kind, by href, url() or @import) is refused
//   whole, the name told: drawn without it, it would be another drawing than
//   the one its author made, and nobody would know;
// - a picture inside a drawing (a data: address) is looked at the same way,
//   and its pixels count with the drawing's own; the drawing's work (its
//   elements, every use expanded, its entities' text) is bounded too
//   (DrawingCheck);
// - a compressed drawing is refused: its text could be far larger than its
//   bytes.
// A picture is decoded at the size it is drawn, never larger than its own
// and never held larger than cl_cMaxHeldPixels, so a large photograph costs
// what its drawing costs. What a drawing costs to draw cannot be told from
// its text (one polygon crossing itself may hold Qt's renderer for minutes),
// so a drawing from outside is drawn by DrawingChild, in a process of its
// own bounded in memory and processor time, and refused with why when it
// passes either; only the program's own drawings, as it ships them, are
// drawn here. A drawing is drawn at the size it is shown: drawn larger and
// scaled down it would not be the drawing its author made (a line that
// keeps its width whatever the scale vanishes), and what it costs grows
// with the size, so one refused for its time at one size may be drawn at a
// smaller one, and is refused where it is shown larger. Bytes reach this
// class already bounded by their reader (BoundedFile or RegularFile), and
// what is inside a drawing is part of those bytes. Everything here may take
// seconds: the program calls it beside the window (PictureWork), never on
// the window's own thread.
class BoundedPicture
{
    Q_DECLARE_TR_FUNCTIONS(lumera::BoundedPicture)

public:
    // The most pixels a picture may have, its own size (a GIF's canvas, an
    // icon's largest image): 100 million, so that reading it takes a second
    // or two at most. A photograph of 48 or 64 megapixels is read.
    static constexpr qint64 cl_cMaxPixels = 100000000;
    // The most pixels of four bytes a picture is held at once decoded
    // (128 MB): a larger one is decoded smaller, whatever size it is drawn at.
    static constexpr qint64 cl_cMaxHeldPixels = 32000000;
    // The most memory decoding one picture may take at once: 320 MB, what a
    // progressive JPEG of 48 megapixels in full colour holds of its
    // coefficients, or a PNG of as many grey pixels read whole and converted.
    static constexpr qint64 cl_cMaxDecodeBytes = 320000000;
    // The longest side, in pixels: where Qt's painter stops drawing true.
    static constexpr int cl_cMaxSide = 32767;
    // The most bytes of a drawing's text: its reader keeps what it reads as
    // text of two bytes a letter, and far more for its elements.
    static constexpr qint64 cl_cMaxDrawingBytes = 32 * 1024 * 1024;

    enum class Refusal {
        None,       // within every bound (or no picture at all: see cl_vFormat)
        TooLarge,   // more pixels than the bound, or a side too long
        TooComplex, // more work than a picture may cost (a drawing's, a JPEG's scans)
        Reference,  // a drawing names something outside itself
        Compressed, // a compressed drawing
        NoSize,     // a drawing whose own width or height is not above zero
        Unknown,    // a picture whose size its format does not tell, or a format not measured
        TooLong,    // a drawing whose drawing passes its bound of time or memory, or could not be drawn
    };

    // How a picture is drawn, so that it is decoded no larger than that. A
    // QSize is a size to fit into keeping the picture's proportions.
    struct Drawn
    {
        Drawn() : cl_vAspect(Qt::KeepAspectRatio) {}
        // Implicit: a size alone is fitted into, as a preview is.
        Drawn(const QSize &within) : cl_vSize(within), cl_vAspect(Qt::KeepAspectRatio) {}

        // Stretched to `size` (a panel's picture object).
        static Drawn cl_fStretched(const QSize &size)
        {
            Drawn drawn(size);
            drawn.cl_vAspect = Qt::IgnoreAspectRatio;
            return drawn;
        }
        // As large as it may be held: at its own size where that is within
        // cl_cMaxHeldPixels, else as large as it is decoded within it (a
        // JPEG at the largest eighth that fits); for a picture drawn at sizes
        // not known yet (a page's picture, zoomed and resized). A picture
        // drawn at its own size (Drawn()) is held no larger either.
        static Drawn cl_fWithinTheBound() { return Drawn(); }

        QSize cl_vSize; // invalid: at its own size
        Qt::AspectRatioMode cl_vAspect;
        // The program's own picture, as it ships it (whose cost is known): a
        // drawing drawn in this process. Any other drawing is drawn by
        // DrawingChild.
        bool cl_vProgramsOwn = false;
        // Read as a drawing whatever its bytes look like (cl_fCheckDrawing),
        // as the panel build reads a picture named ".svg".
        bool cl_vAsDrawing = false;
    };

    struct Verdict
    {
        Refusal cl_vRefusal = Refusal::None;
        // Why it was refused, to be told after the file's name.
        QString cl_vReason;
        // The format Qt reads the bytes as ("png", "svg" …); empty when they
        // hold no picture Qt knows.
        QByteArray cl_vFormat;
        // Its own size in pixels (a drawing's as drawn by itself).
        QSize cl_vSize;
        // The size it is decoded at, as it is drawn.
        QSize cl_vDecodedSize;
        // The pixels (of four bytes) decoding it takes, the pictures inside
        // a drawing with it.
        qint64 cl_vPixels = 0;
        // A drawing's work: its elements, points and characters drawn.
        qint64 cl_vWork = 0;

        bool cl_fRefused() const { return cl_vRefusal != Refusal::None; }
    };

    // Looks at the bytes without decoding them, as they would be decoded
    // when drawn as `drawn` says. `format` names a format as a file's suffix
    // does; the content decides where it names none or another. With
    // `everyFrame`, every frame of an animation counts, as a player holding
    // them all decodes them.
    static Verdict cl_fCheck(const QByteArray &bytes, const QByteArray &format = QByteArray(),
                             bool everyFrame = false, const Drawn &drawn = Drawn());

    // Looks at the bytes as the SVG renderer would read them, whatever their
    // format seems to be.
    static Verdict cl_fCheckDrawing(const QByteArray &bytes, const Drawn &drawn = Drawn());

    // The picture of the bytes read as a drawing whatever their format seems
    // to be, checked and drawn as cl_fDecode() draws one.
    static QImage cl_fDecodeDrawing(const QByteArray &bytes, QString *reason, const Drawn &drawn);

    // The picture of the bytes, checked as above: a null image otherwise,
    // with the reason of a refusal (empty when the bytes hold no picture or
    // it could not be decoded). A picture larger than it is drawn is decoded
    // scaled to that (a drawing drawn at that size, a JPEG scaled by its
    // decoder); never larger than it is, nor than cl_cMaxHeldPixels. A
    // drawing that could not be drawn within its bounds is refused so too.
    static QImage cl_fDecode(const QByteArray &bytes, const QByteArray &format = QByteArray(),
                             QString *reason = nullptr, const Drawn &drawn = Drawn());
    // A bitmap the verdict of cl_fCheck() passed, decoded at its decoded
    // size by the reader it was measured for; null for a drawing.
    static QImage cl_fDecodeBitmap(const QByteArray &bytes, const Verdict &verdict);

    // How many pictures from outside were decoded or drawn on the
    // application's own thread since the start (a test tells by it that
    // the window never did so).
    static int cl_fWindowThreadWork();

    // Pixels in millions, as the reasons tell them: "32", "400.5".
    static QString cl_fMillions(qint64 pixels);
};

} // namespace lumera
