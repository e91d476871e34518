#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace lumera {

// One command of the command list as the quick search of typed short names
// offers it.
struct _cl_commandSearchItem
{
    QString cl_vShortName; // the key: the short name in the current language
    QString cl_vName;      // in the current language
    QString cl_vIconPath;
    int cl_vCommandIndex = -1;
};

// The commands a user can place on a ladder page by typing their two-letter
// short name: filled by the command list in the order it shows its buttons,
// emptied whenever the command library is read again. One letter lists the
// commands whose key starts with it, as rows of HTML for the page's pop-up;
// two letters find the command whose key they are.
class _cl_commandSearchList
{
public:
    void cl_fAddItem(const QString &name, const QString &key, const QString &icon, int commandIndex);
    void clear() { cl_vItems.clear(); }
    int size() const { return int(cl_vItems.size()); }
    const _cl_commandSearchItem &at(int i) const { return *cl_vItems.at(size_t(i)); }

    // typed is lowered first. One character: *exact false, *result the rows
    // of the commands whose key begins with it, *count their number. Two
    // characters: the first command whose key is the typed text gives
    // *exact true and *result its index; none gives *result "-1" and leaves
    // *exact alone. Keys are compared exactly, so an upper-case key never
    // matches. Any other length only sets *count to 0.
    // hot is the colour of the key letters in the rows.
    void cl_fCommandSearch(const QString &typed, bool *exact, QString *result, int *count,
                           const QString &hot = kHotOnLight) const;

    // One row of the pop-up: the name with its hot letter in red, in
    // capitals by the rule of the language shown (Sinüs, key "si": Sİnüs); a name
    // that lacks the letter is followed by the letter in brackets
    // ("PID blok  [Q]"). The icon is not shown (the row's image source is
    // left empty).
    static QString cl_fRowHtml(const QString &name, const QString &hotLetter, const QString &icon,
                               const QString &hot = kHotOnLight);

    // Reds for the key letters that read on a light and on a dark list.
    static const QString kHotOnLight;
    static const QString kHotOnDark;

private:
    std::vector<std::unique_ptr<_cl_commandSearchItem>> cl_vItems;
};

} // namespace lumera
