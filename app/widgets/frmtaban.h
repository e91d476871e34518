#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

#include <QFrame>
class QGridLayout;
class QKeyEvent;
#include <QPropertyAnimation>
#include <QToolButton>
class QVBoxLayout;

namespace lumera {

class _botonformitem;

// A side menu: a column of buttons on the left and a content area to its
// right. A button's window slides out from behind the column over the
// content, and back when the button is clicked again; clicking another button
// while a window is out closes it first and then opens the other (the pending
// item). Hosted windows belong to the slide frame only while shown, and have
// no parent again once closed.
//
// Signals: an item's pencereacilacak() as its window starts to slide out and
// pencereclosed() once it is back; the menu's cl_sMenuAcilacak() when a slide
// out starts, cl_sMenuAcildi() when it ended, cl_sMenuKapandi() when a window
// was closed. A hosted window with a cl_sPencereKapat() signal closes itself.
// The keyboard: a window coming out takes it from the content and from the
// menu's own buttons. While the window is out no key reaches the content:
// keyboard focus that Qt would move from the window into the content by
// itself (Tab, or the focused control disabled or hidden) stays with the
// window, and a key that is a shortcut of the content goes to the control
// that has the keyboard instead; a click into the content still takes the
// keyboard there. When the window has gone back, the keyboard returns to the
// control that had it before the window came out (the one before the menu's
// button the user clicked), unless the user gave it to another control of
// the content meanwhile.
class _cl_frmTaban : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_frmTaban(QWidget *parent = nullptr);
    ~_cl_frmTaban() override;

    // Adds a button with its window (may be null) and the window's width (-1:
    // the whole width right of the column; else scaled to the screen).
    _botonformitem *cl_fButonEkle(const QString &text, const QString &iconPath, QWidget *window, int width);
    void cl_fSetContentWidget(QWidget *w);
    // The least width the room beside a window of a given width must have
    // (the panel that stands at the right edge of the content): a window
    // that would leave less beside it takes the whole width instead of
    // leaving a cut strip of that panel in sight. Asked as a window comes out.
    void cl_fSetLeastRoomBeside(std::function<int()> room) { cl_vLeastRoomBeside = std::move(room); }
    void cl_fScaleButtons(double width);
    void cl_fSetButtonStyleSheet(const QString &style);

    QList<_botonformitem *> cl_fItems() const { return cl_vItems; }
    QFrame *cl_fButtonColumn() const { return cl_oColumn; }
    QFrame *cl_fSlideFrame() const { return cl_oSlideFrame; }
    QPropertyAnimation *cl_fAnimation() const { return cl_oAnimation; }
    bool cl_fIsOpen() const { return cl_vAcik; }
    bool cl_fIsClosed() const { return cl_vKapali; }
    _botonformitem *cl_fCurrentItem() const { return cl_oCurrentItem; }
    _botonformitem *cl_fPendingItem() const { return cl_oPendingItem; }

    bool cl_vKilit = false; // while set, button clicks are ignored

signals:
    void cl_sMenuKapandi();
    void cl_sMenuAcildi();
    void cl_sMenuAcilacak();

public slots:
    void butonklik(lumera::_botonformitem *item);
    void cl_slotmenuacildi();
    void cl_slotmenukapandi();
    void cl_fDisaridanPencereKapat();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // While a window is out over the content, the keyboard stays with it:
    // the page under it, which the user cannot see, must not take the keys
    // typed at the window.
    void cl_fGiveKeyboardToWindow();
    bool cl_fWindowOut() const;
    bool cl_fIsContentShortcut(const QKeyEvent *key) const;
    // The keyboard's way back once the window has gone: remembered as a
    // window comes out of the closed menu, given back as it has slid in.
    void cl_fRememberKeyboard();
    void cl_fGiveKeyboardBack(bool keyboardWithMenu);
    void cl_fFocusMoved(QWidget *old, QWidget *now);

    void cl_fAc(QWidget *window, int width);
    void cl_fKapat();
    void cl_fTakeWindowBack();

    QFrame *cl_oColumn = nullptr;
    QVBoxLayout *cl_oColumnLayout = nullptr;
    QGridLayout *cl_oContentLayout = nullptr;
    QList<_botonformitem *> cl_vItems; // owned
    QPointer<QFrame> cl_oSlideFrame;
    bool cl_vAcik = false;
    bool cl_vKapali = true;
    _botonformitem *cl_oLastAdded = nullptr;
    QPointer<QPropertyAnimation> cl_oAnimation;
    QGridLayout *cl_oSlideGrid = nullptr;
    QPointer<QWidget> cl_oWindowShown;
    QPointer<QWidget> cl_oContent;
    std::function<int()> cl_vLeastRoomBeside;
    QPointer<QWidget> cl_oKeyboardInWindow; // the window's control that last had the keyboard
    QPointer<QWidget> cl_oKeyboardBefore;   // had the keyboard before the window came out
    QPointer<QWidget> cl_oBeforeButton;     // had the keyboard before a button of the column took it
    bool cl_vClosing = false; // the window slides back in
    QPointer<QToolButton> cl_oCurrentButton;
    _botonformitem *cl_oCurrentItem = nullptr;
    _botonformitem *cl_oPendingItem = nullptr;
    QPointer<QToolButton> cl_oPendingButton;
};

// Connects a hosted window's cl_sPencereKapat() signal, when it has one, to
// the receiver's slot; true when connected. The hosted windows come from many
// subsystems, so the signal is found by its signature.
bool cl_fConnectCloseRequest(QWidget *window, QObject *receiver, const char *slotSignature);

} // namespace lumera
