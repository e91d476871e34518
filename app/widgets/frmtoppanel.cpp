#include "app/widgets/frmtoppanel.h"

#include "app/widgets/butonformitem.h"
#include "app/widgets/elidingtoolbutton.h"
#include "app/widgets/frmtaban.h"
#include "core/boundedfile.h"
#include "core/layoutmarks.h"
#include "core/picturecache.h"
#include "platform/boundedpicture.h"

#include <QBuffer>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QMovie>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace lumera {

namespace {

// An animated icon: the program's own by its name; any other is read first as
// a picture within its bound, so QMovie never opens an outside path itself
// (a pipe would hold the window, /dev/zero take its memory), and only when it
// is an animation whose frames, all held at once, fit a picture's pixels.
// Null where it cannot be read.
QMovie *animatedIcon(const QString &path)
{
    if (path.startsWith(QLatin1Char(':')))
        return new QMovie(path);
    QByteArray bytes;
    if (!BoundedFile::cl_fRead(path, BoundedFile::Kind::Picture, &bytes))
        return nullptr;
    const BoundedPicture::Verdict verdict = BoundedPicture::cl_fCheck(bytes, "gif", true);
    if (verdict.cl_fRefused() || verdict.cl_vFormat != "gif")
        return nullptr;
    auto *buffer = new QBuffer;
    buffer->setData(bytes);
    auto *movie = new QMovie(buffer, "gif");
    buffer->setParent(movie);
    return movie;
}

} // namespace

_cl_frmtoppanel::_cl_frmtoppanel(QWidget *parent) : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    cl_oRow = new QFrame(this);
    cl_oRow->setObjectName(QStringLiteral("frame_butonlar"));
    auto *row = new QHBoxLayout(cl_oRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The buttons stand in a strip that scrolls sideways between two arrows
    // once they no longer fit the row; the strip shows the row's own
    // background.
    const auto arrow = [this](Qt::ArrowType direction, const char *name, int steps) {
        auto *button = new QToolButton(cl_oRow);
        button->setObjectName(QLatin1String(name));
        button->setArrowType(direction);
        button->setAutoRaise(true);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        button->setFixedWidth(16);
        button->hide();
        connect(button, &QToolButton::clicked, this, [this, steps] { cl_fScrollBy(steps); });
        return button;
    };
    cl_oScrollBack = arrow(Qt::LeftArrow, "butonlar_geri", -1);
    cl_oScroll = new QScrollArea(cl_oRow);
    cl_oScroll->setObjectName(QStringLiteral("butonlar_serit"));
    cl_oScroll->setFrameShape(QFrame::NoFrame);
    cl_oScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cl_oScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cl_oScroll->setWidgetResizable(true);
    cl_oScroll->viewport()->setAutoFillBackground(false);
    cl_oScroll->viewport()->installEventFilter(this);
    cl_fMarkScrolls(cl_oScroll);
    cl_oStrip = new QWidget;
    cl_oStrip->setAutoFillBackground(false);
    cl_oRowLayout = new QHBoxLayout(cl_oStrip);
    cl_oRowLayout->setContentsMargins(0, 0, 0, 0);
    cl_oRowLayout->setSpacing(0);
    cl_oRowLayout->addStretch(1);
    cl_oScroll->setWidget(cl_oStrip);
    cl_oScrollOn = arrow(Qt::RightArrow, "butonlar_ileri", 1);
    row->addWidget(cl_oScrollBack);
    row->addWidget(cl_oScroll, 1);
    row->addWidget(cl_oScrollOn);
    QScrollBar *along = cl_oScroll->horizontalScrollBar();
    connect(along, &QScrollBar::valueChanged, this, &_cl_frmtoppanel::cl_fUpdateArrows);
    connect(along, &QScrollBar::rangeChanged, this, &_cl_frmtoppanel::cl_fUpdateArrows);
    // The row takes the width it is given, not the sum of its buttons'
    // widths; the buttons are fitted to it whenever its width or its shown
    // buttons change, and when it shows again (a hidden tab's row may have
    // been rescaled meanwhile).
    cl_oRow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    cl_oRow->installEventFilter(this);
    cl_oStrip->installEventFilter(this);
    outer->addWidget(cl_oRow);
    cl_oContentLayout = new QGridLayout();
    cl_oContentLayout->setContentsMargins(0, 0, 0, 0);
    cl_oContentLayout->setSpacing(0);
    outer->addLayout(cl_oContentLayout, 1);
}

