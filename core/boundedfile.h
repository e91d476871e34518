#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <memory>

namespace lumera {

// Every file the program reads from outside its own code (the data folder's
// files, a project and what lies beside it, a copy, an import, a picture or
// a font a page names) is opened here, and only when a reader can take it: a
// regular file (a link is followed only to one) no larger than the bound of
// its kind. A device (a link to /dev/zero), a named pipe, a socket, a folder
// or a file beyond its bound is refused before a byte is read, without
// waiting on the pipe, and the refusal keeps a reason the reader tells the
// user after the file's name. Reading an opened file stops at the bound as
// well, so a file that grows while it is read, or one whose size the system
// does not know, is refused when it passes it.
//
// The bounds fit each kind generously (docs/filebounds.md lists them): far
// above what the program or a real project writes, far below what would
// hold the program up or take the machine's memory.
class BoundedFile
{
    Q_DECLARE_TR_FUNCTIONS(lumera::BoundedFile)

public:
    enum class Kind {
        GeneralSettings, // PLCData/kybgnrl1.dat
        DeviceList,      // PLCData/kybdevices.dat
        RecentProjects,  // kybf.dat
        Project,         // a project, its backups, its copies, the controller's project copy
        SubProgram,      // an exported page (.lad)
        OperandData,     // operand values (.zdq)
        Workbook,        // a workbook (.xlsx), the zip container as a whole
        DeviceFile,      // a Modbus device file (.zwf)
        CommandLibrary,  // PLCData/clib_genel.xml
        StyleSheet,      // a theme's style sheets
        Translation,     // a language's catalogue (.qm)
        Picture,         // a picture (bitmap or SVG): command pictures, the image library, drawings
        Font,            // a font file of the panel designer's font library
        Text,            // small texts: templates, start pages, records, keys, version files
        ProgramImage,    // a compiled program, firmware or bootloader image
        PageAsset,       // a file an exported web page takes along (scripts, styles)
    };

    enum class Refusal {
        None,       // opened (or nothing tried yet)
        Missing,    // no such file
        Folder,     // a folder
        NotAFile,   // a device, a named pipe or a socket
        TooLarge,   // beyond the bound of its kind (at the open, or while it was read)
        Unreadable, // the system refused to open or read it
    };

    // The most bytes a file of the kind may hold.
    static qint64 cl_fBound(Kind kind);

    BoundedFile();
    ~BoundedFile();
    BoundedFile(const BoundedFile &) = delete;
    BoundedFile &operator=(const BoundedFile &) = delete;

    // Opens `path` for reading (`mode` may add QIODevice::Text) when it is
    // a regular file within the kind's bound; false otherwise, with the
    // refusal and its reason kept. A path in the program's resources (":/")
    // is opened as Qt opens it, within the same bound.
    bool cl_fOpen(const QString &path, Kind kind, QIODevice::OpenMode mode = QIODevice::ReadOnly);
    bool cl_fOpenWithin(const QString &path, qint64 bound, QIODevice::OpenMode mode = QIODevice::ReadOnly);

    // The opened file, for a reader that streams from it; its reads stop at
    // the bound (a read past it fails and cl_fRefusal() says TooLarge). Null
    // while nothing is open.
    QFile *cl_fDevice() const;
    // The size of the opened file when it was opened.
    qint64 cl_fSize() const { return cl_vSize; }
    // Hands the opened file to the caller (a body a request streams), who
    // then owns it; its reads still stop at the bound. Null while nothing is
    // open.
    QFile *cl_fRelease();
    // Reads the rest of the opened file; false, with the reason kept, when
    // a read fails or passes the bound.
    bool cl_fReadAll(QByteArray *bytes);
    void cl_fClose();

    Refusal cl_fRefusal() const;
    // Why the file was refused, to be shown after its name; empty while it
    // was not.
    QString cl_fReason() const;

    // Opens, reads whole and closes: false with the reason (and the kind of
    // refusal) when the file is not one to read or could not be read.
    static bool cl_fRead(const QString &path, Kind kind, QByteArray *bytes, QString *reason = nullptr,
                         Refusal *refusal = nullptr);
    // Reads a file already open on `fd` (a regular file the caller opened
    // and checked) whole, from its start, within the kind's bound: false
    // when a read fails or passes the bound.
    static bool cl_fReadHandle(int fd, Kind kind, QByteArray *bytes);

    // Copies a file within its kind's bound as the whole file at `target`
    // (through a temporary file beside it, with the source's mode, as
    // QFile::copy gives it); false, with the reason, when the source is none
    // to read or the target could not be written.
    static bool cl_fCopy(const QString &source, const QString &target, Kind kind, QString *reason = nullptr);

    // A byte count as the reasons show it ("50.0 MB").
    static QString cl_fSizeText(qint64 bytes);
    // The reason told for a file of `size` bytes beyond a bound of `bound`.
    static QString cl_fTooLargeReason(qint64 size, qint64 bound);

private:
    bool cl_fRefuse(Refusal refusal, const QString &reason);
    void cl_fRefuseSize(qint64 size);

    class Device;
    std::unique_ptr<Device> cl_oDevice;
    qint64 cl_vBound = 0;
    qint64 cl_vSize = 0;
    Refusal cl_vRefusal = Refusal::None;
    QString cl_vReason;
};

} // namespace lumera
