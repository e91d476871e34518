#include "tables/grid/cellcombobox.h"

#include "core/inputrefusal.h"
#include "tables/grid/celleditor.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QTimer>

namespace lumera {

_cl_ComboBox::_cl_ComboBox(_cl_CellEditor *settings, bool editable, QWidget *parent)
    : QComboBox(parent), cl_oSettings(settings)
{
    setFrame(true);
    setEditable(editable);
    addItems(settings->cl_oItems);
    // A typed text keeps to the settings' longest text as a text cell's
    // does, and a character past it is said where it was typed.
    if (QLineEdit *edit = lineEdit()) {
        edit->setMaxLength(settings->cl_vMaxLength);
        _cl_inputRefusal::cl_fInstall(this);
    }
    if (editable && settings->cl_vEditable) {
        auto *completer = new QCompleter(settings->cl_oItems, this);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        setCompleter(completer);
    }
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this] { cl_vPicked = true; });
}

bool _cl_ComboBox::cl_fChangedByUser() const
{
    return cl_vPicked || (lineEdit() && lineEdit()->isModified());
}

void _cl_ComboBox::cl_fSetCurrentText(const QString &text)
{
    if (isEditable())
        setEditText(text);
    else
        setCurrentIndex(findText(text));
}

void _cl_ComboBox::showPopup()
{
    cl_vShowingList = true;
    QComboBox::showPopup();
    cl_vShowingList = false;
    // The list opens on the item the edit holds, not on whichever item
    // happens to be current.
    if (isEditable()) {
        const int shown = findText(currentText(), Qt::MatchFixedString);
        if (shown >= 0)
            view()->setCurrentIndex(model()->index(shown, modelColumn(), rootModelIndex()));
    }
}

bool _cl_ComboBox::cl_fListOpen() const
{
    return cl_vShowingList || view()->window()->isVisible();
}

void _cl_ComboBox::cl_fOpenListOnce()
{
    if (cl_vListOpened)
        return;
    cl_vListOpened = true;
    // The editor is not on screen yet when the view fills it. By the time it
    // is, the user may have typed: the list then stays shut over the text.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !(lineEdit() && lineEdit()->isModified()))
            showPopup();
    });
}

} // namespace lumera
