// The pictures, icons and page geometry of the shipped command library, read
// the way the program reads them (through Qt's image plugins, offscreen), and
// a page on which the user places library commands by typing their keys and
// opens their operand slots with the mouse.
#include "core/commandlibraryreader.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/shippeddata.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/object.h"
#include "tests/ladder/scene/scenefixture.h"
#include "tests/support/testenvironment.h"

#include <QImage>
#include <QLabel>
#include <QRegularExpression>

#include <cmath>

using namespace lumera;
using namespace lumera::test;

namespace {

// Geometry the editor's pages rely on: a cell is 90 x 110 and the wires of a
// rung run 50 below the top of the cells; a contact's or coil's operand box
// fills the band above its symbol, a box command has a row per operand.
constexpr int kSymbolWidth = 68, kSymbolHeight = 56, kSymbolBand = 18, kWire = 50;
constexpr int kBoxWidth = 80, kTitle = 13, kRow = 17;
constexpr int kSlotWidth = 70, kSlotHeight = 15;
constexpr int kObjectWidth = 48, kObjectHeight = 32, kIcon = 24;

struct Library
{
    explicit Library(const QString &languageCode)
    {
        _cl_commandLibraryReader reader(&library);
        reader.cl_vFilePath = cl_oGlobalEnv->cl_vAppDataPath + "PLCData/clib_genel.xml";
        reader.cl_vLanguageCode = languageCode;
        reader.cl_fKomutKutuphanesiAyarOku();
        read = reader.cl_fKomutKutuphanesiOku(&manager, 13, nullptr);
    }
    QVector<_cl_operandDataDeger *> slots_{cl_vOperandSlotCount, nullptr};
    _cl_operandManager manager{slots_.data()};
    _cl_commandLibrary library;
    bool read = false;
};

// A picture is drawn when it has opaque pixels of more than one colour.
bool drawn(const QPixmap &pixmap, QString *why)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 128) {
                ++opaque;
                colours.insert(pixel);
            }
        }
    *why = QStringLiteral("%1 of %2 pixels opaque, in %3 colours")
               .arg(opaque)
               .arg(image.width() * image.height())
               .arg(colours.size());
    return opaque > image.width() && (colours.size() > 1 || opaque < image.width() * image.height());
}

int visibleSlots(const _cl_commandDef *def)
{
    int count = 0;
    for (const _cl_commandOperandDef &slot : def->cl_vOperandDefs)
        count += slot.cl_vVisible ? 1 : 0;
    return count;
}

bool isSymbol(const _cl_commandDef *def)
{
    return def->cl_vPictureWidth == kSymbolWidth + 2;
}

QPointF cellCentre(int column, int row)
{
    return QPointF(31.2 + 90 * column + 45, 50 + 110 * row + 55);
}

// The short names of a box's slots as the page shows them, measured on a
// picture of the view ("PT", "ET", "C" at the left of each slot's box): found
// in the first third of the box, with a pixel of the box's face round them
// (never on an edge), and a name of letters or digits (not a sign such as
// "=") as tall as the zoom makes a bold 9 pixel capital. One line per slot
// that is not so.
QStringList slotNameProblems(const QImage &shot, const QGraphicsView *view, const _cl_object *box,
                             double zoom)
{
    QStringList problems;
    const auto dark = [](QRgb pixel) { return qGray(pixel) < 110; };
    const _cl_commandDef *def = box->cl_vCommandDef;
    for (int slot = 0; slot < def->cl_vOperandDefs.size(); ++slot) {
        const _cl_commandOperandDef &operand = def->cl_vOperandDefs.at(slot);
        if (!operand.cl_vVisible || operand.cl_vShortCaption.isEmpty())
            continue;
        const QRect shown = view->mapFromScene(box->mapToScene(box->cl_fLabelBox(slot))).boundingRect();
        const QString where =
            QStringLiteral("%1, slot %2 \"%3\"").arg(def->cl_vName).arg(slot).arg(operand.cl_vShortCaption);
        if (!shot.rect().contains(shown)) {
            problems << where + QStringLiteral(": out of the view");
            continue;
        }
        QRect ink;
        for (int x = shown.left(); x < shown.left() + shown.width() / 3; ++x)
            for (int y = shown.top(); y <= shown.bottom(); ++y)
                if (dark(shot.pixel(x, y)))
                    ink |= QRect(x, y, 1, 1);
        if (ink.isEmpty()) {
            problems << where + QStringLiteral(": no short name at the left of its box");
            continue;
        }
        const QString measured = QStringLiteral("%1: ink %2,%3 %4×%5 in the box %6,%7 %8×%9")
                                     .arg(where)
                                     .arg(ink.x())
                                     .arg(ink.y())
                                     .arg(ink.width())
                                     .arg(ink.height())
                                     .arg(shown.x())
                                     .arg(shown.y())
                                     .arg(shown.width())
                                     .arg(shown.height());
        const bool lettered =
            operand.cl_vShortCaption.contains(QRegularExpression(QStringLiteral("[A-Za-z0-9]")));
        if (ink.left() <= shown.left() || ink.top() <= shown.top() || ink.bottom() >= shown.bottom() ||
            (lettered && ink.height() < std::floor(6 * zoom)))
            problems << measured;
    }
    return problems;
}

} // namespace

class TestCommandPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPictureIsDrawnAtItsSize_data();
    void everyPictureIsDrawnAtItsSize();
    void operandBoxesLieOnTheirPictures();
    void quickSearchKeys_data();
    void quickSearchKeys();
    void userPlacesCommandsByTheirKeys();
    void pageObjectsOnTheirPages_data();
    void pageObjectsOnTheirPages();
    void boxSlotNamesRead_data();
    void boxSlotNamesRead();
    void rungsOfBoxesAreDrawnWhole();
};

void TestCommandPictures::initTestCase()
{
    // As the program does at start-up: the shipped data into the data folder.
    QVERIFY(ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                            cl_oGlobalEnv->cl_vAppDataPath + "PLCData") > 0);
}

void TestCommandPictures::everyPictureIsDrawnAtItsSize_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language");
    QTest::newRow("Turkish") << "tr" << 0;
    QTest::newRow("English") << "en" << 1;
}

// Every entry has a picture and an icon in both languages; the entry's size
// is its picture's plus the frame, and the picture has the size its kind
// takes on a page.
void TestCommandPictures::everyPictureIsDrawnAtItsSize()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    cl_oGlobalEnv->cl_vLngIndex = language;
    Library shipped(code);
    QVERIFY(shipped.read);
    QVERIFY(shipped.library.cl_vKomutMap.size() > 150);
    for (const _cl_commandDef *def : qAsConst(shipped.library.cl_vKomutMap)) {
        const QString name = def->cl_vName;
        QVERIFY2(def->cl_fPicture() && !def->cl_fPicture()->isNull(), qPrintable(name));
        QVERIFY2(def->cl_fIcon() && !def->cl_fIcon()->isNull(), qPrintable(name));
        QString why;
        QVERIFY2(drawn(*def->cl_fPicture(), &why), qPrintable(name + ": " + why));
        QVERIFY2(drawn(*def->cl_fIcon(), &why), qPrintable(name + " icon: " + why));
        QCOMPARE(def->cl_fIcon()->size(), QSize(kIcon, kIcon));
        const QSize picture = def->cl_fPicture()->size();
        QCOMPARE(QSize(def->cl_vPictureWidth, def->cl_vPictureHeight), picture + QSize(2, 2));
        QSize expected(kObjectWidth, kObjectHeight);
        if (!def->cl_vPropertyTemplate)
            expected = isSymbol(def) ? QSize(kSymbolWidth, kSymbolHeight)
                                     : QSize(kBoxWidth, kTitle + kRow * qMax(1, visibleSlots(def)) + 4);
        QVERIFY2(
            picture == expected,
            qPrintable(QStringLiteral("%1: %2 x %3").arg(name).arg(picture.width()).arg(picture.height())));
    }
}

