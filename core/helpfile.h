#pragma once

#include <QCoreApplication>
#include <QString>

namespace lumera {

// The program's help in the language chosen under "Ayarlar": the guide the
// language's `helpfile` of the general settings names in the data folder's
// "PLCData", opened through the desktop's help layer (platform/helpviewer).
// Where the data folder keeps an earlier program's copy, the guide beside
// the program is opened. Both "Yardım" buttons, the start page's and the
// project toolbar's, open it here and tell the user why when they cannot.
class _cl_helpFile
{
    Q_DECLARE_TR_FUNCTIONS(lumera::_cl_helpFile)

public:
    // True when the guide was handed to the desktop; else false with the
    // reason, in the user's words, in `reason`.
    static bool cl_fOpen(QString *reason);
};

} // namespace lumera
