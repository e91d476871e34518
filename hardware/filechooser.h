#pragma once

#include <QString>

#include <functional>

namespace lumera {

// How the hardware configuration asks the user for a file: by default a
// modal file dialog; tests install an answer of their own, so that no test
// blocks on a dialog.
class _cl_fileChooser
{
public:
    struct Request
    {
        QString folder; // where the dialog opens
        QString filter; // name filter, for example "Files (*.zwf)"
        bool save = false;
    };
    // The chosen file, empty when the user cancelled.
    using Chooser = std::function<QString(const Request &)>;

    // Installs a chooser; an empty one brings the dialog back.
    static void cl_fSetChooser(Chooser chooser);
    static QString cl_fChoose(const Request &request);
};

} // namespace lumera
