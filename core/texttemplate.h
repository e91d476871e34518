#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

namespace lumera {

// A text with placeholders: the one way generated text (C, HTML, QML ...) is
// made from the template files of the program. A placeholder is written
// @NAME@, NAME being capital letters, digits and underscores. A template file
// may hold several named templates: each starts after a line "@@ name" and
// runs to the next such line (lines before the first one are the file's own
// remarks and belong to no template).
//
// Filling goes once from left to right, and an inserted value is never
// searched again, so a value that happens to contain "@X@" stays as it is.
class _cl_textTemplate
{
public:
    _cl_textTemplate() = default;
    explicit _cl_textTemplate(const QString &text) : cl_vText(text) {}

    // Reads a template file or resource as UTF-8; false when it cannot be read.
    static bool cl_fReadFile(const QString &path, QString *text);
    // The named templates of a file's text, by name.
    static QMap<QString, _cl_textTemplate> cl_fSections(const QString &text);

    // The text with every placeholder that has a value replaced. A
    // placeholder without a value stays as written and is named in missing.
    QString cl_fFill(const QHash<QString, QString> &values, QStringList *missing = nullptr) const;

    // The template's lines (the text split at line feeds; the feed that ends
    // the last line starts no further line), each filled as cl_fFill fills.
    // A line that is nothing but one placeholder with a list value becomes
    // the list's entries as lines (no line at all for an empty list).
    QStringList cl_fFillLines(const QHash<QString, QString> &values,
                              const QHash<QString, QStringList> &lists = {},
                              QStringList *missing = nullptr) const;

    QString cl_vText;
};

} // namespace lumera
