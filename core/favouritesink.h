#pragma once

#include <QString>

namespace lumera {

// Receives the palette favourites of a command library load: the command
// palette and the editor's numbered shortcuts implement it.
class _cl_favouriteSink
{
public:
    virtual ~_cl_favouriteSink() = default;
    // A load begins: the palette buttons, the numbered shortcuts of the
    // earlier load and the quick-search list go.
    virtual void cl_fFavouritesCleared() = 0;
    virtual void cl_fFavouriteAdded(const QString &commandKey, const QString &iconFile, int commandIndex,
                                    const QString &description, const QString &tooltip) = 0;
    // The window shortcut on digit key 1 to 9 for a favourite's command index.
    virtual void cl_fShortcutAdded(int digit, int commandIndex) = 0;
    // The load is done: lay the buttons out, show the palette and apply its
    // rule for ladder pages (page type 1).
    virtual void cl_fFavouritesDone() = 0;
};

} // namespace lumera