// The operand boxes of a command lie inside its frame, where a double click
// reaches them, one below the other: a box command's in its rows below the
// title, a contact's or coil's in the band above the symbol. The wires meet
// every command at the same height.
void TestCommandPictures::operandBoxesLieOnTheirPictures()
{
    Library shipped("tr");
    for (const _cl_commandDef *def : qAsConst(shipped.library.cl_vKomutMap)) {
        if (def->cl_vPropertyTemplate)
            continue;
        const QString name = def->cl_vName;
        const QRectF frame(0, 0, def->cl_vPictureWidth, def->cl_vPictureHeight);
        QCOMPARE(def->cl_vPictureYOffset + def->cl_vInputPoint.y(), double(kWire));
        QCOMPARE(def->cl_vInputPoint.x(), 0.0);
        if (!def->cl_vNoOutput)
            QCOMPARE(def->cl_vOutputPoint, QPointF(frame.width(), def->cl_vInputPoint.y()));
        QList<QRectF> boxes;
        for (const _cl_commandOperandDef &slot : def->cl_vOperandDefs) {
            if (!slot.cl_vVisible)
                continue;
            const QRectF box(int(slot.cl_vX), int(slot.cl_vY), kSlotWidth, kSlotHeight);
            QVERIFY2(frame.contains(box), qPrintable(name));
            if (isSymbol(def))
                QVERIFY2(box.bottom() <= 1 + kSymbolBand, qPrintable(name));
            else
                QVERIFY2(box.top() > kTitle, qPrintable(name));
            for (const QRectF &other : qAsConst(boxes))
                QVERIFY2(!other.intersects(box), qPrintable(name));
            boxes << box;
        }
        // A command fits its cell's width, so that neighbours do not touch.
        QVERIFY2(frame.width() + 5 <= 90, qPrintable(name));
    }
}

void TestCommandPictures::quickSearchKeys_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Turkish") << 0;
    QTest::newRow("English") << 1;
}

// Each listed command has a key of two lower-case letters of its own, which
// the user types on a ladder page; the templates have none.
void TestCommandPictures::quickSearchKeys()
{
    QFETCH(int, language);
    Library shipped("tr");
    QMap<QString, QString> owners;
    static const QRegularExpression twoLetters(QStringLiteral("^[a-z]{2}$"));
    for (const _cl_commandDef *def : qAsConst(shipped.library.cl_vKomutMap)) {
        const QString key = def->cl_vShortNames.value(language);
        if (shipped.library.cl_vBolumListesi.at(def->cl_vSectionNo).cl_vVisibleText != "1") {
            QVERIFY(key.isEmpty());
            continue;
        }
        QVERIFY2(twoLetters.match(key).hasMatch(), qPrintable(def->cl_vName + ": " + key));
        QVERIFY2(!owners.contains(key), qPrintable(key + ": " + owners.value(key) + ", " + def->cl_vName));
        owners.insert(key, def->cl_vName);
    }
    QCOMPARE(shipped.library.cl_fEntry(0)->cl_vShortNames.value(language), QString(language ? "no" : "na"));
}

