// The pictures of a project's screens as the user meets them: a screen of a
// dozen costly drawings and nine photographs of 48 megapixels opened with
// "Aç" and shown, and shown again; a drawing shown at the size of its object;
// a drawing program stopped while it draws; a panel build that waits for its
// pictures and can be stopped. Throughout, the window answers (its thread
// comes round within 0.5 s) and nothing is decoded or drawn on its thread.

#include "core/objeproperties.h"
#include "core/objeproperty.h"
#include "core/operandmanager.h"
#include "core/picturecache.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/otumkonfig.h"
#include "hmi/panel/hmicompiler.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "platform/boundedpicture.h"
#include "platform/drawingchild.h"
#include "platform/picturework.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/projectopeninghelpers.h"
#include "tests/support/editorpages.h"
#include "tests/support/hostilepictures.h"
#include "tests/support/testenvironment.h"
#include "tests/support/windowping.h"

#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QToolButton>

#include <csignal>

using namespace lumera;
using namespace lumera::test;

namespace {

struct Picture
{
    QString file;
    QByteArray bytes;
    QColor colour;
};

// A dozen drawings that cost their drawing program half a second each at 80
// pixels (a polygon of 20000 points crossing itself), and nine photographs
// of 48 megapixels (five JPEGs, four PNGs); `tint` makes each set of its own
// colours, so that no picture of one set is another's.
QList<Picture> costlyPictures(int tint)
{
    QList<Picture> pictures;
    for (int i = 0; i < 12; ++i) {
        const QColor colour(200, 10 + 12 * i, tint);
        pictures.append({QStringLiteral("c%1.svg").arg(i, 2, 10, QLatin1Char('0')),
                         cl_fSelfCrossingPolygon(20000, 500, colour), colour});
    }
    for (int i = 0; i < 5; ++i) {
        const QColor colour(30, 60 + 30 * i, 200 - tint);
        pictures.append({QStringLiteral("f%1.jpg").arg(i), cl_fLargeJpeg(8000, 6000, colour), colour});
    }
    for (int i = 0; i < 4; ++i) {
        const QColor colour(40 + 40 * i, 160, 70 + tint);
        pictures.append({QStringLiteral("g%1.png").arg(i), cl_fColouredPng(8000, 6000, colour), colour});
    }
    return pictures;
}

// Where the pictures are shown: a Web SCADA page (700 pixels wide) of an
// RZV-196R's project, or an RLQ-164R's panel screen (128 x 160).
enum class Page { Web, Panel };

// The page's picture objects ("Resim"), by the picture each names.
QMap<QString, _cl_object *> pictureObjectsOf(_cl_layer *page)
{
    QMap<QString, _cl_object *> found;
    for (int slot = 0; page && slot < _cl_layer::cl_cTableSize; ++slot) {
        _cl_object *object = page->cl_fObject(slot);
        if (object && object->cl_vProperties &&
            object->cl_vProperties->cl_fProperty(QStringLiteral("Dosya_Pathimaj")))
            found.insert(object->cl_vProperties->cl_fGetValue(QStringLiteral("Dosya_Pathimaj")), object);
    }
    return found;
}

// The project's page of that kind, built as a view builds it; null when it
// has none.
_cl_layer *pageOf(_cl_editor *editor, Page kind)
{
    for (_cl_layer *page : editor ? editor->cl_oLayerList : QList<_cl_layer *>()) {
        const bool web = page->cl_vPageType == _cl_layer::PageWeb;
        const bool panel =
            page->cl_vPageType == _cl_layer::PagePanelMain || page->cl_vPageType == _cl_layer::PagePanel;
        if (kind == Page::Web ? web : panel) {
            page->cl_fEnsureBuilt();
            return page;
        }
    }
    return nullptr;
}

// A new project whose page shows each picture in a picture object of `size`,
// in rows, the pictures laid beside it; the page shown. Null once that
// failed (the failure is reported).
_cl_LadderProjeTabItem *picturesProject(MainWindowFixture &f, const QString &name, Page kind,
                                        const QList<Picture> &pictures, const QSize &size)
{
    _cl_LadderProjeTabItem *made = f.newQuietProject(name);
    if (!made)
        return nullptr;
    _cl_editor *editor = made->cl_fEditor();
    if (editor->cl_oKonfig->cl_fModulEkle(
            kind == Page::Web ? QStringLiteral("RZV-196R") : QStringLiteral("RLQ-164R"), 25) < 0)
        return nullptr;
    editor->cl_vOperandManager->cl_vCpuConfigured = 1;
    editor->cl_fKonfigKomutlarYukle();
    _cl_layer *page = nullptr;
    int command = 146; // a panel screen's "Resim"
    if (kind == Page::Web) {
        page = addWebScadaPage(editor);
        command = 239; // a web page's "Resim"
    } else {
        editor->cl_fEditorHMIinit();
        page = pageOf(editor, Page::Panel);
    }
    if (!page)
        return nullptr;
    // As many to a row as the window shows whole; on a page too small to
    // hold them side by side (a panel screen), each a little beside the one
    // before.
    const int perRow = std::clamp(int(page->sceneRect().width() - 8) / (size.width() + 4), 1, 6);
    const int rows = (int(pictures.size()) + perRow - 1) / perRow;
    const bool apart = rows * (size.height() + 4) + 4 <= page->sceneRect().height();
    const QSize step = apart ? size + QSize(4, 4) : QSize(12, 12);
    const int across = apart ? perRow : 4;
    const QString folder = QFileInfo(f.projectPath(name)).absolutePath() + QLatin1Char('/');
    for (int i = 0; i < pictures.size(); ++i) {
        const Picture &picture = pictures.at(i);
        if (!writeBytes(folder + picture.file, picture.bytes))
            return nullptr;
        const QPoint place(4 + (i % across) * step.width(), 4 + (i / across) * step.height());
        _cl_object *object = page->cl_fCreateObject(command, place);
        if (!object)
            return nullptr;
        _cl_ObjeProperties *bag = object->cl_vProperties;
        bag->cl_fSetValue(QStringLiteral("Pozisyon_x"), QString::number(place.x()));
        bag->cl_fSetValue(QStringLiteral("Pozisyon_y"), QString::number(place.y()));
        bag->cl_fSetValue(QStringLiteral("Boyut_en"), QString::number(size.width()));
        bag->cl_fSetValue(QStringLiteral("Boyut_boy"), QString::number(size.height()));
        bag->cl_fSetValue(QStringLiteral("Dosya_Pathimaj"), QStringLiteral("<PROJEPATH>") + picture.file);
        emit bag->cl_sDegerDegisti();
    }
    if (editor->cl_oAktifLayer != page)
        showPageFromTheTree(editor, page->cl_vName);
    return made;
}

// The project saved and its tab closed.
void saveAndClose(MainWindowFixture &f, _cl_LadderProjeTabItem *tab)
{
    pressSave(tab);
    QTRY_VERIFY(!tab->cl_fEditor()->cl_vDegisiklikVar);
    f.window->on_anatabFrame_tabCloseRequested(f.window->cl_fTabs()->indexOf(tab));
    flushDeletes();
    f.finishBanner();
    QCOMPARE(f.window->cl_fTabs()->count(), 1);
}

// The project opened with "Aç" and its page of that kind shown from the
// project tree; null when it did not open (reported).
_cl_editor *openAndShow(MainWindowFixture &f, const QString &path, Page kind)
{
    openWithTheOpenButton(f, path);
    if (!QTest::qWaitFor([&] { return f.window->cl_fTabs()->count() == 2; }, 60000))
        return nullptr;
    _cl_LadderProjeTabItem *opened = f.window->cl_fTabItems().value(0);
    _cl_editor *editor = opened ? opened->cl_fEditor() : nullptr;
    _cl_layer *page = pageOf(editor, kind);
    if (!page)
        return nullptr;
    if (editor->cl_oAktifLayer != page)
        showPageFromTheTree(editor, page->cl_vName);
    return editor->cl_oAktifLayer == page ? editor : nullptr;
}

bool near(const QColor &seen, const QColor &colour)
{
    return qAbs(seen.red() - colour.red()) < 10 && qAbs(seen.green() - colour.green()) < 10 &&
           qAbs(seen.blue() - colour.blue()) < 10;
}

// The pictures whose object's middle does not show its colour on the view.
QStringList notShown(_cl_editor *editor, const QList<Picture> &pictures)
{
    const QImage shot = editor->viewport()->grab().toImage();
    const QMap<QString, _cl_object *> objects = pictureObjectsOf(editor->cl_oAktifLayer);
    QStringList missing;
    for (const Picture &picture : pictures) {
        const _cl_object *object = objects.value(QStringLiteral("<PROJEPATH>") + picture.file);
        const QSizeF size = object ? object->cl_vProperties->cl_fSize() : QSizeF();
        const QPoint middle =
            object ? editor->mapFromScene(object->mapToScene(QPointF(size.width() / 2, size.height() / 2)))
                   : QPoint(-1, -1);
        if (!shot.rect().contains(middle) || !near(shot.pixelColor(middle), picture.colour))
            missing << picture.file;
    }
    return missing;
}

// How many pictures of the page shown have come.
int picturesCame(_cl_editor *editor)
{
    int came = 0;
    const QMap<QString, _cl_object *> objects = pictureObjectsOf(editor ? editor->cl_oAktifLayer : nullptr);
    for (const _cl_object *object : objects) {
        const _cl_objeProperty *property =
            object->cl_vProperties->cl_fProperty(QStringLiteral("Dosya_Pathimaj"));
        came += property && property->cl_vPixmap ? 1 : 0;
    }
    return came;
}

} // namespace

class TestPagePictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installShippedData();
        cpusiniflari::kaydet(); // as the program does at start
    }
    void aScreenOfCostlyPicturesNeverHoldsTheWindow();
    void aDrawingIsDrawnAtTheSizeItsObjectShowsIt();
    void aStoppedDrawingProgramRefusesNoDrawing();
    void aPanelBuildWaitsForItsPicturesAndCanBeStopped();
};

// A saved project whose Web SCADA page shows a dozen costly drawings and
// nine photographs of 48 megapixels, each in an object of 80 x 80. The user
// opens it with "Aç" and shows the page from the project tree: the window
// answers throughout, the pictures show one after another as they come,
// each in its colour, and none is decoded or drawn on the window's thread.
// Closed and opened again, the page shows them all and nothing is read,
// decoded or drawn again.
void TestPagePictures::aScreenOfCostlyPicturesNeverHoldsTheWindow()
{
    MainWindowFixture f(QSize(1024, 700));
    const QList<Picture> pictures = costlyPictures(0);
    const QString path = f.projectPath(QStringLiteral("Resimler"));
    _cl_LadderProjeTabItem *made =
        picturesProject(f, QStringLiteral("Resimler"), Page::Web, pictures, QSize(80, 80));
    QVERIFY(made);
    QVERIFY(waitForThePictures(made->cl_fEditor()));
    saveAndClose(f, made);
    _cl_pictureCache::cl_fClear(); // what the making of it read is forgotten

    const int onTheWindow = BoundedPicture::cl_fWindowThreadWork();
    const int work = PictureWork::cl_fWorkDone();
    const int sent = DrawingChild::cl_fSent();
    _cl_editor *shown = nullptr;
    QSet<int> cameAtOnce;
    // The window's answering from the moment the project's tab is there (its
    // reading of the project is another matter) through the pictures' coming.
    bool opened = false;
    WindowPing ping;
    ping.cl_vEachTurn = [&] {
        if (!opened && f.window->cl_fTabs()->count() == 2) {
            opened = true;
            ping.cl_fRestart();
        }
        cameAtOnce.insert(picturesCame(shown));
    };
    shown = openAndShow(f, path, Page::Web);
    QVERIFY(shown);
    QVERIFY(waitForThePictures(shown));
    QVERIFY2(ping.cl_fLongestMs() < 500, qPrintable(QString::number(ping.cl_fLongestMs())));
    QVERIFY2(
        std::any_of(cameAtOnce.cbegin(), cameAtOnce.cend(), [](int came) { return came > 0 && came < 21; }),
        "the pictures came all at once");
    QCOMPARE(notShown(shown, pictures), QStringList());
    QCOMPARE(BoundedPicture::cl_fWindowThreadWork(), onTheWindow);
    QCOMPARE(PictureWork::cl_fWorkDone() - work, 21);
    QCOMPARE(DrawingChild::cl_fSent() - sent, 12);

    // Opened again: all there, nothing drawn again. The ping's turns look at
    // no editor while the closed one goes.
    shown = nullptr;
    f.window->on_anatabFrame_tabCloseRequested(1);
    flushDeletes();
    f.finishBanner();
    opened = false;
    shown = openAndShow(f, path, Page::Web);
    QVERIFY(shown);
    QVERIFY(waitForThePictures(shown));
    QCOMPARE(notShown(shown, pictures), QStringList());
    QCOMPARE(PictureWork::cl_fWorkDone() - work, 21);
    QCOMPARE(DrawingChild::cl_fSent() - sent, 12);
    QVERIFY2(ping.cl_fLongestMs() < 500, qPrintable(QString::number(ping.cl_fLongestMs())));
}

