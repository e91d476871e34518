#pragma once

#include "platform/boundedpicture.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <functional>

class QObject;

namespace lumera {

// Reads, decodes and draws pictures from outside beside the window, never on
// its thread: a few worker threads read the bytes and decode bitmaps (a
// photograph of 48 megapixels takes a second or more), and drawings go to
// the drawing programs (DrawingChild), whose pipes are read as their bytes
// come. What was decoded or drawn is kept, for the picture's content (its
// checksum) and the size it was asked at, within cl_cKeptBytes: the same
// picture shown again at that size is not decoded or drawn again, wherever
// it lies and under whatever name. A verdict that says nothing of the
// picture (a drawing program stopped, a showing whose time ran out) is not
// kept. Decodes together hold no more than a picture's bound of decoding
// memory (BoundedPicture::cl_cMaxDecodeBytes).
class PictureWork
{
    Q_DECLARE_TR_FUNCTIONS(lumera::PictureWork)

public:
    // What the pictures kept may take together.
    static constexpr qint64 cl_cKeptBytes = 256LL * 1024 * 1024;
    // How many pictures are read and decoded at once.
    static constexpr int cl_cWorkers = 2;

    struct Outcome
    {
        QImage cl_vImage;             // null when there is none
        QString cl_vReason;           // why, where there is one to tell
        QByteArray cl_vSum;           // the checksum of the bytes read; empty when none were
        bool cl_vProgramsOwn = false; // the bytes are the program's own, as it ships them
        bool cl_vKept = false;
    };

    // Reads the picture's bytes on a worker: false, with why, when they
    // cannot be read; *programsOwn when they are the program's own as it
    // ships them.
    using Read = std::function<bool(QByteArray *bytes, bool *programsOwn, QString *reason)>;
    using Done = std::function<void(const Outcome &)>;

    // Reads the bytes with `read` on a worker and decodes them as
    // BoundedPicture::cl_fDecode() does (`format` names their format as a
    // suffix does), for the showing `showing` (0: none); `done` is called
    // with what came, later, on the thread of `context` while it lives, or
    // without a context on whatever thread it came on.
    static void cl_fDecodeLater(const Read &read, const QByteArray &format,
                                const BoundedPicture::Drawn &drawn, quint64 showing, QObject *context,
                                const Done &done);
    // The same for bytes already read (from outside).
    static void cl_fDecodeLater(const QByteArray &bytes, const QByteArray &format,
                                const BoundedPicture::Drawn &drawn, quint64 showing, QObject *context,
                                const Done &done);

    // What was kept of the bytes of checksum `sum` decoded as asked.
    static bool cl_fKept(const QByteArray &sum, const QByteArray &format, const BoundedPicture::Drawn &drawn,
                         bool programsOwn, Outcome *outcome);

    // Showings (PictureShowing): what an ended one still waits for is dropped.
    static quint64 cl_fNewShowing();
    static void cl_fEndShowing(quint64 showing);

    // How many pictures were decoded or drawn since the start (what was
    // kept and handed out again does not count).
    static int cl_fWorkDone();
    // Forgets every picture kept.
    static void cl_fForget();
};

// One showing of pictures from outside: a folder of the image library, a
// page, a build or an export. The drawings it asks for share a bound of
// processor time (DrawingChild::cl_cShowingSeconds), and what it still
// waits for is dropped when it ends.
class PictureShowing
{
public:
    PictureShowing();
    ~PictureShowing();
    PictureShowing(const PictureShowing &) = delete;
    PictureShowing &operator=(const PictureShowing &) = delete;

    quint64 cl_fId() const { return cl_vId; }

private:
    quint64 cl_vId;
};

} // namespace lumera