_cl_frmtoppanel::~_cl_frmtoppanel()
{
    if (cl_oAnimation)
        cl_oAnimation->stop();
    cl_fTakeWindowBack();
    if (!cl_vOwnsContent) {
        // Content we do not own outlives the panel.
        for (int i = cl_oContentLayout->count() - 1; i >= 0; --i) {
            QLayoutItem *entry = cl_oContentLayout->takeAt(i);
            if (entry->widget())
                entry->widget()->setParent(nullptr);
            delete entry;
        }
    }
    qDeleteAll(cl_vItems);
}

_butonformitem *_cl_frmtoppanel::cl_fButonEkle(const QString &text, const QString &tooltip,
                                               const QString &iconPath, double size, QWidget *window,
                                               int height, int width)
{
    auto *item = new _butonformitem();
    auto *button = new _cl_elidingToolButton();
    item->cl_oButon = button;
    button->setFocusPolicy(Qt::StrongFocus);
    connect(button, &QToolButton::clicked, item, &_butonformitem::butonclicked);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    cl_oLastAdded = item;
    button->setParent(cl_oStrip);
    button->setText(text);
    item->cl_vYukseklik = height;
    item->cl_vGenislik = width;
    item->cl_vSize = size;
    QMovie *movie = iconPath.contains(QLatin1String(".gif")) ? animatedIcon(iconPath) : nullptr;
    if (movie) {
        item->cl_oMovie = movie;
        item->cl_oMovie->setCacheMode(QMovie::CacheAll);
        connect(item->cl_oMovie, &QMovie::frameChanged, item, &_butonformitem::setButtonIcon);
        button->setIcon(QIcon(item->cl_oMovie->currentPixmap()));
        item->cl_oMovie->start();
    } else if (!iconPath.isEmpty()) {
        button->setIcon(_cl_pictureCache::cl_fButtonIcon(iconPath));
    }
    button->setToolTip(tooltip);
    cl_oRowLayout->insertWidget(cl_oRowLayout->count() - 1, button);
    connect(item, &_butonformitem::clicked, this, &_cl_frmtoppanel::butonklik);
    item->cl_oPencere = window;
    if (window) {
        cl_fConnectCloseRequest(window, this, "cl_fDisaridanPencereKapat()");
        window->hide();
    }
    cl_vItems.append(item);
    return item;
}

void _cl_frmtoppanel::cl_fClearLayout(QLayout *layout, bool deleteWidgets)
{
    while (QLayoutItem *entry = layout->takeAt(0)) {
        if (QLayout *nested = entry->layout()) {
            cl_fClearLayout(nested, deleteWidgets);
        } else if (QWidget *widget = entry->widget()) {
            if (deleteWidgets)
                delete widget;
            else
                widget->setParent(nullptr);
        }
        delete entry;
    }
}

void _cl_frmtoppanel::cl_fSetContentWidget(QWidget *w, bool owned)
{
    cl_fClearLayout(cl_oContentLayout, cl_vOwnsContent);
    cl_vOwnsContent = owned;
    if (!w)
        return;
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    cl_oContentLayout->addWidget(w, 0, 0);
    w->show();
}

void _cl_frmtoppanel::cl_fSetScale(double sx, double sy)
{
    cl_vSx = sx;
    cl_vSy = sy;
    update();
}

