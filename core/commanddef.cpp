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

void _cl_commandDef::cl_fSetOperandDef(int slot, _cl_commandOperandDef definition)
{
    if (slot >= 0 && slot < cl_vOperandDefs.size())
        cl_vOperandDefs[slot] = std::move(definition);
}

namespace {

// Reads a picture the first time it is asked for; a file that holds no
// image is not tried again.
const QPixmap *loaded(std::unique_ptr<QPixmap> &picture, bool &tried, const QString &file)
{
    if (!picture && !tried && !file.isEmpty()) {
        tried = true;
        picture = cl_fLoadPixmap(file);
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
