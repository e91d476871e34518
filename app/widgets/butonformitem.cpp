/*
 * Sets one tool button's text and icon, copies the frames of a QMovie onto it when there is one,
 * and passes its click on with the item as argument.
 */
#include "app/widgets/butonformitem.h"

#include "core/picturecache.h"

#include <QIcon>
#include <QMovie>
#include <QToolButton>

namespace lumera {

_butonformitem::_butonformitem(QObject *parent) : QObject(parent) {}

_butonformitem::~_butonformitem()
{
    delete cl_oMovie;
    delete cl_oButon;
}

void _butonformitem::cl_fSetText(const QString &text)
{
    if (!cl_oButon)
        return;
    cl_oButon->setText(text);
    cl_oButon->setToolTip(text);
    if (!text.isEmpty())
        cl_oButon->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void _butonformitem::cl_fSetIcon(const QString &path)
{
    if (cl_oButon)
        cl_oButon->setIcon(_cl_pictureCache::cl_fButtonIcon(path));
}

void _butonformitem::cl_fSetAnimated(bool animated)
{
    if (!cl_oMovie)
        return;
    cl_vAnimated = animated;
    if (animated)
        cl_oMovie->start();
}

void _butonformitem::butonclicked()
{
    emit clicked(this);
}

void _butonformitem::setButtonIcon(int frame)
{
    if (!cl_oMovie)
        return;
    if (cl_oButon)
        cl_oButon->setIcon(QIcon(cl_oMovie->currentPixmap()));
    // cl_fSetAnimated(false) only clears the flag; the movie runs on until it comes round to frame
    // 0, so the button is left showing its first picture.
    if (!cl_vAnimated && frame == 0)
        cl_oMovie->stop();
}

} // namespace lumera
