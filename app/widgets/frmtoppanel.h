#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <QFrame>
class QGridLayout;
class QHBoxLayout;
class QScrollArea;
#include <QPropertyAnimation>
#include <QToolButton>

namespace lumera {

class _butonformitem;

// A row of tool buttons above a content widget. The buttons narrow together
// where the row is too narrow for them; where even their least widths do not
// fit, the row scrolls sideways by two arrow buttons at its ends (and the
// mouse wheel), so that no button ever lies over another. A button's window
// slides down from under the row and back up when any button is clicked
// again; every
// click is announced with clickedbuton(), even one made during a slide, so
// the owner can act on the button itself (the editor's toolbar dispatches on
// the tooltip). An item's pencereacilacak() comes when its window has
// finished sliding down, pencereclosed() when it is back. Hosted windows
// belong to the slide frame only while shown. The content widget may be
// owned (deleted when replaced) or not.
class _cl_frmtoppanel : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_frmtoppanel(QWidget *parent = nullptr);
    ~_cl_frmtoppanel() override;

    // size: the button's width factor; height and width: the window's size
    // (0 for the window's own).
    _butonformitem *cl_fButonEkle(const QString &text, const QString &tooltip, const QString &iconPath,
                                  double size, QWidget *window, int height, int width);
    void cl_fSetContentWidget(QWidget *w, bool owned);
    void cl_fSetScale(double sx, double sy);
    void cl_fScaleButtons(double s);
    void cl_fSetButtonStyleSheet(const QString &style);
    // Narrows the scaled buttons just enough for the shown ones to fit the
    // row side by side (each back to its own width when there is room).
    void cl_fFitButtons();

    QList<_butonformitem *> cl_fItems() const { return cl_vItems; }
    QFrame *cl_fButtonRow() const { return cl_oRow; }
    // The scroll area the buttons stand in, and its arrows (shown only while
    // the buttons do not fit).
    QScrollArea *cl_fButtonStrip() const { return cl_oScroll; }
    QToolButton *cl_fScrollBackButton() const { return cl_oScrollBack; }
    QToolButton *cl_fScrollOnButton() const { return cl_oScrollOn; }
    QFrame *cl_fSlideFrame() const { return cl_oSlideFrame; }
    QPropertyAnimation *cl_fAnimation() const { return cl_oAnimation; }
    bool cl_fIsOpen() const { return cl_vAcik; }
    bool cl_fIsClosed() const { return cl_vKapali; }
    double cl_fScaleXFactor() const { return cl_vSx; }
    double cl_fScaleYFactor() const { return cl_vSy; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void cl_sMenuKapandi(); // kept for owners that connect it; never emitted
    void clickedbuton(lumera::_butonformitem *item);

public slots:
    void butonklik(lumera::_butonformitem *item);
    void cl_slotmenuacildi();
    void cl_slotmenukapandi();
    void cl_fDisaridanPencereKapat();
    // The same, under the name the editor's and the device card's code use.
    void cl_fMenuKapat() { cl_fDisaridanPencereKapat(); }

private:
    void cl_fScrollBy(int steps);
    void cl_fUpdateArrows();
    void cl_fAc(QWidget *window, int width, int height, int x);
    void cl_fKapat();
    void cl_fTakeWindowBack();
    static void cl_fClearLayout(QLayout *layout, bool deleteWidgets);

    double cl_vSx = 1.0;
    double cl_vSy = 1.0;
    double cl_vButtonScale = 0; // the factor of cl_fScaleButtons, 0 before it
    bool cl_vFitting = false;   // the fit changes the strip, which asks for a fit again
    bool cl_vOwnsContent = false;
    QFrame *cl_oRow = nullptr;
    QToolButton *cl_oScrollBack = nullptr;
    QScrollArea *cl_oScroll = nullptr;
    QToolButton *cl_oScrollOn = nullptr;
    QWidget *cl_oStrip = nullptr;
    QHBoxLayout *cl_oRowLayout = nullptr; // the strip's: the buttons, then a stretch
    QGridLayout *cl_oContentLayout = nullptr;
    QList<_butonformitem *> cl_vItems; // owned
    QPointer<QFrame> cl_oSlideFrame;
    bool cl_vAcik = false;
    bool cl_vKapali = true;
    _butonformitem *cl_oLastAdded = nullptr;
    QPointer<QPropertyAnimation> cl_oAnimation;
    QGridLayout *cl_oSlideGrid = nullptr;
    QPointer<QWidget> cl_oWindowShown;
    QPointer<QToolButton> cl_oCurrentButton;
    _butonformitem *cl_oCurrentItem = nullptr;
};

} // namespace lumera
