// The main window with a project's screen designer open, for the screenshots:
//   designerwindow <project with panel screens>
// Opens the project in a tab, opens its "Ekran" side window, selects the
// value display of the first screen and shows its property page, then runs
// until it is ended. Prints "ready" once everything is in place.
#include "app/ladderprojetabitem.h"
#include "app/mainwindow.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/frmtaban.h"
#include "core/globalenv.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hmi/element.h"
#include "hmi/scene.h"
#include "hmi/scenewidget.h"
#include "hmi/toolitem.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <iostream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    using namespace lumera;
    if (argc < 2)
        return 2;
    ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                    cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData"));
    // The CPU classes the program makes, so the project opens as it does there.
    cpusiniflari::kaydet();
    MainWindow window{QString()};
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window))
        return 3;
    window.cl_fProjeAc(QString::fromLocal8Bit(argv[1]), 1);
    if (window.cl_fTabItems().isEmpty())
        return 4;
    _cl_LadderProjeTabItem *tab = window.cl_fTabItems().last();
    window.cl_fTabs()->setCurrentIndex(window.cl_fTabs()->count() - 1);
    SceneWidget *designer = tab->cl_fScreenDesigner();
    if (!designer)
        return 5;
    tab->cl_fSideMenu()->cl_vKilit = false;
    tab->cl_oScreenButton->cl_oButon->click();
    if (QAbstractAnimation *slide = tab->cl_fSideMenu()->cl_fAnimation())
        slide->setCurrentTime(slide->totalDuration());
    QApplication::processEvents();
    const QList<Element *> elements = designer->currentScene()->elementsBottomUp();
    for (Element *element : elements) {
        if (element->kind != Element::ValueDisplayKind)
            continue;
        element->setSelected(true);
        for (ToolItem *handle : element->handles()) {
            if (handle->kind != ToolItem::PropertyHandle)
                continue;
            // Pressed and released where it stands, as the mouse does it.
            for (const QEvent::Type type :
                 {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
                QGraphicsSceneMouseEvent event(type);
                event.setScenePos(handle->scenePos());
                event.setButton(Qt::LeftButton);
                handle->scene()->sendEvent(handle, &event);
            }
        }
        break;
    }
    std::cout << "ready" << std::endl;
    return app.exec();
}
