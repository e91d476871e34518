#pragma once

#include <QColor>
#include <QString>
#include <QVector>

class QImage;
class QPushButton;

namespace lumera::test {

// A push button's text as the button draws it in each state a user meets it
// in: as it stands, under the mouse, held down, as the default button of its
// window, and disabled. Each state is drawn by the button's own style (its
// style sheet's rules for the state included) over what the window shows
// behind the button, once with the text and once without; the face is what
// most of the drawing without the text shows, the ink the drawn text's
// strongest colour against it.
struct ButtonStateContrast
{
    QString state; // "normal", "hover", "pressed", "default", "disabled"
    QString ink;   // colour names, for the report
    QString face;
    double contrast = 0;
};

// behind: the window's picture at the button's place (the button's size).
QVector<ButtonStateContrast> buttonStateContrasts(QPushButton *button, const QImage &behind);

// The face of a push button in each of those states but "disabled" (a
// picture on a disabled button is drawn dimmed on purpose), as the button's
// own style draws it over what the window shows behind it; the state's
// name, the face, and whether the state shows the button's "on" picture.
struct ButtonStateFace
{
    QString state;
    QColor face;
    bool on = false;
};
QVector<ButtonStateFace> buttonStateFaces(QPushButton *button, const QImage &behind);

} // namespace lumera::test
