// The image library dialog as the user meets it: which folder and picture it
// opens on for a stored path, what OK, a double click, Return, İptal and
// Escape give back, and how it lists folders and pictures.

#include "hmi/propertygrid/libraryview.h"
#include "hmi/propertygrid/picitem.h"
#include "tests/hmi/propertygrid/propertygridfixture.h"
#include "tests/support/testenvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace lumera;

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

    _cl_libraryview *openOn(const QString &cellText, const QString &library = QString())
    {
        auto *dialog = new _cl_libraryview;
        dialog->cl_fSetPaths(library.isEmpty() ? folders->library : library, folders->projectFile, cellText);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog))
            qWarning("dialog not exposed");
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

    // File names are outside text: they stay text in the preview markup.
    void previewMarkupEscapesTheName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("source");

        QTest::newRow("plain") << "p1.svg"
                               << "p1.svg"
                               << "file:///lib/p1.svg";
        QTest::newRow("markup") << "a<b>&c.png"
                                << "a&lt;b&gt;&amp;c.png"
                                << "file:///lib/a%3Cb%3E&amp;c.png";
        QTest::newRow("quote and hash") << "x\"#1.png"
                                        << "x&quot;#1.png"
                                        << "file:///lib/x%22%231.png";
    }

    void previewMarkupEscapesTheName()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, shownName);
        QFETCH(QString, source);

        const _cl_picitem item(QStringLiteral("/lib/") + fileName);
        QCOMPARE(item.cl_vFileName, fileName);
        QCOMPARE(item.cl_vFullPath, QStringLiteral("/lib/") + fileName);
        QCOMPARE(item.cl_vPreviewHtml, QStringLiteral("<p align=\"center\"><img src=\"%1\" height=\"80\"></p>"
                                                      "<p align=\"center\">%2</p>")
                                           .arg(source, shownName));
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
