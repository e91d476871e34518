#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

namespace lumera {

// Turns the bytes of a picture from outside (a bitmap or an SVG drawing) into
// pixels, from those bytes only and within a bound of pixels. Qt decodes what
// a picture's header asks for and its SVG renderer opens the files a drawing
// names, so before anything is decoded:
// - the picture's size is read from its header (a drawing's as the renderer
//   would draw it) and a picture above cl_cMaxPixels, or with a side above
//   cl_cMaxSide, is refused;
// - a drawing that names anything outside itself (a picture, a style sheet,
//   a file or an address of any kind, by href, url() or @import) is refused
//   whole, the name told: drawn without it, it would be another drawing than
//   the one its author made, and nobody would know;
// - a picture inside a drawing (a data: address) is looked at the same way,
//   and its pixels count with the drawing's own;
// - a compressed drawing is refused: its text could be far larger than its
//   bytes.
// Bytes reach this class already bounded by their reader (BoundedFile or
// RegularFile), and what is inside a drawing is part of those bytes.
class BoundedPicture
{
    Q_DECLARE_TR_FUNCTIONS(lumera::BoundedPicture)

public:
    // The most pixels a picture may take, the drawings inside a drawing with
    // it: 32 million (128 MB decoded, a 24-megapixel photograph fits).
    static constexpr qint64 cl_cMaxPixels = 32000000;
    // The longest side, in pixels: where Qt's painter stops drawing true.
    static constexpr int cl_cMaxSide = 32767;

    enum class Refusal {
        None,       // within every bound (or no picture at all: see cl_vFormat)
        TooLarge,   // more pixels than the bound, or a side too long
        Reference,  // a drawing names something outside itself
        Compressed, // a compressed drawing
        Unknown,    // a picture whose size its format does not tell
    };

    struct Verdict
    {
        Refusal cl_vRefusal = Refusal::None;
        // Why it was refused, to be told after the file's name.
        QString cl_vReason;
        // The format Qt reads the bytes as ("png", "svg" …); empty when they
        // hold no picture Qt knows.
        QByteArray cl_vFormat;
        // Its size in pixels as it is decoded (a drawing's as drawn by itself).
        QSize cl_vSize;
        // The pixels decoding it takes, the pictures inside a drawing with it.
        qint64 cl_vPixels = 0;

        bool cl_fRefused() const { return cl_vRefusal != Refusal::None; }
    };

    // Looks at the bytes without decoding them. `format` names a format as a
    // file's suffix does; the content decides where it names none or another,
    // as Qt's reader decides. With `everyFrame`, every frame of an animation
    // counts, as a player holding them all decodes them.
    static Verdict cl_fCheck(const QByteArray &bytes, const QByteArray &format = QByteArray(),
                             bool everyFrame = false);

    // Looks at the bytes as the SVG renderer would read them, whatever their
    // format seems to be: for a caller that hands them to the renderer itself.
    static Verdict cl_fCheckDrawing(const QByteArray &bytes);

    // The picture of the bytes, checked as above: a null image otherwise,
    // with the reason of a refusal (empty when the bytes hold no picture or
    // it could not be decoded). With `within` valid, a larger picture is
    // decoded scaled into it keeping its proportions (a drawing drawn at that
    // size, a JPEG scaled by its decoder), for a preview.
    static QImage cl_fDecode(const QByteArray &bytes, const QByteArray &format = QByteArray(),
                             QString *reason = nullptr, const QSize &within = QSize());
};

} // namespace lumera
