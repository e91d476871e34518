#pragma once

#include <QCoreApplication>
#include <QString>

namespace lumera {

// The program's help in the language chosen under "Ayarlar": the guide the
// language's `helpfile` of the general settings names in the data folder's
// "PLCData", opened through the desktop's help layer (platform/helpviewer).
// Where the data folder keeps an earlier program's copy, the guide beside
// the program is opened. Both "Yardım" buttons, the start page's and the
// project toolbar's, open it here and tell the user which file they handed
// over, or why they could not.
class _cl_helpFile
{
    Q_DECLARE_TR_FUNCTIONS(lumera::_cl_helpFile)

public:
    // True when the guide was handed to the desktop, with the file handed
    // over named in `told`: the desktop may bring up no browser for it, and
    // the user then opens the file by hand. Else false with the reason, in
    // the user's words, in `told`.
    static bool cl_fOpen(QString *told);
};

} // namespace lumera
