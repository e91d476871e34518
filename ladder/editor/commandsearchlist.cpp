/*
 * Keeps the searchable commands in the order they were added and answers typed text by a linear
 * scan of their keys. One letter builds pop-up rows through the row builder; two letters give a
 * command index as text, so the caller tells the two kinds of result apart by the flag and the
 * length typed.
 */
#include "ladder/editor/commandsearchlist.h"

#include "core/languagetext.h"
#include "core/shownastext.h"

namespace lumera {

void _cl_commandSearchList::cl_fAddItem(const QString &name, const QString &key, const QString &icon,
                                        int commandIndex)
{
    auto item = std::make_unique<_cl_commandSearchItem>();
    item->cl_vShortName = key;
    item->cl_vName = name;
    item->cl_vIconPath = icon;
    item->cl_vCommandIndex = commandIndex;
    // The list owns each item on the heap, so a reference handed out by at() survives later
    // additions and ends with clear().
    cl_vItems.push_back(std::move(item));
}

const QString _cl_commandSearchList::kHotOnLight = QStringLiteral("#c00000");
const QString _cl_commandSearchList::kHotOnDark = QStringLiteral("#ff7070");

void _cl_commandSearchList::cl_fCommandSearch(const QString &typed, bool *exact, QString *result,
                                              int *count, const QString &hot) const
{
    // QString's lowering ignores the system locale: "I" becomes "i" on a Turkish system too.
    const QString text = typed.toLower();
    *count = 0;
    if (text.size() == 1) {
        *exact = false;
        for (const auto &item : cl_vItems) {
            const QString &key = item->cl_vShortName;
            // Rows are appended to the result, so the caller passes in an empty string. A
            // one-letter key gives an empty hot letter, and its row has no coloured part.
            if (key.isEmpty() || key.at(0) != text.at(0))
                continue;
            *result += cl_fRowHtml(item->cl_vName, key.mid(1, 1), item->cl_vIconPath, hot);
            ++*count;
        }
    } else if (text.size() == 2) {
        for (const auto &item : cl_vItems) {
            if (item->cl_vShortName == text) {
                *exact = true;
                *result = QString::number(item->cl_vCommandIndex);
                // With duplicate keys the first one added wins; the count stays 0 even on a match.
                return;
            }
        }
        *result = QStringLiteral("-1");
    }
}

QString _cl_commandSearchList::cl_fRowHtml(const QString &name, const QString &hotLetter, const QString &icon,
                                          const QString &hot)
{
    Q_UNUSED(icon);
    const QString start = QStringLiteral("<p><img src=\"\"/><span style=\" font-size:16px;\">");
    // The colour enters the markup unescaped, so it must be a plain colour value.
    const QString red = QStringLiteral("</span><span style=\" font-size:16px; color:%1;\">").arg(hot);
    const QString plain = QStringLiteral("</span><span style=\" font-size:16px;\">");
    const QString end = QStringLiteral("</span></p>");
    // The names come from the command library in the data folder: they go
    // into the markup escaped.
    const int at = hotLetter.isEmpty() ? -1 : name.indexOf(hotLetter);
    // The search is case-sensitive and takes the first occurrence: "Sinüs" with "i" splits at 1
    // into "S", "i" and "nüs", while "PID" with "d" finds nothing and gets the brackets.
    if (at >= 0) {
        return start + QStringLiteral("  ") + cl_fAsMarkup(name.left(at)) + red +
               cl_fAsMarkup(cl_fInCapitals(hotLetter)) + plain + cl_fAsMarkup(name.mid(at + 1)) + end;
    }
    // A name without its key letter is shown once, with the letter to type
    // beside it in brackets (the spaces are kept apart from the name).
    if (hotLetter.isEmpty())
        return start + QStringLiteral("  ") + cl_fAsMarkup(name) + end;
    return start + QStringLiteral("  ") + cl_fAsMarkup(name) + QStringLiteral("&nbsp;&nbsp;[") + red +
           cl_fAsMarkup(cl_fInCapitals(hotLetter)) + plain + QStringLiteral("]") + end;
}

} // namespace lumera
