#pragma once

#include <QString>

namespace lumera {

// Outside text (a file's name or path, a name or a comment a project holds,
// what a controller said) put into a tooltip or a label that takes markup
// when a text looks like it. Qt would draw such a text as rich text, and a
// picture it names would be opened by its path: a name that stands for a
// pipe would hold the window for ever, /dev/zero would take its memory. The
// text comes back as markup that shows it as it stands, or unchanged where
// Qt would show it as plain text anyway.
QString cl_fShownAsText(const QString &text);

} // namespace lumera
