#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace lumera {

// The C frames of the code generators: the named templates of the files in
// templates/generator (built into the program as ":/generator/<file>"),
// filled by the text template helper. A template or placeholder the program
// asks for and the file does not have is a fault of the program: it is
// written to the debug output, and the text keeps the unfilled placeholder
// so that the compiler refuses it.
namespace codetemplates {

// The template's lines; a line that is only a placeholder named in `lists`
// becomes that list's entries.
QStringList lines(const QString &file, const QString &name, const QHash<QString, QString> &values = {},
                  const QHash<QString, QStringList> &lists = {});
// The template's whole text, filled, as one piece (with the line feed that
// ends its last line).
QString raw(const QString &file, const QString &name, const QHash<QString, QString> &values = {});
// The first line of the template, filled: for templates of one line.
QString line(const QString &file, const QString &name, const QHash<QString, QString> &values = {});

} // namespace codetemplates
} // namespace lumera
