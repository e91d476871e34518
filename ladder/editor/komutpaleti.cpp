#include "ladder/editor/komutpaleti.h"

#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/picturecache.h"
#include "core/shownastext.h"
#include "ladder/editor/toolbuton.h"
#include "platform/settingsstore.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSettings>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace lumera {

namespace {

// The palette's fixed width.
constexpr int kWidth = 140;

const QString kPosition = QStringLiteral("w1Position");
const QString kClosed = QStringLiteral("w1Show"); // true: the user closed the palette

bool isLadderPage(int pageType)
{
    return pageType == 0 || pageType == 1 || pageType == 27;
}

} // namespace

_cl_komutpaleti::_cl_komutpaleti(QWidget *parent)
    : QDockWidget(parent), cl_oCerceve(new QFrame(this)), cl_oGrid(new QGridLayout(cl_oCerceve)),
      cl_oAciklama(new QLabel(cl_oCerceve)),
      cl_oAltBosluk(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Expanding)),
      cl_oSagBosluk(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Fixed))
{
    setWidget(cl_oCerceve);
    cl_oGrid->setSpacing(1);
    cl_oGrid->setContentsMargins(0, 0, 0, 0);
    // A command's description comes from the command library in the data
    // folder: shown as it stands.
    cl_fShowAsText(cl_oAciklama);
    cl_oAciklama->setWordWrap(true);
    cl_oAciklama->setMinimumHeight(100);
    cl_oAciklama->setAlignment(Qt::AlignVCenter | Qt::AlignHCenter);
    cl_oAciklama->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle(tr("Sık kullanılanlar"));
    setWindowIcon(QIcon(QStringLiteral(":/editorikons/images/1391087737_list.png")));
    cl_fTitleBarYap();
    // It comes and goes with the pages and the side windows: when it shows,
    // the keyboard stays where the user works (the page under it).
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFloating(true);
    cl_fKeysStayWithThePage();
    connect(this, &QDockWidget::topLevelChanged, this, &_cl_komutpaleti::cl_fKeysStayWithThePage);
    setFixedWidth(kWidth);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    hide();
}

void _cl_komutpaleti::cl_fKeysStayWithThePage()
{
    // Its buttons are clicked, never typed at: a click on one leaves the
    // keyboard with the page. A desktop without a window manager hands the
    // keyboard to whatever window the program asks for on a click, and
    // nothing would hand it back before the next key; so the palette's
    // window never asks for it, and none of its buttons takes it.
    if (isFloating())
        setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    setFocusPolicy(Qt::NoFocus);
    for (QWidget *child : findChildren<QWidget *>())
        child->setFocusPolicy(Qt::NoFocus);
}

void _cl_komutpaleti::cl_fTitleBarYap()
{
    // The palette's own title bar: in the palette's 140 pixels the title
    // bar a dock draws would cut its title short; this one wraps the title
    // onto a second line. A drag on the title moves the palette, as on a
    // dock's own bar (the label leaves the mouse to the palette).
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("paletbasligi"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 2, 2);
    row->setSpacing(2);
    cl_oBaslik = cl_fTextLabel(windowTitle(), bar);
    cl_oBaslik->setWordWrap(true);
    row->addWidget(cl_oBaslik, 1);
    auto *close = new QToolButton(bar);
    close->setObjectName(QStringLiteral("paletkapat"));
    // The style's cross is drawn for light faces; the theme's may be dark.
    close->setIcon(_cl_pictureCache::cl_fIcon(
        style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this).pixmap(close->iconSize())));
    close->setAutoRaise(true);
    close->setToolTip(tr("Kapat"));
    connect(close, &QToolButton::clicked, this, &QDockWidget::close);
    row->addWidget(close, 0, Qt::AlignTop);
    // As tall as the title needs in the width the button leaves it.
    const QMargins margins = row->contentsMargins();
    cl_oBaslik->setMinimumHeight(cl_oBaslik->heightForWidth(kWidth - margins.left() - margins.right() -
                                                            row->spacing() - close->sizeHint().width()));
    setTitleBarWidget(bar);
    connect(this, &QDockWidget::windowTitleChanged, cl_oBaslik, &QLabel::setText);
}

_cl_komutpaleti::~_cl_komutpaleti()
{
    // Spacers out of the grid belong to nobody but the palette.
    if (cl_oGrid->indexOf(cl_oAltBosluk) < 0)
        delete cl_oAltBosluk;
    if (cl_oGrid->indexOf(cl_oSagBosluk) < 0)
        delete cl_oSagBosluk;
}

