/*
 * Paints a push button off screen in each of its states and measures the colours that come out.
 * One style option per state is prepared from the button, each is painted over a copy of the
 * window's picture, and the text-free painting is reduced to a single face colour. For the
 * contrast, a second painting with the text is compared with the first pixel by pixel. The button
 * itself is never put into these states; they exist in the options alone.
 */
#include "tests/support/buttonstatecontrast.h"
#include "core/colourcontrast.h"
#include "tests/support/middlecolour.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <utility>
#include <vector>

namespace lumera::test {

namespace {

QImage drawn(QPushButton *button, const QImage &behind, const QStyleOptionButton &option)
{
    QImage image = behind.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
    // The painter has to let go of the image before its pixels are converted and read.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The button's states as a user meets them, each as the style is asked to
// draw it.
QVector<std::pair<QString, QStyleOptionButton>> statesOf(QPushButton *button)
{
    QStyleOptionButton base;
    // Takes over the button's present rectangle, palette and state flags, so the flags that differ
    // from state to state are reset below.
    base.initFrom(button);
    base.text = button->text();
    // The picture is held to its own rule; here only the text counts.
    if (button->isFlat())
        base.features |= QStyleOptionButton::Flat;
    if (button->menu())
        base.features |= QStyleOptionButton::HasMenu;
    // The states are drawn as they come, not as the button happens to be now.
    base.state &=
        ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On | QStyle::State_HasFocus);
    base.state |= QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Off;
    base.palette.setCurrentColorGroup(QPalette::Active);
    // On replaces Off here, before the copies are made, so a checked button is drawn as checked in
    // all five states.
    if (button->isChecked())
        base.state = (base.state & ~QStyle::State_Off) | QStyle::State_On;

    QVector<std::pair<QString, QStyleOptionButton>> states;
    states.append({QStringLiteral("normal"), base});
    QStyleOptionButton hover = base;
    hover.state |= QStyle::State_MouseOver;
    states.append({QStringLiteral("hover"), hover});
    QStyleOptionButton pressed = base;
    // A button held down by the mouse also lies under it and has taken the focus, so style rules
    // for those conditions take part as well.
    pressed.state = (pressed.state & ~QStyle::State_Raised) | QStyle::State_Sunken | QStyle::State_MouseOver |
                    QStyle::State_HasFocus;
    states.append({QStringLiteral("pressed"), pressed});
    QStyleOptionButton byDefault = base;
    byDefault.features |= QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
    byDefault.state |= QStyle::State_HasFocus;
    states.append({QStringLiteral("default"), byDefault});
    QStyleOptionButton disabled = base;
    disabled.state &= ~(QStyle::State_Enabled | QStyle::State_HasFocus);
    // The flag and the palette group are changed together: a style may pick its colours by either.
    disabled.palette.setCurrentColorGroup(QPalette::Disabled);
    states.append({QStringLiteral("disabled"), disabled});
    return states;
}

// The face of a drawing of the button: what most of it shows without its
// rim (a border or a rounded corner is not it).
QColor faceIn(const QImage &bare)
{
    // An 80 by 24 button is judged on its inner 74 by 18 pixels. At 6 pixels or less in either
    // direction nothing would remain, so the whole picture is used.
    const QRect inner = bare.rect().adjusted(3, 3, -3, -3);
    return middleColour(bare, inner.isEmpty() ? bare.rect() : inner);
}

} // namespace

QVector<ButtonStateFace> buttonStateFaces(QPushButton *button, const QImage &behind)
{
    QVector<ButtonStateFace> faces;
    // The option's rectangle starts at 0,0 and has the button's size, so the background must have
    // that size too.
    const QImage under = behind.scaled(button->size());
    for (const auto &entry : statesOf(button)) {
        if (entry.first == QLatin1String("disabled"))
            continue;
        QStyleOptionButton bare = entry.second;
        bare.text.clear();
        bare.icon = QIcon();
        const QColor face = faceIn(drawn(button, under, bare));
        if (face.isValid())
            faces.append({entry.first, face, bool(bare.state & QStyle::State_On)});
    }
    return faces;
}

QVector<ButtonStateContrast> buttonStateContrasts(QPushButton *button, const QImage &behind)
{
    const QVector<std::pair<QString, QStyleOptionButton>> states = statesOf(button);
    QVector<ButtonStateContrast> results;
    const QImage under = behind.scaled(button->size());
    for (const auto &entry : states) {
        QStyleOptionButton withText = entry.second;
        QStyleOptionButton withoutText = entry.second;
        withoutText.text.clear();
        const QImage written = drawn(button, under, withText);
        const QImage bare = drawn(button, under, withoutText);
        const QColor face = faceIn(bare);
        if (!face.isValid())
            continue;
        // The glyphs' cores carry the ink; their smoothed edges lie between
        // it and the face.
        QColor ink;
        double best = 0;
        for (int y = 0; y < written.height(); ++y)
            for (int x = 0; x < written.width(); ++x) {
                const QRgb pixel = written.pixel(x, y);
                // Pixels alike in both drawings belong to the border or the background; what
                // differs was put there by the text.
                if (pixel == bare.pixel(x, y))
                    continue;
                const double ratio = _cl_colourContrast::cl_fOf(QColor::fromRgb(pixel), face);
                if (ratio > best) {
                    best = ratio;
                    ink = QColor::fromRgb(pixel);
                }
            }
        // Without a pixel changed by the text there is no ink to measure, and the state gets no
        // entry. Callers can therefore receive fewer than five results.
        if (!ink.isValid())
            continue;
        results.append({entry.first, ink.name(), face.name(), best});
    }
    return results;
}

} // namespace lumera::test
