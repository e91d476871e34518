#include "core/shownastext.h"

#include <QTextDocument>

namespace lumera {

QString cl_fShownAsText(const QString &text)
{
    // The same test Qt's tooltips and labels make before taking a text as markup.
    if (!Qt::mightBeRichText(text))
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

} // namespace lumera
