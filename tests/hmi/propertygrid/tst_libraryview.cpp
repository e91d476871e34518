// The image library dialog as the user meets it: which folder and picture it
// opens on for a stored path, what OK, a double click, Return, İptal and
// Escape give back, and how it lists folders and pictures.

#include "core/boundedfile.h"
#include "core/picturecache.h"
#include "hmi/propertygrid/libraryview.h"
#include "hmi/propertygrid/picitem.h"
#include "platform/drawingchild.h"
#include "platform/picturework.h"
#include "tests/hmi/propertygrid/propertygridfixture.h"
#include "tests/support/boundedchild.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/hostilepictures.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/middlecolour.h"
#include "tests/support/testenvironment.h"
#include "tests/support/windowping.h"

#include <QBuffer>
#include <QTextDocument>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTcpServer>

using namespace lumera;
using lumera::test::Hostile;

namespace {

// A picture file far beyond a picture's bound: 300 MB, a hole behind a PNG head.
constexpr qint64 kLarge = 300LL * 1024 * 1024;

} // namespace

class TestLibraryView : public QObject
{
    Q_OBJECT

private:
    lumera::test::PictureFolders *folders = nullptr;

    // The form's widgets, by their object names (d: a dialog pointer of any kind).
    template <class D> static QListWidget *folderList(const D &d)
    {
        return (&*d)->template findChild<QListWidget *>(QStringLiteral("list_dizinler"));
    }
    template <class D> static QListWidget *fileList(const D &d)
    {
        return (&*d)->template findChild<QListWidget *>(QStringLiteral("listWidget"));
    }
    template <class D> static QLineEdit *pathField(const D &d)
    {
        return (&*d)->template findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    }
    template <class D> static QPushButton *okButton(const D &d)
    {
        return (&*d)->template findChild<QPushButton *>(QStringLiteral("pushButton"));
    }
    template <class D> static QPushButton *cancelButton(const D &d)
    {
        return (&*d)->template findChild<QPushButton *>(QStringLiteral("pushButton_2"));
    }

    // Whether every preview of the folder shown has come (each is read
    // beside the window and shown when it has).
    static bool allCame(_cl_libraryview *dialog)
    {
        for (const _cl_picitem &item : qAsConst(dialog->cl_oPicItems))
            if (item.cl_vComing)
                return false;
        return true;
    }

    static void waitForThePreviews(_cl_libraryview *dialog)
    {
        if (!QTest::qWaitFor([dialog] { return allCame(dialog); }, 60000))
            qWarning("previews did not come");
    }

    // A preview read as the dialog reads it: beside the window, waited for.
    static _cl_picitem readItem(const QString &path)
    {
        _cl_picitem item(path);
        QObject context;
        bool came = false;
        QImage preview;
        QString reason;
        const auto take = [&](const QImage &image, const QString &why) {
            preview = image;
            reason = why;
            came = true;
        };
        if (_cl_pictureCache::cl_fPictureLater(path, _cl_picitem::cl_fPreviewDrawn(), 0, &context, take,
                                               &preview, &reason))
            came = true;
        if (!QTest::qWaitFor([&came] { return came; }, 60000))
            qWarning("preview did not come");
        item.cl_fTake(preview, reason);
        return item;
    }

    _cl_libraryview *openOn(const QString &cellText, const QString &library = QString())
    {
        auto *dialog = new _cl_libraryview;
        dialog->cl_fSetPaths(library.isEmpty() ? folders->library : library, folders->projectFile, cellText);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog))
            qWarning("dialog not exposed");
        waitForThePreviews(dialog);
        return dialog;
    }

    static QString shownFolder(_cl_libraryview *dialog)
    {
        const QListWidgetItem *item = folderList(dialog)->currentItem();
        return item ? item->text() : QString();
    }

    static QString currentPicture(_cl_libraryview *dialog)
    {
        const int row = fileList(dialog)->currentRow();
        return row >= 0 ? dialog->cl_oPicItems.at(row).cl_vFileName : QString();
    }

    static QStringList pictureNames(_cl_libraryview *dialog)
    {
        QStringList names;
        for (const _cl_picitem &item : qAsConst(dialog->cl_oPicItems))
            names << item.cl_vFileName;
        names.sort();
        return names;
    }

    static void clickFolder(_cl_libraryview *dialog, const QString &name)
    {
        QListWidget *list = folderList(dialog);
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
        waitForThePreviews(dialog);
    }

    static QPoint pictureCentre(_cl_libraryview *dialog, const QString &fileName)
    {
        for (int row = 0; row < dialog->cl_oPicItems.size(); ++row)
            if (dialog->cl_oPicItems.at(row).cl_vFileName == fileName) {
                QListWidget *list = fileList(dialog);
                return list->visualItemRect(list->item(row)).center();
            }
        return QPoint(-1, -1);
    }

    static void clickPicture(_cl_libraryview *dialog, const QString &fileName, bool twice = false)
    {
        const QPoint at = pictureCentre(dialog, fileName);
        QVERIFY2(at.x() >= 0, qPrintable(fileName));
        QWidget *viewport = fileList(dialog)->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    }

