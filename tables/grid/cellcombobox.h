#pragma once

#include <QComboBox>

class QKeyEvent;

namespace lumera {

class _cl_CellEditor;

// Combo editor of the combo and editable-combo cells: the settings' items,
// and for an editable combo whose settings ask for it a completer over them.
class _cl_ComboBox : public QComboBox
{
    Q_OBJECT

public:
    _cl_ComboBox(_cl_CellEditor *settings, bool editable, QWidget *parent);

    // Shows text: selects the item that has it, or for an editable combo
    // writes it into the edit. A fixed combo without such an item selects
    // nothing, so that closing it without a pick changes nothing.
    void cl_fSetCurrentText(const QString &text);

    // Opens the item list once, right after the editor is shown and once the
    // mouse button that opened the cell is up.
    void cl_fOpenListOnce();

    // Whether the user picked an item or typed since the combo was filled.
    bool cl_fChangedByUser() const;
    // While the item list is open the editor may lose focus to it (some
    // platforms activate the list's window); that does not end the edit.
    bool cl_fListOpen() const;

    void showPopup() override;

    _cl_CellEditor *cl_oSettings;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A key of the edit field (a character, an erase, a caret move, select
    // all, the clipboard keys) rather than of the list.
    static bool cl_fKeyOfTheField(const QKeyEvent *key);
    void cl_fShowListNow();

    bool cl_vListOpened = false;
    bool cl_vPicked = false;
    bool cl_vShowingList = false;
    bool cl_vListWaitsForRelease = false;
};

} // namespace lumera
