// Style sheets and themes, and the settings panel of the start page driven as
// a user drives it: the chosen theme and language are kept in the general
// settings (also when the program ends with the panel out, closed or by a
// termination signal) and are in force after the program starts again; a
// setting that cannot be kept on a full disk is told in the banner.
#include "app/generalsettings.h"
#include "app/panels/about.h"
#include "app/programend.h"
#include "app/settings.h"
#include "app/stylesheets.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/frmtaban.h"
#include "core/boundedfile.h"
#include "core/commanddef.h"
#include "core/commandindex.h"
#include "core/commandoperanddef.h"
#include "core/languagetext.h"
#include "core/stylesheetpieces.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/komutpaleti.h"
#include "ladder/scene/layer.h"
#include "link/deviceobject.h"
#include "link/views/devicelist.h"
#include "link/views/plc_item.h"
#include "platform/settingsstore.h"
#include "platform/systemreason.h"
#include "tables/logtab.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/support/boundedchild.h"
#include "tests/support/catalogue.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/testenvironment.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDataStream>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

QString stylesFolder()
{
    return cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("styles/");
}

// A sheet's text as the program reads it: its file, with the pieces it
// shares with other sheets put in.
QString styleText(const QString &theme, int text)
{
    return StyleSheetPieces::cl_fExpand(
        stylesFolder() + theme, QString::fromUtf8(fileBytes(stylesFolder() + theme + QLatin1Char('/') +
                                                            _cl_styleSheets::cl_fFileName(text))));
}

// The main window's sheet: the theme's "app.css" after the program's own rules.
QString windowText(const QString &theme)
{
    return _cl_styleSheets::cl_fWindowText(styleText(theme, _cl_styleSheets::App));
}

_botonformitem *startItem(MainWindow *window, const QString &text)
{
    for (_botonformitem *item : window->cl_fStartPage()->cl_fItems()) {
        if (item->cl_oButon->text() == text)
            return item;
    }
    return nullptr;
}

void finishSide(_cl_frmTaban *menu)
{
    finishAnimation(menu->cl_fAnimation());
    flushDeletes();
}

// Picks an entry of a combo box with the keyboard, as a user does.
void choose(QComboBox *combo, const QString &text)
{
    const int target = combo->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    combo->setFocus();
    while (combo->currentIndex() < target)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > target)
        QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentText(), text);
}

// The share of pixels of two pictures of equal size that differ.
double differingShare(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return -1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                ++differing;
        }
    }
    return double(differing) / (a.width() * a.height());
}

// What a label shows, without its markup.
QString plainText(const QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText().trimmed();
}

// A settings store far beyond its bound: 300 MB, a hole behind a valid head.
constexpr qint64 kLargeStore = 300LL * 1024 * 1024;

QString generalSettingsFile()
{
    return _cl_generalSettings::cl_fPath();
}

// A quiet project with a CPU and its command palette shown (closing it
// writes its place into the settings store); null when it did not come. The desktop makes a window that shows the
// active one a turn of the event loop later, and the palette writes its
// place into the store then: that write lands here, before a test sets the
// store up, not at whatever moment a busy machine delivers it.
_cl_komutpaleti *shownPalette(MainWindowFixture &f)
{
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Kazan"));
    if (!tab)
        return nullptr;
    _cl_editor *editor = tab->cl_fEditor();
    cpusiniflari::kaydet();
    if (editor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RLQ-164R"), 25) != 0)
        return nullptr;
    editor->cl_fKonfigKomutlarYukle();
    editor->cl_fShowCommandPalette(true);
    _cl_komutpaleti *palette = editor->cl_oKomutPaleti;
    if (!palette || !QTest::qWaitFor([palette] { return palette->isVisible(); }) ||
        !QTest::qWaitForWindowActive(palette))
        return nullptr;
    return palette;
}

QToolButton *closeButton(_cl_komutpaleti *palette)
{
    return palette->titleBarWidget()->findChild<QToolButton *>(QStringLiteral("paletkapat"));
}

} // namespace

class TestThemes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void themeFolder_data();
    void themeFolder();
    void shippedThemesHaveEveryFile();
    void aSharedPieceStandsWhereASheetNamesIt();
    void textsGoToTheirWindows();
    void missingFileGivesAnEmptyText();
    void aSheetThatIsNoFileIsToldOnce_data();
    void aSheetThatIsNoFileIsToldOnce();
    void aRefusalAtStartStaysUntilClicked();
    void aSheetNamesOnlyTheProgramsOwnPictures_data();
    void aSheetNamesOnlyTheProgramsOwnPictures();
    void laterProjectGetsTheTextsInMemory();
    void deviceCardsOfAProject();
    void settingsPanel_data();
    void settingsPanel();
    void chosenThemeAndLanguageAfterRestart();
    void settingsPanelOnAFullDisk();
    void aSettingTheStoreCannotKeepIsTold_data();
    void aSettingTheStoreCannotKeepIsTold();
    void aNamelessLineInTheStoreStopsNoSetting();
    void aSettingsStoreThatIsNoFileIsPutAside_data();
    void aSettingsStoreThatIsNoFileIsPutAside();
    void aSettingsStoreThatCannotBePutAsideLeavesTheRunItsOwn();
    void closingWithTheSettingsPanelOutKeepsTheChoice_data();
    void closingWithTheSettingsPanelOutKeepsTheChoice();
    void everyLanguageIsOfferedAndEnglishTakesEffect_data();
    void everyLanguageIsOfferedAndEnglishTakesEffect();
};

void TestThemes::initTestCase()
{
    installShippedData();
}

void TestThemes::init()
{
    // Every test starts from the shipped themes and general settings.
    QDir(stylesFolder()).removeRecursively();
    QVERIFY(ShippedData::cl_fInstallMissing(
                QCoreApplication::applicationDirPath() + QStringLiteral("/styles"), stylesFolder()) > 0);
    QFile::remove(generalSettingsFile());
    QVERIFY(QFile::copy(ShippedData::cl_fShippedFolder() + QStringLiteral("/kybgnrl1.dat"),
                        generalSettingsFile()));
    QFile::setPermissions(generalSettingsFile(), QFile::ReadOwner | QFile::WriteOwner);
}

void TestThemes::themeFolder_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("folder");
    QTest::newRow("existing theme") << "light"
                                    << "light";
    QTest::newRow("no folder of that name") << "Koyu"
                                            << "dark";
    QTest::newRow("empty name") << ""
                                << "dark";
    QTest::newRow("parent folder") << ".."
                                   << "dark";
    QTest::newRow("path in the name") << "dark/../light"
                                      << "dark";
    QTest::newRow("absolute path") << "/etc"
                                   << "dark";
}

void TestThemes::themeFolder()
{
    QFETCH(QString, theme);
    QFETCH(QString, folder);
    QCOMPARE(_cl_styleSheets::cl_fThemeFolder(cl_oGlobalEnv->cl_vAppDataPath, theme),
             stylesFolder() + folder + QLatin1Char('/'));
}

void TestThemes::shippedThemesHaveEveryFile()
{
    for (const QString &theme : {QStringLiteral("dark"), QStringLiteral("light")}) {
        const QStringList texts = _cl_styleSheets::cl_fRead(stylesFolder() + theme);
        QCOMPARE(texts.size(), int(_cl_styleSheets::Count));
        for (int i = 0; i < texts.size(); ++i)
            QVERIFY2(!texts.at(i).trimmed().isEmpty(),
                     qPrintable(theme + QLatin1Char('/') + _cl_styleSheets::cl_fFileName(i)));
    }
    // The two themes differ where it shows: the window's own sheet.
    QVERIFY(styleText(QStringLiteral("dark"), _cl_styleSheets::App) !=
            styleText(QStringLiteral("light"), _cl_styleSheets::App));
}