private slots:
    void initTestCase()
    {
        folders = new lumera::test::PictureFolders;
        folders->addFolder(QStringLiteral("gifonly"), {QStringLiteral("a.gif")});
        folders->addFolder(QStringLiteral("bozuk"), {QStringLiteral("kirik.png"), QStringLiteral("b.gif")});
    }

    void cleanupTestCase() { delete folders; }

    // The shipped library comes with the data folder.
    void samplePicturesAreInstalled()
    {
        QScopedPointer<_cl_libraryview> dialog(openOn(QString()));
        clickFolder(dialog.data(), QStringLiteral("pompa"));
        QCOMPARE(pictureNames(dialog.data()),
                 QStringList({QStringLiteral("p1.svg"), QStringLiteral("p2.svg"), QStringLiteral("p3.png")}));
        clickFolder(dialog.data(), QStringLiteral("vana"));
        QCOMPARE(pictureNames(dialog.data()),
                 QStringList({QStringLiteral("v1.svg"), QStringLiteral("v2.svg"), QStringLiteral("v3.png")}));
    }

    // Where the dialog opens for a stored path, and what İptal gives back.
    void opensOnTheStoredPicture_data()
    {
        QTest::addColumn<QString>("cellText");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("cancelled"); // relative to the data folder; "" for empty

        QTest::newRow("library svg") << "<DATAPATH>/pompa/p1.svg"
                                     << "pompa"
                                     << "p1.svg"
                                     << "scada_data/lib/pompa/p1.svg";
        QTest::newRow("library png") << "<DATAPATH>/vana/v3.png"
                                     << "vana"
                                     << "v3.png"
                                     << "scada_data/lib/vana/v3.png";
        QTest::newRow("project picture") << "<PROJEPATH>logo.png"
                                         << "Proje dizini"
                                         << "logo.png"
                                         << "projeler/tank/logo.png";
        QTest::newRow("library folder gone") << "<DATAPATH>/yok/x.png"
                                             << "Proje dizini"
                                             << ""
                                             << "scada_data/lib/yok/x.png";
        QTest::newRow("picture gone") << "<DATAPATH>/pompa/eski.svg"
                                      << "pompa"
                                      << ""
                                      << "scada_data/lib/pompa/eski.svg";
        QTest::newRow("no prefix") << "/somewhere/p1.svg"
                                   << "Proje dizini"
                                   << ""
                                   << "";
        QTest::newRow("empty") << ""
                               << "Proje dizini"
                               << ""
                               << "";
    }

    void opensOnTheStoredPicture()
    {
        QFETCH(QString, cellText);
        QFETCH(QString, folder);
        QFETCH(QString, picture);
        QFETCH(QString, cancelled);

        QScopedPointer<_cl_libraryview> dialog(openOn(cellText));
        QSignalSpy told(dialog.data(), &_cl_libraryview::cl_ssecilendosya);
        QCOMPARE(shownFolder(dialog.data()), folder);
        QCOMPARE(currentPicture(dialog.data()), picture);
        QVERIFY(fileList(dialog)->hasFocus());
        if (!picture.isEmpty())
            QVERIFY(pathField(dialog)->text().endsWith(QLatin1Char('/') + picture));

        QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->cl_fChosenImage(),
                 cancelled.isEmpty() ? QString() : cl_oGlobalEnv->cl_vAppDataPath + cancelled);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.at(0).at(0).toString(), QString());
    }

    // The project folder first, then the library's folders; nothing else.
    void listsTheLibraryFolders()
    {
        QScopedPointer<_cl_libraryview> dialog(openOn(QString()));
        QListWidget *list = folderList(dialog);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Proje dizini"));
        QStringList rest;
        for (int row = 1; row < list->count(); ++row)
            rest << list->item(row)->text();
        rest.sort();
        QCOMPARE(rest, QStringList({QStringLiteral("bozuk"), QStringLiteral("gifonly"),
                                    QStringLiteral("pompa"), QStringLiteral("vana")}));
        QCOMPARE(pathField(dialog)->text(), folders->library);
        QCOMPARE(pictureNames(dialog.data()), QStringList({QStringLiteral("logo.png")}));
    }

    // Ways of confirming or leaving after clicking picture p2.svg of "pompa".
    void confirming_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("OK") << "ok" << true;
        QTest::newRow("double click") << "double" << true;
        QTest::newRow("Return") << "return" << true;
        QTest::newRow("İptal") << "cancel" << false;
        QTest::newRow("Escape") << "escape" << false;
    }

    void confirming()
    {
        QFETCH(QString, how);
        QFETCH(bool, accepted);

        QScopedPointer<_cl_libraryview> dialog(openOn(QStringLiteral("<DATAPATH>/pompa/p1.svg")));
        QSignalSpy told(dialog.data(), &_cl_libraryview::cl_ssecilendosya);
        const QString picked = folders->library + QStringLiteral("/pompa/p2.svg");
        clickPicture(dialog.data(), QStringLiteral("p2.svg"), how == QLatin1String("double"));
        QCOMPARE(currentPicture(dialog.data()), QStringLiteral("p2.svg"));
        QCOMPARE(pathField(dialog)->text(), picked);

        if (how == QLatin1String("ok"))
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        else if (how == QLatin1String("return"))
            QTest::keyClick(fileList(dialog), Qt::Key_Return);
        else if (how == QLatin1String("cancel"))
            QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(fileList(dialog), Qt::Key_Escape);

        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(accepted ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(told.size(), 1);
        if (accepted) {
            QCOMPARE(dialog->cl_fChosenImage(), picked);
            QCOMPARE(told.at(0).at(0).toString(), picked);
        } else {
            // Leaving gives back the picture the cell held, and tells nobody a pick.
            QCOMPARE(dialog->cl_fChosenImage(), folders->library + QStringLiteral("/pompa/p1.svg"));
            QCOMPARE(told.at(0).at(0).toString(), QString());
        }
    }

    // The picture the user clicks is marked as the chosen one on either
    // theme: its entry shows the theme's selection, its name reads on it at
    // 4.5:1, and a frame round it stands out from the list at 3:1; the
    // picture beside it keeps the list's own face. Measured on the list as
    // it is drawn.
    void theChosenPictureIsMarked_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("dark") << "dark";
        QTest::newRow("light") << "light";
    }

    void theChosenPictureIsMarked()
    {
        QFETCH(QString, theme);
        lumera::test::ApplicationTheme applied(theme);
        QVERIFY(applied.isLoaded());
        QScopedPointer<_cl_libraryview> dialog(openOn(QStringLiteral("<DATAPATH>/vana/v1.svg")));
        clickPicture(dialog.data(), QStringLiteral("v2.svg"));
        QCOMPARE(currentPicture(dialog.data()), QStringLiteral("v2.svg"));
        QListWidget *list = fileList(dialog);
        const QImage shot = list->viewport()->grab().toImage();
        const auto entryOf = [&](const QString &name) {
            for (int row = 0; row < dialog->cl_oPicItems.size(); ++row)
                if (dialog->cl_oPicItems.at(row).cl_vFileName == name)
                    return list->visualItemRect(list->item(row));
            return QRect();
        };
        const QRect chosen = entryOf(QStringLiteral("v2.svg"));
        const QRect beside = entryOf(QStringLiteral("v3.png"));
        QVERIFY(!chosen.isEmpty() && !beside.isEmpty());
        // What the ring of two pixels round an entry shows most of, and the
        // band of its name under the picture.
        const auto ringColour = [&shot](const QRect &entry) {
            return lumera::test::middleColour(shot, entry, entry.adjusted(2, 2, -2, -2));
        };
        const auto nameBand = [](const QRect &entry) {
            return QRect(entry.left() + 4, entry.bottom() - 26, entry.width() - 8, 22);
        };
        const QColor listFace = ringColour(beside);
        const double frame = _cl_colourContrast::cl_fOf(ringColour(chosen), listFace);
        QVERIFY2(frame >= 3.0,
                 qPrintable(QStringLiteral("the chosen picture's frame %1 on the list's %2: %3:1")
                                .arg(ringColour(chosen).name(), listFace.name())
                                .arg(frame, 0, 'f', 2)));
        const lumera::test::RenderedText name = lumera::test::renderedText(shot, nameBand(chosen));
        const lumera::test::RenderedText other = lumera::test::renderedText(shot, nameBand(beside));
        QVERIFY2(name.contrast >= 4.5, qPrintable(QStringLiteral("the chosen name %1 on %2: %3:1")
                                                      .arg(name.ink.name(), name.face.name())
                                                      .arg(name.contrast, 0, 'f', 2)));
        QVERIFY2(other.contrast >= 4.5, qPrintable(QStringLiteral("a name %1 on %2: %3:1")
                                                       .arg(other.ink.name(), other.face.name())
                                                       .arg(other.contrast, 0, 'f', 2)));
        // Behind the chosen name lies the theme's selection (as the style
        // shades it), not the list's face.
        const QColor selection = list->palette().color(QPalette::Active, QPalette::Highlight);
        QVERIFY2(_cl_colourContrast::cl_fOf(name.face, selection) < 1.1,
                 qPrintable(name.face.name() + QStringLiteral(" behind the chosen name, not ") +
                            selection.name()));
        QVERIFY2(_cl_colourContrast::cl_fOf(other.face, selection) > 1.2,
                 qPrintable(other.face.name() + QStringLiteral(" behind a name not chosen")));
    }

    // OK without a current picture gives an empty result.
    void okWithoutAPicture_data()
    {
        QTest::addColumn<QString>("folder"); // clicked first; "" = none
        QTest::addColumn<int>("pictures");

        QTest::newRow("folder clicked") << "vana" << 3;
        QTest::newRow("only gifs") << "gifonly" << 0;
        QTest::newRow("project folder, no picture of it") << "" << 1;
    }

    void okWithoutAPicture()
    {
        QFETCH(QString, folder);
        QFETCH(int, pictures);

        QScopedPointer<_cl_libraryview> dialog(
            openOn(folder.isEmpty() ? QStringLiteral("x.png") : QStringLiteral("<DATAPATH>/pompa/p1.svg")));
        QSignalSpy told(dialog.data(), &_cl_libraryview::cl_ssecilendosya);
        if (!folder.isEmpty())
            clickFolder(dialog.data(), folder);
        QCOMPARE(fileList(dialog)->count(), pictures);
        QCOMPARE(dialog->cl_oPicItems.size(), pictures);
        // Taking the focus does not make the first picture current.
        fileList(dialog)->setFocus(Qt::TabFocusReason);
        QCOMPARE(fileList(dialog)->currentRow(), -1);

        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->cl_fChosenImage(), QString());
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.at(0).at(0).toString(), QString());
    }

    void missingLibraryLeavesBothListsEmpty()
    {
        QScopedPointer<_cl_libraryview> dialog(
            openOn(QStringLiteral("<PROJEPATH>logo.png"), folders->library + QStringLiteral("_yok")));
        QCOMPARE(folderList(dialog)->count(), 0);
        QCOMPARE(fileList(dialog)->count(), 0);
        QTest::keyClick(dialog.data(), Qt::Key_Return);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->cl_fChosenImage(), QString());
    }

    // Whether a preview label shows a picture holding the given colour.
    static bool showsColour(QLabel *label, const QColor &colour)
    {
        const QImage shot = label->grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (qAbs(c.red() - colour.red()) < 8 && qAbs(c.green() - colour.green()) < 8 &&
                    qAbs(c.blue() - colour.blue()) < 8)
                    return true;
            }
        return false;
    }

    // A name as its entry shows it: whole where it fits the entry's 92
    // pixels of text, else cut in its middle with "…".
    static QString shownName(const QString &fileName)
    {
        return QFontMetrics(QApplication::font()).elidedText(fileName, Qt::ElideMiddle, 92);
    }

    static QLabel *previewOf(_cl_libraryview *dialog, const QString &fileName)
    {
        for (int row = 0; row < dialog->cl_oPicItems.size(); ++row)
            if (dialog->cl_oPicItems.at(row).cl_vFileName == fileName)
                return qobject_cast<QLabel *>(fileList(dialog)->itemWidget(fileList(dialog)->item(row)));
        return nullptr;
    }

    // Each picture is an entry with its preview; SVG and PNG pictures are
    // drawn, and one that cannot be read still has its entry under its name.
    void previewEntries()
    {
        const QColor pumpBlue(58, 123, 213);
        QScopedPointer<_cl_libraryview> dialog(openOn(QString()));
        clickFolder(dialog.data(), QStringLiteral("pompa"));
        for (int row = 0; row < fileList(dialog)->count(); ++row)
            QCOMPARE(fileList(dialog)->item(row)->sizeHint(), QSize(100, 120));
        for (const QString &name : {QStringLiteral("p1.svg"), QStringLiteral("p3.png")}) {
            QLabel *label = previewOf(dialog.data(), name);
            QVERIFY(label);
            QVERIFY(label->text().contains(name));
            QVERIFY2(showsColour(label, pumpBlue), qPrintable(name));
        }

        clickFolder(dialog.data(), QStringLiteral("bozuk"));
        QCOMPARE(pictureNames(dialog.data()), QStringList({QStringLiteral("kirik.png")}));
        QLabel *broken = previewOf(dialog.data(), QStringLiteral("kirik.png"));
        QVERIFY(broken);
        QVERIFY(broken->text().contains(QStringLiteral("kirik.png")));
        QVERIFY(!showsColour(broken, pumpBlue));
    }

    // File names are outside text: they stay text in the preview markup. No
    // picture lies at these paths, so the entry says it could not be read.
    void previewMarkupEscapesTheName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("shownName");

        QTest::newRow("plain") << "p1.svg"
                               << "p1.svg";
        QTest::newRow("markup") << "a<b>&c.png"
                                << "a&lt;b&gt;&amp;c.png";
        QTest::newRow("quote and hash") << "x\"#1.png"
                                        << "x&quot;#1.png";
        QTest::newRow("a picture's markup") << "<img src=\"x.png\">.png"
                                            << "&lt;img src=&quot;x.png&quot;&gt;.png";
    }

    void previewMarkupEscapesTheName()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, shownName);

        const _cl_picitem item = readItem(QStringLiteral("/lib/") + fileName);
        QCOMPARE(item.cl_vFileName, fileName);
        QCOMPARE(item.cl_vFullPath, QStringLiteral("/lib/") + fileName);
        QCOMPARE(item.cl_vReason, QStringLiteral("böyle bir dosya yok"));
        QCOMPARE(item.cl_vPreviewHtml,
                 QStringLiteral("<p align=\"center\">%1</p><p align=\"center\"><small>okunamadı</small></p>")
                     .arg(shownName));
    }

    // A picture's preview carries the picture's pixels, never its path.
    void previewCarriesThePictureNotItsPath()
    {
        const QString path = folders->projectFolder + QStringLiteral("/logo.png");
        const _cl_picitem item = readItem(path);
        QCOMPARE(item.cl_vReason, QString());
        QVERIFY(!item.cl_vPreviewHtml.contains(QStringLiteral("file:")));
        QVERIFY(!item.cl_vPreviewHtml.contains(folders->projectFolder));
        const QString prefix = QStringLiteral("<img src=\"data:image/png;base64,");
        const int at = item.cl_vPreviewHtml.indexOf(prefix);
        QVERIFY(at >= 0);
        const int end = item.cl_vPreviewHtml.indexOf(QLatin1Char('"'), at + prefix.size());
        const QImage shown = QImage::fromData(
            QByteArray::fromBase64(item.cl_vPreviewHtml.mid(at + prefix.size(), end - at - prefix.size()).toLatin1()),
            "PNG");
        QCOMPARE(shown.size(), QSize(12, 8));
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::darkGreen));
    }

    void aPictureThatIsNoFileHoldsNothingUp_data()
    {
        QTest::addColumn<Hostile>("kind");
        QTest::addColumn<QString>("reason"); // empty: the folder lists no entry of that name
        const QString notAFile = QStringLiteral("bir dosya değil: bir aygıt, boru ya da soket");
        const qint64 bound = BoundedFile::cl_fBound(BoundedFile::Kind::Picture);
        QTest::newRow(test::cl_fHostileName(Hostile::DeviceLink)) << Hostile::DeviceLink << notAFile;
        QTest::newRow(test::cl_fHostileName(Hostile::Pipe)) << Hostile::Pipe << QString();
        QTest::newRow(test::cl_fHostileName(Hostile::Folder)) << Hostile::Folder << QString();
        QTest::newRow(test::cl_fHostileName(Hostile::Garbage))
            << Hostile::Garbage << QStringLiteral("bir resim olarak okunamadı");
        QTest::newRow(test::cl_fHostileName(Hostile::Empty)) << Hostile::Empty << QStringLiteral("dosya boş");
        QTest::newRow(test::cl_fHostileName(Hostile::Large))
            << Hostile::Large
            << QStringLiteral("çok büyük: %1, bu tür bir dosya en çok %2 olur")
                   .arg(BoundedFile::cl_fSizeText(kLarge), BoundedFile::cl_fSizeText(bound));
    }

    // A name in the project folder ("h.png") that is no picture to read: a
    // link to /dev/zero, a named pipe, a folder, garbage, an empty file, a
    // PNG head followed by 300 MB. Its preview is made, and drawn as the
    // dialog's label draws it, at once and without the memory growth: first
    // in a child of bounded memory and time, then in the dialog, where the
    // user clicks the project folder and finds the other pictures drawn and
    // this one's entry saying that it could not be read, and why.
    void aPictureThatIsNoFileHoldsNothingUp()
    {
        QFETCH(Hostile, kind);
        QFETCH(QString, reason);
        const QString path = folders->projectFolder + QStringLiteral("/h.png");
        auto gone = qScopeGuard([&] { test::cl_fLayHostile(Hostile::Empty, path) && QFile::remove(path); });
        QByteArray head;
        {
            QBuffer buffer(&head);
            buffer.open(QIODevice::WriteOnly);
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            QVERIFY(picture.save(&buffer, "PNG"));
        }
        QVERIFY(test::cl_fLayHostile(kind, path, head, kLarge));

        test::BoundedChild child(
            [&] {
                const _cl_picitem item = readItem(path);
                QLabel label;
                label.setTextFormat(Qt::RichText);
                label.setText(item.cl_vPreviewHtml);
                label.resize(100, 120);
                label.grab();
                return item.cl_vReason.toUtf8();
            },
            256, 60);
        QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
        QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
        if (!reason.isEmpty())
            QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput), reason);

        QScopedPointer<_cl_libraryview> dialog(openOn(QString()));
        clickFolder(dialog.data(), QStringLiteral("vana"));
        clickFolder(dialog.data(), QStringLiteral("Proje dizini"));
        QTRY_COMPARE_WITH_TIMEOUT(shownFolder(dialog.data()), QStringLiteral("Proje dizini"), 30000);
        // The project's own picture is drawn as ever.
        QLabel *logo = previewOf(dialog.data(), QStringLiteral("logo.png"));
        QVERIFY(logo);
        QVERIFY(showsColour(logo, QColor(Qt::darkGreen)));
        if (reason.isEmpty()) {
            QCOMPARE(pictureNames(dialog.data()), QStringList({QStringLiteral("logo.png")}));
            return;
        }
        QCOMPARE(pictureNames(dialog.data()), QStringList({QStringLiteral("h.png"), QStringLiteral("logo.png")}));
        QLabel *entry = previewOf(dialog.data(), QStringLiteral("h.png"));
        QVERIFY(entry);
        QTextDocument shown;
        shown.setHtml(entry->text());
        QCOMPARE(shown.toPlainText(), QStringLiteral("h.png\nokunamadı"));
        QVERIFY(!showsColour(entry, QColor(Qt::blue)));
        int row = 0;
        while (dialog->cl_oPicItems.at(row).cl_vFileName != QLatin1String("h.png"))
            ++row;
        QCOMPARE(fileList(dialog)->item(row)->toolTip(), QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(path), reason));
        // It can still be picked; the panel build says why it is not drawn.
        clickPicture(dialog.data(), QStringLiteral("h.png"));
        QCOMPARE(pathField(dialog)->text(), path);
    }

    void aPictureIsMeasuredAndDrawnFromItsOwnBytes_data()
    {
        QTest::addColumn<test::HostilePicture>("kind");
        for (test::HostilePicture kind : test::cl_fHostilePictureKinds())
            QTest::newRow(test::cl_fHostilePictureName(kind)) << kind;
    }

    // A picture in the project folder that would cost far more than its
    // bytes (a PNG of about 1 MB that decodes to 20000 x 20000, a PNG or a
    // drawing of 10500 x 10000, just beyond a picture's pixels, a drawing of
    // 20000000 x 20000000, a drawing holding that PNG; a GIF of 43 bytes on a
    // canvas of 16000 x 16000, an icon holding a PNG of 20000 x 20000, each
    // named as a PNG or held in a drawing; a drawing whose uses fan out 13
    // levels deep or whose entity of 4000 letters is used 100000 times; a PNG
    // whose texts inflate to 800 MB, a JPEG of 100000 comments), or a drawing naming what lies outside it (a
    // named pipe, /dev/zero, that PNG beside it, an address on this machine, a style sheet, or all that from
    // a drawing it holds). In a child of bounded memory and time the user opens the library and clicks the
    // project folder: its pictures come up drawn, this one's entry says that it could not be read and its
    // tooltip names the file and why. Nothing connects to the address.
    void aPictureIsMeasuredAndDrawnFromItsOwnBytes()
    {
        QFETCH(test::HostilePicture, kind);
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        const QString file = test::cl_fHostilePictureFile(kind);
        const QString path = folders->projectFolder + QLatin1Char('/') + file;
        auto gone = qScopeGuard([&] {
            for (const char *end : {"", ".pipe", ".huge"})
                QFile::remove(path + QLatin1String(end));
        });
        const QString reason = test::cl_fLayHostilePicture(kind, path, listener.serverPort());
        QVERIFY(!reason.isEmpty());

        test::BoundedChild child(
            [&] {
                QScopedPointer<_cl_libraryview> dialog(openOn(QString()));
                clickFolder(dialog.data(), QStringLiteral("vana"));
                clickFolder(dialog.data(), QStringLiteral("Proje dizini"));
                if (!QTest::qWaitFor([&] { return previewOf(dialog.data(), file) != nullptr; }, 30000))
                    return QByteArrayLiteral("no entry");
                QLabel *entry = previewOf(dialog.data(), file);
                QLabel *logo = previewOf(dialog.data(), QStringLiteral("logo.png"));
                QString tip;
                for (int row = 0; row < dialog->cl_oPicItems.size(); ++row)
                    if (dialog->cl_oPicItems.at(row).cl_vFileName == file)
                        tip = fileList(dialog)->item(row)->toolTip();
                QTextDocument shown;
                shown.setHtml(entry ? entry->text() : QString());
                return QStringList{shown.toPlainText(), tip,
                                   QString::number(logo && showsColour(logo, QColor(Qt::darkGreen))),
                                   QString::number(entry && showsColour(entry, QColor(Qt::blue)))}
                    .join(QLatin1Char('|'))
                    .toUtf8();
            },
            256, 60);
        QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 60000);
        QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
        QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
                 QStringList({file + QStringLiteral("\nokunamadı"),
                              QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(path), reason),
                              QStringLiteral("1"), QStringLiteral("0")})
                     .join(QLatin1Char('|')));
        QVERIFY(!listener.waitForNewConnection(0));
    }

    // Drawings from outside whose drawing costs far more than their bytes
    // say, in the project folder: one polygon of 20000 points crossing itself
    // everywhere (minutes in Qt's renderer at its own 500 x 500, though the
    // preview's 80 x 80 draws in time), a polyline of 99000 points stroked 40
    // wide (a minute at its own 1600 x 400, too long at 80 px high as well)
    // and a drawing of 300 kB using an entity of 4000 letters 100000 times
    // (gigabytes of text). In a child of 600 MB the user opens the library
    // and clicks the project folder: each is drawn at the size the preview
    // shows it, so the polygon's preview is drawn; the polyline is refused,
    // its entry saying it could not be read and its tooltip that it takes
    // too long to draw, the entities' that they expand too far. A page that
    // shows the polygon at its own size refuses it there, for its time. The
    // window answers: the user clicks the project's logo, then the polyline,
    // the path field follows each click, and the polyline chosen says why
    // under the list and in the path field's tooltip.
    void aCostlyDrawingIsDrawnOrRefusedWithinItsBound()
    {
        const QColor red(200, 0, 0);
        const QString folder = folders->projectFolder + QLatin1Char('/');
        auto gone = qScopeGuard([&] {
            for (const char *name : {"kesisen.svg", "kalin.svg", "h.svg"})
                QFile::remove(folder + QLatin1String(name));
        });
        for (const auto &laid :
             {qMakePair(QStringLiteral("kesisen.svg"), test::cl_fSelfCrossingPolygon(20000, 500, red)),
              qMakePair(QStringLiteral("kalin.svg"), test::cl_fFatPolyline(99000, QSize(1600, 400), 40))}) {
            QFile file(folder + laid.first);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(laid.second) == laid.second.size());
        }
        const QString entities = test::cl_fLayHostilePicture(test::HostilePicture::DrawingOfEntities,
                                                             folder + QStringLiteral("h.svg"));
        QVERIFY(!entities.isEmpty());

        test::BoundedChild child(
            [&] {
                QScopedPointer<_cl_libraryview> dialog(openOn(QString()));
                clickFolder(dialog.data(), QStringLiteral("vana"));
                clickFolder(dialog.data(), QStringLiteral("Proje dizini"));
                if (!QTest::qWaitFor([&] { return previewOf(dialog.data(), QStringLiteral("kalin.svg")); },
                                     30000))
                    return QByteArrayLiteral("no entry");
                QStringList seen;
                for (const char *name : {"kesisen.svg", "kalin.svg", "h.svg"}) {
                    const QString file = QString::fromLatin1(name);
                    QLabel *entry = previewOf(dialog.data(), file);
                    QTextDocument shown;
                    shown.setHtml(entry ? entry->text() : QString());
                    QString tip;
                    for (int row = 0; row < dialog->cl_oPicItems.size(); ++row)
                        if (dialog->cl_oPicItems.at(row).cl_vFileName == file)
                            tip = fileList(dialog)->item(row)->toolTip();
                    seen << shown.toPlainText().replace(QChar::ObjectReplacementCharacter, QLatin1Char('#'))
                         << tip << QString::number(entry && showsColour(entry, red));
                }
                // The window answers the user's next clicks.
                clickPicture(dialog.data(), QStringLiteral("logo.png"));
                seen << pathField(dialog)->text();
                auto *reason = dialog->findChild<QLabel *>(QStringLiteral("label_reason"));
                seen << (reason ? reason->text() : QStringLiteral("no reason line"));
                clickPicture(dialog.data(), QStringLiteral("kalin.svg"));
                seen << pathField(dialog)->text() << reason->text().remove(QStringLiteral("Okunamadı: "))
                     << reason->toolTip() << pathField(dialog)->toolTip();
                // A page reads the polygon the way the preview did.
                QString onAPage;
                const QImage page =
                    _cl_pictureCache::cl_fReadImage(folder + QStringLiteral("kesisen.svg"), &onAPage,
                                                    BoundedPicture::Drawn::cl_fWithinTheBound());
                seen << onAPage << QString::number(page.isNull());
                return seen.join(QLatin1Char('|')).toUtf8();
            },
            600, 60);
        QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
        QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
        const QString native = QDir::toNativeSeparators(folder);
        const QString fatRefused = QStringLiteral("%1kalin.svg (%2)").arg(native, test::cl_fTooLongToDraw());
        QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
                 QStringList({QStringLiteral("#\n") + shownName(QStringLiteral("kesisen.svg")),
                              QStringLiteral("kesisen.svg"), QStringLiteral("1"),
                              QStringLiteral("kalin.svg\nokunamadı"), fatRefused, QStringLiteral("0"),
                              QStringLiteral("h.svg\nokunamadı"),
                              QStringLiteral("%1h.svg (%2)").arg(native, entities), QStringLiteral("0"),
                              folder + QStringLiteral("logo.png"), QString(),
                              folder + QStringLiteral("kalin.svg"), test::cl_fTooLongToDraw(), fatRefused,
                              fatRefused, test::cl_fTooLongToDraw(), QStringLiteral("1")})
                     .join(QLatin1Char('|')));
    }

    // A name longer than its entry: cut in its middle with "…", so that its
    // kind still shows, and whole in the entry's tooltip; a picture with such
    // a name that cannot be read names its whole path and why. The user
    // clicks each: the path field has the whole path, and the one that cannot
    // be read says why under the list.
    void aLongNameIsCutWithAnEllipsisAndWholeInItsTooltip()
    {
        const QString folder = folders->projectFolder + QLatin1Char('/');
        const QString drawn = QStringLiteral("pompa-istasyonu-logosu-buyuk.png");
        const QString unread = QStringLiteral("bozuk-pompa-istasyonu-resmi.png");
        auto gone = qScopeGuard([&] {
            QFile::remove(folder + drawn);
            QFile::remove(folder + unread);
        });
        QVERIFY(QFile::copy(folder + QStringLiteral("logo.png"), folder + drawn));
        {
            QFile broken(folder + unread);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("not a picture");
        }
        QScopedPointer<_cl_libraryview> dialog(openOn(QString()));
        clickFolder(dialog.data(), QStringLiteral("vana"));
        clickFolder(dialog.data(), QStringLiteral("Proje dizini"));
        auto *reasonLine = dialog->findChild<QLabel *>(QStringLiteral("label_reason"));
        QVERIFY(reasonLine);
        for (const QString &file : {drawn, unread}) {
            QLabel *entry = previewOf(dialog.data(), file);
            QVERIFY2(entry, qPrintable(file));
            QTextDocument shown;
            shown.setHtml(entry->text());
            const QString name = shown.toPlainText()
                                     .remove(QChar::ObjectReplacementCharacter)
                                     .section('\n', 0, 0, QString::SectionSkipEmpty);
            QVERIFY2(name.contains(QChar(0x2026)) && name != file, qPrintable(name));
            QCOMPARE(name, shownName(file));
            QVERIFY(QFontMetrics(entry->font()).horizontalAdvance(name) <= 92);
            int row = 0;
            while (dialog->cl_oPicItems.at(row).cl_vFileName != file)
                ++row;
            const bool refused = file == unread;
            const QString refusal = QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(folder + file),
                                                                  dialog->cl_oPicItems.at(row).cl_vReason);
            QCOMPARE(fileList(dialog)->item(row)->toolTip(), refused ? refusal : file);
            clickPicture(dialog.data(), file);
            QCOMPARE(pathField(dialog)->text(), folder + file);
            QCOMPARE(reasonLine->text(),
                     refused ? QStringLiteral("Okunamadı: ") + dialog->cl_oPicItems.at(row).cl_vReason
                             : QString());
            QCOMPARE(reasonLine->toolTip(), refused ? refusal : QString());
            QCOMPARE(pathField(dialog)->toolTip(), refused ? refusal : QString());
        }
        QVERIFY(!reasonLine->text().isEmpty());
        // The reason fits its line under the list.
        const QStringList problems =
            test::layoutProblems(dialog.data()).filter(QStringLiteral("label_reason"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void aLargePhotographIsPreviewedScaled_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("room"); // MiB: less than the picture decoded whole
        const QColor photographed(30, 60, 200);
        QTest::newRow("a JPEG of 8000 x 6000")
            << "foto.jpg" << test::cl_fLargeJpeg(8000, 6000, photographed) << 160;
        // Room for the coefficients and the threads that scale the eighth.
        QTest::newRow("a progressive JPEG of 8000 x 6000")
            << "foto.jpg" << test::cl_fLargeJpeg(8000, 6000, photographed, test::JpegScans::Progressive)
            << 256;
        QTest::newRow("a progressive JPEG of 6000 x 4000 in full colour")
            << "foto.jpg" << test::cl_fLargeJpeg(6000, 4000, photographed, test::JpegScans::Progressive, true)
            << 256;
        QTest::newRow("a PNG of 8000 x 6000")
            << "foto.png" << test::cl_fColouredPng(8000, 6000, photographed) << 160;
    }

    // A photograph of 48 megapixels from a phone (8000 x 6000) in the
    // project folder, as a camera writes it, progressive as a web page or an
    // editor saves it, or as a PNG: more than a picture is held at (192 MB
    // decoded whole, 144 MB of a progressive one's coefficients besides). In
    // a child with less room than the whole picture and its coefficients
    // together, the user opens the
    // library and clicks the project folder: the photograph's entry shows it
    // under its name, decoded at the preview's height, and nothing says it
    // could not be read.
    void aLargePhotographIsPreviewedScaled()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(int, room);
        const QColor photographed(30, 60, 200);
        const QString path = folders->projectFolder + QLatin1Char('/') + file;
        auto gone = qScopeGuard([&] { QFile::remove(path); });
        QFile laid(path);
        QVERIFY(laid.open(QIODevice::WriteOnly));
        QVERIFY(laid.write(bytes) > 0);
        laid.close();

        test::BoundedChild child(
            [&] {
                QScopedPointer<_cl_libraryview> dialog(openOn(QString()));
                clickFolder(dialog.data(), QStringLiteral("vana"));
                clickFolder(dialog.data(), QStringLiteral("Proje dizini"));
                if (!QTest::qWaitFor([&] { return previewOf(dialog.data(), file); }, 30000))
                    return QByteArrayLiteral("no entry");
                QLabel *entry = previewOf(dialog.data(), file);
                QString tip;
                for (int row = 0; row < dialog->cl_oPicItems.size(); ++row)
                    if (dialog->cl_oPicItems.at(row).cl_vFileName == file)
                        tip = fileList(dialog)->item(row)->toolTip();
                QTextDocument shown;
                shown.setHtml(entry->text());
                return QStringList{shown.toPlainText(), tip,
                                   QString::number(showsColour(entry, photographed))}
                    .join(QLatin1Char('|'))
                    .toUtf8();
            },
            room, 60);
        QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 80000);
        QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
        // The picture (one object in the entry's text), then its name.
        QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
                 QString(QChar::ObjectReplacementCharacter) + QStringLiteral("\n%1||1").arg(file));
    }

    // A project in a folder named like a library folder: that library folder
    // is shown, and the picture looked for there.
    void projectFolderNamedLikeALibraryFolder()
    {
        const QString project = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("projeler/pompa");
        QVERIFY(QDir().mkpath(project));
        auto *dialog = new _cl_libraryview;
        QScopedPointer<_cl_libraryview> owner(dialog);
        dialog->cl_fSetPaths(folders->library, project + QStringLiteral("/p.zpr"),
                             QStringLiteral("<PROJEPATH>p2.svg"));
        QCOMPARE(shownFolder(dialog), QStringLiteral("pompa"));
        QCOMPARE(currentPicture(dialog), QStringLiteral("p2.svg"));
    }

    // Writes pictures into the project folder; they go again when the test ends.
    static void lay(const QString &folder, const QList<QPair<QString, QByteArray>> &pictures)
    {
        for (const auto &picture : pictures) {
            QFile file(folder + picture.first);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(picture.second) == picture.second.size());
        }
    }

    // A dozen drawings that cost their drawing program half a second each at
    // the preview's height (a polygon of 20000 points crossing itself), and
    // nine photographs of 48 megapixels (five JPEGs, four PNGs), each of its
    // own colour, in the project folder. The user opens the library on
    // "Proje dizini": the window answers throughout (its thread comes round
    // within 0.5 s), the previews show one after another as they come, each
    // drawn in its colour, and nothing is decoded or drawn on the window's
    // thread. Shown again (another folder, then the project's), every
    // preview is there and nothing is read, decoded or drawn again.
    void aFolderOfCostlyPicturesNeverHoldsTheWindow()
    {
        const QString folder = folders->projectFolder + QLatin1Char('/');
        QList<QPair<QString, QByteArray>> pictures;
        QHash<QString, QColor> colours;
        for (int i = 0; i < 12; ++i) {
            const QString name = QStringLiteral("c%1.svg").arg(i, 2, 10, QLatin1Char('0'));
            colours.insert(name, QColor(200, 10 + 12 * i, 0));
            pictures.append({name, test::cl_fSelfCrossingPolygon(20000, 500, colours.value(name))});
        }
        for (int i = 0; i < 5; ++i) {
            const QString name = QStringLiteral("f%1.jpg").arg(i);
            colours.insert(name, QColor(30, 60 + 30 * i, 200));
            pictures.append({name, test::cl_fLargeJpeg(8000, 6000, colours.value(name))});
        }
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("g%1.png").arg(i);
            colours.insert(name, QColor(40 + 40 * i, 160, 70));
            pictures.append({name, test::cl_fColouredPng(8000, 6000, colours.value(name))});
        }
        auto gone = qScopeGuard([&] {
            for (const auto &picture : qAsConst(pictures))
                QFile::remove(folder + picture.first);
        });
        lay(folder, pictures);
        if (QTest::currentTestFailed())
            return;

        const int work = PictureWork::cl_fWorkDone();
        const int sent = DrawingChild::cl_fSent();
        const int onTheWindow = BoundedPicture::cl_fWindowThreadWork();
        _cl_libraryview *shown = nullptr;
        QSet<int> cameAtOnce; // how many previews had come, at each turn of the window
        test::WindowPing ping;
        ping.cl_vEachTurn = [&] {
            if (!shown)
                return;
            int came = 0;
            for (const _cl_picitem &item : qAsConst(shown->cl_oPicItems))
                came += item.cl_vComing ? 0 : 1;
            cameAtOnce.insert(came);
        };
        auto *dialog = new _cl_libraryview;
        QScopedPointer<_cl_libraryview> owned(dialog);
        shown = dialog;
        dialog->cl_fSetPaths(folders->library, folders->projectFile, QString());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(shownFolder(dialog), QStringLiteral("Proje dizini"));
        waitForThePreviews(dialog);
        QVERIFY(allCame(dialog));
        QVERIFY2(ping.cl_fLongestMs() < 500, qPrintable(QString::number(ping.cl_fLongestMs())));
        // They came one after another, not all at the end.
        QVERIFY2(std::any_of(cameAtOnce.cbegin(), cameAtOnce.cend(),
                             [](int came) { return came > 0 && came < 21; }),
                 qPrintable(QString::number(cameAtOnce.size())));
        for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
            QLabel *entry = previewOf(dialog, it.key());
            QVERIFY2(entry && showsColour(entry, it.value()), qPrintable(it.key()));
        }
        QCOMPARE(BoundedPicture::cl_fWindowThreadWork(), onTheWindow);
        QVERIFY(PictureWork::cl_fWorkDone() - work >= 21);
        QCOMPARE(DrawingChild::cl_fSent() - sent, 12);

        // Shown again: nothing is decoded or drawn again.
        clickFolder(dialog, QStringLiteral("vana"));
        const int workDone = PictureWork::cl_fWorkDone();
        const int drawn = DrawingChild::cl_fSent();
        ping.cl_fRestart();
        clickFolder(dialog, QStringLiteral("Proje dizini"));
        QVERIFY(allCame(dialog));
        for (auto it = colours.cbegin(); it != colours.cend(); ++it)
            QVERIFY2(showsColour(previewOf(dialog, it.key()), it.value()), qPrintable(it.key()));
        QCOMPARE(PictureWork::cl_fWorkDone(), workDone);
        QCOMPARE(DrawingChild::cl_fSent(), drawn);
        QVERIFY2(ping.cl_fLongestMs() < 500, qPrintable(QString::number(ping.cl_fLongestMs())));
    }

    // Five plain drawings that say they are 5656 x 5656 (a square in each),
    // in a library folder: their previews are drawn at the preview's 80 x 80
    // by the drawing program, not at their own 32 megapixels and scaled, and
    // the window answers while they come.
    void aLargeDeclaredDrawingIsDrawnAtThePreviewsSize()
    {
        const QString folder = folders->library + QStringLiteral("/buyuk/");
        QVERIFY(QDir().mkpath(folder));
        auto gone = qScopeGuard([&] { QDir(folder).removeRecursively(); });
        QList<QPair<QString, QByteArray>> drawings;
        for (int i = 0; i < 5; ++i)
            drawings.append({QStringLiteral("kare%1.svg").arg(i),
                             QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"5656\" "
                                            "height=\"5656\"><rect x=\"%1\" y=\"0\" width=\"4000\" "
                                            "height=\"5656\" fill=\"#3a7bd5\"/></svg>")
                                 .arg(i)
                                 .toUtf8()});
        lay(folder, drawings);
        if (QTest::currentTestFailed())
            return;
        const qint64 pixels = DrawingChild::cl_fPixelsSent();
        const int sent = DrawingChild::cl_fSent();
        QScopedPointer<_cl_libraryview> dialog(openOn(QString()));
        test::WindowPing ping;
        clickFolder(dialog.data(), QStringLiteral("buyuk"));
        QVERIFY(allCame(dialog.data()));
        QVERIFY2(ping.cl_fLongestMs() < 500, qPrintable(QString::number(ping.cl_fLongestMs())));
        QCOMPARE(DrawingChild::cl_fSent() - sent, 5);
        QCOMPARE(DrawingChild::cl_fPixelsSent() - pixels, qint64(5 * 80 * 80));
        for (const auto &drawing : qAsConst(drawings)) {
            QLabel *entry = previewOf(dialog.data(), drawing.first);
            QVERIFY2(entry && showsColour(entry, QColor(58, 123, 213)), qPrintable(drawing.first));
        }
    }

    // After another folder is clicked, the path field ("Dizin") names that
    // folder: no picture of it is chosen yet, and the picture chosen in the
    // folder shown before is not this one's.
    void switchingFoldersNamesTheFolderShown()
    {
        QScopedPointer<_cl_libraryview> dialog(openOn(QString()));
        clickFolder(dialog.data(), QStringLiteral("pompa"));
        clickPicture(dialog.data(), QStringLiteral("p1.svg"));
        QCOMPARE(pathField(dialog)->text(), folders->library + QStringLiteral("/pompa/p1.svg"));
        clickFolder(dialog.data(), QStringLiteral("vana"));
        QCOMPARE(pathField(dialog)->text(), folders->library + QStringLiteral("/vana"));
        QCOMPARE(currentPicture(dialog.data()), QString());
        clickFolder(dialog.data(), QStringLiteral("Proje dizini"));
        QCOMPARE(pathField(dialog)->text(), folders->projectFolder + QLatin1Char('/'));
        // OK now means no picture.
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        QCOMPARE(dialog->cl_fChosenImage(), QString());
    }

    void dialogFormAndRegistration()
    {
        _cl_libraryview dialog;
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.objectName(), QStringLiteral("_cl_libraryview"));
        QCOMPARE(dialog.size(), QSize(673, 565));
        QCOMPARE(folderList(&dialog)->maximumWidth(), 150);
        QCOMPARE(okButton(&dialog)->text(), QStringLiteral("OK"));
        QCOMPARE(cancelButton(&dialog)->text(), QStringLiteral("İptal"));
        QCOMPARE(pathField(&dialog)->focusPolicy(), Qt::NoFocus);

        ImageLibraryDialog::cl_fSetFactory(nullptr);
        QVERIFY(!ImageLibraryDialog::cl_fCreate());
        _cl_libraryview::cl_fRegister();
        QScopedPointer<ImageLibraryDialog> made(ImageLibraryDialog::cl_fCreate());
        QVERIFY(qobject_cast<_cl_libraryview *>(made.data()));
        QVERIFY(!made->parent());
        ImageLibraryDialog::cl_fSetFactory(nullptr);
    }
};

LUMERA_TEST_MAIN(TestLibraryView)
#include "tst_libraryview.moc"
