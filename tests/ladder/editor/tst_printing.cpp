// The connection drawings printed from the editor's toolbar, driven as a user
// drives them: "Yazdır" slides out its window, its PDF button asks for the
// file and writes the cover and the drawing of every configured module
// (read back with pdftotext), its printer button sends them to the default
// printer; the outcome is told to the user and the window closes again.
#include "app/widgets/frmtoppanel.h"
#include "core/globalenv.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/otumkonfig.h"
#include "hardware/temperature/sicakliksiniflari.h"
#include "platform/systemreason.h"
#include "platform/writefailure.h"
#include "tests/app/savedialoguser.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/support/catalogue.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

#include <cerrno>
#include <memory>

#include <sys/stat.h>

using namespace lumera;
using namespace lumera::test;

namespace {

const QString kPdfButton = QStringLiteral("Bağlantı şemasını PDF olarak üret.");
const QString kPrintButton = QStringLiteral("Bağlantı şemasını yazdır.");

// A project of a CPU and three expansion modules, shown as its tab shows it.
struct PrintWindow
{
    PrintWindow()
    {
        cpusiniflari::kaydet();
        iosiniflari::kaydet();
        sicakliksiniflari::kaydet();
        editor = project.cl_vEditor;
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Pompa.zpr"))));
        editor->cl_oProjeKunyesi.cl_vProjeAdi = QStringLiteral("Pompa istasyonu");
        editor->cl_oProjeKunyesi.cl_vYazan = QStringLiteral("Ayşe Demir");
        for (const QString &model : {QStringLiteral("RZV-396R"), QStringLiteral("VRC-88R"),
                                     QStringLiteral("VRC-44R"), QStringLiteral("VRC-08T")})
            QVERIFY(editor->cl_oKonfig->cl_fModulEkle(model, 25) >= 0);
        editor->cl_fUpdateToolbarForLayer();
        area = editor->cl_fContentArea();
        area->resize(1100, 700);
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area));
    }

    // Opens the toolbar's print window and clicks one of its buttons.
    void clickPrintButton(const QString &tooltip)
    {
        QToolButton *print = toolButton(editor, QStringLiteral("Yazdır"));
        QVERIFY(print && print->isVisible());
        QTest::mouseClick(print, Qt::LeftButton);
        finishSlide(editor);
        QVERIFY(editor->cl_oUstPanel->cl_fIsOpen());
        QToolButton *button = windowButton(editor->cl_oYazdirPenceresi, tooltip);
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        finishSlide(editor);
    }

    EditorProject project;
    _cl_editor *editor = nullptr;
    QWidget *area = nullptr;
};

QString pdfText(const QString &file)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return QString();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// What a reader nobody here wrote says of the PDF: its pages and their size
// (pdfinfo), and whether the whole page can be drawn (pdftoppm); empty when
// either refuses the file.
QString pdfPages(const QString &file)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    if (!info.waitForFinished(60000) || info.exitCode() != 0)
        return QString();
    const QString said = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpression size(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts(.*)$"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch page = size.match(said);
    QTemporaryDir drawn;
    QProcess draw;
    draw.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-singlefile"), file,
                drawn.filePath(QStringLiteral("page"))});
    if (!draw.waitForFinished(60000) || draw.exitCode() != 0 || !draw.readAllStandardError().isEmpty() ||
        QFileInfo(drawn.filePath(QStringLiteral("page.ppm"))).size() < 1000)
        return QString();
    return QStringLiteral("%1 page(s), %2 x %3%4")
        .arg(pages.match(said).captured(1))
        .arg(qRound(page.captured(1).toDouble()))
        .arg(qRound(page.captured(2).toDouble()))
        .arg(page.captured(3).trimmed().isEmpty() ? QString()
                                                  : QLatin1Char(' ') + page.captured(3).trimmed());
}

// One A4 sheet, landscape, as the printer lays it out.
const QString kWholeSheet = QStringLiteral("1 page(s), 842 x 595 (A4)");

} // namespace

class TestEditorPrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext is missing (poppler-utils; scripts/install-deps.sh installs it)");
    }

    void pdfButton_data()
    {
        QTest::addColumn<QString>("answer"); // inside the project folder; empty: cancelled
        QTest::addColumn<QString>("file");   // what is written there; empty: nothing
        QTest::addColumn<QString>("message"); // empty: none
        QTest::addColumn<int>("level");
        QTest::newRow("chosen file") << "Pompa bağlantı.pdf"
                                     << "Pompa bağlantı.pdf"
                                     << "PDF dosyası oluşturuldu: %1" << 0;
        QTest::newRow("a name without the extension gets it") << "Yol1_baglanti"
                                                              << "Yol1_baglanti.pdf"
                                                              << "PDF dosyası oluşturuldu: %1" << 0;
        QTest::newRow("another extension is part of the name") << "baglanti.v2"
                                                               << "baglanti.v2.pdf"
                                                               << "PDF dosyası oluşturuldu: %1" << 0;
        // A file that could not be written is named by its whole path, with
        // the system's reason: a folder that is not there, and a path under a
        // regular file, which fails for every user, root too.
        QTest::newRow("folder that does not exist")
            << "yok/baglanti.pdf"
            << ""
            << "PDF Dosya oluşturulamadı! %1 (Böyle bir dosya ya da klasör yok)" << 1;
        QTest::newRow("under a regular file")
            << "notlar.txt/baglanti.pdf"
            << ""
            << "PDF Dosya oluşturulamadı! %1 (Yolun bir parçası klasör değil)" << 1;
        QTest::newRow("cancelled") << ""
                                   << ""
                                   << "" << 0;
    }

    void pdfButton()
    {
        QFETCH(QString, answer);
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(int, level);
        const bool written = !file.isEmpty();
        PrintWindow window;
        _cl_editor *editor = window.editor;
        const QString answered = answer.isEmpty() ? QString() : window.project.path(answer);
        const QString target = written ? window.project.path(file) : QString();
        // A file written, or not written, is named by its whole path.
        if (written)
            message = message.arg(QDir::toNativeSeparators(target));
        else if (!answered.isEmpty())
            message = message.arg(QDir::toNativeSeparators(answered));
        // The regular file a failing path leads through.
        {
            QFile notes(window.project.path(QStringLiteral("notlar.txt")));
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("notlar\n");
        }
        QStringList askedIn;
        editor->cl_vConnectionsFileQuestion = [&](const QString &folder) {
            askedIn << folder;
            return answered;
        };
        const QStringList before =
            QDir(window.project.cl_vFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        window.clickPrintButton(kPdfButton);
        QCOMPARE(askedIn, QStringList{window.project.cl_vFolder.path()});
        // The window the button was used from is closed again.
        QVERIFY(editor->cl_oUstPanel->cl_fIsClosed());
        if (message.isEmpty())
            QVERIFY(window.project.cl_vWarnings.isEmpty());
        else
            QVERIFY2(window.project.warned(message, level),
                     qPrintable(window.project.cl_vWarnings.value(0).first));
        QCOMPARE(window.project.cl_vWarnings.size(), message.isEmpty() ? 0 : 1);

        // Nothing but the one file: none under the name as typed when the
        // extension was added, none where the folder is missing.
        QStringList made =
            QDir(window.project.cl_vFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QString &name : qAsConst(before))
            made.removeOne(name);
        QCOMPARE(made, written ? QStringList{file} : QStringList());
        if (!written)
            return;
        const QString text = pdfText(target);
        QVERIFY2(text.contains(QStringLiteral("Pompa istasyonu")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Ayşe Demir")));
        QVERIFY(text.contains(editor->cl_oProjeKunyesi.cl_vRevizyonTarihi));
        for (const QString &slot : {QStringLiteral("SL:1"), QStringLiteral("SL:2"), QStringLiteral("SL:3")})
            QVERIFY2(text.contains(slot), qPrintable(slot));
        QVERIFY(!text.contains(QStringLiteral("SL:4")));
    }

    void eachDrawingIsHeadedWithItsModel_data()
    {
        QTest::addColumn<QString>("cpu");
        QTest::addColumn<QString>("module");  // empty: the CPU alone
        QTest::addColumn<QString>("heading"); // the model the drawing names
        QTest::addColumn<QString>("wrong");   // the template's own heading, not printed
        QTest::newRow("thermocouple on the universal template") << "RZV-396R"
                                                                << "VRC-20TC"
                                                                << "VRC-20TC"
                                                                << "VRC-40U";
        QTest::newRow("PID outputs on the universal template") << "RZV-396R"
                                                               << "VRC-40UT"
                                                               << "VRC-40UT"
                                                               << "VRC-40U";
        QTest::newRow("four outputs on the two-output template") << "RZV-396R"
                                                                 << "VRC-04ANX"
                                                                 << "VRC-04ANX"
                                                                 << "VRC-02A";
        QTest::newRow("the universal module's own") << "RZV-396R"
                                                    << "VRC-40U"
                                                    << "VRC-40U"
                                                    << "VRC-42U";
        QTest::newRow("CPU sharing its template") << "RLQ-286UA"
                                                  << ""
                                                  << "RLQ-286UA"
                                                  << "RLQ-2118R";
    }

    // The PDF of a module whose drawing template serves several models is
    // headed with the model the user configured.
    void eachDrawingIsHeadedWithItsModel()
    {
        QFETCH(QString, cpu);
        QFETCH(QString, module);
        QFETCH(QString, heading);
        QFETCH(QString, wrong);
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        cpusiniflari::kaydet();
        iosiniflari::kaydet();
        sicakliksiniflari::kaydet();
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Kazan.zpr"))));
        QVERIFY(editor->cl_oKonfig->cl_fModulEkle(cpu, 25) >= 0);
        if (!module.isEmpty())
            QVERIFY2(editor->cl_oKonfig->cl_fModulEkle(module, 25) > 0,
                     qPrintable(project.cl_vWarnings.value(0).first));
        const QString file = project.path(QStringLiteral("baglanti.pdf"));
        editor->cl_vConnectionsFileQuestion = [&](const QString &) { return file; };
        editor->cl_fUpdateToolbarForLayer();
        QWidget *area = editor->cl_fContentArea();
        area->resize(1100, 700);
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area));
        QToolButton *print = toolButton(editor, QStringLiteral("Yazdır"));
        QVERIFY(print && print->isVisible());
        QTest::mouseClick(print, Qt::LeftButton);
        finishSlide(editor);
        QToolButton *button = windowButton(editor->cl_oYazdirPenceresi, kPdfButton);
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        finishSlide(editor);
        QVERIFY2(
            project.warned(QStringLiteral("PDF dosyası oluşturuldu: ") + QDir::toNativeSeparators(file), 0),
            qPrintable(project.cl_vWarnings.value(0).first));
        // A model name as a word of its own ("VRC-40U" is not "VRC-40UT").
        const auto named = [](const QString &model) {
            return QRegularExpression(QRegularExpression::escape(model) + QStringLiteral("(?![A-Z0-9])"));
        };
        const QString text = pdfText(file);
        QVERIFY2(text.contains(named(heading)), qPrintable(text));
        QVERIFY2(!text.contains(named(wrong)), qPrintable(text));
    }

    void theTitleBlockSpeaksTheLanguageShown_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("words");  // the cover's own, as printed
        QTest::addColumn<QStringList>("absent"); // none of these
        const QStringList turkish{QStringLiteral("Proje"), QStringLiteral("Notlar"),
                                  QStringLiteral("Sorumlu"), QStringLiteral("Tarih"),
                                  QStringLiteral("Bağlantı şeması")};
        const QStringList english{QStringLiteral("Project"), QStringLiteral("Notes"),
                                  QStringLiteral("Responsible"), QStringLiteral("Date"),
                                  QStringLiteral("Connection diagram")};
        QTest::newRow("Türkçe") << false << turkish << english;
        QTest::newRow("English") << true << english << turkish;
    }

    // The cover's title block and the drawings' own words are printed in the
    // language the program shows; the project's own texts as they stand.
    void theTitleBlockSpeaksTheLanguageShown()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, words);
        QFETCH(QStringList, absent);
        std::unique_ptr<EnglishInstalled> catalogue;
        if (english)
            catalogue = std::make_unique<EnglishInstalled>();
        PrintWindow window;
        _cl_editor *editor = window.editor;
        const QString file = window.project.path(QStringLiteral("baglanti.pdf"));
        editor->cl_vConnectionsFileQuestion = [&](const QString &) { return file; };
        QToolButton *print = toolButton(editor, english ? QStringLiteral("Print") : QStringLiteral("Yazdır"));
        QVERIFY(print && print->isVisible());
        QTest::mouseClick(print, Qt::LeftButton);
        finishSlide(editor);
        QToolButton *button =
            windowButton(editor->cl_oYazdirPenceresi,
                         english ? QStringLiteral("Make the connection diagram as a PDF.") : kPdfButton);
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        finishSlide(editor);
        QVERIFY(QFileInfo::exists(file));
        const QStringList lines = pdfText(file).split(QLatin1Char('\n'));
        const auto printed = [&lines](const QString &word) {
            for (const QString &line : lines)
                if (line.simplified() == word || line.simplified().startsWith(word + QLatin1Char(' ')))
                    return true;
            return false;
        };
        for (const QString &word : words)
            QVERIFY2(printed(word), qPrintable(word + QStringLiteral(" | ") + lines.join(QLatin1Char('|'))));
        for (const QString &word : absent)
            QVERIFY2(!printed(word), qPrintable(word + QStringLiteral(" | ") + lines.join(QLatin1Char('|'))));
        // The project's own texts as they were typed.
        QVERIFY(lines.join(QLatin1Char(' ')).contains(QStringLiteral("Pompa istasyonu")));
        QVERIFY(lines.join(QLatin1Char(' ')).contains(QStringLiteral("Ayşe Demir")));
        // No Turkish letter in English but in what the user typed.
        if (english) {
            const QString text = lines.join(QLatin1Char(' '))
                                     .remove(QStringLiteral("Pompa istasyonu"))
                                     .remove(QStringLiteral("Ayşe Demir"));
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[çğıİöşüÇĞÖŞÜ]"))), qPrintable(text));
        }
    }

    // The print button only where no printer is set up: no test ever sends
    // a real print job.
    void printButtonWithoutAPrinter()
    {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("this machine has a printer");
        PrintWindow window;
        window.clickPrintButton(kPrintButton);
        QVERIFY2(window.project.warned(QStringLiteral("Rapor yazdırılamadı!"), 1),
                 qPrintable(window.project.cl_vWarnings.value(0).first));
        QVERIFY(window.editor->cl_oUstPanel->cl_fIsClosed());
    }

    void aPdfThatCannotBeWrittenLeavesTheOldOne_data()
    {
        QTest::addColumn<bool>("full"); // a full disk; else a read-only folder
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        QTest::newRow("full disk, over the old PDF") << true << "eski.pdf" << ENOSPC;
        QTest::newRow("full disk, a new name") << true << "yeni.pdf" << ENOSPC;
        QTest::newRow("read-only folder, over the old PDF") << false << "eski.pdf" << EROFS;
        QTest::newRow("read-only folder, a new name") << false << "yeni.pdf" << EROFS;
    }

    // The PDF button over a folder that takes no PDF: the disk has room for
    // less than the sheet (some 8 kB), or the folder is read-only. The red
    // banner names the whole path and the system's reason, the PDF there
    // before is the same to the byte, and nothing else is left in the folder
    // (no PDF cut short, none of 0 bytes, no temporary).
    void aPdfThatCannotBeWrittenLeavesTheOldOne()
    {
        QFETCH(bool, full);
        QFETCH(QString, name);
        QFETCH(int, error);
        PrintWindow window;
        _cl_editor *editor = window.editor;
        const QString old = window.project.path(QStringLiteral("eski.pdf"));
        const QString target = window.project.path(name);
        editor->cl_vConnectionsFileQuestion = [&](const QString &) { return old; };
        window.clickPrintButton(kPdfButton);
        QCOMPARE(pdfPages(old), kWholeSheet);
        const QByteArray before = fileBytes(old);
        QVERIFY2(before.size() > 8192 + 4096, qPrintable(QString::number(before.size())));
        window.project.cl_vWarnings.clear();
        const QString folder = window.project.cl_vFolder.path();
        const QStringList entries = entriesOf(folder);

        const MountedFolder disk(folder, full ? MountedFolder::Kind::Full : MountedFolder::Kind::ReadOnly,
                                 8192);
        if (!disk.cl_fActive())
            QSKIP(qPrintable(QStringLiteral("no file system of its own: ") + disk.cl_fError()));
        editor->cl_vConnectionsFileQuestion = [&](const QString &) { return target; };
        window.clickPrintButton(kPdfButton);
        const QString told = WriteFailure::cl_fText(QStringLiteral("PDF Dosya oluşturulamadı!"), target,
                                                    SystemReason::cl_fText(error));
        QVERIFY2(window.project.warned(told, 1), qPrintable(window.project.cl_vWarnings.value(0).first));
        QCOMPARE(window.project.cl_vWarnings.size(), 1);
        QVERIFY(!window.project.cl_vWarnings.constFirst().first.contains(QStringLiteral("oluşturuldu")));
        QCOMPARE(fileBytes(old), before);
        // The full disk's filler beside what was there.
        QStringList left = entriesOf(folder);
        left.removeOne(QStringLiteral(".filler"));
        QCOMPARE(left, entries);
    }

    void aPdfThroughALinkLandsInTheFileItLeadsTo_data()
    {
        QTest::addColumn<bool>("there");   // the file the link leads to exists
        QTest::addColumn<bool>("replace"); // the question's answer
        QTest::newRow("a link to a file, replaced") << true << true;
        QTest::newRow("a link to a file, not replaced") << true << false;
        QTest::newRow("a link to no file yet") << false << true;
    }

    // "plink.pdf" in the project's folder is a link to a file elsewhere. The
    // name typed into the real chooser: the question names the link and the
    // file it leads to; "Evet" writes a whole PDF into that file, which keeps
    // its mode, the link staying a link, and the banner names both; "Hayır"
    // keeps the chooser open and writes nothing.
    void aPdfThroughALinkLandsInTheFileItLeadsTo()
    {
        QFETCH(bool, there);
        QFETCH(bool, replace);
        PrintWindow window;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("hedef.pdf"));
        const QString link = window.project.path(QStringLiteral("plink.pdf"));
        if (there) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old drawing\n");
            old.close();
            QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ReadGroup));
        }
        QVERIFY(QFile::link(target, link));
        const QByteArray before = fileBytes(target);

        const QString shown = QStringLiteral("%1 (bağlantının gösterdiği dosya: %2)").arg(link, target);
        SaveDialogUser user(QStringLiteral("plink"), replace ? QMessageBox::Yes : QMessageBox::No);
        window.clickPrintButton(kPdfButton);
        QVERIFY(user.cl_vSeen);
        QCOMPARE(user.cl_vQuestions,
                 QStringList{QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(shown)});
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        QCOMPARE(entriesOf(window.project.cl_vFolder.path()),
                 (QStringList{QStringLiteral("Pompa.zpr"), QStringLiteral("Pompa.zpr.csv"),
                              QStringLiteral("plink.pdf")}));
        if (!replace) {
            QVERIFY(user.cl_vStayedOpen);
            QVERIFY(window.project.cl_vWarnings.isEmpty());
            QCOMPARE(fileBytes(target), before);
            QCOMPARE(QFileInfo::exists(target), there);
            return;
        }
        QVERIFY2(window.project.warned(QStringLiteral("PDF dosyası oluşturuldu: ") + shown, 0),
                 qPrintable(window.project.cl_vWarnings.value(0).first));
        QCOMPARE(pdfPages(target), kWholeSheet);
        QCOMPARE(entriesOf(elsewhere.path()), QStringList{QStringLiteral("hedef.pdf")});
        // The mode the user gave the file it replaced.
        struct stat status
        {
        };
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
        if (there)
            QCOMPARE(int(status.st_mode & 0777), 0640);
    }

    // Each print draws what the configuration holds then.
    void aSecondPrintFollowsTheConfiguration()
    {
        PrintWindow window;
        _cl_editor *editor = window.editor;
        const QString first = window.project.path(QStringLiteral("bir.pdf"));
        const QString second = window.project.path(QStringLiteral("iki.pdf"));
        editor->cl_vConnectionsFileQuestion = [&](const QString &) { return first; };
        window.clickPrintButton(kPdfButton);
        QVERIFY(editor->cl_oKonfig->cl_fModulEkle(QStringLiteral("VRC-88R"), 25) >= 0);
        editor->cl_vConnectionsFileQuestion = [&](const QString &) { return second; };
        window.clickPrintButton(kPdfButton);
        QVERIFY(!pdfText(first).contains(QStringLiteral("SL:4")));
        QVERIFY(pdfText(second).contains(QStringLiteral("SL:4")));
    }
};

LUMERA_TEST_MAIN(TestEditorPrinting)

#include "tst_printing.moc"
