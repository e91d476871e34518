#pragma once

#include <QFrame>
#include <QLineEdit>

class QGridLayout;
class QToolButton;

namespace lumera {

// The value field of the online force menu. It tells whether it got the focus
// from a mouse click, so that the menu stays open while a value is typed.
class _cl_forcelineedit : public QLineEdit
{
    Q_OBJECT

public:
    explicit _cl_forcelineedit(QWidget *parent = nullptr);

signals:
    void cl_fEditLineFocused(bool byMouse);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

// The small menu shown over an operand of a command while the editor is
// linked to a controller: force buttons for a physical input bit, set and
// reset for any other bit, a value field for every other type. It only says
// what was chosen; the page writes the request into the operand's record and
// the link's polling sends it.
class _cl_onlineForceMenu : public QFrame
{
    Q_OBJECT

public:
    explicit _cl_onlineForceMenu(QWidget *parent = nullptr);

    // Shows only the value field, with that text and the focus.
    void cl_fShowValueEntry(const QString &text);
    // Shows only the force buttons (focus on "F0"), or only set and reset
    // (focus on "Rst").
    void cl_fShowForceButtons();
    void cl_fShowSetReset();

    _cl_forcelineedit *cl_oValueEdit;
    QFrame *cl_oValueFrame;
    QFrame *cl_oSetResetFrame;
    QFrame *cl_oForceFrame;
    QGridLayout *cl_oValueLayout;
    QGridLayout *cl_oSetResetLayout;
    QGridLayout *cl_oForceLayout;
    QToolButton *cl_oEditButton;
    QToolButton *cl_oResetButton;
    QToolButton *cl_oSetButton;
    QToolButton *cl_oForce1Button;
    QToolButton *cl_oForce0Button;
    QToolButton *cl_oNormalButton;

signals:
    // A choice: the text sent and whether the menu is to close.
    void cl_fHide(QString deger, bool hidepanel);
    void cl_fEditFocused();

public slots:
    void cl_fEditButonClicked();
    void cl_fOnButonClicked();
    void cl_fOffButonClicked();
    void cl_fForce0ButonClicked();
    void cl_fForce1ButonClicked();
    void cl_fForceNormalButonClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Shows one of the three frames over the whole menu.
    void cl_fShowOnly(QFrame *frame);
};

} // namespace lumera
