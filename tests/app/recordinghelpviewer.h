#pragma once

// The desktop's help layer as the app tests see it: while one lives, the
// program hands its help to it instead of the desktop, and it keeps what
// would have been opened.
#include "platform/helpviewer.h"

#include <QList>
#include <QUrl>

namespace lumera::test {

class RecordingHelpViewer : public HelpViewer
{
public:
    QList<QUrl> cl_vOpened;
    // Whether the desktop could open what it is given.
    bool cl_vDesktopOpens = true;

    RecordingHelpViewer() { HelpViewer::cl_fSetInstance(this); }
    ~RecordingHelpViewer() override { HelpViewer::cl_fSetInstance(nullptr); }
    RecordingHelpViewer(const RecordingHelpViewer &) = delete;
    RecordingHelpViewer &operator=(const RecordingHelpViewer &) = delete;

protected:
    bool cl_fOpenUrl(const QUrl &url) override
    {
        cl_vOpened.append(url);
        return cl_vDesktopOpens;
    }
};

} // namespace lumera::test
