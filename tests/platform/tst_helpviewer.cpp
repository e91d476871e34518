// The help layer opens a plain file name of its folder and nothing else.
#include "platform/helpviewer.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QUrl>

using namespace lumera;

namespace {

class RecordingViewer : public HelpViewer
{
public:
    QList<QUrl> cl_vOpened;

protected:
    bool cl_fOpenUrl(const QUrl &url) override
    {
        cl_vOpened.append(url);
        return true;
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
        QTest::addColumn<bool>("opened");
        QTest::newRow("help file") << "yardim_tr.html" << true;
        QTest::newRow("missing") << "yok.html" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent folder") << "../gizli.html" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("backslash") << "..\\gizli.html" << false;
        QTest::newRow("dot dot") << ".." << false;
    }

    void opensOnlyPlainNamesOfItsFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, opened);
        QTemporaryDir folder;
        const QString root = folder.path();
        QDir().mkpath(root + QStringLiteral("/PLCData"));
        QFile help(root + QStringLiteral("/PLCData/yardim_tr.html"));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        QFile outside(root + QStringLiteral("/gizli.html"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.close();

        RecordingViewer viewer;
        QCOMPARE(viewer.cl_fOpen(root + QStringLiteral("/PLCData"), name), opened);
        QCOMPARE(viewer.cl_vOpened.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(viewer.cl_vOpened.first(), QUrl::fromLocalFile(help.fileName()));
    }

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
