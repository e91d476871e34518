#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace lumera {

// The text templates of the web exports: the named templates of the files
// in web/templates (built into the program as ":/webtemplates/<file>"),
// filled by the program's text template helper. A template or placeholder the
// program asks for and the file does not have is a fault of the program: it
// goes to the debug output and the text keeps the unfilled placeholder.
namespace webtemplates {

// The template's filled lines; a line that is only a placeholder named in
// `lists` becomes that list's entries.
QStringList lines(const QString &file, const QString &name, const QHash<QString, QString> &values = {},
                  const QHash<QString, QStringList> &lists = {});
// The first filled line of a template of one line.
QString line(const QString &file, const QString &name, const QHash<QString, QString> &values = {});

} // namespace webtemplates
} // namespace lumera
