#pragma once

#include <QString>
#include <QStyle>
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
    // Qt polishes below a widget again for its new sheet only when the
    // widget itself has been polished. A window not shown yet may hold
    // controls that were polished under the sheet it had before (their sizes
    // were asked for): they would keep that look until the whole window is
    // polished again for some other reason.
    if (!widget->testAttribute(Qt::WA_WState_Polished)) {
        bool first = true;
        for (QWidget *child : widget->findChildren<QWidget *>()) {
            if (!child->testAttribute(Qt::WA_WState_Polished))
                continue;
            // The widget's own parsed sheet is read anew first.
            if (first) {
                widget->style()->unpolish(widget);
                widget->style()->polish(widget);
                first = false;
            }
            child->style()->unpolish(child);
            child->style()->polish(child);
        }
    }
    return true;
}

} // namespace lumera
