#pragma once

#include <QString>

class QUrl;

namespace lumera {

// Opens an exported web page in the desktop's default web browser. Only an
// existing local file is opened, as a local-file address; nothing else (no
// remote address, no command line) is ever handed to the desktop. A test
// replaces the instance to see what would have been opened.
class PageOpener
{
public:
    virtual ~PageOpener() = default;

    // Opens the file; false when it is not an existing file or the desktop
    // could not open it.
    bool cl_fOpen(const QString &filePath);

    // The opener the program uses; cl_fSetInstance(nullptr) restores the default.
    static PageOpener *cl_fInstance();
    static void cl_fSetInstance(PageOpener *opener);

protected:
    virtual bool cl_fOpenUrl(const QUrl &url);
};

} // namespace lumera
