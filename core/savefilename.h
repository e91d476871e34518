#pragma once

#include <QString>

namespace lumera {

// The file a save dialog's answer names. The dialogs that open these files
// list only names with their filter's extension, so a name typed without it
// gets the first extension of the save dialog's name filter; a name ending in
// one of the filter's extensions stays as typed. `filter` is the name filter
// the dialog showed, for example "KYB PLC binary files (*.lin)"; a filter
// without an extension ("*") and an empty answer (the dialog cancelled) are
// given back unchanged.
QString cl_fWithFilterSuffix(const QString &path, const QString &filter);

} // namespace lumera