void _cl_komutpaleti::cl_fButonEkle(const QString &commandKey, const QString &iconPath, int commandNumber,
                                    const QString &description, const QString &toolTip)
{
    auto *button = new _cl_toolButon(commandKey, iconPath, commandNumber, description, toolTip, cl_oAciklama,
                                     cl_oCerceve);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &_cl_toolButon::clicked, this, &_cl_komutpaleti::cl_fButonClicked);
    cl_vButonlar.append(button);
}

void _cl_komutpaleti::cl_fButonlariTemizle()
{
    for (_cl_toolButon *button : qAsConst(cl_vButonlar)) {
        cl_oGrid->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    cl_vButonlar.clear();
    cl_oGrid->removeWidget(cl_oAciklama);
    cl_oGrid->removeItem(cl_oAltBosluk);
    cl_oGrid->removeItem(cl_oSagBosluk);
}

void _cl_komutpaleti::cl_fButonlariDiz()
{
    // A layout again takes the items out first, so the grid never holds
    // them twice.
    cl_oGrid->removeWidget(cl_oAciklama);
    cl_oGrid->removeItem(cl_oAltBosluk);
    cl_oGrid->removeItem(cl_oSagBosluk);
    cl_vSiradakiSatir = 0;
    cl_vSiradakiSutun = 0;
    for (_cl_toolButon *button : qAsConst(cl_vButonlar)) {
        cl_oGrid->addWidget(button, cl_vSiradakiSatir, cl_vSiradakiSutun);
        if (++cl_vSiradakiSutun == cl_cColumns) {
            cl_vSiradakiSutun = 0;
            ++cl_vSiradakiSatir;
        }
    }
    const int row = cl_vSiradakiSatir;
    cl_oGrid->addWidget(cl_oAciklama, row + 1, 0, 1, cl_cColumns, Qt::AlignCenter);
    cl_oGrid->addItem(cl_oAltBosluk, row + 2, 0, 1, cl_cColumns);
    cl_oGrid->addItem(cl_oSagBosluk, 0, cl_cColumns + 1, row + 1, 1);
}

void _cl_komutpaleti::cl_fAc()
{
    // Aside for what stands over the page: it comes back when that goes.
    if (cl_vKenarda) {
        cl_fYerAyarla();
        return;
    }
    // Already in sight (a click on the page asks again): it stays where it
    // stands, not where the settings last kept it.
    if (isVisible()) {
        raise();
        cl_fYerAyarla();
        return;
    }
    cl_fKonumYukle();
    setFixedWidth(kWidth);
    show();
    raise();
    if (cl_vYerBekleniyor)
        cl_vBeklerkenYeri = pos();
    // A banner or a note may stand where it opens.
    cl_fYerAyarla();
}

void _cl_komutpaleti::cl_fGizle()
{
    // Hidden for the page or by the user: it does not come back after what
    // it stepped aside for (but it opens again where it was before).
    if (cl_vKenarda && (cl_vGizlendi || pos() == cl_vKenardaYeri))
        move(cl_vYerindeyken);
    cl_vKenarda = false;
    cl_vGizlendi = false;
    if (cl_vYerBekleniyor)
        if (QWidget *room = cl_fSayfaGorunumu())
            room->removeEventFilter(this);
    cl_vYerBekleniyor = false;
    hide();
}

void _cl_komutpaleti::cl_fGoster(bool show)
{
    if (show && !cl_vButonlar.isEmpty())
        cl_fAc();
    else
        cl_fGizle();
}

void _cl_komutpaleti::cl_fLayerTipineGoreGoster(int pageType)
{
    const SettingsStore::Settings store = SettingsStore::cl_fOpen();
    if (store.contains(kClosed))
        cl_vKullaniciKapatti = store.value(kClosed).toBool();
    if (!cl_vButonlar.isEmpty() && isLadderPage(pageType) && !cl_vKullaniciKapatti)
        cl_fAc();
    else
        cl_fGizle();
}

void _cl_komutpaleti::cl_fGosterGizle()
{
    cl_vKullaniciKapatti = !cl_vKullaniciKapatti;
    cl_fGizliKaydet(cl_vKullaniciKapatti);
    if (cl_vButonlar.isEmpty() || cl_vKullaniciKapatti)
        cl_fGizle();
    else
        cl_fAc();
}

void _cl_komutpaleti::cl_fStilAyarla(const QString &style)
{
    setStyleSheet(style);
    update();
}

void _cl_komutpaleti::cl_fKonumYukle()
{
    const SettingsStore::Settings store = SettingsStore::cl_fOpen();
    if (!store.contains(kPosition)) {
        cl_fIlkKonum();
        return;
    }
    // Fitted on the screen at the palette's own width: a geometry stored
    // while it was still being laid out may be wider.
    const QRect stored(store.value(kPosition).toRect().topLeft(), QSize(kWidth, height()));
    // A place on the main window is in sight wherever the window is.
    const QWidget *main = cl_oGlobalEnv->cl_vMainWindow;
    const bool onWindow = main && main->isVisible() && main->frameGeometry().contains(stored.topLeft());
    const QRect fitted = onWindow ? stored : cl_oGlobalEnv->cl_fFitRectOnScreen(stored);
    cl_vIlkYerde = false;
    move(fitted.topLeft());
}

QWidget *_cl_komutpaleti::cl_fSayfaGorunumu() const
{
    auto *area = qobject_cast<QAbstractScrollArea *>(parentWidget());
    return area ? area->viewport() : parentWidget();
}

void _cl_komutpaleti::cl_fIlkKonum()
{
    // Inside the page view, away from the rungs' start on the left, the rail
    // and the project's side menu beside the view. A view not shown yet has
    // no place on the screen: the palette opens where it may and takes its
    // place once the view shows, unless the user has moved it by then.
    QWidget *room = cl_fSayfaGorunumu();
    if (!room)
        return;
    if (!room->isVisible()) {
        if (!cl_vYerBekleniyor)
            room->installEventFilter(this);
        cl_vYerBekleniyor = true;
        return;
    }
    if (cl_vYerBekleniyor)
        room->removeEventFilter(this);
    cl_vYerBekleniyor = false;
    adjustSize();
    const QRect view(room->mapToGlobal(QPoint(0, 0)), room->size());
    constexpr int margin = 8;
    QRect place(QPoint(view.right() - width() - margin, view.top() + margin), size());
    const QRect cursor = cl_vKeepClear ? cl_vKeepClear() : QRect();
    if (place.intersects(cursor))
        place.moveBottom(view.bottom() - margin);
    move(place.topLeft());
    // The view may still be taking its size (a panel sliding beside it, the
    // window's first layout): the palette keeps to its first place in the
    // view until the user moves it.
    cl_vIlkYerde = true;
    cl_vIlkYer = pos();
    room->installEventFilter(this);
    // A banner or a note may stand there.
    if (isVisible())
        cl_fYerAyarla();
}

void _cl_komutpaleti::cl_fGizliKaydet(bool closed)
{
    SettingsStore::Settings store = SettingsStore::cl_fOpen();
    store.setValue(kClosed, closed);
}

void _cl_komutpaleti::cl_fButonClicked(bool)
{
    if (auto *button = qobject_cast<_cl_toolButon *>(sender()))
        emit cl_sButonClicked(button->cl_vKomutNo);
}

bool _cl_komutpaleti::eventFilter(QObject *watched, QEvent *event)
{
    if (cl_fEngelOlayi(watched, event))
        return QDockWidget::eventFilter(watched, event);
    // The page view the palette waits for has shown: once it is laid out,
    // the palette takes its first place in it, unless the user has moved it.
    if (cl_vYerBekleniyor && watched == cl_fSayfaGorunumu() && event->type() == QEvent::Show)
        QTimer::singleShot(0, this, [this] {
            if (!cl_vYerBekleniyor)
                return;
            if (pos() == cl_vBeklerkenYeri) {
                cl_fIlkKonum();
            } else {
                cl_fSayfaGorunumu()->removeEventFilter(this);
                cl_vYerBekleniyor = false;
            }
        });
    // The view took another size while the palette is at its first place:
    // it takes its first place in the view as it is now.
    else if (cl_vIlkYerde && watched == cl_fSayfaGorunumu() &&
             (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        QTimer::singleShot(0, this, [this] {
            if (!cl_vIlkYerde || !isVisible() || cl_vKenarda)
                return;
            if (pos() == cl_vIlkYer) {
                cl_fIlkKonum();
            } else {
                cl_vIlkYerde = false;
                if (QWidget *room = cl_fSayfaGorunumu())
                    room->removeEventFilter(this);
            }
        });
    return QDockWidget::eventFilter(watched, event);
}

void _cl_komutpaleti::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        // Aside for a list, its place is the one it comes back to.
        QRect place = geometry();
        if (cl_vKenarda && pos() == cl_vKenardaYeri)
            place.moveTopLeft(cl_vYerindeyken + (place.topLeft() - pos()));
        SettingsStore::Settings store = SettingsStore::cl_fOpen();
        store.setValue(kPosition, place);
        qCDebug(cl_vEditorLog) << "Saved:" << place;
    }
    QDockWidget::changeEvent(event);
}

void _cl_komutpaleti::closeEvent(QCloseEvent *event)
{
    cl_vKullaniciKapatti = true;
    cl_fGizliKaydet(true);
    event->accept();
    QDockWidget::closeEvent(event);
}

} // namespace lumera
