#pragma once

#include <QString>
#include <QStringList>

namespace lumera {

// The text of a per-language series (one entry per user-interface language)
// in the current language; the empty text when the series is shorter.
QString cl_fInCurrentLanguage(const QStringList &series);

} // namespace lumera
