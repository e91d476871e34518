/*
 * Builds a small panel project, on disk and in memory, and reads back pixels of a bitmap.
 * Constructing a PanelProject empties the project folder; buildFixtureScreens then writes pictures
 * into it and fills two screens, so clearing the folder afterwards would take those pictures away.
 * Objects get their settings by property name through placeOn and setBag. The project and library
 * paths hang on cl_oGlobalEnv, which has to exist before they are asked for.
 */
#include "tests/hmi/panel/panelfixture.h"

#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "ladder/scene/object.h"
#include "tests/support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>

namespace lumera::test {

QString shippedLibrary()
{
    // The path is relative to the running test program, so the QCoreApplication must already
    // exist.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/clib_genel.xml");
}

void useProjectFolder()
{
    const QString folder = projectFolder();
    // Leftovers of an earlier test go first, so each call starts from an empty folder; a folder
    // that does not exist yet is no obstacle.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

QString projectFolder()
{
    // The parts are simply joined, so cl_vAppDataPath has to end with a slash. The result ends
    // with one too, which projectFile and the picture paths rely on.
    return cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("proje/");
}

QString projectFile()
{
    return projectFolder() + QStringLiteral("demo.zpr");
}

QString libraryFolder()
{
    return cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("scada_data/lib/");
}

_cl_layer *addScreen(BuildProject &p, const QString &name, int pageType)
{
    _cl_layer *layer = p.page(pageType);
    layer->cl_vName = name;
    layer->cl_fSetLAyerProperties(-1);
    return layer;
}

_cl_object *placeOn(_cl_layer *screen, int command, const BagValues &values)
{
    _cl_object *object = screen->cl_fCreateObject(command, QPointF(100, 50));
    // setBag reads the object's properties at once, so a null result skips it and goes back to the
    // caller as it is.
    if (object)
        setBag(object, values);
    return object;
}

_cl_object *functionKey(_cl_layer *screen, int index)
{
    // Empty slots and objects without properties are passed over before the bag is read. The first
    // object with bag number 22 and the wanted index wins; null means that the screen has no such
    // key.
    for (int slot = 0; slot < _cl_layer::cl_cTableSize; ++slot) {
        _cl_object *object = screen->cl_fObject(slot);
        if (object && object->cl_vProperties && object->cl_vProperties->cl_vBagInt == 22 &&
            object->cl_vProperties->cl_fGetInt(QStringLiteral("Buton_butonindex")) == index)
            return object;
    }
    return nullptr;
}

void setBag(_cl_object *object, const BagValues &values)
{
    _cl_ObjeProperties *bag = object->cl_vProperties;
    for (const auto &value : values) {
        // An unknown name fails the test and leaves setBag at once: values before it stay written,
        // later ones are not, and the signal below is not sent. Only this function returns, so the
        // caller carries on.
        QVERIFY2(bag->cl_fProperty(value.first), qPrintable(value.first));
        bag->cl_fSetValue(value.first, value.second);
    }
    // Sent after the last value, so whoever listens finds the complete set in the bag.
    emit bag->cl_sDegerDegisti();
}

// Fills the project with four operands, three pictures and two screens, the second of which holds
// eight placed objects. Objects refer to operands, pictures and screens by text alone, so a name
// changed in one place has to be changed in the other as well. A picture that cannot be written
// ends the function before any screen is added.
void buildFixtureScreens(BuildProject &p)
{
    // The pictures lie below the project's folder.
    p.cl_vProjectFile = projectFile();
    p.operand(QStringLiteral("Seviye"), QStringLiteral("Integer"));
    p.operand(QStringLiteral("Sicaklik"), QStringLiteral("Real"));
    p.operand(QStringLiteral("Durum"), QStringLiteral("Integer"));
    p.operand(QStringLiteral("giris"), QStringLiteral("Bit"))->cl_vSystemName = QStringLiteral("mem->IP[2]");
    QVERIFY(writeRasterPicture(projectFolder() + "resim/pompa kapali.png", QSize(8, 8), "#00ff00"));
    QVERIFY(writeSvgPicture(projectFolder() + "resim/pompa acik.svg", "#ff0000"));
    QVERIFY(writeRasterPicture(libraryFolder() + "pompa/Pompa motoru.png", QSize(16, 8), "#0000ff"));

    _cl_layer *main = addScreen(p, QStringLiteral("Ekran0"), _cl_layer::PagePanelMain);
    main->cl_vPageProperties->cl_fSetValue(QStringLiteral("Sayfa_başlık"), QStringLiteral("Ana Ekran"));
    main->cl_vPageProperties->cl_fSetValue(QStringLiteral("Doldurma_renk"), QStringLiteral("#e7e0bb"));

    _cl_layer *screen = addScreen(p, QStringLiteral("Ekran1"));
    screen->cl_vPageProperties->cl_fSetValue(QStringLiteral("Sayfa_başlık"), QStringLiteral("Sıcaklık"));
    screen->cl_vPageProperties->cl_fSetValue(QStringLiteral("Doldurma_renk"), QStringLiteral("#c0c0c0"));
    screen->cl_vPageProperties->cl_fSetValue(QStringLiteral("Sayfa_başlık görünür"), QStringLiteral("1"));
    // The keys are not placed here; functionKey finds them among the objects the screen already
    // has after addScreen. Key 0 names the first screen, key 5 has "Yok" in place of a screen
    // name.
    setBag(functionKey(screen, 0), {{"Fonksiyon_sayfa", "Ekran0"}});
    setBag(functionKey(screen, 5), {{"Fonksiyon_sayfa", "Yok"}});

    // Tablo_sirano runs from 1 to 8 in the order of placing, without repeats. Names and texts hold
    // letters beyond ASCII, which QString decodes as UTF-8, so this source must stay in that
    // encoding.
    placeOn(screen, kStaticText,
            {{"Tablo_sirano", "1"},
             {"Pozisyon_x", "2"},
             {"Pozisyon_y", "0"},
             {"Yazı_text", "Fırın \"1\""},
             {"Font_tip", "Font1"},
             {"Font_renk", "#000000"},
             {"Doldurma_tip", "Yok"}});
    // The upper limit of 150 fits the three whole digits of the format.
    placeOn(screen, kVariableRange,
            {{"Tablo_sirano", "2"},
             {"Pozisyon_x", "10"},
             {"Pozisyon_y", "40"},
             {"Adres_değişken", "Seviye"},
             {"Font_tip", "Font2"},
             {"Font_renk", "#ffffff"},
             {"Doldurma_tip", "Yok"},
             {"Format_Takı ön", "T="},
             {"Format_Takı arka", " C"},
             {"Format_tamsayı adedi", "3"},
             {"Format_ondalık adedi", "0"},
             {"Format_tamsayı 0 doldur", "0"},
             {"Değişim_miktar", "1"},
             {"Değişim_minimum", "0"},
             {"Değişim_maximum", "150"}});
    // Unlike the range above, this one is bound to a Real operand and asks for two decimals and
    // zero filling.
    placeOn(screen, kVariable,
            {{"Tablo_sirano", "3"},
             {"Pozisyon_x", "10"},
             {"Pozisyon_y", "60"},
             {"Boyut_en", "60"},
             {"Boyut_boy", "18"},
             {"Adres_değişken", "Sicaklik"},
             {"Font_tip", "Font1"},
             {"Font_renk", "#0000ff"},
             {"Doldurma_tip", "Tam"},
             {"Doldurma_renk", "#ffff00"},
             {"Format_Takı ön", ""},
             {"Format_Takı arka", "°C"},
             {"Format_tamsayı adedi", "3"},
             {"Format_ondalık adedi", "2"},
             {"Format_tamsayı 0 doldur", "1"}});
    // The two states use different formats, PNG for 0 and SVG for 1, and the operand is the Bit
    // one.
    placeOn(screen, kDynamicImage,
            {{"Tablo_sirano", "4"},
             {"Pozisyon_x", "90"},
             {"Pozisyon_y", "20"},
             {"Boyut_en", "32"},
             {"Boyut_boy", "32"},
             {"Adres_değişken", "giris"},
             {"Dosya_0 imajı", "<PROJEPATH>resim/pompa kapali.png"},
             {"Dosya_1 imajı", "<PROJEPATH>resim/pompa acik.svg"}});
    placeOn(screen, kMessage,
            {{"Tablo_sirano", "5"},
             {"Pozisyon_x", "4"},
             {"Pozisyon_y", "100"},
             {"Adres_değişken", "Durum"},
             {"Font_tip", "Font1"},
             {"Font_renk", "#000000"},
             {"Doldurma_tip", "Tam"},
             {"Doldurma_renk", "#ffffff"},
             {"Font_hiza", "1"},
             {"Mesajlar_0 değeri", "AÇIK"},
             {"Mesajlar_1 değeri", "KAPALI"}});
    // The library picture is 16 x 8, so 64 x 32 is four times its size both ways and keeps its
    // proportions.
    placeOn(screen, kStaticImage,
            {{"Tablo_sirano", "6"},
             {"Pozisyon_x", "60"},
             {"Pozisyon_y", "120"},
             {"Boyut_en", "64"},
             {"Boyut_boy", "32"},
             {"Dosya_Pathimaj", "<DATAPATH>/pompa/Pompa motoru.png"}});
    // The height of 12.5 is the one fractional measure among the objects.
    placeOn(screen, kRectangle,
            {{"Tablo_sirano", "7"},
             {"Pozisyon_x", "0"},
             {"Pozisyon_y", "140"},
             {"Boyut_en", "100"},
             {"Boyut_boy", "12.5"},
             {"Doldurma_tip", "Tam"},
             {"Doldurma_renk", "#ff8000"}});
    // An odd size, so half of it is 15.5 and not a whole pixel.
    placeOn(screen, kCircle,
            {{"Tablo_sirano", "8"},
             {"Pozisyon_x", "90"},
             {"Pozisyon_y", "70"},
             {"Boyut_en", "31"},
             {"Boyut_boy", "31"},
             {"Doldurma_tip", "Yok"},
             {"Doldurma_renk", "#000000"}});
}

PanelProject::PanelProject() : BuildProject(shippedLibrary())
{
    // The folder is emptied before anything of this project is written to it.
    useProjectFolder();
    cl_vProjectFile = projectFile();
}

bool writeRasterPicture(const QString &path, const QSize &size, const QString &colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Only the left half is coloured and the rest stays transparent, so a mirrored or shifted
    // picture can be told apart. For 16 x 8 that is columns 0 to 7; an odd width rounds the half
    // down.
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), QColor(colour));
    // Painting has to be finished before the image is saved.
    painter.end();
    return image.save(path, "PNG");
}

