#pragma once

#include <QObject>

namespace lumera {

// Turns fonts sized in points into pixel sizes, application-wide, so that
// the windows look the same whatever the screen's dots per inch: a widget
// whose font was set explicitly in points gets the same size in pixels at 96
// dpi (9 pt -> 12 px). Fonts given in pixels and fonts a widget inherits are
// left alone. The point size converted is remembered in the widget property
// "kybPxFontPt", so a size is converted once.
class KybPixelFontFilter : public QObject
{
    Q_OBJECT

public:
    explicit KybPixelFontFilter(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Point size x 96 / 72, rounded half away from zero.
int cl_fPointToPixel(double pointSize);

} // namespace lumera