// The dark theme's cell editors are written once, in a piece the sheets
// that need them name: each of those sheets, read, holds the piece's rules
// where it names it, and no sheet keeps a line naming a piece. The light
// theme names none: its sheets read as their files are. A piece that cannot
// be read is named with why, and the sheet keeps the rest of its rules.
void TestThemes::aSharedPieceStandsWhereASheetNamesIt()
{
    using S = _cl_styleSheets;
    const QString dark = stylesFolder() + QStringLiteral("dark");
    QFile pieceFile(dark + QStringLiteral("/celleditors.css"));
    QVERIFY(pieceFile.open(QIODevice::ReadOnly));
    const QString piece = QString::fromUtf8(pieceFile.readAll()).trimmed();
    QVERIFY(piece.contains(QStringLiteral("border-color: #2f74c0;")));
    QStringList refused;
    const QStringList texts = S::cl_fRead(dark, &refused);
    QCOMPARE(refused, QStringList());
    for (int i = 0; i < S::Count; ++i) {
        const bool shares = i == S::App || i == S::TagEditor || i == S::PropertyGrid || i == S::Simulator;
        QVERIFY2(texts.at(i).count(piece) == (shares ? 1 : 0), qPrintable(S::cl_fFileName(i)));
        QVERIFY2(!texts.at(i).contains(QStringLiteral("piece:")), qPrintable(S::cl_fFileName(i)));
    }
    // In the window's sheet it stands where app.css names it: after the
    // fields' focus frames, before the disabled fields' writing.
    const QString app = texts.at(S::App);
    QVERIFY(app.indexOf(QStringLiteral("QComboBox:focus {")) < app.indexOf(piece));
    QVERIFY(app.indexOf(piece) < app.indexOf(QStringLiteral("QLineEdit:disabled")));
    const QStringList light = S::cl_fRead(stylesFolder() + QStringLiteral("light"));
    for (int i = 0; i < S::Count; ++i)
        QCOMPARE(light.at(i), QString::fromUtf8(
                                  fileBytes(stylesFolder() + QStringLiteral("light/") + S::cl_fFileName(i))));

    QVERIFY(pieceFile.remove());
    refused.clear();
    const QString withoutPiece = S::cl_fRead(dark, &refused).at(S::TagEditor);
    QVERIFY(!refused.isEmpty());
    QVERIFY2(refused.first().startsWith(QDir::toNativeSeparators(dark + QStringLiteral("/celleditors.css")) +
                                        QStringLiteral(" (")),
             qPrintable(refused.join('\n')));
    QVERIFY(withoutPiece.contains(QStringLiteral("/* piece: celleditors.css */")));
    QVERIFY(withoutPiece.contains(QStringLiteral("QHeaderView::section {")));
}

void TestThemes::textsGoToTheirWindows()
{
    MainWindowFixture f;
    _cl_LadderProjeTabItem *item = f.newProject(QStringLiteral("Pump"));
    QVERIFY(item);
    using S = _cl_styleSheets;
    const QString dark = QStringLiteral("dark");
    QCOMPARE(f.window->styleSheet(), windowText(dark));
    QCOMPARE(f.window->cl_fStartPage()->cl_fButtonColumn()->styleSheet(), styleText(dark, S::LmdButonlar));
    QCOMPARE(f.window->cl_fSettingsForm()->styleSheet(), styleText(dark, S::WatchDevice));
    QCOMPARE(f.window->cl_fAboutForm()->styleSheet(), styleText(dark, S::WatchDevice));
    _cl_editor *editor = item->cl_fEditor();
    QCOMPARE(editor->cl_vPaletteStyle, styleText(dark, S::KomutPalet));
    QCOMPARE(editor->styleSheet(), styleText(dark, S::EditorLadder));
    QCOMPARE(editor->cl_vFrameStyle, styleText(dark, S::TreeviewPrograms));
    QCOMPARE(editor->cl_vLayerStyle, styleText(dark, S::KomutKlavyeListe));
    QCOMPARE(editor->cl_vCEditorStyle, styleText(dark, S::CodeEditor));
    QCOMPARE(editor->cl_oKonfig->cl_vStilSayfasi, styleText(dark, S::Konfigurator));
    QVERIFY(item->cl_fKonfigForm()->styleSheet().startsWith(styleText(dark, S::Konfigurator)));
    QVERIFY(item->cl_fKonfigForm()->styleSheet().endsWith(
        QStringLiteral(" QCheckBox, QRadioButton { font: 16px \"Arial\"; } ")));
    QCOMPARE(item->cl_fSideMenu()->cl_fButtonColumn()->styleSheet(), styleText(dark, S::LmdButonlar));
    QCOMPARE(item->cl_fFindList()->styleSheet(), styleText(dark, S::FindListWidget));
    QCOMPARE(item->cl_fPropertiesDialog()->styleSheet(), styleText(dark, S::KunyeFormu));
    QCOMPARE(editor->cl_fLogTab()->styleSheet(), styleText(dark, S::TagEditor));
}

void TestThemes::missingFileGivesAnEmptyText()
{
    MainWindowFixture f;
    _cl_LadderProjeTabItem *item = f.newProject(QStringLiteral("Pump"));
    QVERIFY(!item->cl_fEditor()->cl_vPaletteStyle.isEmpty());
    QVERIFY(QFile::remove(stylesFolder() + QStringLiteral("dark/komutpalet.css")));
    f.window->cl_fUpdatestylesheet();
    QVERIFY(item->cl_fEditor()->cl_vPaletteStyle.isEmpty());
    QVERIFY(!f.window->styleSheet().isEmpty());
    // Without the fallback folder every text is empty; nothing is reported.
    QVERIFY(QDir(stylesFolder()).removeRecursively());
    f.window->cl_fUpdatestylesheet();
    QVERIFY(f.window->styleSheet().isEmpty());
    QVERIFY(!f.window->cl_fWarningBanner()->isVisible());
}

void TestThemes::aSheetThatIsNoFileIsToldOnce_data()
{
    QTest::addColumn<test::Hostile>("kind");
    QTest::addColumn<QString>("reason");
    const QString notAFile = QStringLiteral("bir dosya değil: bir aygıt, boru ya da soket");
    QTest::newRow(test::cl_fHostileName(test::Hostile::DeviceLink)) << test::Hostile::DeviceLink << notAFile;
    QTest::newRow(test::cl_fHostileName(test::Hostile::Pipe)) << test::Hostile::Pipe << notAFile;
    QTest::newRow(test::cl_fHostileName(test::Hostile::Folder))
        << test::Hostile::Folder << QStringLiteral("bir klasör, dosya değil");
    const qint64 large = BoundedFile::cl_fBound(BoundedFile::Kind::StyleSheet) * 10;
    QTest::newRow(test::cl_fHostileName(test::Hostile::Large))
        << test::Hostile::Large
        << QStringLiteral("çok büyük: %1, bu tür bir dosya en çok %2 olur")
               .arg(BoundedFile::cl_fSizeText(large),
                    BoundedFile::cl_fSizeText(BoundedFile::cl_fBound(BoundedFile::Kind::StyleSheet)));
}