bool _cl_frmtoppanel::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((watched == cl_oRow &&
         (type == QEvent::Resize || type == QEvent::LayoutRequest || type == QEvent::Show)) ||
        (watched == cl_oStrip && type == QEvent::LayoutRequest))
        cl_fFitButtons();
    if (watched == cl_oScroll->viewport() && type == QEvent::Wheel) {
        // The wheel moves the row along, whichever way it is turned.
        const QPoint turn = static_cast<QWheelEvent *>(event)->angleDelta();
        const int along = qAbs(turn.x()) > qAbs(turn.y()) ? turn.x() : turn.y();
        if (along != 0)
            cl_fScrollBy(along > 0 ? -1 : 1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void _cl_frmtoppanel::cl_fScrollBy(int steps)
{
    QScrollBar *along = cl_oScroll->horizontalScrollBar();
    along->setValue(along->value() + steps * qMax(20, cl_oScroll->viewport()->width() / 2));
}

void _cl_frmtoppanel::cl_fUpdateArrows()
{
    QScrollBar *along = cl_oScroll->horizontalScrollBar();
    cl_oScrollBack->setEnabled(along->value() > along->minimum());
    cl_oScrollOn->setEnabled(along->value() < along->maximum());
}

void _cl_frmtoppanel::cl_fFitButtons()
{
    if (cl_vButtonScale <= 0 || !cl_oRow->isVisible() || cl_vFitting)
        return; // the buttons keep the widths they were given until the row shows
    cl_vFitting = true;
    // Each shown button at its own width when they all fit the row; where
    // they do not, every button gives up the same share of what it has
    // beyond its least width (the icon and its frame; a button with text
    // also keeps a few letters, the rest is cut with "…"), so that none lies
    // over the next one. Where even the least widths do not fit, the row
    // scrolls: the icons keep their least widths and a button with text
    // (the page button's name) its own, so that its text stays readable.
    struct Fit
    {
        QToolButton *button;
        int nominal;
        int least;
        bool text;
    };
    QList<Fit> shown;
    int nominal = 0;
    int least = 0;
    for (_butonformitem *item : qAsConst(cl_vItems)) {
        QToolButton *button = item->cl_oButon;
        if (!button || button->isHidden())
            continue;
        const int own = int(item->cl_vSize * cl_vSx);
        int floor = std::min(own, button->iconSize().width() + 4);
        const bool text = button->toolButtonStyle() != Qt::ToolButtonIconOnly && !button->text().isEmpty();
        if (text)
            floor = std::min(own, floor + 4 + button->fontMetrics().horizontalAdvance(QStringLiteral("Wwww…")));
        shown.append({button, own, floor, text});
        nominal += own;
        least += floor;
    }
    const int room = cl_oRow->contentsRect().width();
    const bool scrolling = least > room;
    const double share =
        nominal <= room || nominal == least ? 1.0 : std::max(0.0, double(room - least) / (nominal - least));
    for (const Fit &fit : qAsConst(shown)) {
        int width = fit.least + int((fit.nominal - fit.least) * share);
        if (scrolling)
            width = fit.text ? fit.nominal : fit.least;
        fit.button->setMinimumWidth(width);
        fit.button->setMaximumWidth(width);
    }
    cl_oScrollBack->setVisible(scrolling);
    cl_oScrollOn->setVisible(scrolling);
    if (!scrolling)
        cl_oScroll->horizontalScrollBar()->setValue(0);
    cl_fUpdateArrows();
    cl_vFitting = false;
}

void _cl_frmtoppanel::cl_fScaleButtons(double s)
{
    cl_oRow->setMinimumHeight(int(s * cl_vSy));
    cl_oRow->setMaximumHeight(int(s * cl_vSy));
    for (_butonformitem *item : qAsConst(cl_vItems)) {
        QToolButton *button = item->cl_oButon;
        if (!button)
            continue;
        button->setIconSize(QSize(int((s - 3) * cl_vSx), int((s - 3) * cl_vSy)));
        button->setMinimumHeight(int((s - 1) * cl_vSy));
        button->setMaximumHeight(int((s - 1) * cl_vSy));
        button->setMinimumWidth(int(item->cl_vSize * cl_vSx));
        button->setMaximumWidth(int(item->cl_vSize * cl_vSx));
        QFont font = button->font();
        font.setPixelSize(qMax(1, int(2.5 * cl_vSy)));
        button->setFont(font);
    }
    cl_vButtonScale = s;
    cl_fFitButtons();
}

void _cl_frmtoppanel::cl_fSetButtonStyleSheet(const QString &style)
{
    cl_oRow->setStyleSheet(style);
}

void _cl_frmtoppanel::butonklik(_butonformitem *item)
{
    if (!item)
        return;
    if (cl_vKapali) {
        cl_oCurrentItem = item;
        cl_oCurrentButton = item->cl_oButon;
        // Under the button where the strip has scrolled it to.
        const int x = item->cl_oButon ? qMax(0, item->cl_oButon->mapTo(this, QPoint()).x()) : 0;
        cl_fAc(item->cl_oPencere, item->cl_vGenislik, item->cl_vYukseklik, x);
    } else if (cl_vAcik) {
        // The window that is out goes back up; its own item stays current, so
        // that its button is unchecked and it hears pencereclosed().
        cl_fKapat();
    }
    emit clickedbuton(item);
}

void _cl_frmtoppanel::cl_fAc(QWidget *window, int width, int height, int x)
{
    if (!window || cl_oAnimation)
        return;
    cl_oSlideFrame = new QFrame(this);
    cl_oSlideFrame->setObjectName(QStringLiteral("frame_kayan"));
    cl_fMarkOverlay(cl_oSlideFrame);
    cl_oSlideGrid = new QGridLayout(cl_oSlideFrame);
    cl_oSlideGrid->setContentsMargins(0, 0, 0, 0);
    cl_oSlideGrid->setSpacing(0);
    cl_oSlideGrid->addWidget(window, 0, 0);
    window->setVisible(true);
    cl_oWindowShown = window;
    cl_oSlideFrame->setGeometry(window->geometry());
    cl_oSlideFrame->show();
    const int h = height != 0 ? height : cl_oSlideFrame->height();
    // Under its button, but within the panel: a window wider than the room
    // right of its button moves left, one wider than the panel narrows.
    const int w = qMin(width != 0 ? width : cl_oSlideFrame->width(), this->width());
    x = qBound(0, x, this->width() - w);
    const int rowHeight = cl_oRow->height();
    cl_oSlideFrame->setGeometry(x, rowHeight - h, w, h);
    cl_oRow->raise();
    raise();
    cl_vAcik = false;
    cl_vKapali = false;
    cl_oAnimation = new QPropertyAnimation(cl_oSlideFrame, "pos", this);
    cl_oAnimation->setDuration(400);
    cl_oAnimation->setStartValue(QPoint(x, rowHeight - cl_oSlideFrame->height()));
    cl_oAnimation->setEndValue(QPoint(x, rowHeight));
    cl_oAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(cl_oAnimation, &QPropertyAnimation::finished, this, &_cl_frmtoppanel::cl_slotmenuacildi);
    cl_oAnimation->start();
}

void _cl_frmtoppanel::cl_fKapat()
{
    if (cl_oAnimation || !cl_oSlideFrame || !cl_oSlideFrame->isVisible())
        return;
    cl_vAcik = false;
    cl_vKapali = false;
    cl_oAnimation = new QPropertyAnimation(cl_oSlideFrame, "pos", this);
    cl_oAnimation->setDuration(500);
    cl_oAnimation->setStartValue(cl_oSlideFrame->pos());
    cl_oAnimation->setEndValue(QPoint(cl_oSlideFrame->x(), -cl_oSlideFrame->height()));
    cl_oAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(cl_oAnimation, &QPropertyAnimation::finished, this, &_cl_frmtoppanel::cl_slotmenukapandi);
    cl_oAnimation->start();
}

void _cl_frmtoppanel::cl_slotmenuacildi()
{
    if (cl_oCurrentButton)
        cl_oCurrentButton->setChecked(true);
    cl_vAcik = true;
    if (cl_oAnimation)
        cl_oAnimation->deleteLater();
    cl_oAnimation = nullptr;
    if (cl_oCurrentItem)
        emit cl_oCurrentItem->pencereacilacak();
}

void _cl_frmtoppanel::cl_fTakeWindowBack()
{
    if (cl_oWindowShown) {
        cl_oWindowShown->hide();
        cl_oWindowShown->setParent(nullptr);
    }
    cl_oWindowShown = nullptr;
}

void _cl_frmtoppanel::cl_slotmenukapandi()
{
    if (cl_oCurrentButton)
        cl_oCurrentButton->setChecked(false);
    cl_fTakeWindowBack();
    if (cl_oSlideFrame)
        cl_oSlideFrame->deleteLater();
    cl_oSlideFrame = nullptr;
    cl_vKapali = true;
    if (cl_oAnimation)
        cl_oAnimation->deleteLater();
    cl_oAnimation = nullptr;
    if (cl_oCurrentItem)
        emit cl_oCurrentItem->pencereclosed();
}

void _cl_frmtoppanel::cl_fDisaridanPencereKapat()
{
    if (cl_vAcik)
        cl_fKapat();
}

} // namespace lumera
