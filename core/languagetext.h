#pragma once

#include <QString>
#include <QStringList>

namespace lumera {

// The text of a per-language series (one entry per user-interface language)
// in the current language; the empty text when the series is shorter.
QString cl_fInCurrentLanguage(const QStringList &series);

// A text of the current language in capitals, by that language's rule: in
// Turkish a dotted i becomes İ and a dotless ı becomes I (QString::toUpper
// makes I of both). Without a language record the source language,
// Turkish, is the first one.
QString cl_fInCapitals(const QString &text);

} // namespace lumera