// On a ladder page the user types a command's two letters: after the first
// the page lists the commands with that letter, after the second the command
// stands at the cursor with the picture's size. A double click on each
// operand row of the picture opens that slot's entry.
void TestCommandPictures::userPlacesCommandsByTheirKeys()
{
    cl_oGlobalEnv->cl_vLngIndex = 0;
    Library shipped("tr");
    _cl_basicLayerHost host(&shipped.library, &shipped.manager);
    for (const _cl_commandDef *def : qAsConst(shipped.library.cl_vKomutMap))
        if (!def->cl_vShortNames.value(0).isEmpty())
            host.cl_vShortNames.insert(def->cl_vShortNames.value(0), def->cl_vKomutIndex);
    _cl_layer page(&shipped.manager, &host, _cl_layer::cl_fDefaultSceneRect(_cl_layer::PageMain));
    page.cl_vPageType = _cl_layer::PageMain;
    PageView view(page);

    // The on-delay timer, key "zr", on the second cell of the first row.
    view.click(cellCentre(1, 0));
    view.keys("z");
    QVERIFY(page.cl_vQuickSearchPopup);
    int zKeys = 0;
    for (const QString &key : host.cl_vShortNames.keys())
        zKeys += key.startsWith('z') ? 1 : 0;
    QCOMPARE(page.cl_vQuickSearchPopup->text().count("<p>"), zKeys);
    view.keys("r");
    _cl_object *timer = page.cl_vCursor->cl_vCurrentObject;
    QVERIFY(timer);
    QCOMPARE(timer->cl_vCommandIndex, 22);
    QCOMPARE(timer->pos(), QPointF(31.2 + 90, 50 + kWire - 20));
    QCOMPARE(timer->cl_fPictureWidth(), double(kBoxWidth + 2));
    QCOMPARE(timer->cl_fPictureHeight(), double(kTitle + kRow * 5 + 4 + 2));

    // Each visible row of the picture is the box of its slot.
    QList<int> expected;
    for (int slot = 0; slot < timer->cl_fSlotCount(); ++slot) {
        const _cl_commandOperandDef &def = timer->cl_vCommandDef->cl_vOperandDefs.at(slot);
        if (!def.cl_vVisible)
            continue;
        expected << slot;
        const int row = expected.size() - 1;
        view.doubleClick(timer->pos() + QPointF(kBoxWidth - 10, 1 + kTitle + kRow * row + 8));
    }
    QList<int> opened;
    for (const auto &entry : qAsConst(host.cl_vOperandEntries)) {
        QCOMPARE(entry.first, timer->cl_vItemNo);
        opened << entry.second;
    }
    QCOMPARE(opened, expected);

    // A contact by its key, on the first cell; its box stands above it.
    view.click(cellCentre(0, 1));
    view.keys("na");
    _cl_object *contact = page.cl_vCursor->cl_vCurrentObject;
    QVERIFY(contact && contact != timer);
    QCOMPARE(contact->cl_vCommandIndex, 0);
    QCOMPARE(contact->cl_fPictureWidth(), double(kSymbolWidth + 2));
    QCOMPARE(contact->pos().y() + contact->cl_vCommandDef->cl_vInputPoint.y(), 50.0 + 110 + kWire);
    host.cl_vOperandEntries.clear();
    view.doubleClick(contact->pos() + QPointF(35, 9));
    QCOMPARE(host.cl_vOperandEntries.size(), 1);
    QCOMPARE(host.cl_vOperandEntries.first(), qMakePair(contact->cl_vItemNo, 0));
}

void TestCommandPictures::pageObjectsOnTheirPages_data()
{
    QTest::addColumn<int>("pageType");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSizeF>("pageSize");
    QTest::newRow("panel screen") << int(_cl_layer::PagePanelMain) << "RLQ" << QSizeF(128, 160);
    QTest::newRow("web page") << int(_cl_layer::PageWeb) << "SCADA" << QSizeF(800, 600);
    QTest::newRow("web configuration") << int(_cl_layer::PageWebConfig) << "SCADAKONFIG" << QSizeF(800, 600);
}

// A new page takes its settings from its template, and every object of the
// page's kind can be placed on it; an
// object's settings written in the project's form read back into a fresh
// object of the same command unchanged.
void TestCommandPictures::pageObjectsOnTheirPages()
{
    QFETCH(int, pageType);
    QFETCH(QString, kind);
    QFETCH(QSizeF, pageSize);
    cl_oGlobalEnv->cl_vLngIndex = 0;
    Library shipped("tr");
    _cl_basicLayerHost host(&shipped.library, &shipped.manager);
    _cl_layer page(&shipped.manager, &host, _cl_layer::cl_fDefaultSceneRect(pageType));
    page.cl_vPageType = pageType;
    page.cl_fCreatePageProperties(-1);
    QVERIFY(page.cl_vPageProperties);
    QCOMPARE(page.cl_vPageProperties->cl_fSize(), pageSize);
    int placed = 0;
    for (const _cl_commandDef *def : qAsConst(shipped.library.cl_vKomutMap)) {
        if (def->cl_vKomutTipi != kind)
            continue;
        _cl_object *object = page.cl_fCreateObject(def->cl_vKomutIndex, QPointF(120, 60));
        QVERIFY2(object && object->cl_vProperties, qPrintable(def->cl_vName));
        QCOMPARE(object->cl_vProperties->cl_vBagInt, def->cl_vMainShape);
        ++placed;
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            object->cl_vProperties->cl_fSave(out);
        }
        _cl_ObjeProperties copy;
        copy.cl_fCreateFromDefinition(def->cl_vPropertyTemplate->cl_vPropertyMap);
        QDataStream in(bytes);
        copy.cl_fLoad(in);
        QVERIFY2(in.status() == QDataStream::Ok && in.atEnd(), qPrintable(def->cl_vName));
        for (const _cl_objeProperty *p : object->cl_vProperties->cl_vPropertyMap)
            if (p->cl_vHiddenText != "1")
                QVERIFY2(copy.cl_fGetValue(p->cl_vPropName) == p->cl_vValue,
                         qPrintable(def->cl_vName + ": " + p->cl_vPropName));
    }
    QVERIFY(placed > 0);
}

