#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace lumera {

// The modal dialogs the screen designer opens: the colour dialog of the
// outline colour, the font-file dialog of the font library, message boxes
// and the question about property edits not applied. Each designer asks its
// own instance, which a test replaces with one that answers at once.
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
    // Whether the edits of an element's property dialog that went out of
    // sight unapplied are to be applied ("Evet") or dropped ("Hayır").
    virtual bool askApplyEdits(QWidget *parent);
};

} // namespace lumera