// A drawing of 1000 x 1000 of ten lines 2 pixels wide that keep their width
// whatever the drawing's scale, shown by a "Resim" of 100 x 100: the object
// shows ten lines, as a drawing drawn at the object's size shows them (drawn
// at its own size and scaled down, its lines would fade to nothing).
void TestPagePictures::aDrawingIsDrawnAtTheSizeItsObjectShowsIt()
{
    QByteArray lines = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\">";
    for (int i = 0; i < 10; ++i)
        lines += QStringLiteral("<line x1=\"0\" y1=\"%1\" x2=\"1000\" y2=\"%1\" stroke=\"#000000\" "
                                "stroke-width=\"2\" vector-effect=\"non-scaling-stroke\"/>")
                     .arg(50 + 100 * i)
                     .toUtf8();
    lines += "</svg>";
    MainWindowFixture f(QSize(1024, 700));
    const QString path = f.projectPath(QStringLiteral("Cizgi"));
    _cl_LadderProjeTabItem *made =
        picturesProject(f, QStringLiteral("Cizgi"), Page::Web,
                        {{QStringLiteral("cizgiler.svg"), lines, Qt::black}}, QSize(100, 100));
    QVERIFY(made);
    saveAndClose(f, made);
    _cl_editor *shown = openAndShow(f, path, Page::Web);
    QVERIFY(shown);
    QVERIFY(waitForThePictures(shown));
    const _cl_object *object =
        pictureObjectsOf(shown->cl_oAktifLayer).value(QStringLiteral("<PROJEPATH>cizgiler.svg"));
    QVERIFY(object);
    // Down the middle of the object: each dark run is a line.
    const QImage shot = shown->viewport()->grab().toImage();
    int runs = 0;
    bool inLine = false;
    for (int y = 2; y < 98; ++y) {
        const QPoint at = shown->mapFromScene(object->mapToScene(QPointF(50, y)));
        const bool dark = qGray(shot.pixel(at)) < 128;
        runs += dark && !inLine ? 1 : 0;
        inLine = dark;
    }
    QCOMPARE(runs, 10);
    QCOMPARE(object->toolTip(), QString());
}

