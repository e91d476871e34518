/*
 * Holds the fixed list of 24 panel colours and finds a colour's label, macro or position from its
 * name. One table, built at the first call of instance(), serves its callers and does not change
 * afterwards. The lookups of label and macro go through indexOf and then at, so an unknown name
 * becomes -1 and ends as an empty text. colorOf is static and works without the table.
 */
#include "hmi/hmicolortable.h"

#include <QHash>

namespace lumera {

// The order carries meaning: "black" is 0, "blue" 1 and "yellow" 23, so an entry put in the middle
// would shift the index of every colour after it. The labels are translated here, once; a
// translator installed later does not change them.
HmiColorTable::HmiColorTable()
{
    // In the order of the names; "meganta" is the name the panel projects use.
    cl_vEntries = {
        {QStringLiteral("black"), tr("Siyah"), QStringLiteral("GUI_BLACK")},
        {QStringLiteral("blue"), tr("Mavi"), QStringLiteral("GUI_BLUE")},
        {QStringLiteral("brown"), tr("Kahverengi"), QStringLiteral("GUI_BROWN")},
        {QStringLiteral("cyan"), tr("Deniz Mavisi"), QStringLiteral("GUI_CYAN")},
        {QStringLiteral("darkblue"), tr("Koyu Mavi"), QStringLiteral("GUI_DARKBLUE")},
        {QStringLiteral("darkcyan"), tr("Koyu Deniz Mavisi"), QStringLiteral("GUI_DARKCYAN")},
        {QStringLiteral("darkgray"), tr("Koyu Gri"), QStringLiteral("GUI_DARKGRAY")},
        {QStringLiteral("darkgreen"), tr("Koyu Yeşil"), QStringLiteral("GUI_DARKGREEN")},
        {QStringLiteral("darkmagenta"), tr("Koyu Magenta"), QStringLiteral("GUI_DARKMAGENTA")},
        {QStringLiteral("darkred"), tr("Koyu Kırmızı"), QStringLiteral("GUI_DARKRED")},
        {QStringLiteral("darkyellow"), tr("Koyu Sarı"), QStringLiteral("GUI_DARKYELLOW")},
        {QStringLiteral("gray"), tr("Gri"), QStringLiteral("GUI_GRAY")},
        {QStringLiteral("green"), tr("Yeşil"), QStringLiteral("GUI_GREEN")},
        {QStringLiteral("lightblue"), tr("Açık Mavi"), QStringLiteral("GUI_LIGHTBLUE")},
        {QStringLiteral("lightcyan"), tr("Açık Deniz Mavisi"), QStringLiteral("GUI_LIGHTCYAN")},
        {QStringLiteral("lightgray"), tr("Açık Gri"), QStringLiteral("GUI_LIGHTGRAY")},
        {QStringLiteral("lightgreen"), tr("Açık Yeşil"), QStringLiteral("GUI_LIGHTGREEN")},
        {QStringLiteral("lightmagenta"), tr("Açık Magenta"), QStringLiteral("GUI_LIGHTMAGENTA")},
        {QStringLiteral("lightred"), tr("Açık Kırmızı"), QStringLiteral("GUI_LIGHTRED")},
        {QStringLiteral("lightyellow"), tr("Açık Sarı"), QStringLiteral("GUI_LIGHTYELLOW")},
        {QStringLiteral("meganta"), tr("Magenta"), QStringLiteral("GUI_MAGENTA")},
        {QStringLiteral("red"), tr("Kırmızı"), QStringLiteral("GUI_RED")},
        {QStringLiteral("white"), tr("Beyaz"), QStringLiteral("GUI_WHITE")},
        {QStringLiteral("yellow"), tr("Sarı"), QStringLiteral("GUI_YELLOW")},
    };
}

const HmiColorTable &HmiColorTable::instance()
{
    // A local static is built on first use, and only once even when several threads arrive
    // together.
    static const HmiColorTable table;
    return table;
}

HmiColorTable::Entry HmiColorTable::at(int index) const
{
    // Positions 0 to 23 are valid; -1, which a combo without a choice reports, gives three empty
    // texts.
    return index >= 0 && index < cl_vEntries.size() ? cl_vEntries.at(index) : Entry();
}

int HmiColorTable::indexOf(const QString &name) const
{
    for (int i = 0; i < cl_vEntries.size(); ++i)
        if (cl_vEntries.at(i).name == name)
            return i;
    return -1;
}

QString HmiColorTable::labelOf(const QString &name) const
{
    return at(indexOf(name)).label;
}

QString HmiColorTable::macroOf(const QString &name) const
{
    return at(indexOf(name)).macro;
}

QColor HmiColorTable::colorOf(const QString &name)
{
    // These names are looked up before Qt is asked: "meganta" gives 255, 0, 255 from here, while
    // "red" falls through to QColor. A name that neither knows gives an invalid colour.
    static const QHash<QString, QColor> panelOnly = {
        {QStringLiteral("darkyellow"), QColor(128, 128, 0)},
        {QStringLiteral("lightred"), QColor(255, 128, 128)},
        {QStringLiteral("lightmagenta"), QColor(255, 128, 255)},
        {QStringLiteral("meganta"), QColor(255, 0, 255)},
    };
    const auto found = panelOnly.constFind(name);
    return found != panelOnly.constEnd() ? *found : QColor(name);
}

} // namespace lumera
