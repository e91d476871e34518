#include "app/widgets/frmtaban.h"

#include "app/widgets/botonformitem.h"
#include "core/globalenv.h"
#include "core/layoutmarks.h"
#include "core/picturecache.h"
#include "platform/stylesheetapply.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPropertyAnimation>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumera {

bool cl_fConnectCloseRequest(QWidget *window, QObject *receiver, const char *slotSignature)
{
    if (!window || !receiver)
        return false;
    const int signal = window->metaObject()->indexOfSignal("cl_sPencereKapat()");
    const int slot = receiver->metaObject()->indexOfSlot(slotSignature);
    if (signal < 0 || slot < 0)
        return false;
    return bool(QObject::connect(window, window->metaObject()->method(signal), receiver,
                                 receiver->metaObject()->method(slot), Qt::UniqueConnection));
}

_cl_frmTaban::_cl_frmTaban(QWidget *parent) : QWidget(parent)
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    cl_oColumn = new QFrame(this);
    cl_oColumn->setObjectName(QStringLiteral("frame_butonlar"));
    cl_oColumnLayout = new QVBoxLayout(cl_oColumn);
    cl_oColumnLayout->setContentsMargins(0, 0, 0, 0);
    cl_oColumnLayout->setSpacing(0);
    cl_oColumnLayout->addStretch(1);
    outer->addWidget(cl_oColumn);
    cl_oContentLayout = new QGridLayout();
    cl_oContentLayout->setContentsMargins(0, 0, 0, 0);
    cl_oContentLayout->setSpacing(0);
    outer->addLayout(cl_oContentLayout, 1);
    connect(qApp, &QApplication::focusChanged, this, &_cl_frmTaban::cl_fFocusMoved);
}

_cl_frmTaban::~_cl_frmTaban()
{
    cl_vClosing = true;
    qApp->removeEventFilter(this);
    // The buttons going with the widget below move the keyboard: the menu
    // hears no more of it.
    disconnect(qApp, nullptr, this, nullptr);
    if (cl_oAnimation)
        cl_oAnimation->stop();
    // A window still out belongs to its owner, not to the frame.
    cl_fTakeWindowBack();
    qDeleteAll(cl_vItems);
}

_botonformitem *_cl_frmTaban::cl_fButonEkle(const QString &text, const QString &iconPath, QWidget *window,
                                            int width)
{
    auto *item = new _botonformitem();
    auto *button = new QToolButton();
    item->cl_oButon = button;
    button->setFocusPolicy(Qt::StrongFocus);
    connect(button, &QToolButton::clicked, item, &_botonformitem::butonclicked);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    cl_oLastAdded = item;
    item->cl_vGenislik = width;
    button->setParent(cl_oColumn);
    button->setText(text);
    if (!iconPath.isEmpty())
        button->setIcon(_cl_pictureCache::cl_fButtonIcon(iconPath));
    cl_oColumnLayout->insertWidget(cl_oColumnLayout->count() - 1, button);
    connect(item, &_botonformitem::clicked, this, &_cl_frmTaban::butonklik);
    item->cl_oPencere = window;
    if (window)
        cl_fConnectCloseRequest(window, this, "cl_fDisaridanPencereKapat()");
    cl_vItems.append(item);
    return item;
}

void _cl_frmTaban::cl_fSetContentWidget(QWidget *w)
{
    if (!w)
        return;
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    cl_oContentLayout->addWidget(w, 0, 0);
    cl_oContent = w;
}

bool _cl_frmTaban::cl_fWindowOut() const
{
    return cl_oSlideFrame && cl_oWindowShown && !cl_vKapali && !cl_vClosing;
}

void _cl_frmTaban::cl_fGiveKeyboardToWindow()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && ((cl_oContent && cl_oContent->isAncestorOf(focus)) || cl_oColumn->isAncestorOf(focus)))
        cl_oWindowShown->setFocus(Qt::OtherFocusReason);
}

void _cl_frmTaban::cl_fFocusMoved(QWidget *old, QWidget *now)
{
    // A click on a button of the column gives the button the keyboard: what
    // had it before is where it goes back to once the window is in again.
    if (now && cl_oColumn->isAncestorOf(now) && !(old && cl_oColumn->isAncestorOf(old)))
        cl_oBeforeButton = old;
}

void _cl_frmTaban::cl_fRememberKeyboard()
{
    QWidget *focus = window()->focusWidget();
    if (focus && cl_oColumn->isAncestorOf(focus))
        focus = cl_oBeforeButton;
    const bool usable = focus && focus->window() == window() && focus->isVisible() && focus->isEnabled() &&
                        !(cl_oSlideFrame && cl_oSlideFrame->isAncestorOf(focus));
    cl_oKeyboardBefore = usable ? focus : nullptr;
}

void _cl_frmTaban::cl_fGiveKeyboardBack(bool keyboardWithMenu)
{
    QWidget *back = cl_oKeyboardBefore;
    cl_oKeyboardBefore = nullptr;
    // A control of the content the user chose while the window was out
    // keeps the keyboard.
    if (!keyboardWithMenu || !back || !back->isVisible() || !back->isEnabled() || back->window() != window())
        return;
    back->setFocus(Qt::OtherFocusReason);
}