// The short names of a box's slots ("PT", "ET", "C"), drawn by the page at
// the left of each slot's box: found in the first third of the box as the
// page shows it, with at least a pixel of the box's face round them (never
// on an edge), and as tall as the zoom makes a 9 pixel bold letter. Every box
// command at 1:1, and the timers and counters at every zoom the toolbar
// gives.
void TestCommandPictures::boxSlotNamesRead_data()
{
    QTest::addColumn<QString>("command"); // empty: every box command
    QTest::addColumn<double>("zoom");
    QTest::newRow("every box, 1:1") << QString() << 1.0;
    const char *boxes[] = {"TON", "TOF", "TP", "TONR", "BLINK", "CTU", "CTD", "CTUD"};
    for (const double zoom : {1.2, 1.2 * 1.2, 0.83, 0.83 * 0.83})
        for (const char *box : boxes)
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2").arg(QLatin1String(box)).arg(zoom)))
                << QString::fromLatin1(box) << zoom;
}

void TestCommandPictures::boxSlotNamesRead()
{
    QFETCH(QString, command);
    QFETCH(double, zoom);
    cl_oGlobalEnv->cl_vLngIndex = 0;
    Library shipped("tr");
    QVERIFY(shipped.read);
    _cl_basicLayerHost host(&shipped.library, &shipped.manager);
    host.cl_vViewTransform = QTransform::fromScale(zoom, zoom);
    _cl_layer page(&shipped.manager, &host, _cl_layer::cl_fDefaultSceneRect(_cl_layer::PageMain));
    page.cl_vPageType = _cl_layer::PageMain;
    page.cl_vCursor->hide();
    PageView view(page, QSize(400, 360));
    view.view()->setTransform(QTransform::fromScale(zoom, zoom));
    int boxes = 0;
    for (const _cl_commandDef *def : qAsConst(shipped.library.cl_vKomutMap)) {
        if (def->cl_vPropertyTemplate || isSymbol(def) || (!command.isEmpty() && def->cl_vName != command))
            continue;
        _cl_object *box =
            page.cl_fCreateObject(def->cl_vKomutIndex, QPointF(31.2 + 90, 50 + def->cl_vPictureYOffset));
        QVERIFY2(box, qPrintable(def->cl_vName));
        view.view()->centerOn(box);
        QCoreApplication::processEvents();
        const QStringList problems =
            slotNameProblems(view.viewport()->grab().toImage(), view.view(), box, zoom);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        page.cl_fRemoveObject(box->cl_vItemNo);
        ++boxes;
    }
    QVERIFY(command.isEmpty() ? boxes > 40 : boxes == 1);
}

