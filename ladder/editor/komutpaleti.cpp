#include "ladder/editor/komutpaleti.h"

#include "core/globalenv.h"
#include "core/logcategories.h"
#include "ladder/editor/toolbuton.h"
#include "platform/settingsstore.h"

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
    cl_oAciklama->setWordWrap(true);
    cl_oAciklama->setMinimumHeight(100);
    cl_oAciklama->setAlignment(Qt::AlignVCenter | Qt::AlignHCenter);
    cl_oAciklama->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle(tr("Sık kullanılanlar"));
    setWindowIcon(QIcon(QStringLiteral(":/editorikons/images/1391087737_list.png")));
    cl_fTitleBarYap();
    setFloating(true);
    setFixedWidth(kWidth);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    hide();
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
    cl_oBaslik = new QLabel(windowTitle(), bar);
    cl_oBaslik->setWordWrap(true);
    row->addWidget(cl_oBaslik, 1);
    auto *close = new QToolButton(bar);
    close->setObjectName(QStringLiteral("paletkapat"));
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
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
    cl_fKonumYukle();
    setFixedWidth(kWidth);
    show();
    raise();
}

void _cl_komutpaleti::cl_fGoster(bool show)
{
    if (show && !cl_vButonlar.isEmpty())
        cl_fAc();
    else
        hide();
}

void _cl_komutpaleti::cl_fLayerTipineGoreGoster(int pageType)
{
    const QSettings store = SettingsStore::cl_fOpen();
    if (store.contains(kClosed))
        cl_vKullaniciKapatti = store.value(kClosed).toBool();
    if (!cl_vButonlar.isEmpty() && isLadderPage(pageType) && !cl_vKullaniciKapatti)
        cl_fAc();
    else
        hide();
}

void _cl_komutpaleti::cl_fGosterGizle()
{
    cl_vKullaniciKapatti = !cl_vKullaniciKapatti;
    cl_fGizliKaydet(cl_vKullaniciKapatti);
    if (cl_vButonlar.isEmpty() || cl_vKullaniciKapatti)
        hide();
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
    const QSettings store = SettingsStore::cl_fOpen();
    if (!store.contains(kPosition))
        return;
    const QRect fitted = cl_oGlobalEnv->cl_fFitRectOnScreen(store.value(kPosition).toRect());
    move(fitted.topLeft());
}

void _cl_komutpaleti::cl_fGizliKaydet(bool closed)
{
    QSettings store = SettingsStore::cl_fOpen();
    store.setValue(kClosed, closed);
}

void _cl_komutpaleti::cl_fButonClicked(bool)
{
    if (auto *button = qobject_cast<_cl_toolButon *>(sender()))
        emit cl_sButonClicked(button->cl_vKomutNo);
}

void _cl_komutpaleti::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        QSettings store = SettingsStore::cl_fOpen();
        store.setValue(kPosition, geometry());
        qCDebug(cl_vEditorLog) << "Saved:" << geometry();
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
