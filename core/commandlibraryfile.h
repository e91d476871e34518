#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>
#include <QXmlStreamAttributes>

#include <memory>

namespace lumera {

// One start or end tag of the command library file.
struct _cl_libraryElement
{
    bool cl_vStart = false; // a start tag, else an end tag
    QString cl_vName;
    QXmlStreamAttributes cl_vAttributes; // of a start tag
};

using _cl_libraryElements = QVector<_cl_libraryElement>;

// The command library file's tags in document order. Every project opening
// walks the library twice (its page kinds and settings, then its commands),
// and parsing the XML was most of what each walk cost: the file is parsed
// once per run, and again only when its bytes change. A file that breaks
// off keeps the tags before the break, as a walk over the XML would see them.
class _cl_commandLibraryFile
{
    Q_DECLARE_TR_FUNCTIONS(lumera::_cl_commandLibraryFile)

public:
    // Null when the file cannot be opened, is no file to read (a device, a
    // pipe, a folder, a file far beyond any library) or holds no tag at all
    // (empty, no XML); `reason` then says which.
    static std::shared_ptr<const _cl_libraryElements> cl_fElements(const QString &path,
                                                                   QString *reason = nullptr);
};

} // namespace lumera
