// The configuration window: the tool bar with the model chooser and the
// Add, Delete, Previous and Next buttons, the settings area the selected
// module builds its pages into, and the canvas with the module pictures.
#include "hardware/otumkonfig.h"

#include "core/globalenv.h"
#include "hardware/konfigcanvas.h"
#include "hardware/modulbase.h"
#include "hardware/modulkatalogu.h"
#include "hardware/modulsiniflari.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

// Resources of a static library are registered by name, outside any namespace.
static void initHardwareResources()
{
    Q_INIT_RESOURCE(konfigikonlar);
}

namespace lumera {

namespace {

int windowScaledX(double length)
{
    return int(cl_oGlobalEnv->cl_fScaleX(length));
}

int windowScaledY(double length)
{
    return int(cl_oGlobalEnv->cl_fScaleY(length));
}

QPushButton *toolButton(QFrame *bar, const QString &toolTip, const char *icon)
{
    auto *button = new QPushButton(bar);
    button->setToolTip(toolTip);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(windowScaledX(12), windowScaledY(12));
    button->setIconSize(QSize(windowScaledX(5), windowScaledY(5)));
    bar->layout()->addWidget(button);
    return button;
}

} // namespace

void _cl_oTumKonfig::cl_fArayuzKur(QWidget *settingsHost, QWidget *canvasHost)
{
    static const bool resourcesReady = (initHardwareResources(), true);
    Q_UNUSED(resourcesReady)

    cl_oAyarKutusu = settingsHost;
    cl_oKanvasKutusu = canvasHost;

    cl_oAyarLayout = new QGridLayout(settingsHost);
    cl_oAyarLayout->setContentsMargins(2, 2, 2, 2);
    cl_oAyarLayout->setSpacing(0);

    cl_oAracCubugu = new QFrame(settingsHost);
    auto *barLayout = new QHBoxLayout(cl_oAracCubugu);
    barLayout->setSpacing(1);
    barLayout->setContentsMargins(0, 0, 0, 0);

    cl_oModelCombo = new QComboBox(cl_oAracCubugu);
    cl_oModelCombo->setFixedWidth(windowScaledX(80));
    cl_oModelCombo->setFixedHeight(windowScaledY(12));
    cl_oModelCombo->addItems(cl_vEtiketListesi);
    barLayout->addWidget(cl_oModelCombo);

    cl_oEkleButon = toolButton(cl_oAracCubugu, tr("Seçili modülü konfigürasyona ekle"),
                               ":/konfigikonlar/konfiguratorimages/Add_32x32.png");
    cl_oSilButon = toolButton(cl_oAracCubugu, tr("Seçili modülü konfigürasyondan çıkart"),
                              ":/konfigikonlar/konfiguratorimages/Delete_32x32.png");
    cl_oSolaButon = toolButton(cl_oAracCubugu, tr("Seçili modülü bir sola kaydır"),
                               ":/konfigikonlar/konfiguratorimages/Previous_32x32.png");
    cl_oSagaButon = toolButton(cl_oAracCubugu, tr("Seçili modülü bir sağa kaydır"),
                               ":/konfigikonlar/konfiguratorimages/Next_32x32.png");
    barLayout->addStretch(1);
    connect(cl_oEkleButon, &QPushButton::clicked, this, &_cl_oTumKonfig::cl_fClickModuklEkle);
    connect(cl_oSilButon, &QPushButton::clicked, this, &_cl_oTumKonfig::cl_fClickModuklSil);
    connect(cl_oSolaButon, &QPushButton::clicked, this, &_cl_oTumKonfig::cl_fClickModuklSola);
    connect(cl_oSagaButon, &QPushButton::clicked, this, &_cl_oTumKonfig::cl_fClickModuklSaga);

    cl_oAyarLayout->addWidget(cl_oAracCubugu, 0, 0, 1, 10);
    cl_oAyarCercevesi = new QFrame;
    cl_oAyarLayout->addWidget(cl_oAyarCercevesi, 1, 0);
    cl_oAyarLayout->setRowStretch(1, 1);

    auto *canvasLayout = new QGridLayout(canvasHost);
    canvasLayout->setSpacing(0);
    canvasLayout->setContentsMargins(0, 0, 0, 0);
    canvasHost->setMinimumHeight(windowScaledY(50));
    canvasHost->setMaximumHeight(windowScaledY(50));
    cl_oKanvas = new _cl_konfigcanvas;
    canvasLayout->addWidget(cl_oKanvas, 0, 0);

    // The window may close before the configuration: its pictures go with the
    // canvas, and nothing of the window may be used afterwards.
    connect(cl_oKanvas, &QObject::destroyed, this, [this] {
        cl_vKanvas = nullptr;
        cl_oKanvas = nullptr;
        for (_cl_konfigslot &record : cl_oSlotlar)
            record.cl_oOge = nullptr;
    });
    connect(settingsHost, &QObject::destroyed, this, [this] {
        cl_oAyarKutusu = nullptr;
        cl_oAyarLayout = nullptr;
        cl_oAracCubugu = nullptr;
        cl_oEkleButon = cl_oSilButon = cl_oSagaButon = cl_oSolaButon = nullptr;
        cl_oModelCombo = nullptr;
        cl_oAyarCercevesi = nullptr;
        for (const _cl_konfigslot &record : qAsConst(cl_oSlotlar))
            if (record.cl_oModul)
                record.cl_oModul->cl_vLayout = nullptr;
    });
    connect(canvasHost, &QObject::destroyed, this, [this] { cl_oKanvasKutusu = nullptr; });

    cl_fSetCanvas(cl_oKanvas);
    // Modules read before the window existed get their pictures now.
    for (auto it = cl_oSlotlar.begin(); it != cl_oSlotlar.end(); ++it)
        if (!it->cl_oOge && it->cl_oModul)
            cl_fAddPicture(*it, cl_fPictureLabel(it->cl_vModel), it.key(), it.key() == 0 ? 0 : 1,
                           cl_fPictureFile(*it));
}

QString _cl_oTumKonfig::cl_fPictureLabel(const QString &model) const
{
    // The two models outside the chooser are labelled with their model name.
    const int position = cl_vModelListesi.indexOf(model);
    return position >= 0 ? cl_vEtiketListesi.at(position) : model;
}

QString _cl_oTumKonfig::cl_fPictureFile(const _cl_konfigslot &record) const
{
    const _cl_modulTanimi *row = modulkatalogu::tanim(record.cl_vModel);
    if (row && row->cl_vAile == _cl_modulAilesi::Cpu) {
        const _cl_modulSinifi moduleClass = modulsiniflari::bul(*row);
        if (moduleClass.cl_fCpuPicture)
            return moduleClass.cl_fCpuPicture(record.cl_oModul);
    }
    return record.cl_oModul->cl_vResim;
}

void _cl_oTumKonfig::cl_fShowCell(const _cl_konfigPlace &place)
{
    // A module removed since the build leaves nothing to show.
    _clmodulbase *module = cl_oSlotlar.value(place.cl_vSlot).cl_oModul;
    if (!module)
        return;
    cl_fModulSecildi(place.cl_vSlot);
    if (place.cl_vTable >= 0 && module->cl_fShowTagCell(place.cl_vTable, place.cl_vRow, place.cl_vColumn) &&
        place.cl_vListRow >= 0)
        module->cl_fShowListRow(place.cl_vListRow, place.cl_vListColumn,
                                place.cl_vTable == module->cl_vEthernetTablo);
    // The window opens on the CPU: asked while it is not out, the cell is
    // shown again once it is.
    if (!cl_oAyarKutusu || !cl_oAyarKutusu->isVisible()) {
        cl_vPendingPlace = place;
        cl_vPlacePending = true;
    }
}

void _cl_oTumKonfig::cl_fShowPendingCell()
{
    if (!cl_vPlacePending)
        return;
    // After everything the opening window does to its pages.
    QTimer::singleShot(0, this, [this] {
        if (!cl_vPlacePending)
            return;
        cl_vPlacePending = false;
        cl_fShowCell(cl_vPendingPlace);
    });
}

} // namespace lumera
