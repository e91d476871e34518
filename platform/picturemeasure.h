#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QSize>
#include <QString>

namespace lumera {

// What decoding a bitmap costs, read from its own bytes the way its decoder
// will read them, before any decoder sees them. A picture's header does not
// always tell it: a GIF is decoded onto its whole canvas, however small its
// frames; an icon decodes the PNG it holds at the PNG's own size, whatever
// its directory says; a progressive JPEG keeps every coefficient of the whole
// picture while it is decoded, even when it is scaled; a PNG of eight-bit
// colour is scaled row by row as it is read, any other PNG is read whole and
// converted to four bytes a pixel before it is scaled; a PNG inflates its
// compressed texts, and libjpeg walks its list of kept markers once for each
// one it adds. So each format Qt reads here is walked by its own structure:
// PNG, JPEG, GIF and ICO/CUR by the code below; BMP, PBM/PGM/PPM, XBM and XPM,
// whose heads do tell what they decode to, by Qt's reader of their heads.
// Other formats (those of image plugins installed beside Qt) are not measured
// and so not decoded.
class PictureMeasure
{
    Q_DECLARE_TR_FUNCTIONS(lumera::PictureMeasure)

public:
    // The most images an icon file may hold, frames of a GIF are not bounded
    // here (each costs its canvas where all are held).
    static constexpr int cl_cMaxIcons = 64;
    // The most markers a JPEG may carry that its decoder keeps (comments and
    // the application markers of Exif and colour profiles), and the most
    // scans, each of which passes over the whole picture.
    static constexpr int cl_cMaxKeptMarkers = 1000;
    static constexpr int cl_cMaxScans = 500;
    // What the texts of a PNG may inflate to at most, counted as the worst
    // that deflate allows (the PNG reader stops each one at 8 MB).
    static constexpr qint64 cl_cMaxTextBytes = 16 * 1024 * 1024;

    struct Measure
    {
        // The format as Qt names it ("png", "jpeg" …); empty when the bytes
        // hold none Qt reads.
        QByteArray cl_vFormat;
        // Why the format's own structure is refused before any decoding
        // (too many markers, texts too large); empty otherwise.
        QString cl_vRefusal;
        // The picture a read returns, at its own size; invalid when its
        // head could not be read.
        QSize cl_vSize;
        // What the decoder fills at its own size: a GIF's canvas, an icon's
        // largest image; the picture itself otherwise.
        QSize cl_vFilled;
        // Bytes a pixel takes as the decoder decodes it: one for a grey or
        // palette picture, four for colour, eight at sixteen bits a channel.
        int cl_vBytesPerPixel = 4;
        // Frames of an animation or images of an icon, and the bytes all of
        // them take when each is held.
        int cl_vFrames = 1;
        qint64 cl_vEveryFrameBytes = 0;
        // Bytes decoding takes beside its pixels, at any scale (a
        // progressive JPEG's coefficients).
        qint64 cl_vExtraBytes = 0;
        // A JPEG: its decoder scales by eighths while it decodes.
        bool cl_vScaledByEighths = false;
        // A PNG of eight-bit colour read row after row: scaled while it is
        // read, holding only the scaled picture.
        bool cl_vScaledWhileRead = false;

        bool cl_fMeasured() const { return !cl_vFormat.isEmpty() && cl_vSize.isValid(); }
    };

    // Whether the format (as Qt names it) is one measured here: another
    // is not decoded.
    static bool cl_fMeasures(const QByteArray &format);

    // The format of the bytes as the content says (`hint` first, as a file's
    // suffix names it, when its reader takes them) and what decoding them
    // costs.
    static Measure cl_fMeasure(const QByteArray &bytes, const QByteArray &hint = QByteArray());

    // The bytes decoding takes when the picture is asked for at `target`
    // (its own size when invalid or the same), a picture decoded in fewer
    // than four bytes a pixel converted to four, and in *filled the size of
    // the picture the decoder fills before it scales. Not for every frame:
    // see cl_vEveryFrameBytes.
    static qint64 cl_fBytesAt(const Measure &measure, const QSize &target, QSize *filled = nullptr);

    // The size a JPEG decodes at, scaled by `eighths` eighths.
    static QSize cl_fEighth(const Measure &measure, int eighths);

    // The bytes the cheapest decoding of the picture takes, whatever size it
    // is drawn at: a JPEG at an eighth, a PNG scaled while it is read into a
    // picture of a pixel, any other whole.
    static qint64 cl_fLeastBytes(const Measure &measure);
};

} // namespace lumera
