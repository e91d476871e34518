/*
 * Builds a small controller project with its web pages through the editor's objects, then exports
 * and simulates it by clicking toolbar buttons. The constructor does the building, and cl_vReady
 * has to be true before exportPages() or startSimulation() is called, since both use the layers it
 * stored. Ladder and page meet only in the Modbus addresses: the program writes the operand
 * Seviye, and the page elements name the device and 40001. When a click method returns false,
 * problems() gives what the editor reported.
 */
#include "tests/web/liveproject.h"

#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtoppanel.h"
#include "core/objeproperties.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/findentry.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "web/websocketserver.h"

#include <QFile>
#include <QFont>
#include <QProcess>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace lumera::test {

namespace {

// The shipped command library: a move of the source into the destination.
constexpr int kMove = 18;

// The object must have a "Font_tip" property, as the result of the lookup is used unchecked. The
// weight goes to QFont as it is: 75 for the heading, 50 for the other texts.
void setFont(_cl_object *object, const QString &family, int points, int weight)
{
    object->cl_vProperties->cl_fProperty(QStringLiteral("Font_tip"))
        ->cl_fSetFont(QFont(family, points, weight));
}

} // namespace

// Each early return leaves cl_vReady false and the later pointers null, so a caller has to test
// cl_vReady before any other use.
LiveProject::LiveProject()
{
    cpusiniflari::kaydet();
    cl_oEditor = cl_vProject.cl_oEditor;
    // Set before any export, so the pages to be opened land in cl_vOpened and no browser starts.
    PageOpener::cl_fSetInstance(&cl_vOpener);
    // The build's waits pass as soon as the event loop turns.
    auto *ticker = new QTimer(cl_oEditor);
    // An interval of 0 fires whenever the event loop has nothing else waiting, and each time the
    // project's clock jumps by 1000: a wait of 5000 on it is over after five timeouts. The timer
    // belongs to the editor, which is part of cl_vProject, so the captured pointer stays good as
    // long as the timer lives.
    QObject::connect(ticker, &QTimer::timeout, [this] { cl_vProject.cl_vProject.cl_vClock.advance(1000); });
    ticker->start(0);

    if (cl_oEditor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RLQ-164R"), 25) != 0)
        return;
    cl_oEditor->cl_oKonfig->cl_fOperandDatalarUpdtae();
    cl_oSeviye = cl_vProject.operand(QStringLiteral("Seviye"), QStringLiteral("Word"), 40001);
    cl_oHedef = cl_vProject.operand(QStringLiteral("Hedef"), QStringLiteral("Word"), 40002);
    // The constant is an operand too, named by its own value; unlike the two Words it gets no
    // Modbus address.
    _cl_operandDataDeger *fortyTwo =
        cl_oEditor->cl_vOperandManager->cl_fGetOrCreateOperand(QStringLiteral("42"));
    fortyTwo->cl_vDataType = QStringLiteral("Sbt");

    // The program: the move straight on the rail, so it runs every scan.
    cl_oLadder = cl_oEditor->cl_oLayerList.value(0);
    // value(0) gives null for an empty list, where an index would be out of range.
    if (!cl_oLadder)
        return;
    _cl_object *move = cl_oLadder->cl_fCreateObject(kMove, QPointF(31.2, 160));
    if (!move)
        return;
    // Operand 0 is the source and 1 the destination; swapped, Seviye would never receive the 42.
    move->cl_fSetOperand(0, fortyTwo);
    move->cl_fSetOperand(1, cl_oSeviye);
    cl_oLadder->cl_fConnectToRail(move->cl_vItemNo, true);

    // The first name becomes the file name, which page() repeats as "Kazan.html"; the second is
    // the title.
    cl_oWeb = cl_vProject.page(QStringLiteral("Kazan"), QStringLiteral("Kazan Dairesi"), false, true);
    cl_oConfig = cl_vProject.page(QStringLiteral("Ayarlar"), QStringLiteral("Ayarlar"), true);
    if (!cl_oWeb || !cl_oConfig)
        return;
    // The elements below refer to this device by its name, so "Adres_cihaz" has to be spelled the
    // same. That the main page is called Kazan as well plays no part in it.
    cl_vProject.device(cl_oConfig, QStringLiteral("Kazan"), QStringLiteral("00:1A:2B:3C:4D:5E"),
                       QStringLiteral("gizli1"));
    // The port is asked of the running server instead of being fixed, and it is written into the
    // configuration page before the export, so the exported page connects to this very editor.
    const quint16 port = cl_oEditor->cl_fWebSocketServer()->cl_fPort();
    cl_vProject.server(cl_oConfig, QStringLiteral("127.0.0.1"), QString::number(port));

    _cl_object *bar = cl_vProject.place(cl_oWeb, kRectangle, QRectF(0, 0, 640, 60));
    WebProject::set(bar, QStringLiteral("Doldurma_tip"), QStringLiteral("Tam"));
    WebProject::set(bar, QStringLiteral("Doldurma_renk"), QStringLiteral("#2c3e50"));
    WebProject::set(bar, QStringLiteral("Kenar_tip"), QStringLiteral("Yok"));
    _cl_object *heading = cl_vProject.place(cl_oWeb, kStaticText, QRectF(20, 15, 400, 30));
    WebProject::set(heading, QStringLiteral("Yazı_text"), QStringLiteral("Kazan Dairesi"));
    WebProject::set(heading, QStringLiteral("Font_renk"), QStringLiteral("#ffffff"));
    setFont(heading, QStringLiteral("DejaVu Sans"), 16, 75);
    _cl_object *label = cl_vProject.place(cl_oWeb, kStaticText, QRectF(20, 90, 150, 30));
    WebProject::set(label, QStringLiteral("Yazı_text"), QStringLiteral("Seviye"));
    setFont(label, QStringLiteral("DejaVu Sans"), 12, 50);
    // livepage.cpp reads the first number input of the page and waits for "42 cm": this entry has
    // to come ahead of the one for Hedef, and the suffix below with its leading space makes up the
    // rest of that text.
    _cl_object *entry = cl_vProject.place(cl_oWeb, kNumericEdit, QRectF(20, 130, 150, 30));
    WebProject::set(entry, QStringLiteral("Adres_cihaz"), QStringLiteral("Kazan"));
    WebProject::set(entry, QStringLiteral("Adres_modbus adres"), QStringLiteral("40001"));
    WebProject::set(entry, QStringLiteral("Format_arka takı"), QStringLiteral(" cm"));
    setFont(entry, QStringLiteral("DejaVu Sans"), 12, 50);
    _cl_object *target = cl_vProject.place(cl_oWeb, kStaticText, QRectF(20, 180, 150, 30));
    WebProject::set(target, QStringLiteral("Yazı_text"), QStringLiteral("Hedef"));
    setFont(target, QStringLiteral("DejaVu Sans"), 12, 50);
    cl_oHedefEntry = cl_vProject.place(cl_oWeb, kNumericEdit, QRectF(20, 220, 150, 30));
    WebProject::set(cl_oHedefEntry, QStringLiteral("Adres_cihaz"), QStringLiteral("Kazan"));
    WebProject::set(cl_oHedefEntry, QStringLiteral("Adres_modbus adres"), QStringLiteral("40002"));
    WebProject::set(cl_oHedefEntry, QStringLiteral("Format_arka takı"), QStringLiteral(" cm"));
    setFont(cl_oHedefEntry, QStringLiteral("DejaVu Sans"), 12, 50);
    // Hedef a second time, in a slider the user drags.
    cl_oHedefSlider = cl_vProject.place(cl_oWeb, kSlider, QRectF(20, 320, 400, 20));
    // Only the first pair is spelled out, because the list takes its element type from it; bare
    // braces alone would not compile. The keys hold Turkish letters, hence fromUtf8.
    for (const auto &[key, value] : {std::pair{"Adres_cihaz", "Kazan"},
                                     {"Adres_modbus adres", "40002"},
                                     {"Değişim_minimum", "0"},
                                     {"Değişim_maximum", "100"},
                                     {"Değişim_miktar", "1"},
                                     {"Görünüm_doğrultu", "Yatay"},
                                     {"Değişim_yön", "Artan"}})
        WebProject::set(cl_oHedefSlider, QString::fromUtf8(key), QString::fromUtf8(value));
    // Seviye a second time, on a knob.
    cl_oSeviyeKnob = cl_vProject.place(cl_oWeb, kKnob, QRectF(460, 90, 120, 120));
    for (const auto &[key, value] : {std::pair{"Adres_cihaz", "Kazan"},
                                     {"Adres_modbus adres", "40001"},
                                     {"Değişim_minimum", "0"},
                                     {"Değişim_maximum", "100"},
                                     {"Değişim_miktar", "1"}})
        WebProject::set(cl_oSeviyeKnob, QString::fromUtf8(key), QString::fromUtf8(value));
    // No range is set here, unlike for the slider and the knob, so the gauge keeps the one it was
    // created with.
    _cl_object *gauge = cl_vProject.place(cl_oWeb, kRadialGauge, QRectF(220, 80, 200, 200));
    WebProject::set(gauge, QStringLiteral("Adres_cihaz"), QStringLiteral("Kazan"));
    WebProject::set(gauge, QStringLiteral("Adres_modbus adres"), QStringLiteral("40001"));

    QWidget *area = cl_oEditor->cl_fContentArea();
    area->resize(1100, 700);
    area->show();
    // The toolbar buttons are found only while visible, so the project counts as ready once the
    // window is really on the screen.
    cl_vReady = QTest::qWaitForWindowExposed(area);
}

// The body runs before the members are destroyed, so the link is stopped while the project still
// exists. The opener is unregistered here because cl_vOpener is about to go, and the static
// pointer would outlive it. Two LiveProjects at once would take the opener from each other.
LiveProject::~LiveProject()
{
    if (cl_oEditor)
        cl_oEditor->cl_fLinkStop();
    PageOpener::cl_fSetInstance(nullptr);
}

// Returns the first match in panel order. A button of a page type that is not open is hidden and
// therefore not found, which is why both callers open their page first.
QToolButton *LiveProject::button(const QString &tooltip) const
{
    for (_butonformitem *item : cl_oEditor->cl_oUstPanel->cl_fItems()) {
        QToolButton *tool = item->cl_oButon;
        if (tool && tool->toolTip() == tooltip && tool->isVisible())
            return tool;
    }
    return nullptr;
}

bool LiveProject::exportPages()
{
    // The HTML button is one of a web page's tools.
    cl_oEditor->cl_fOpenProjectItem(cl_oEditor->cl_fItem(cl_oWeb->cl_vPageNumber));
    QToolButton *html = button(QStringLiteral("HTML"));
    if (!html)
        return false;
    QTest::mouseClick(html, Qt::LeftButton);
    // Looked for as soon as the click returns, so the export has to be done within the click.
    return QFile::exists(page());
}

bool LiveProject::startSimulation()
{
    // The simulation button is looked up with the ladder page open; after exportPages() the web
    // page is still the current one.
    cl_oEditor->cl_fOpenProjectItem(cl_oEditor->cl_fItem(cl_oLadder->cl_vPageNumber));
    QToolButton *simulation = button(QStringLiteral("Çevrimdışı simülasyon"));
    if (!simulation)
        return false;
    QTest::mouseClick(simulation, Qt::LeftButton);
    // Link mode 1 is the simulator's. The process pointer is tested before its state is read, as
    // there may be no process when the build failed.
    return cl_oEditor->cl_fLinkModu() == 1 && cl_oEditor->cl_oSimulatorProcess &&
           cl_oEditor->cl_oSimulatorProcess->state() == QProcess::Running;
}

QString LiveProject::page() const
{
    return cl_vProject.folder() + QStringLiteral("/html/Kazan.html");
}

// Warnings with the number 0 are left out; one with the text "x" and the number 3 becomes "x (3)".
// The find list's lines follow unfiltered, so the result can hold texts even when both steps
// succeeded.
QStringList LiveProject::problems() const
{
    QStringList texts;
    // What the program tells as information (the pages written) is none.
    for (const auto &warning : cl_vProject.cl_vProject.cl_vWarnings)
        if (warning.second != 0)
            texts << QStringLiteral("%1 (%2)").arg(warning.first).arg(warning.second);
    for (const _cl_findEntry *entry : cl_oEditor->cl_oFindList->cl_fEntries())
        texts << entry->cl_vText;
    return texts;
}

} // namespace lumera::test