// A theme's sheet that is no file to read (a link to /dev/zero, a named pipe,
// a folder, a file far beyond any sheet) is refused, within a bounded time
// and memory, and the window comes up without it: the banner names the file
// and the reason once, however often the sheets are read again.
void TestThemes::aSheetThatIsNoFileIsToldOnce()
{
    QFETCH(test::Hostile, kind);
    QFETCH(QString, reason);
    const QString sheet = stylesFolder() + QStringLiteral("dark/komutpalet.css");
    QVERIFY(test::cl_fLayHostile(kind, sheet, "QWidget { }",
                                 BoundedFile::cl_fBound(BoundedFile::Kind::StyleSheet) * 10));
    const QString told =
        QStringLiteral("Tema dosyası okunamadı: %1 (%2)").arg(QDir::toNativeSeparators(sheet), reason);
    test::BoundedChild child(
        [&] {
            QStringList refused;
            const QStringList texts =
                _cl_styleSheets::cl_fRead(stylesFolder() + QStringLiteral("dark"), &refused);
            return QStringLiteral("%1|%2")
                .arg(texts.at(_cl_styleSheets::KomutPalet), refused.join(QLatin1Char('\n')))
                .toUtf8();
        },
        256, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
             QStringLiteral("|%1 (%2)").arg(QDir::toNativeSeparators(sheet), reason));

    MainWindowFixture f(QSize(1024, 700));
    f.finishBanner();
    QVERIFY(f.window->cl_fWarningBanner()->isVisible());
    QCOMPARE(plainText(f.window->cl_fWarningLabel()), told);
    // The rest of the theme is in force.
    QVERIFY(!f.window->styleSheet().isEmpty());
    _cl_LadderProjeTabItem *item = f.newProject(QStringLiteral("Pump"));
    QVERIFY(item);
    QVERIFY(item->cl_fEditor()->cl_vPaletteStyle.isEmpty());
    // Read again at every opening: told no more.
    f.window->cl_fUyar(QStringLiteral("başka"), 0);
    f.window->cl_fUpdatestylesheet();
    f.finishBanner();
    QCOMPARE(plainText(f.window->cl_fWarningLabel()), QStringLiteral("başka"));
}

// A sheet refused at the start is told before there is any work to keep it
// beside: the banner stays past the time a passing message has, comes back
// after a later message of the window, and goes when the user clicks it.
void TestThemes::aRefusalAtStartStaysUntilClicked()
{
    const QString sheet = stylesFolder() + QStringLiteral("dark/komutpalet.css");
    QVERIFY(test::cl_fLayHostile(test::Hostile::Folder, sheet));
    const QString told = QStringLiteral("Tema dosyası okunamadı: %1 (bir klasör, dosya değil)")
                             .arg(QDir::toNativeSeparators(sheet));
    MainWindowFixture f(QSize(1024, 700));
    // A passing message goes the moment it is in view.
    f.window->cl_vBannerTimeMs = 0;
    QFrame *banner = f.window->cl_fWarningBanner();
    const auto inView = [&] {
        return banner->isVisible() && banner->geometry().bottom() < banner->parentWidget()->height();
    };
    const auto afterAPassingMessage = [&] {
        f.finishBanner();
        const auto passed = std::make_shared<bool>(false);
        QTimer::singleShot(50, [passed] { *passed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(*passed, 30000);
        f.finishBanner();
    };
    afterAPassingMessage();
    QVERIFY(inView());
    QCOMPARE(plainText(f.window->cl_fWarningLabel()), told);
    QVERIFY(!banner->toolTip().isEmpty());

    f.window->cl_fUyar(QStringLiteral("Kaydedildi"), 0);
    QCOMPARE(plainText(f.window->cl_fWarningLabel()), QStringLiteral("Kaydedildi"));
    afterAPassingMessage();
    afterAPassingMessage();
    QVERIFY(inView());
    QCOMPARE(plainText(f.window->cl_fWarningLabel()), told);

    // Clicked where its text is, as the user does.
    QWidget *top = f.window.get();
    const QPoint centre = top->mapFromGlobal(banner->mapToGlobal(banner->rect().center()));
    QWidget *hit = top->childAt(centre);
    QVERIFY(hit == banner || banner->isAncestorOf(hit));
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(top, centre));
    f.finishBanner();
    QTRY_VERIFY_WITH_TIMEOUT(!banner->isVisible(), 30000);
}

void TestThemes::aSheetNamesOnlyTheProgramsOwnPictures_data()
{
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<bool>("quoted");
    for (Hostile kind : cl_fHostileKinds())
        if (kind != Hostile::Empty)
            QTest::newRow(cl_fHostileName(kind)) << kind << false;
    QTest::newRow("a link to /dev/zero, quoted") << Hostile::DeviceLink << true;
    QTest::newRow("a picture of the user's") << Hostile::Empty << false;
}

// The theme's main sheet names a picture by url() that is no picture of the
// program's own (":/..."): a link to /dev/zero, a named pipe, a folder,
// garbage, 300 MB behind a PNG's head, a file of the user's. Qt would open it by that name as it styles a button, and wait on
// the pipe for ever. Read and applied in a child of bounded memory and time,
// the sheet holds nothing up; the window comes up with the rest of the theme
// in force, without the picture, and its banner names the sheet and the
// picture once.
void TestThemes::aSheetNamesOnlyTheProgramsOwnPictures()
{
    QFETCH(Hostile, kind);
    QFETCH(bool, quoted);
    const QString sheet = stylesFolder() + QStringLiteral("dark/app.css");
    const QString picture = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("resim.png");
    auto gone = qScopeGuard([&] {
        cl_fLayHostile(Hostile::Empty, picture);
        QFile::remove(picture);
    });
    if (kind == Hostile::Empty) {
        QImage own(8, 8, QImage::Format_RGB32);
        own.fill(Qt::red);
        QVERIFY(own.save(picture, "PNG"));
    } else {
        QVERIFY(cl_fLayHostile(kind, picture, QByteArray("\x89PNG\r\n\x1a\n", 8), 300 * 1024 * 1024));
    }
    const QByteArray named = quoted ? "\"" + QFile::encodeName(picture) + "\"" : QFile::encodeName(picture);
    {
        QFile file(sheet);
        QVERIFY(file.open(QIODevice::Append));
        file.write("\nQPushButton#resimli { image: url(" + named + "); }\n");
    }
    BoundedChild child(
        [&] {
            QStringList refused;
            QStringList leftOut;
            const QStringList texts =
                _cl_styleSheets::cl_fRead(stylesFolder() + QStringLiteral("dark"), &refused, &leftOut);
            QPushButton button(QStringLiteral("Resimli"));
            button.setObjectName(QStringLiteral("resimli"));
            button.setStyleSheet(texts.at(_cl_styleSheets::App));
            button.resize(80, 30);
            button.grab();
            return (refused.join(QLatin1Char(',')) + QLatin1Char('|') + leftOut.join(QLatin1Char(','))).toUtf8();
        },
        256, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QString leftOut = QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(sheet), picture);
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput), QLatin1Char('|') + leftOut);

    MainWindowFixture f(QSize(1024, 700));
    f.finishBanner();
    QVERIFY(f.window->cl_fWarningBanner()->isVisible());
    QCOMPARE(plainText(f.window->cl_fWarningLabel()),
             QStringLiteral("Tema dosyasının programa ait olmayan bir resmi alınmadı: ") + leftOut);
    QVERIFY(f.window->cl_fWarningBanner()->height() <= f.window->height() / 2 + 1);
    // The rest of the theme is in force; the picture is named nowhere.
    QVERIFY(f.window->styleSheet().contains(QStringLiteral("QPushButton#resimli { image: url(); }")));
    QVERIFY(!f.window->styleSheet().contains(picture));
    QVERIFY(f.window->styleSheet().contains(QStringLiteral("url(:/checkmarks/")));
    // Read again at every opening: told no more.
    f.window->cl_fUyar(QStringLiteral("başka"), 0);
    f.window->cl_fUpdatestylesheet();
    f.finishBanner();
    QCOMPARE(plainText(f.window->cl_fWarningLabel()), QStringLiteral("başka"));
}

