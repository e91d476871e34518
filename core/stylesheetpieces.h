#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace lumera {

// Qt's style sheets have no include, yet several sheets of a theme share
// rules (the dark theme's light cell editors): a sheet names such a shared
// piece by a line of its own, "/* piece: <file> */", and the piece's text is
// put in that line's place as the sheet is read, so the rules stand where the
// line stands. Only a plain file name in the sheet's own folder is taken, one
// level deep (a piece names no piece), read within a sheet's bound; a piece
// that cannot be read leaves the line as it is (a comment) and is named in
// `refused` with why.
class StyleSheetPieces
{
    Q_DECLARE_TR_FUNCTIONS(lumera::StyleSheetPieces)

public:
    static QString cl_fExpand(const QString &folder, const QString &text, QStringList *refused = nullptr);
};

} // namespace lumera