// Rungs as a user draws them: the seal-in (Start and Stop into the coil
// Motor, Motor's own contact beside Start), a counter and an off-delay timer
// each with a coil after it. The page takes them without a collision, and
// every box shows its slots' short names and its operands.
void TestCommandPictures::rungsOfBoxesAreDrawnWhole()
{
    cl_oGlobalEnv->cl_vLngIndex = 0;
    Library shipped("tr");
    QVERIFY(shipped.read);
    _cl_basicLayerHost host(&shipped.library, &shipped.manager);
    _cl_layer page(&shipped.manager, &host, _cl_layer::cl_fDefaultSceneRect(_cl_layer::PageMain));
    page.cl_vPageType = _cl_layer::PageMain;
    page.cl_vCursor->hide();
    const auto operand = [&](const QString &name, const QString &type) {
        _cl_operandDataDeger *made = shipped.manager.cl_fGetOrCreateOperand(name);
        made->cl_vDataType = type;
        return made;
    };
    // A command on a cell of the page, its operands in slot order (null: empty).
    const auto place = [&](int index, int column, int row, const QList<_cl_operandDataDeger *> &operands) {
        const _cl_commandDef *def = shipped.library.cl_vKomutMap.value(index);
        _cl_object *object = page.cl_fCreateObject(
            index, QPointF(31.2 + 90 * column, 50 + 110 * row + (def ? def->cl_vPictureYOffset : 0)));
        for (int slot = 0; object && slot < operands.size(); ++slot)
            if (operands.at(slot))
                object->cl_fSetOperand(slot, operands.at(slot));
        return object;
    };
    // The seal-in on rows 0 and 1.
    _cl_object *start = place(0, 0, 0, {operand("Start", "Bit")});
    _cl_object *stop = place(1, 1, 0, {operand("Stop", "Bit")});
    _cl_object *motor = place(6, 2, 0, {operand("Motor", "Bit")});
    _cl_object *hold = place(0, 0, 1, {operand("Motor", "Bit")});
    // A counter and an off-delay timer, each into a coil.
    _cl_object *count = place(0, 0, 2, {operand("In", "Bit")});
    _cl_object *counter =
        place(27, 1, 2, {operand("Q", "Bit"), nullptr, operand("CV", "Integer"), operand("R", "Bit")});
    _cl_object *counted = place(6, 2, 2, {operand("Y", "Bit")});
    _cl_object *release = place(0, 0, 4, {operand("In2", "Bit")});
    _cl_object *timer = place(23, 1, 4, {operand("Q2", "Bit"), nullptr, nullptr, operand("E", "Integer")});
    _cl_object *delayed = place(6, 2, 4, {operand("Y2", "Bit")});
    for (const _cl_object *object :
         {start, stop, motor, hold, count, counter, counted, release, timer, delayed})
        QVERIFY(object);
    for (_cl_object *first : {start, hold, count, release})
        page.cl_fConnectToRail(first->cl_vItemNo, true);
    page.cl_fConnectCommands(start->cl_vItemNo, stop->cl_vItemNo);
    page.cl_fConnectCommands(hold->cl_vItemNo, stop->cl_vItemNo);
    page.cl_fConnectCommands(stop->cl_vItemNo, motor->cl_vItemNo);
    page.cl_fConnectCommands(count->cl_vItemNo, counter->cl_vItemNo);
    page.cl_fConnectCommands(counter->cl_vItemNo, counted->cl_vItemNo);
    page.cl_fConnectCommands(release->cl_vItemNo, timer->cl_vItemNo);
    page.cl_fConnectCommands(timer->cl_vItemNo, delayed->cl_vItemNo);
    QVERIFY(page.cl_fCheckPlacementWhole());
    QVERIFY(page.cl_vPlacementOk);

    PageView view(page, QSize(420, 640));
    QCoreApplication::processEvents();
    const QImage shot = view.viewport()->grab().toImage();
    for (const _cl_object *box : {counter, timer}) {
        const QStringList problems = slotNameProblems(shot, view.view(), box, 1.0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
    // Each operand's name shows in its slot's box, right of the short name.
    for (const _cl_object *box : {counter, timer}) {
        const _cl_commandDef *def = box->cl_vCommandDef;
        for (int slot = 0; slot < box->cl_fSlotCount(); ++slot) {
            if (!def->cl_vOperandDefs.at(slot).cl_vVisible || !box->cl_vOperands.value(slot))
                continue;
            const QRect shown =
                view.view()->mapFromScene(box->mapToScene(box->cl_fLabelBox(slot))).boundingRect();
            int ink = 0;
            for (int x = shown.left() + shown.width() / 3; x < shown.right(); ++x)
                for (int y = shown.top() + 1; y < shown.bottom(); ++y)
                    ink += qGray(shot.pixel(x, y)) < 110 ? 1 : 0;
            QVERIFY2(ink > 10, qPrintable(QStringLiteral("%1, slot %2: %3 not shown")
                                              .arg(def->cl_vName)
                                              .arg(slot)
                                              .arg(box->cl_vOperands.value(slot)->cl_vName)));
        }
    }
}

LUMERA_TEST_MAIN(TestCommandPictures)
#include "tst_commandpictures.moc"