void TestThemes::laterProjectGetsTheTextsInMemory()
{
    MainWindowFixture f;
    f.newProject(QStringLiteral("First"));
    const QString shipped = styleText(QStringLiteral("dark"), _cl_styleSheets::KomutPalet);
    // A file changed on disk is not read again for the next project.
    QFile file(stylesFolder() + QStringLiteral("dark/komutpalet.css"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("QWidget { background: red; }");
    file.close();
    _cl_LadderProjeTabItem *second = f.newProject(QStringLiteral("Second"));
    QCOMPARE(second->cl_fEditor()->cl_vPaletteStyle, shipped);
}

// The project's device window: every card has the theme's card text, the
// card of the controller the project is linked to the selected one, and a
// theme change reaches the cards.
void TestThemes::deviceCardsOfAProject()
{
    cpusiniflari::kaydet();
    // Device objects live as long as the program; these stay in a list the
    // leak check of the sanitizer pass still finds.
    static auto *const kept = new QList<_cl_DeviceObject *>;
    QStringList macs;
    for (int i = 1; i <= 3; ++i) {
        auto *device = new _cl_DeviceObject;
        kept->append(device);
        device->cl_vMac = QStringLiteral("0a:1b:2c:3d:4e:8%1").arg(i);
        device->cl_vName = QStringLiteral("PLC %1").arg(i);
        device->cl_vLinkType = 1;
        device->cl_vConnected = true;
        cl_oDeviceMap.insert(device->cl_vMac, device);
        macs << device->cl_vMac;
    }
    const auto forget = qScopeGuard([&macs] {
        for (const QString &mac : qAsConst(macs))
            cl_oDeviceMap.remove(mac);
    });

    MainWindowFixture f;
    _cl_LadderProjeTabItem *item = f.newProject(QStringLiteral("Pump"));
    item->cl_fKonfigTimer()->stop();
    _cl_editor *editor = item->cl_fEditor();
    // A controller of the RZV family, which the three devices are.
    QCOMPARE(editor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RZV-396R"), 25), 0);
    QCOMPARE(editor->cl_oKonfig->cl_fCPUTipKodu(), 0);
    editor->cl_oProjeKunyesi.cl_vBagliCihaz = macs.at(1);

    _cl_frmTaban *menu = item->cl_fSideMenu();
    QVERIFY(!menu->cl_vKilit);
    QTest::mouseClick(item->cl_oDeviceButton->cl_oButon, Qt::LeftButton);
    finishSide(menu);
    _cl_devicelist *list = item->cl_fDeviceList();
    QVERIFY(list->isVisible());
    using S = _cl_styleSheets;
    const auto checkCards = [&](const QString &theme) {
        // Three rows; cards for those in the panel's view, the linked one's at the top.
        const QList<_plc_item *> cards = list->cl_fCards();
        QCOMPARE(list->cl_fDevices().size(), 3);
        QVERIFY(list->cl_fCardOf(cl_oDeviceMap.value(macs.at(1))));
        QVERIFY(styleText(theme, S::WatchDevice) != styleText(theme, S::WatchDeviceSelected));
        QCOMPARE(list->styleSheet(), styleText(theme, S::WatchDevice));
        for (_plc_item *card : cards) {
            const bool linked = card->cl_fDevice()->cl_vMac == macs.at(1);
            QCOMPARE(card->cl_vSelected, linked);
            QCOMPARE(card->styleSheet(), styleText(theme, linked ? S::WatchDeviceSelected : S::WatchDevice));
        }
    };
    checkCards(QStringLiteral("dark"));

    const QString theme = cl_oGlobalEnv->cl_vThemeName;
    const auto restore = qScopeGuard([theme] { cl_oGlobalEnv->cl_vThemeName = theme; });
    cl_oGlobalEnv->cl_vThemeName = QStringLiteral("light");
    f.window->cl_fUpdatestylesheet();
    checkCards(QStringLiteral("light"));
}

void TestThemes::settingsPanel_data()
{
    QTest::addColumn<QString>("language"); // chosen in the panel
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("warning"); // empty: no banner
    const QString tr =
        QStringLiteral("Dil ve tema değişikliği programın bir sonraki açılışında geçerli olacaktır.");
    const QString en =
        QStringLiteral("The new language and theme take effect the next time the program starts.");
    QTest::newRow("nothing touched") << "Türkçe"
                                     << "dark" << false << QString();
    QTest::newRow("theme only") << "Türkçe"
                                << "light" << true << tr;
    QTest::newRow("language only") << "English"
                                   << "dark" << true << en;
    QTest::newRow("language there and back") << "Türkçe"
                                             << "dark" << false << QString();
}

void TestThemes::settingsPanel()
{
    QFETCH(QString, language);
    QFETCH(QString, theme);
    QFETCH(bool, changed);
    QFETCH(QString, warning);
    MainWindowFixture f;
    _cl_frmTaban *start = f.window->cl_fStartPage();
    _cl_settings *form = f.window->cl_fSettingsForm();
    click(startItem(f.window.get(), QStringLiteral("Ayarlar"))->cl_oButon);
    finishSide(start);
    QVERIFY(form->isVisible());
    QCOMPARE(form->cl_fLanguageCombo()->currentText(), QStringLiteral("Türkçe"));
    QCOMPARE(form->cl_fThemeCombo()->currentText(), QStringLiteral("dark"));
    QCOMPARE(form->cl_fThemeCombo()->count(), 2);
    if (QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("language there and back"))
        choose(form->cl_fLanguageCombo(), QStringLiteral("English"));
    choose(form->cl_fLanguageCombo(), language);
    choose(form->cl_fThemeCombo(), theme);
    const QByteArray before = fileBytes(generalSettingsFile());
    click(form->cl_fCloseButton());
    finishSide(start);
    QVERIFY(start->cl_fIsClosed());
    QCOMPARE(form->cl_vChanged, changed);
    QCOMPARE(cl_oGlobalEnv->cl_vLanguageName, language);
    QCOMPARE(cl_oGlobalEnv->cl_vThemeName, theme);
    QCOMPARE(f.window->cl_fWarningBanner()->isVisible(), !warning.isEmpty());
    if (!warning.isEmpty())
        QVERIFY(f.window->cl_fWarningLabel()->text().contains(warning));
    // The general settings are written in every case, with the choices.
    QByteArray expected = before;
    expected.replace("<Languages selected=\"Türkçe\"", "<Languages selected=\"" + language.toUtf8() + "\"");
    expected.replace("<Themes selected=\"dark\"", "<Themes selected=\"" + theme.toUtf8() + "\"");
    QCOMPARE(QString::fromUtf8(fileBytes(generalSettingsFile())), QString::fromUtf8(expected));
    // The environment's default for the next test.
    cl_oGlobalEnv->cl_vLanguageName = QStringLiteral("Türkçe");
    cl_oGlobalEnv->cl_vThemeName = QStringLiteral("dark");
}

void TestThemes::chosenThemeAndLanguageAfterRestart()
{
    QImage darkShot;
    {
        MainWindowFixture f;
        QCOMPARE(f.window->styleSheet(), windowText(QStringLiteral("dark")));
        darkShot = f.window->grab().toImage();
        _cl_frmTaban *start = f.window->cl_fStartPage();
        click(startItem(f.window.get(), QStringLiteral("Ayarlar"))->cl_oButon);
        finishSide(start);
        choose(f.window->cl_fSettingsForm()->cl_fThemeCombo(), QStringLiteral("light"));
        choose(f.window->cl_fSettingsForm()->cl_fLanguageCombo(), QStringLiteral("English"));
        click(f.window->cl_fSettingsForm()->cl_fCloseButton());
        finishSide(start);
    }
    // The program starts again: the environment has only its defaults until
    // the general settings are read.
    cl_oGlobalEnv->cl_vLanguageName = QStringLiteral("Türkçe");
    cl_oGlobalEnv->cl_vThemeName = QStringLiteral("Koyu");
    MainWindowFixture again;
    QCOMPARE(cl_oGlobalEnv->cl_vThemeName, QStringLiteral("light"));
    QCOMPARE(cl_oGlobalEnv->cl_vLanguageName, QStringLiteral("English"));
    QCOMPARE(cl_oGlobalEnv->cl_vLngIndex, 1);
    QCOMPARE(again.window->styleSheet(), windowText(QStringLiteral("light")));
    QTRY_VERIFY(again.window->cl_fWebdeskFile().endsWith(QStringLiteral("webdesk_en.html")));
    const QImage lightShot = again.window->grab().toImage();
    const double share = differingShare(darkShot, lightShot);
    QVERIFY2(share > 0.3, qPrintable(QString::number(share)));
    // The settings panel shows the choices it stored; its button is English
    // now.
    click(startItem(again.window.get(), QStringLiteral("Settings"))->cl_oButon);
    finishSide(again.window->cl_fStartPage());
    QCOMPARE(again.window->cl_fSettingsForm()->cl_fThemeCombo()->currentText(), QStringLiteral("light"));
    QCOMPARE(again.window->cl_fSettingsForm()->cl_fLanguageCombo()->currentText(), QStringLiteral("English"));
}

// "Kapat" of the settings panel on a disk too full for the general
// settings: the file stays as it was, the banner says that the choice was
// not kept and why; with room again the next "Kapat" keeps it.
void TestThemes::settingsPanelOnAFullDisk()
{
    MainWindowFixture f;
    _cl_frmTaban *start = f.window->cl_fStartPage();
    _cl_settings *form = f.window->cl_fSettingsForm();
    const QByteArray before = fileBytes(generalSettingsFile());
    QVERIFY(before.size() > 256);
    click(startItem(f.window.get(), QStringLiteral("Ayarlar"))->cl_oButon);
    finishSide(start);
    choose(form->cl_fThemeCombo(), QStringLiteral("light"));
    {
        const FileSizeLimit full(rlim_t(before.size() / 2));
        QVERIFY(full.cl_fActive());
        click(form->cl_fCloseButton());
        finishSide(start);
    }
    QVERIFY(start->cl_fIsClosed());
    QVERIFY(f.window->cl_fWarningBanner()->isVisible());
    QCOMPARE(plainText(f.window->cl_fWarningLabel()),
             QStringLiteral("Genel ayarlar kaydedilemedi: %1: Dosya çok büyük")
                 .arg(QDir::toNativeSeparators(generalSettingsFile())));
    QCOMPARE(fileBytes(generalSettingsFile()), before);
    QCOMPARE(QDir(QFileInfo(generalSettingsFile()).path())
                 .entryList({QStringLiteral("kybgnrl1*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("kybgnrl1.dat")});

    click(startItem(f.window.get(), QStringLiteral("Ayarlar"))->cl_oButon);
    finishSide(start);
    QCOMPARE(form->cl_fThemeCombo()->currentText(), QStringLiteral("light"));
    click(form->cl_fCloseButton());
    finishSide(start);
    QVERIFY(fileBytes(generalSettingsFile()).contains("<Themes selected=\"light\""));
    cl_oGlobalEnv->cl_vThemeName = QStringLiteral("dark");
}

// The program's own settings store (here the command palette's "closed"
// flag, set with the palette's close button) on a full disk: the store keeps
// its old file and the banner says that the setting was not kept and why.
enum class StoreTrouble { TextCut, NoRoomForTheLock, FullFileSystem, ReadOnlyFileSystem };
Q_DECLARE_METATYPE(StoreTrouble)

void TestThemes::aSettingTheStoreCannotKeepIsTold_data()
{
    QTest::addColumn<StoreTrouble>("trouble");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("told"); // the file, then the reason
    const QString turkish = QStringLiteral("Program ayarları kaydedilemedi: %1: ");
    // The store's own writer meets the limit in the middle of the text.
    QTest::newRow("room for part of the text")
        << StoreTrouble::TextCut << false << turkish + QStringLiteral("Dosya çok büyük");
    // Qt refuses before the store's writer is asked: its lock file.
    QTest::newRow("no room for the lock file")
        << StoreTrouble::NoRoomForTheLock << false << turkish + QStringLiteral("Dosya çok büyük");
    QTest::newRow("full file system")
        << StoreTrouble::FullFileSystem << false << turkish + QStringLiteral("Diskte boş yer kalmadı");
    // Qt cannot open the file for writing.
    QTest::newRow("read-only file system")
        << StoreTrouble::ReadOnlyFileSystem << false << turkish + QStringLiteral("Disk salt okunur");
    // The program in English says it all in English, the system's reason too.
    QTest::newRow("full file system, in English")
        << StoreTrouble::FullFileSystem << true
        << QStringLiteral("The program settings could not be saved: %1: No space left on device");
    QTest::newRow("read-only file system, in English")
        << StoreTrouble::ReadOnlyFileSystem << true
        << QStringLiteral("The program settings could not be saved: %1: Read-only file system");
}

void TestThemes::aSettingTheStoreCannotKeepIsTold()
{
    QFETCH(StoreTrouble, trouble);
    QFETCH(bool, english);
    QFETCH(QString, told);
    std::unique_ptr<EnglishInstalled> inEnglish;
    if (english) {
        inEnglish = std::make_unique<EnglishInstalled>();
        QVERIFY(inEnglish->isLoaded());
    }
    // The palette shown: what an earlier row could not keep waits in the
    // process's settings until a write goes through.
    {
        SettingsStore::Settings store = SettingsStore::cl_fOpen();
        store.setValue(QStringLiteral("w1Show"), false);
    }
    MainWindowFixture f;
    _cl_komutpaleti *palette = shownPalette(f);
    QVERIFY(palette);
    QToolButton *close = closeButton(palette);
    QVERIFY(close);
    const QString path = SettingsStore::cl_fOpen().fileName();
    QFile::remove(path);
    {
        SettingsStore::Settings store = SettingsStore::cl_fOpen();
        store.setValue(QStringLiteral("w1Show"), false);
        store.setValue(QStringLiteral("server/pad"), QString(2000, QLatin1Char('x')));
    }
    const QByteArray before = fileBytes(path);
    QVERIFY(before.contains("w1Show=false") && before.size() > 1024);
    f.finishBanner();
    QVERIFY(!f.window->cl_fWarningBanner()->isVisible());
    {
        std::unique_ptr<FileSizeLimit> limit;
        std::unique_ptr<MountedFolder> mounted;
        if (trouble == StoreTrouble::TextCut || trouble == StoreTrouble::NoRoomForTheLock) {
            limit = std::make_unique<FileSizeLimit>(rlim_t(trouble == StoreTrouble::TextCut ? 512 : 8));
            QVERIFY(limit->cl_fActive());
        } else {
            mounted = std::make_unique<MountedFolder>(QFileInfo(path).path(),
                                                      trouble == StoreTrouble::FullFileSystem
                                                          ? MountedFolder::Kind::Full
                                                          : MountedFolder::Kind::ReadOnly);
            if (!mounted->cl_fActive())
                QSKIP(qPrintable(QStringLiteral("no file system of its own: ") + mounted->cl_fError()));
        }
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!palette->isVisible());
        QCOMPARE(fileBytes(path), before);
        // Told while the trouble lasts. Once it is gone, the setting that
        // waits in the process may be written by the next write of any
        // part of the program (the palette's place, a busy machine's late
        // move event), which is what a store that can keep it again does.
        QTRY_COMPARE(plainText(f.window->cl_fWarningLabel()), told.arg(QDir::toNativeSeparators(path)));
        QVERIFY(f.window->cl_fWarningBanner()->isVisible());
        QCOMPARE(fileBytes(path), before);
    }
}

// A hand edit left the store a line under a group without a name that
// repeats a real key ("[]" before "installId", as "[General]" holds it). The
// user closes the command palette: its place is written, with no word in
// the banner, and the installation id stays what the real line says.
void TestThemes::aNamelessLineInTheStoreStopsNoSetting()
{
    // The palette shown (an earlier test may have left it closed).
    {
        SettingsStore::Settings store = SettingsStore::cl_fOpen();
        store.setValue(QStringLiteral("w1Show"), false);
    }
    MainWindowFixture f;
    _cl_komutpaleti *palette = shownPalette(f);
    QVERIFY(palette);
    QToolButton *close = closeButton(palette);
    QVERIFY(close);
    const QString path = SettingsStore::cl_fOpen().fileName();
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[General]\ninstallId=5b0e7d21\n[]\ninstallId=00000000\n");
    }
    f.finishBanner();
    QVERIFY(!f.window->cl_fWarningBanner()->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!palette->isVisible());
    // The palette's place is written.
    QTRY_VERIFY2(fileBytes(path).contains("w1Position="), fileBytes(path).constData());
    QVERIFY2(!f.window->cl_fWarningBanner()->isVisible(),
             qPrintable(plainText(f.window->cl_fWarningLabel())));
    QCOMPARE(SettingsStore::cl_fOpen().value(QStringLiteral("installId")).toString(),
             QStringLiteral("5b0e7d21"));
    QVERIFY(fileBytes(path).contains("installId=5b0e7d21"));
}

void TestThemes::aSettingsStoreThatIsNoFileIsPutAside_data()
{
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<QString>("reason"); // empty: the store is read as it stands
    const QString notAFile = QStringLiteral("bir dosya değil: bir aygıt, boru ya da soket");
    QTest::newRow(cl_fHostileName(Hostile::DeviceLink)) << Hostile::DeviceLink << notAFile;
    QTest::newRow(cl_fHostileName(Hostile::Pipe)) << Hostile::Pipe << notAFile;
    QTest::newRow(cl_fHostileName(Hostile::Folder))
        << Hostile::Folder << QStringLiteral("bir klasör, dosya değil");
    QTest::newRow(cl_fHostileName(Hostile::Garbage)) << Hostile::Garbage << QString();
    QTest::newRow(cl_fHostileName(Hostile::Empty)) << Hostile::Empty << QString();
    QTest::newRow(cl_fHostileName(Hostile::Large))
        << Hostile::Large
        << QStringLiteral("çok büyük: %1, bu tür bir dosya en çok %2 olur")
               .arg(BoundedFile::cl_fSizeText(kLargeStore), BoundedFile::cl_fSizeText(SettingsStore::cl_cBound));
}

// The settings store's file (KYB/Suite.conf in the user's config folder) is
// a link to /dev/zero, a named pipe, a folder, garbage, empty, or 300 MB
// behind a valid head. Every start reads it before its window: first in a
// child of bounded memory and time the store is opened and a setting read,
// at once. Then the program starts: the window comes up and, for a file
// that is no store to read, its banner says so once, naming the file, the
// reason and where it now lies, moved aside whole; the user closes the
// command palette and its place is kept in the fresh store that took the
// file's place. Garbage and an empty file are a store with no settings.
void TestThemes::aSettingsStoreThatIsNoFileIsPutAside()
{
    QFETCH(Hostile, kind);
    QFETCH(QString, reason);
    const QString path = SettingsStore::cl_fPath();
    const QString replaced = QFileInfo(path).absolutePath() + QStringLiteral("/replaced");
    auto restore = qScopeGuard([&] {
        cl_fLayHostile(Hostile::Empty, path);
        QFile::remove(path);
        QDir(replaced).removeRecursively();
    });
    const auto lay = [&] { return cl_fLayHostile(kind, path, "[General]\nw1Show=false\n", kLargeStore); };
    QVERIFY(lay());

    BoundedChild child(
        [] {
            const QString shown =
                SettingsStore::cl_fOpen().value(QStringLiteral("w1Show"), true).toString();
            QStringList putAside;
            for (const SettingsStore::PutAside &file : SettingsStore::cl_fTakePutAside())
                putAside << QStringLiteral("%1 (%2) %3")
                                .arg(file.cl_vFile,
                                     file.cl_vReason.isEmpty() ? QString::number(file.cl_vSize) : file.cl_vReason,
                                     QFileInfo(file.cl_vKeptAt).fileName());
            return (shown + QLatin1Char('|') + putAside.join(QLatin1Char(','))).toUtf8();
        },
        256, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QString childReason = kind == Hostile::Large ? QString::number(kLargeStore) : reason;
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
             reason.isEmpty() ? QStringLiteral("true|")
                              : QStringLiteral("true|%1 (%2) Suite.conf").arg(path, childReason));

    // The same start with its window.
    QDir(replaced).removeRecursively();
    QVERIFY(lay());
    MainWindowFixture f(QSize(1024, 700));
    QVERIFY(f.window->isVisible());
    f.finishBanner();
    if (reason.isEmpty()) {
        QVERIFY(!f.window->cl_fWarningBanner()->isVisible());
        QVERIFY(!QFileInfo::exists(replaced));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(f.window->cl_fWarningBanner()->isVisible(), 30000);
        const QStringList stamps = QDir(replaced).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(stamps.size(), 1);
        const QString kept = replaced + QLatin1Char('/') + stamps.first() + QStringLiteral("/Suite.conf");
        QCOMPARE(plainText(f.window->cl_fWarningLabel()),
                 QStringLiteral("Program ayarları okunamadı: %1 (%2): yenisi açıldı, okunamayan dosya: %3")
                     .arg(QDir::toNativeSeparators(path), reason, QDir::toNativeSeparators(kept)));
        // Whole at the window's size.
        QVERIFY(f.window->cl_fWarningBanner()->height() <= f.window->height() / 2 + 1);
        // Moved aside whole: what lay there lies there.
        const QFileInfo aside(kept);
        switch (kind) {
        case Hostile::DeviceLink:
            QCOMPARE(aside.symLinkTarget(), QStringLiteral("/dev/zero"));
            break;
        case Hostile::Pipe:
            QVERIFY(aside.exists() && !aside.isFile() && !aside.isDir());
            break;
        case Hostile::Folder:
            QVERIFY(aside.isDir());
            break;
        default:
            QCOMPARE(aside.size(), kLargeStore);
        }
        QVERIFY(!QFileInfo::exists(path));
    }
    // The store in the file's place keeps what the user does.
    _cl_komutpaleti *palette = shownPalette(f);
    QVERIFY(palette);
    QToolButton *close = closeButton(palette);
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!palette->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).isFile() && fileBytes(path).contains("w1Show=true"), 30000);
    QVERIFY(!plainText(f.window->cl_fWarningLabel()).startsWith(QStringLiteral("Program ayarları kaydedilemedi")));
}

// The store's file is a named pipe in a folder the program cannot change (a
// read-only file system): it cannot be moved aside. The window comes up all
// the same, says in red that this run's settings will not be kept, and why;
// the run keeps them in a store of its own. In a child: the run's own store
// stays its own to the end of that process.
void TestThemes::aSettingsStoreThatCannotBePutAsideLeavesTheRunItsOwn()
{
    const QString path = SettingsStore::cl_fPath();
    auto restore = qScopeGuard([&] { QFile::remove(path); });
    QVERIFY(cl_fLayHostile(Hostile::Pipe, path));
    BoundedChild child(
        [&] {
            MountedFolder readOnly(QFileInfo(path).absolutePath(), MountedFolder::Kind::ReadOnly);
            if (!readOnly.cl_fActive())
                return (QStringLiteral("skip|") + readOnly.cl_fError()).toUtf8();
            MainWindowFixture f(QSize(1024, 700));
            f.finishBanner();
            const QString told = f.window->cl_fWarningBanner()->isVisible()
                                     ? plainText(f.window->cl_fWarningLabel())
                                     : QString();
            SettingsStore::Settings store = SettingsStore::cl_fOpen();
            store.setValue(QStringLiteral("w1Show"), true);
            store.sync();
            const QString kept = store.fileName();
            return QStringList{told, QString::number(kept.startsWith(QDir::tempPath() + QLatin1Char('/'))),
                               QString::number(store.status()),
                               QString::number(fileBytes(kept).contains("w1Show=true"))}
                .join(QLatin1Char('|'))
                .toUtf8();
        },
        512, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QString output = QString::fromUtf8(child.cl_fResult().cl_vOutput);
    if (output.startsWith(QLatin1String("skip|")))
        QSKIP(qPrintable(QStringLiteral("no file system of its own: ") + output.mid(5)));
    QCOMPARE(output,
             QStringLiteral("Program ayarları okunamadı: %1 (bir dosya değil: bir aygıt, boru ya da "
                            "soket); kenara da alınamadı (%2): bu çalışmanın ayarları saklanmayacak|1|0|1")
                 .arg(QDir::toNativeSeparators(path), SystemReason::cl_fText(EROFS)));
    // The pipe is where it was.
    QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
}

void TestThemes::closingWithTheSettingsPanelOutKeepsTheChoice_data()
{
    QTest::addColumn<int>("answer"); // 0: nothing to save, the window closes at once
    QTest::addColumn<int>("signal"); // the program ended by it instead; 0: closed
    QTest::newRow("the window closes") << 0 << 0;
    QTest::newRow("Evet to the save question") << 1 << 0;
    QTest::newRow("Hayır to the save question") << 2 << 0;
    QTest::newRow("SIGTERM: a logout, a shutdown, kill") << 0 << int(SIGTERM);
    QTest::newRow("SIGHUP: its terminal closed") << 0 << int(SIGHUP);
    QTest::newRow("SIGINT: Ctrl+C") << 0 << int(SIGINT);
}

// The program ends while the settings panel is still out, closed or by a
// termination signal: the theme and language chosen in it are kept as its
// "Kapat" keeps them, and are in force at the next start.
void TestThemes::closingWithTheSettingsPanelOutKeepsTheChoice()
{
    QFETCH(int, answer);
    QFETCH(int, signal);
    const auto restore = qScopeGuard([] {
        cl_oGlobalEnv->cl_vLanguageName = QStringLiteral("Türkçe");
        cl_oGlobalEnv->cl_vThemeName = QStringLiteral("dark");
        cl_oGlobalEnv->cl_vLngIndex = 0;
    });
    {
        MainWindowFixture f;
        if (answer != 0) {
            _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Kazan"));
            QVERIFY(tab);
            // A rung label put on its page: a change to save.
            tab->cl_fEditor()->cl_oAktifLayer->cl_fAddLabel();
            QVERIFY(tab->cl_fEditor()->cl_vDegisiklikVar);
            f.window->cl_fTabs()->setCurrentIndex(0);
        }
        _cl_frmTaban *start = f.window->cl_fStartPage();
        click(startItem(f.window.get(), QStringLiteral("Ayarlar"))->cl_oButon);
        finishSide(start);
        _cl_settings *form = f.window->cl_fSettingsForm();
        QVERIFY(form->isVisible());
        choose(form->cl_fThemeCombo(), QStringLiteral("light"));
        choose(form->cl_fLanguageCombo(), QStringLiteral("English"));
        if (signal != 0) {
            QList<int> codes;
            _cl_programEnd end(f.window.get(), [&codes](int code) { codes << code; });
            QVERIFY(end.cl_fInstall());
            QVERIFY(::raise(signal) == 0);
            QTRY_COMPARE(codes, QList<int>{128 + signal});
        } else {
            QCOMPARE(f.window->close(), answer == 0);
        }
        if (answer != 0) {
            QVERIFY(f.window->cl_fQuestionBanner()->isVisible());
            f.finishBanner();
            click(f.window->cl_fQuestionButton(answer));
            f.finishBanner();
            QCOMPARE(f.quits, 1);
        }
        const QByteArray stored = fileBytes(generalSettingsFile());
        QVERIFY2(stored.contains("<Themes selected=\"light\"") &&
                     stored.contains("<Languages selected=\"English\""),
                 stored.constData());
    }
    cl_oGlobalEnv->cl_vLanguageName = QStringLiteral("Türkçe");
    cl_oGlobalEnv->cl_vThemeName = QStringLiteral("Koyu");
    MainWindowFixture again;
    QCOMPARE(cl_oGlobalEnv->cl_vThemeName, QStringLiteral("light"));
    QCOMPARE(cl_oGlobalEnv->cl_vLanguageName, QStringLiteral("English"));
    QCOMPARE(again.window->styleSheet(), windowText(QStringLiteral("light")));
    // The panel opened again shows the choice kept.
    click(startItem(again.window.get(), QStringLiteral("Settings"))->cl_oButon);
    finishSide(again.window->cl_fStartPage());
    QCOMPARE(again.window->cl_fSettingsForm()->cl_fThemeCombo()->currentText(), QStringLiteral("light"));
}

// The languages of the shipped general settings, read as XML.
QStringList shippedLanguages()
{
    QStringList names;
    QXmlStreamReader xml(fileBytes(ShippedData::cl_fShippedFolder() + QStringLiteral("/kybgnrl1.dat")));
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::Invalid)
        if (xml.isStartElement() && xml.name() == QLatin1String("Language"))
            names << xml.attributes().value(QStringLiteral("Name")).toString();
    return names;
}

void TestThemes::everyLanguageIsOfferedAndEnglishTakesEffect_data()
{
    QTest::addColumn<bool>("olderCopy");
    QTest::newRow("the shipped settings in the data folder") << false;
    // The data folder keeps the copy of its first start, which may list
    // fewer languages than the program ships now.
    QTest::newRow("an older copy naming only Turkish") << true;
}

// The settings panel's language list, opened with the mouse, offers every
// language of the shipped general settings; English picked from it with the
// mouse is in force after a restart as the README tells: the start page, the
// command library's names, the page kinds and the program's own texts are
// English.
void TestThemes::everyLanguageIsOfferedAndEnglishTakesEffect()
{
    QFETCH(bool, olderCopy);
    // The environment's languages for the tests after this one.
    const auto restore = qScopeGuard([] {
        cl_oGlobalEnv->cl_vLanguageName = QStringLiteral("Türkçe");
        cl_oGlobalEnv->cl_vLngIndex = 0;
        _cl_generalSettings::cl_fAddMissingLanguages(ShippedData::cl_fShippedFolder() +
                                                     QStringLiteral("/kybgnrl1.dat"));
    });
    const QStringList languages = shippedLanguages();
    QCOMPARE(languages, (QStringList{"Türkçe", "English"}));
    if (olderCopy) {
        QByteArray older = fileBytes(generalSettingsFile());
        const int english = older.indexOf("<Language Name=\"English\"");
        QVERIFY(english > 0);
        older.remove(english, older.indexOf('\n', english) + 1 - english);
        QFile file(generalSettingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(older);
    }
    // A program starting knows no language before it reads its settings.
    cl_oGlobalEnv->cl_vLanguages.clear();
    {
        MainWindowFixture f(QSize(1280, 800));
        _cl_frmTaban *start = f.window->cl_fStartPage();
        click(startItem(f.window.get(), QStringLiteral("Ayarlar"))->cl_oButon);
        finishSide(start);
        QComboBox *combo = f.window->cl_fSettingsForm()->cl_fLanguageCombo();
        QVERIFY(combo->isVisible());
        QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, combo->rect().center());
        QAbstractItemView *list = combo->view();
        QTRY_VERIFY(list->isVisible());
        QStringList offered;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            offered << list->model()->index(row, 0).data().toString();
        QStringList expected = languages;
        offered.sort();
        expected.sort();
        QCOMPARE(offered, expected);
        const QModelIndex english = list->model()->index(combo->findText(QStringLiteral("English")), 0);
        // A list takes no click as quick as a double click after it opened
        // (the release of the click that opened it).
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(english).center());
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(combo->currentText(), QStringLiteral("English"));
        click(f.window->cl_fSettingsForm()->cl_fCloseButton());
        finishSide(start);
        QVERIFY(f.window->cl_fWarningLabel()->text().contains(
            QStringLiteral("The new language and theme take effect the next time the program starts.")));
        // Until then the program goes on in Turkish: a project made now reads
        // its commands in Turkish, and its file says they are.
        _cl_LadderProjeTabItem *now = f.newQuietProject(QStringLiteral("Simdi"));
        QVERIFY(now);
        _cl_editor *nowEditor = now->cl_fEditor();
        cpusiniflari::kaydet();
        QCOMPARE(nowEditor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RLQ-164R"), 25), 0);
        nowEditor->cl_fKonfigKomutlarYukle();
        QCOMPARE(nowEditor->cl_oKutuphane.cl_fEntry(22)->cl_fNameText(),
                 QStringLiteral("Çekme gecikmeli zaman rölesi"));
        QCOMPARE(cl_oGlobalEnv->cl_vLngIndex, 0);
        QVERIFY(nowEditor->cl_fProjeKaydetDosya(nowEditor->cl_oProjeKunyesi.cl_vDosyaYolu));
        const QByteArray saved = fileBytes(nowEditor->cl_oProjeKunyesi.cl_vDosyaYolu);
        const auto streamed = [](const QString &text) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << text;
            return bytes;
        };
        QVERIFY(saved.contains(streamed(QStringLiteral("Türkçe"))));
        QVERIFY(!saved.contains(streamed(QStringLiteral("English"))));
    }
    // The program starts again.
    cl_oGlobalEnv->cl_vLanguageName = QStringLiteral("Türkçe");
    cl_oGlobalEnv->cl_vLanguages.clear();
    MainWindowFixture again(QSize(1280, 800));
    QCOMPARE(cl_oGlobalEnv->cl_vLanguageName, QStringLiteral("English"));
    QCOMPARE(cl_oGlobalEnv->cl_vLngIndex, 1);
    QTRY_VERIFY(again.window->cl_fWebdeskFile().endsWith(QStringLiteral("webdesk_en.html")));
    _cl_LadderProjeTabItem *tab = again.newQuietProject(QStringLiteral("Dil"));
    QVERIFY(tab);
    _cl_editor *editor = tab->cl_fEditor();
    // The command library is read for the project's CPU.
    cpusiniflari::kaydet();
    QCOMPARE(editor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RLQ-164R"), 25), 0);
    editor->cl_fKonfigKomutlarYukle();
    const _cl_commandDef *timer = editor->cl_oKutuphane.cl_fEntry(22);
    QVERIFY(timer);
    QCOMPARE(timer->cl_fNameText(), QStringLiteral("On-delay timer"));
    QStringList kinds;
    for (int i = 0; i < editor->cl_oAltProgramCombo->count(); ++i)
        kinds << editor->cl_oAltProgramCombo->itemText(i);
    QVERIFY2(kinds.contains(QStringLiteral("Sub-programs")), qPrintable(kinds.join(", ")));
    // A sub-program is offered to the call commands by its name in English
    // as in Turkish: the build finds the sub-program a call names.
    QComboBox *groups = editor->cl_oAltProgramCombo;
    groups->setCurrentIndex(groups->findData(1));
    emit groups->activated(groups->currentIndex());
    editor->cl_oDetayCombo->setCurrentIndex(editor->cl_oDetayCombo->findData(0));
    QVERIFY(editor->cl_fAddLayer(QStringLiteral("Dolum"), QString()));
    for (int command : {cl_cCallCommand, cl_cCallWithParametersCommand}) {
        const _cl_commandOperandDef &called = editor->cl_oKutuphane.cl_fEntry(command)->cl_vOperandDefs.at(0);
        const int position = called.cl_vItemNames.indexOf(QStringLiteral("Dolum"));
        QVERIFY(position >= 0);
        QCOMPARE(cl_fInCurrentLanguage(called.cl_vItemTexts.value(position)), QStringLiteral("Dolum"));
    }
    // The program's own texts: the side menu's buttons.
    QVERIFY(startItem(again.window.get(), QStringLiteral("Settings")));
    QVERIFY(!startItem(again.window.get(), QStringLiteral("Ayarlar")));
}

LUMERA_TEST_MAIN(TestThemes)
#include "tst_themes.moc"
