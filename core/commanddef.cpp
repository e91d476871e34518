/*
 * Answers what a command and its operands are called, in the language in use, and hands out the
 * command's pictures. Texts are picked anew at each call, so a change of language needs no reload
 * here. Picture and icon are read on first request and then kept in the definition, which owns
 * them.
 */
#include "core/commanddef.h"

#include "core/languagetext.h"
#include "core/objeproperty.h"
#include "core/picturecache.h"

#include <QFileInfo>

namespace lumera {

QString _cl_commandOperandDef::cl_fCaption() const
{
    return cl_fInCurrentLanguage(cl_vNames);
}

// Names are searched before texts, so a name wins over an equal text of another item. Texts match
// in any language; -1 means no item fits.
int _cl_commandOperandDef::cl_fChoiceOf(const QString &kept) const
{
    const int named = cl_vItemNames.indexOf(kept);
    if (named >= 0)
        return named;
    for (auto it = cl_vItemTexts.cbegin(); it != cl_vItemTexts.cend(); ++it)
        if (it.value().contains(kept))
            return it.key();
    return -1;
}

QString _cl_commandOperandDef::cl_fChoiceKey(int item) const
{
    const QString first = cl_vItemTexts.value(item).value(0);
    // Item 2 without a first text gives its name; an item with neither gives an empty string.
    return first.isEmpty() ? cl_vItemNames.value(item) : first;
}

QString _cl_commandOperandDef::cl_fChoiceShown(int item) const
{
    const QString shown = cl_fInCurrentLanguage(cl_vItemTexts.value(item));
    return shown.isEmpty() ? cl_vItemNames.value(item) : shown;
}

void _cl_commandDef::cl_fSetOperandDef(int slot, _cl_commandOperandDef definition)
{
    // A slot outside the list is dropped silently, so the list must have its size first.
    if (slot >= 0 && slot < cl_vOperandDefs.size())
        cl_vOperandDefs[slot] = std::move(definition);
}

namespace {

// Reads a picture the first time it is asked for; a file that holds no
// image is not tried again. One that is not the program's own is read
// beside the window and asked for again once it has come.
const QPixmap *loaded(std::unique_ptr<QPixmap> &picture, bool &tried, const QString &file)
{
    if (!picture && !tried && !file.isEmpty()) {
        bool pending = false;
        picture = cl_fLoadPixmap(file, nullptr, &pending);
        // While the read is pending this stays false and the caller gets null for now; a finished
        // read that gave nothing makes null final.
        tried = !pending;
    }
    return picture.get();
}

} // namespace

const QPixmap *_cl_commandDef::cl_fPicture() const
{
    return loaded(cl_vPicture, cl_vPictureTried, cl_vPicturePath);
}

const QPixmap *_cl_commandDef::cl_fIcon() const
{
    return loaded(cl_vIcon, cl_vIconTried, cl_vIconPath);
}

QIcon _cl_commandDef::cl_fLazyIcon() const
{
    // Uses a pixmap already held but never starts a load itself.
    if (cl_vIcon)
        return _cl_pictureCache::cl_fIcon(*cl_vIcon);
    if (cl_vIconPath.isEmpty() || !QFileInfo(cl_vIconPath).isFile())
        return QIcon();
    return _cl_pictureCache::cl_fLazyIcon(cl_vIconPath);
}

QString _cl_commandDef::cl_fNameText() const
{
    return cl_fInCurrentLanguage(cl_vNames);
}

QString _cl_commandDef::cl_fShortNameText() const
{
    return cl_fInCurrentLanguage(cl_vShortNames);
}

QString _cl_commandDef::cl_fHintText() const
{
    return cl_fInCurrentLanguage(cl_vHints);
}

} // namespace lumera