// A drawing that takes its drawing program about a second and a half at the
// size of its object (120 x 120). While it is drawn for the Web SCADA page
// opened with "Aç", the drawing program is stopped (SIGSTOP): the drawing is drawn
// all the same by a new drawing program, and not refused for its time. A
// byte-identical copy in another project's panel screen then goes into that
// project's package.
void TestPagePictures::aStoppedDrawingProgramRefusesNoDrawing()
{
    const QColor red(200, 0, 0);
    const Picture drawing{QStringLiteral("kesisen.svg"), cl_fSelfCrossingPolygon(20000, 500, red), red};
    MainWindowFixture f(QSize(1024, 700));
    const QString path = f.projectPath(QStringLiteral("Durdur"));
    _cl_LadderProjeTabItem *made =
        picturesProject(f, QStringLiteral("Durdur"), Page::Web, {drawing}, QSize(120, 120));
    QVERIFY(made);
    _cl_pictureCache::cl_fClear();
    const int sent = DrawingChild::cl_fSent();
    saveAndClose(f, made);
    _cl_pictureCache::cl_fClear();
    _cl_editor *shown = openAndShow(f, path, Page::Web);
    QVERIFY(shown);
    shown->viewport()->grab(); // the screen is drawn: its drawing is asked for
    QList<qint64> drawing_;
    QTRY_VERIFY_WITH_TIMEOUT(!(drawing_ = DrawingChild::cl_fDrawing()).isEmpty(), 30000);
    const qint64 stopped = drawing_.first();
    QCOMPARE(::kill(pid_t(stopped), SIGSTOP), 0);
    QVERIFY(waitForThePictures(shown));
    QCOMPARE(notShown(shown, {drawing}), QStringList());
    QCOMPARE(
        pictureObjectsOf(shown->cl_oAktifLayer).value(QStringLiteral("<PROJEPATH>kesisen.svg"))->toolTip(),
        QString());
    // Drawn again in a new drawing program; the stopped one is gone.
    QVERIFY(DrawingChild::cl_fSent() - sent >= 2);
    QTRY_VERIFY(::kill(pid_t(stopped), 0) != 0);

    // Another project's panel, its copy of the drawing: the package is built.
    _cl_LadderProjeTabItem *other =
        picturesProject(f, QStringLiteral("Baska"), Page::Panel, {drawing}, QSize(120, 120));
    QVERIFY(other);
    const QString package = f.projects.filePath(QStringLiteral("Baska.lin"));
    other->cl_fEditor()->cl_vPackageFileQuestion = [&package](const QString &) { return package; };
    QToolButton *button = packageButton(other->cl_fEditor());
    QVERIFY(button);
    click(button);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(package), 120000);
    const QImage bitmap(QFileInfo(f.projectPath(QStringLiteral("Baska"))).absolutePath() +
                        QStringLiteral("/kesisen120_120.bmp"));
    QVERIFY(!bitmap.isNull());
    QCOMPARE(findListLines(other), QStringList());
}

