// The help layer opens a plain file name of its folder and nothing else, and
// says what became of each opening.
#include "platform/helpviewer.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QUrl>

using namespace lumera;

namespace {

// Replaces the last step of an opening, the handing over to the desktop. Everything cl_fOpen()
// decides before that runs as usual, and no browser starts during the test.
class RecordingViewer : public HelpViewer
{
public:
    // Stays empty when cl_fOpen() refuses a name before it reaches the desktop.
    QList<QUrl> cl_vOpened;
    bool cl_vDesktopOpens = true;

protected:
    bool cl_fOpenUrl(const QUrl &url) override
    {
        cl_vOpened.append(url);
        return cl_vDesktopOpens;
    }
};

} // namespace

class TestHelpViewer : public QObject
{
    Q_OBJECT

private slots:
    void opensOnlyPlainNamesOfItsFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("desktopOpens");
        QTest::addColumn<int>("outcome");
        using O = HelpViewer::Outcome;
        QTest::newRow("help file") << "yardim_tr.html" << true << int(O::Opened);
        // The same good file, but the desktop declines: the URL is still handed over once, and the
        // outcome must tell this apart from a missing file.
        QTest::newRow("help file, nothing on the desktop opens it")
            << "yardim_tr.html" << false << int(O::NotOpened);
        QTest::newRow("missing") << "yok.html" << true << int(O::Missing);
        QTest::newRow("empty") << "" << true << int(O::NoName);
        // The test creates gizli.html at just this place, so the answer has to come from the form
        // of the name and not from the file's absence.
        QTest::newRow("parent folder") << "../gizli.html" << true << int(O::NotPlain);
        QTest::newRow("absolute") << "/etc/passwd" << true << int(O::NotPlain);
        // On Linux a backslash is an ordinary character of a file name, yet such a name must be
        // refused like a path, not reported as missing.
        QTest::newRow("backslash") << "..\\gizli.html" << true << int(O::NotPlain);
        QTest::newRow("dot dot") << ".." << true << int(O::NotPlain);
        QTest::newRow("dot") << "." << true << int(O::NotPlain);
    }

    void opensOnlyPlainNamesOfItsFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, desktopOpens);
        QFETCH(int, outcome);
        // Both outcomes mean that the desktop was asked; for the others the recorded list must
        // stay empty.
        const bool opened =
            outcome == int(HelpViewer::Outcome::Opened) || outcome == int(HelpViewer::Outcome::NotOpened);
        QTemporaryDir folder;
        const QString root = folder.path();
        QDir().mkpath(root + QStringLiteral("/PLCData"));
        // An empty file is enough, since nothing here reads its contents.
        QFile help(root + QStringLiteral("/PLCData/yardim_tr.html"));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        QFile outside(root + QStringLiteral("/gizli.html"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.close();

        RecordingViewer viewer;
        viewer.cl_vDesktopOpens = desktopOpens;
        QCOMPARE(int(viewer.cl_fOpen(root + QStringLiteral("/PLCData"), name)), outcome);
        QCOMPARE(viewer.cl_vOpened.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(viewer.cl_vOpened.first(), QUrl::fromLocalFile(help.fileName()));
    }

    // Setting a null instance brings back the viewer that was there at first. The replacement
    // lives on the stack, so it has to be taken out before this method ends.
    void theInstanceCanBeReplaced()
    {
        HelpViewer *desktop = HelpViewer::cl_fInstance();
        RecordingViewer viewer;
        HelpViewer::cl_fSetInstance(&viewer);
        QCOMPARE(HelpViewer::cl_fInstance(), &viewer);
        HelpViewer::cl_fSetInstance(nullptr);
        QCOMPARE(HelpViewer::cl_fInstance(), desktop);
    }
};

LUMERA_TEST_MAIN_CORE(TestHelpViewer)
#include "tst_helpviewer.moc"
