#pragma once

#include <QString>
#include <QWidget>

namespace lumera {

// Gives a widget a style sheet unless it holds that very text already.
// Setting a sheet makes Qt parse it and polish the widget and everything
// below it again, which for a project's windows costs far more than the
// comparison; the same text gives the same look, so it is set only when it
// differs. Returns whether the sheet was set.
inline bool cl_fApplyStyleSheet(QWidget *widget, const QString &style)
{
    if (!widget || widget->styleSheet() == style)
        return false;
    widget->setStyleSheet(style);
    return true;
}

} // namespace lumera