bool writeSvgPicture(const QString &path, const QString &colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" "
                              "viewBox=\"0 0 10 10\"><rect x=\"0\" y=\"0\" width=\"5\" height=\"10\" "
                              "fill=\"%1\"/></svg>\n")
                   .arg(colour)
                   .toUtf8());
    // Writing is buffered, so flushing here lets the result tell whether the data could be written
    // out.
    return file.flush();
}

// Runs a Python script on the bitmap and returns its output lines, blank ones dropped. Each point
// goes along as one argument, so (3, 4) becomes "3,4". Failures come back as a single line of text
// in place of the output, so a comparison in a test shows the reason.
QStringList readBitmap(const QString &path, const QList<QPoint> &points)
{
    QStringList arguments{fixturePath(QStringLiteral("hmi/panel/bmpread.py")), path};
    for (const QPoint &point : points)
        arguments << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
    QProcess reader;
    reader.start(QStringLiteral("python3"), arguments);
    // This is also false when python3 could not be started, so that case gives the same text as a
    // run over 30 seconds.
    if (!reader.waitForFinished(30000))
        return {QStringLiteral("the bitmap reader did not finish")};
    if (reader.exitCode() != 0)
        return {QString::fromUtf8(reader.readAllStandardError()).trimmed()};
    return QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace lumera::test