// A panel screen of a dozen costly drawings and nine photographs of 48
// megapixels, each in an object of 80 x 80. "Derlenmiş dosya üret": while
// the pictures are read and drawn the build shows how many have come and the
// window answers; the package is written with each bitmap in its picture's
// colour. Built again, nothing is drawn again. Built once more after the
// pictures were forgotten, the user stops the wait with "Durdur": the build
// says why and writes no package.
void TestPagePictures::aPanelBuildWaitsForItsPicturesAndCanBeStopped()
{
    MainWindowFixture f(QSize(1024, 700));
    const QList<Picture> pictures = costlyPictures(40);
    _cl_LadderProjeTabItem *made =
        picturesProject(f, QStringLiteral("Pano"), Page::Panel, pictures, QSize(80, 80));
    QVERIFY(made);
    _cl_editor *editor = made->cl_fEditor();
    const QString folder = QFileInfo(f.projectPath(QStringLiteral("Pano"))).absolutePath() + QLatin1Char('/');
    const QString package = f.projects.filePath(QStringLiteral("Pano.lin"));
    editor->cl_vPackageFileQuestion = [&package](const QString &) { return package; };
    QToolButton *button = packageButton(editor);
    QVERIFY(button);
    _cl_pictureCache::cl_fClear();

    const int work = PictureWork::cl_fWorkDone();
    const int onTheWindow = BoundedPicture::cl_fWindowThreadWork();
    // The progress the build shows, and the window's longest wait while it
    // waits for the pictures (from the moment it asks for them: what the
    // build does before and the compiler after are other matters).
    QStringList said;
    qint64 longest = -1;
    bool waiting = false;
    WindowPing ping;
    ping.cl_vEachTurn = [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(top);
            if (!progress)
                continue;
            if (!waiting) {
                waiting = true;
                ping.cl_fRestart();
            }
            auto *label = progress->findChild<QLabel *>();
            if (progress->isVisible() && label && !said.contains(label->text()))
                said << label->text();
        }
        if (waiting && longest < 0 && PictureWork::cl_fWorkDone() - work >= 21)
            longest = ping.cl_fLongestMs();
    };
    click(button);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(package), 180000);
    QVERIFY2(longest >= 0 && longest < 500, qPrintable(QString::number(longest)));
    QVERIFY2(!said.isEmpty() && said.first().startsWith(QStringLiteral("Resimler okunuyor ve çiziliyor: ")) &&
                 said.first().endsWith(QStringLiteral(" / 21")),
             qPrintable(said.join(QLatin1Char('\n'))));
    QCOMPARE(BoundedPicture::cl_fWindowThreadWork(), onTheWindow);
    for (const Picture &picture : pictures) {
        const QImage bitmap(folder + _cl_hmicompiler::cl_fBitmapName(folder + picture.file, QSize(80, 80)));
        QVERIFY2(!bitmap.isNull() && near(bitmap.pixelColor(40, 40), picture.colour),
                 qPrintable(picture.file));
    }

    // Built again: nothing is drawn again.
    QVERIFY(QFile::remove(package));
    const int workDone = PictureWork::cl_fWorkDone();
    const int sent = DrawingChild::cl_fSent();
    click(button);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(package), 180000);
    QCOMPARE(PictureWork::cl_fWorkDone(), workDone);
    QCOMPARE(DrawingChild::cl_fSent(), sent);

    // The pictures forgotten, built once more and stopped while it waits:
    // the user presses "Durdur" on the progress it shows.
    QVERIFY(QFile::remove(package));
    PictureWork::cl_fForget();
    _cl_pictureCache::cl_fClear();
    QString stopText;
    ping.cl_vEachTurn = [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(top);
            QPushButton *stop =
                progress && progress->isVisible() ? progress->findChild<QPushButton *>() : nullptr;
            if (stop && stopText.isEmpty()) {
                stopText = stop->text();
                QTest::mouseClick(stop, Qt::LeftButton);
            }
        }
    };
    click(button);
    QCOMPARE(stopText, QStringLiteral("Durdur"));
    QTRY_VERIFY(findListLines(made).contains(QStringLiteral("Resimler beklenirken durduruldu.")));
    QVERIFY(!QFileInfo::exists(package));
}

LUMERA_TEST_MAIN(TestPagePictures)
#include "tst_pagepictures.moc"
