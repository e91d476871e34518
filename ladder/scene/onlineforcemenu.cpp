/*
 * Builds a small frame with three child frames lying at the same place, one shown at a time, and
 * turns clicks and keys into a signal that carries a text and a closing flag. The show methods
 * pick the frame through one shared helper and then move the focus into it. Set, reset and force
 * choices ask for the menu to close, while a sent value leaves it open for the next one. Nothing
 * is written to an operand here: the receiver of the signal acts on the text.
 */
#include "ladder/scene/onlineforcemenu.h"

#include "core/refusedmark.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QToolButton>

namespace lumera {

_cl_forcelineedit::_cl_forcelineedit(QWidget *parent) : QLineEdit(parent) {}

void _cl_forcelineedit::focusInEvent(QFocusEvent *event)
{
    // Focus given by code, as when the value field is shown, comes with another reason and reports
    // false.
    emit cl_fEditLineFocused(event->reason() == Qt::MouseFocusReason);
}

void _cl_forcelineedit::mousePressEvent(QMouseEvent *)
{
    // A click into a field that already has the focus brings no focus event, so the press itself
    // reports the mouse.
    emit cl_fEditLineFocused(true);
}

namespace {

constexpr int kForceMenuWidth = 70;
constexpr int kForceMenuHeight = 15;

QGridLayout *tightGrid(QFrame *frame)
{
    // Made with the frame as parent, the grid becomes its layout and is deleted with it.
    auto *grid = new QGridLayout(frame);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

QToolButton *button(const QString &text, QWidget *parent)
{
    auto *tool = new QToolButton(parent);
    tool->setText(text);
    return tool;
}

} // namespace

_cl_onlineForceMenu::_cl_onlineForceMenu(QWidget *parent) : QFrame(parent)
{
    setGeometry(0, 0, kForceMenuWidth, kForceMenuHeight);
    cl_oValueFrame = new QFrame(this);
    cl_oSetResetFrame = new QFrame(this);
    cl_oForceFrame = new QFrame(this);
    cl_oValueLayout = tightGrid(cl_oValueFrame);
    cl_oSetResetLayout = tightGrid(cl_oSetResetFrame);
    cl_oForceLayout = tightGrid(cl_oForceFrame);

    cl_oValueEdit = new _cl_forcelineedit(cl_oValueFrame);
    cl_oEditButton = new QToolButton(cl_oValueFrame);
    cl_oEditButton->setMinimumWidth(15);
    cl_oValueLayout->addWidget(cl_oValueEdit, 0, 0);
    cl_oValueLayout->addWidget(cl_oEditButton, 0, 1);

    cl_oSetButton = button(QStringLiteral("Set"), cl_oSetResetFrame);
    cl_oResetButton = button(QStringLiteral("Rst"), cl_oSetResetFrame);
    cl_oSetResetLayout->addWidget(cl_oSetButton, 0, 0);
    cl_oSetResetLayout->addWidget(cl_oResetButton, 0, 1);

    cl_oForce0Button = button(QStringLiteral("F0"), cl_oForceFrame);
    cl_oForce1Button = button(QStringLiteral("F1"), cl_oForceFrame);
    cl_oNormalButton = button(QStringLiteral("Nrm"), cl_oForceFrame);
    cl_oForceLayout->addWidget(cl_oForce0Button, 0, 0);
    cl_oForceLayout->addWidget(cl_oForce1Button, 0, 1);
    cl_oForceLayout->addWidget(cl_oNormalButton, 0, 2);

    connect(cl_oEditButton, &QToolButton::clicked, this, &_cl_onlineForceMenu::cl_fEditButonClicked);
    connect(cl_oSetButton, &QToolButton::clicked, this, &_cl_onlineForceMenu::cl_fOnButonClicked);
    connect(cl_oResetButton, &QToolButton::clicked, this, &_cl_onlineForceMenu::cl_fOffButonClicked);
    connect(cl_oForce0Button, &QToolButton::clicked, this, &_cl_onlineForceMenu::cl_fForce0ButonClicked);
    connect(cl_oForce1Button, &QToolButton::clicked, this, &_cl_onlineForceMenu::cl_fForce1ButonClicked);
    connect(cl_oNormalButton, &QToolButton::clicked, this, &_cl_onlineForceMenu::cl_fForceNormalButonClicked);

    // Child frames appear together with their parent unless hidden, so this call hides the other
    // two before the menu is first shown.
    cl_fShowValueEntry(QStringLiteral("0"));
}

void _cl_onlineForceMenu::cl_fShowOnly(QFrame *frame)
{
    for (QFrame *each : {cl_oValueFrame, cl_oSetResetFrame, cl_oForceFrame}) {
        if (each != frame)
            each->hide();
    }
    // The menu's small size, grown where the frame's buttons need more for
    // their texts ("F0", "F1" and "Nrm" side by side).
    const QSize least = frame->minimumSizeHint();
    // A frame that needs 90 by 22 makes the menu 90 by 22; one that needs 40 by 12 leaves it at 70
    // by 15.
    resize(qMax(kForceMenuWidth, least.width()), qMax(kForceMenuHeight, least.height()));
    // No layout of the menu holds the frames, so the shown one is sized by hand, and only after
    // the resize whose result it takes.
    frame->setGeometry(0, 0, width(), height());
    frame->show();
}

void _cl_onlineForceMenu::cl_fShowValueEntry(const QString &text)
{
    cl_fShowOnly(cl_oValueFrame);
    _cl_refusedMark::cl_fClear(cl_oValueEdit);
    cl_oValueEdit->setText(text);
    cl_oValueEdit->setFocus(Qt::OtherFocusReason);
}

void _cl_onlineForceMenu::cl_fShowForceButtons()
{
    cl_fShowOnly(cl_oForceFrame);
    cl_oForce0Button->setFocus(Qt::OtherFocusReason);
}

void _cl_onlineForceMenu::cl_fShowSetReset()
{
    cl_fShowOnly(cl_oSetResetFrame);
    cl_oResetButton->setFocus(Qt::OtherFocusReason);
}

void _cl_onlineForceMenu::cl_fEditButonClicked()
{
    // The text goes out as typed, with no check here.
    emit cl_fHide(cl_oValueEdit->text(), false);
}

// "Set" and "Rst" write the value 1 or 0; they force nothing.
void _cl_onlineForceMenu::cl_fOnButonClicked()
{
    emit cl_fHide(QStringLiteral("1"), true);
}

void _cl_onlineForceMenu::cl_fOffButonClicked()
{
    emit cl_fHide(QStringLiteral("0"), true);
}

void _cl_onlineForceMenu::cl_fForce0ButonClicked()
{
    // Forcing is sent as a word, so the receiver can tell it from the plain "0" that "Rst" writes.
    emit cl_fHide(QStringLiteral("frc0"), true);
}

void _cl_onlineForceMenu::cl_fForce1ButonClicked()
{
    emit cl_fHide(QStringLiteral("frc1"), true);
}

void _cl_onlineForceMenu::cl_fForceNormalButonClicked()
{
    emit cl_fHide(QStringLiteral("frcnrm"), true);
}

void _cl_onlineForceMenu::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape closes with an empty text, which no button that closes the menu sends.
        emit cl_fHide(QString(), true);
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
               cl_oValueFrame->isVisible()) {
        emit cl_fHide(cl_oValueEdit->text(), false);
        // The menu stays open, so the sent text is selected for the next typed value to replace
        // it.
        cl_oValueEdit->selectAll();
    }
}

} // namespace lumera
