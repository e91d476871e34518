#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace lumera {

// The modal dialogs the screen designer opens: the colour dialog of the
// outline colour, the font-file dialog of the font library and message
// boxes. Each designer asks its own instance, which a test replaces with
// one that answers at once.
class HmiDialogs
{
public:
    virtual ~HmiDialogs() = default;
    // The colour chosen, or an invalid colour when the dialog was cancelled.
    virtual QColor askColor(const QColor &initial);
    // The chosen file, or an empty text.
    virtual QString askOpenFile(QWidget *parent, const QString &title, const QString &folder,
                                const QString &filter);
    virtual void showMessage(QWidget *parent, const QString &title, const QString &text);
};

} // namespace lumera
