#pragma once

#include "core/objeproperties.h"
#include "tables/propertychecks.h"

#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QGridLayout;

namespace lumera {

class _cl_CellEditor;
class _cl_lmd_grid;
class _cl_operandManager;

// The two-column property panel ("Özellik" / "Değer") of one selected object:
// it lists the shown property bag in name order under group rows, gives each
// value the editor its kind needs (combos fed from the operand manager's
// lists, colour, font, check and image-library cells), and writes every edit
// back into the bag, which then tells its object. The ladder editor keeps one
// for its page objects, the notification composer one for its items.
class _cl_lmdproperty : public QWidget
{
    Q_OBJECT

public:
    // The longest text a value cell takes, in UTF-16 code units (what the
    // cell's editor counts); texts that reach a bag another way keep to it
    // too.
    static constexpr int cl_cValueMaxLength = _cl_propertyChecks::cl_cValueMaxLength;

    _cl_lmdproperty(_cl_operandManager *manager, QWidget *parent = nullptr);
    ~_cl_lmdproperty() override;

    // Shows a bag (rows rebuilt, cl_sPropertyGoster emitted) or, with null,
    // empties the table. Set the project path first.
    void cl_fSetObject(_cl_ObjeProperties *bag);
    // The project file, whose folder image paths are folded against; it also
    // becomes the environment's project path.
    void cl_fSetProjectPath(const QString &path);
    // Whether the bags shown are a panel screen's: the panel shows their
    // texts in the Windows Turkish code page, and a text with a character it
    // cannot show is refused under its cell. Set before the bag is shown.
    void cl_fSetPanelTexts(bool panel) { cl_vPanelTexts = panel; }
    // Keeps the table as wide as the parent (50 without one).
    void cl_fFitToParent();
    // The room the bag's names and its values take in the grid's font to show
    // whole (a list's every choice), as the rows the grid would show for it.
    QPair<int, int> cl_fWholeWidths(const _cl_ObjeProperties &bag) const;
    // The names' column takes `width`; the values take the rest.
    void cl_fSetNameColumnWidth(int width);
    // What the grid takes beside its columns (its frame, margins and scroll bar).
    int cl_fFrameWidth() const;
    // Opens the value cell of the shown bag's property (its full name, as
    // "Server_IP") for editing; false when the table has no such row.
    bool cl_fEditValueOf(const QString &name);

    // A chosen image path in its stored form: "<PROJEPATH>" + the path below
    // the project folder, "<DATAPATH>/" + the path below the image library,
    // empty for a file anywhere else.
    QString cl_fFoldImagePath(const QString &path) const;

    _cl_ObjeProperties *cl_fObject() const { return cl_oBag; }

    // Whether the device of that name is the project's own controller, whose
    // Modbus addresses are this project's operands: a web object's address
    // there must hold an operand published at the register the object's
    // `Adres_tipi` reads (Real or not). Unset, no address is looked up at
    // the cell.
    std::function<bool(const QString &device)> cl_vOwnDevice;

    // Raised by every edit that reaches a bag and by every change the object
    // announces (and at construction); the editor clears it once the panel
    // files reached the controller and raises it for its own reasons too.
    bool cl_vChanged = true;

    // The table, for the callers that style or size it.
    _cl_lmd_grid *cl_oTable;

signals:
    void cl_sPropertyGoster();

public slots:
    // The table asks before it commits an edit of a value cell.
    void cl_fCellValidate(int col, int row, QString value, QString uniqval);
    // The object changed its bag itself (moved, resized ...).
    void cl_fObjedenPropertyDegisti();

protected:
    // The table takes the width the grid is shown at, whenever that changes:
    // it is made before the grid has a place, at the width of its columns.
    void resizeEvent(QResizeEvent *event) override;

private:
    void cl_fSetupColumns();
    // Why the shown bag cannot take `value` in `property`: a web object's
    // address of the own controller holding an operand published at another
    // register than the object's type reads, a Real read as another type or
    // another type as a Real (for an address or for the type changed); else
    // empty.
    QString cl_fAddressTypeRefusal(const _cl_objeProperty &property, const QString &value) const;
    void cl_fRebuildRows();
    // A cell's editor is open and the user has typed into it.
    bool cl_fTypingUnderWay() const;
    // The object's own changes that came during an edit, shown once it is over.
    void cl_fShowPendingChange();
    int cl_fAddHeadingRow(const QString &text);
    QString cl_fShownValue(const _cl_objeProperty &property) const;
    // The value cell's own settings and cell kind; null for the column's text editor.
    _cl_CellEditor *cl_fEditorFor(const _cl_objeProperty &property, int &kind);
    void cl_fDropRowEditors();
    void cl_fBagGone();

    QGridLayout *cl_oLayout;
    QPointer<_cl_ObjeProperties> cl_oBag;
    bool cl_vChangePending = false;
    bool cl_vCommitting = false; // an edit is being written into the bag
    QString cl_vProjectPath;
    bool cl_vPanelTexts = false;
    _cl_operandManager *cl_oManager;
    QList<QPointer<_cl_CellEditor>> cl_oRowEditors; // the cells' own settings of the shown rows
};

} // namespace lumera