bool _cl_frmTaban::cl_fIsContentShortcut(const QKeyEvent *key) const
{
    if (!cl_oContent)
        return false;
    // As the shortcut map reads a key: a digit of the keypad also matches
    // the digit's shortcut.
    const int modifiers = int(key->modifiers());
    const QKeySequence typed(key->key() | modifiers);
    const QKeySequence plain(key->key() | (modifiers & ~int(Qt::KeypadModifier)));
    const auto matches = [&typed, &plain](const QKeySequence &sequence) {
        return !sequence.isEmpty() && (sequence.matches(typed) == QKeySequence::ExactMatch ||
                                       sequence.matches(plain) == QKeySequence::ExactMatch);
    };
    for (const QShortcut *shortcut : cl_oContent->findChildren<QShortcut *>())
        if (shortcut->isEnabled() && matches(shortcut->key()))
            return true;
    for (const QAction *action : cl_oContent->findChildren<QAction *>())
        if (action->isEnabled())
            for (const QKeySequence &sequence : action->shortcuts())
                if (matches(sequence))
                    return true;
    return false;
}

bool _cl_frmTaban::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && cl_fWindowOut() &&
        cl_fIsContentShortcut(static_cast<QKeyEvent *>(event))) {
        // The key is the keyboard's, not the hidden page's: the control that
        // has the keyboard gets it as a plain key press.
        event->accept();
        return true;
    }
    if (event->type() != QEvent::FocusIn || !cl_fWindowOut() || !watched->isWidgetType())
        return QWidget::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    if (cl_oSlideFrame->isAncestorOf(widget)) {
        cl_oKeyboardInWindow = widget;
    } else if (cl_oContent && cl_oContent->isAncestorOf(widget)) {
        // Only Qt's own moves count (Tab, or the focused control disabled or
        // hidden): the program may well give a control of the content the
        // keyboard for the user, and a click is the user's choice.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            QWidget *back = cl_oKeyboardInWindow;
            if (!back || !back->isVisible() || !back->isEnabled())
                back = cl_oWindowShown;
            back->setFocus(Qt::OtherFocusReason);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void _cl_frmTaban::cl_fScaleButtons(double width)
{
    cl_oColumn->setMinimumWidth(int(width));
    cl_oColumn->setMaximumWidth(int(width));
    const _cl_globalEnv *env = cl_oGlobalEnv;
    for (_botonformitem *item : qAsConst(cl_vItems)) {
        QToolButton *button = item->cl_oButon;
        if (!button)
            continue;
        button->setIconSize(QSize(int(env->cl_fScaleX(10)), int(env->cl_fScaleY(10))));
        button->setMinimumHeight(int(env->cl_fScaleY(18)));
        button->setMaximumHeight(int(env->cl_fScaleY(20)));
        QFont font = button->font();
        font.setPixelSize(qMax(1, int(env->cl_fScaleY(3))));
        button->setFont(font);
    }
}

void _cl_frmTaban::cl_fSetButtonStyleSheet(const QString &style)
{
    cl_fApplyStyleSheet(cl_oColumn, style);
}

void _cl_frmTaban::butonklik(_botonformitem *item)
{
    if (!item || !item->cl_oButon)
        return;
    QToolButton *button = item->cl_oButon;
    if (cl_vKilit) {
        // The click toggled the button; it keeps showing what is really open.
        button->setChecked(item == cl_oCurrentItem && !cl_vKapali);
        return;
    }
    if (cl_oAnimation) {
        button->setChecked(false);
        return;
    }
    if (cl_vKapali) {
        cl_oCurrentItem = item;
        cl_oCurrentButton = button;
        cl_fRememberKeyboard();
        // A button without a window (its work is a dialog or a new tab) has
        // nothing out to show as checked.
        if (!item->cl_oPencere)
            button->setChecked(false);
        cl_fAc(item->cl_oPencere, item->cl_vGenislik);
        return;
    }
    if (cl_vAcik) {
        if (!cl_oCurrentButton || button->text() != cl_oCurrentButton->text()) {
            cl_oPendingItem = item;
            cl_oPendingButton = button;
        }
        cl_fKapat();
        for (_botonformitem *each : qAsConst(cl_vItems)) {
            if (each->cl_oButon)
                each->cl_oButon->setChecked(false);
        }
    }
}

void _cl_frmTaban::cl_fAc(QWidget *window, int width)
{
    if (!window || cl_oAnimation)
        return;
    // Only the button of the window that comes out shows as checked.
    for (_botonformitem *each : qAsConst(cl_vItems))
        if (each->cl_oButon && each->cl_oButon != cl_oCurrentButton)
            each->cl_oButon->setChecked(false);
    if (cl_oCurrentButton)
        cl_oCurrentButton->setChecked(true);
    cl_oSlideFrame = new QFrame(this);
    cl_oSlideFrame->setObjectName(QStringLiteral("frame_kayan"));
    cl_fMarkOverlay(cl_oSlideFrame);
    cl_oSlideGrid = new QGridLayout(cl_oSlideFrame);
    cl_oSlideGrid->setContentsMargins(0, 0, 0, 0);
    cl_oSlideGrid->setSpacing(0);
    cl_oSlideFrame->show();

    const int column = cl_oColumn->width();
    int w;
    if (width == -1) {
        w = this->width() - column;
    } else {
        const QScreen *s = screen();
        const double factor = s ? _cl_globalEnv::cl_fScaleFactor(s->geometry().width()) : 1.0;
        // Design widths are scaled to the screen; a window wider than the
        // room beside the column would hide its own right-hand part.
        const int room = this->width() - column;
        w = qMin(int(width * factor), room);
        if (w < room && cl_vLeastRoomBeside && room - w < cl_vLeastRoomBeside())
            w = room;
    }
    // A window that needs more width than there is beside the column, or
    // more height than the menu has (now, or once it has grown: a message
    // added, a row of a table), scrolls rather than running out past the
    // window's edge; the scroll bars show only then.
    auto *scroll = new QScrollArea(cl_oSlideFrame);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(window);
    cl_oSlideGrid->addWidget(scroll, 0, 0);
    scroll->show();
    window->show();
    cl_oWindowShown = window;
    qApp->installEventFilter(this);
    cl_fGiveKeyboardToWindow();
    cl_oSlideFrame->setGeometry(column - w, 0, w, height());
    cl_oColumn->raise();
    cl_vAcik = false;
    cl_vKapali = false;

    cl_oAnimation = new QPropertyAnimation(cl_oSlideFrame, "pos", this);
    cl_oAnimation->setDuration(400);
    cl_oAnimation->setStartValue(QPoint(column - cl_oSlideFrame->width(), 0));
    cl_oAnimation->setEndValue(QPoint(column, 0));
    cl_oAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(cl_oAnimation, &QPropertyAnimation::finished, this, &_cl_frmTaban::cl_slotmenuacildi);
    cl_oAnimation->start();
    if (cl_oCurrentItem)
        emit cl_oCurrentItem->pencereacilacak();
    emit cl_sMenuAcilacak();
}

void _cl_frmTaban::cl_fKapat()
{
    if (cl_oAnimation || !cl_oSlideFrame)
        return;
    cl_vAcik = false;
    cl_vKapali = false;
    cl_vClosing = true;
    cl_oAnimation = new QPropertyAnimation(cl_oSlideFrame, "pos", this);
    cl_oAnimation->setDuration(500);
    cl_oAnimation->setStartValue(QPoint(cl_oSlideFrame->x(), 0));
    cl_oAnimation->setEndValue(QPoint(-cl_oSlideFrame->width(), 0));
    cl_oAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(cl_oAnimation, &QPropertyAnimation::finished, this, &_cl_frmTaban::cl_slotmenukapandi);
    cl_oAnimation->start();
}

void _cl_frmTaban::cl_slotmenuacildi()
{
    cl_vAcik = true;
    if (cl_oAnimation)
        cl_oAnimation->deleteLater(); // it is emitting the signal that got us here
    cl_oAnimation = nullptr;
    emit cl_sMenuAcildi();
}

void _cl_frmTaban::cl_fTakeWindowBack()
{
    if (cl_oWindowShown) {
        cl_oWindowShown->hide();
        cl_oWindowShown->setParent(nullptr);
    }
    cl_oWindowShown = nullptr;
}

void _cl_frmTaban::cl_slotmenukapandi()
{
    if (cl_oCurrentButton)
        cl_oCurrentButton->setChecked(false);
    // Where the keyboard is as the window goes: with the window or the
    // menu's buttons, or (the user's choice) on a control of the content.
    QWidget *focus = window()->focusWidget();
    const bool keyboardWithMenu =
        !focus || cl_oColumn->isAncestorOf(focus) || (cl_oSlideFrame && cl_oSlideFrame->isAncestorOf(focus));
    cl_fTakeWindowBack();
    if (cl_oSlideFrame)
        cl_oSlideFrame->deleteLater();
    cl_oSlideFrame = nullptr;
    cl_vKapali = true;
    cl_vClosing = false;
    qApp->removeEventFilter(this);
    if (cl_oAnimation)
        cl_oAnimation->deleteLater();
    cl_oAnimation = nullptr;
    if (cl_oCurrentItem)
        emit cl_oCurrentItem->pencereclosed();
    emit cl_sMenuKapandi();
    // When the next window comes out at once, the keyboard goes back after
    // that one.
    if (!cl_oPendingItem)
        cl_fGiveKeyboardBack(keyboardWithMenu);
    if (cl_oPendingItem) {
        _botonformitem *pending = cl_oPendingItem;
        cl_oPendingItem = nullptr;
        cl_oPendingButton = nullptr;
        cl_oCurrentItem = pending;
        cl_oCurrentButton = pending->cl_oButon;
        cl_fAc(pending->cl_oPencere, pending->cl_vGenislik);
    }
}

void _cl_frmTaban::cl_fDisaridanPencereKapat()
{
    if (cl_vAcik)
        cl_fKapat();
}

} // namespace lumera
