// The program's debug output: every subsystem's category is off below
// warnings until the user switches it on with QT_LOGGING_RULES, so a run
// leaves the terminal quiet; switched on, the same lines come back.
#include "core/lastprojectsitem.h"
#include "core/logcategories.h"
#include "link/linklog.h"
#include "tests/app/recentprojects.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

using namespace lumera;

namespace {

const QLoggingCategory &categoryNamed(const QString &name)
{
    static const QMap<QString, const QLoggingCategory &(*)()> categories = {
        {"lumera.app", &cl_vAppLog},           {"lumera.build", &cl_vBuildLog},
        {"lumera.core", &cl_vCoreLog},         {"lumera.editor", &cl_vEditorLog},
        {"lumera.hardware", &cl_vHardwareLog}, {"lumera.messages", &cl_vMessagesLog},
        {"lumera.pid", &cl_vPidLog},           {"lumera.scene", &cl_vSceneLog},
        {"lumera.web", &cl_vWebLog},           {"lumera.link", &cl_vLinkLog},
    };
    return categories.value(name)();
}

QString program(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// The environment of a started program: the test's own, with the user's
// logging rules as given ("" for none).
QProcessEnvironment environmentWithRules(const QString &rules)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (!rules.isEmpty())
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
    return environment;
}

// The program's recent project list (it writes it as it opens a project).
QStringList recentPaths()
{
    return test::recentProjectPaths(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/kybdata_hmi/PLCData/"));
}

bool waitUntilOpened(const QString &path, const QProcess &running)
{
    for (int i = 0; i < 1200; ++i) {
        if (recentPaths().contains(path))
            return true;
        if (running.state() != QProcess::Running)
            return false;
        QThread::msleep(50);
    }
    return false;
}

// Lines a platform without a desktop session (and the offscreen platform
// the tests run on) may write about itself; they are not the program's.
bool isPlatformLine(const QString &line)
{
    return line.startsWith(QLatin1String("QStandardPaths:")) ||
           line.startsWith(QLatin1String("This plugin does not support "));
}

} // namespace

class TestDebugOutput : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void categoriesAreOffUntilSwitchedOn_data();
    void categoriesAreOffUntilSwitchedOn();
    void aRunOfTheProgramIsQuiet_data();
    void aRunOfTheProgramIsQuiet();
};

void TestDebugOutput::categoriesAreOffUntilSwitchedOn_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"lumera.app", "lumera.build", "lumera.core", "lumera.editor", "lumera.hardware",
                             "lumera.messages", "lumera.pid", "lumera.scene", "lumera.web", "lumera.link"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestDebugOutput::categoriesAreOffUntilSwitchedOn()
{
    QFETCH(QString, name);
    const QLoggingCategory &category = categoryNamed(name);
    QCOMPARE(QString::fromLatin1(category.categoryName()), name);
    QVERIFY(!category.isDebugEnabled());
    QVERIFY(!category.isInfoEnabled());
    QVERIFY(category.isWarningEnabled());
    QVERIFY(category.isCriticalEnabled());
    QLoggingCategory::setFilterRules(name + QStringLiteral(".debug=true"));
    QVERIFY(category.isDebugEnabled());
    QLoggingCategory::setFilterRules(QStringLiteral("lumera.*.debug=true"));
    QVERIFY(category.isDebugEnabled());
}

void TestDebugOutput::aRunOfTheProgramIsQuiet_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("programLines"); // the main window's line of the hand-over
    QTest::addColumn<bool>("editorLines");  // the editor's lines about its command library
    QTest::newRow("as started") << QString() << false << false;
    QTest::newRow("everything switched on") << QStringLiteral("lumera.*.debug=true") << true << true;
    QTest::newRow("the main window only") << QStringLiteral("lumera.app.debug=true") << true << false;
    QTest::newRow("the editor only") << QStringLiteral("lumera.editor.debug=true") << false << true;
    QTest::newRow("the web only") << QStringLiteral("lumera.web.debug=true") << false << false;
}

// The program is started with a project as a user starts it from a file
// manager, opens it with its editor, gets a second project from a second
// start and opens that too; then it is ended. What it wrote to the terminal
// holds the program's debug lines only where the user switched them on.
void TestDebugOutput::aRunOfTheProgramIsQuiet()
{
    QFETCH(QString, rules);
    QFETCH(bool, programLines);
    QFETCH(bool, editorLines);
    QTemporaryDir folder;
    const QString first = folder.path() + QStringLiteral("/Hat/Hat.zpr");
    const QString second = folder.path() + QStringLiteral("/Tank/Tank.zpr");
    for (const QString &path : {first, second}) {
        QProcess maker;
        maker.start(program(QStringLiteral("projectmaker")), {path, QStringLiteral("RLQ-164R")});
        QVERIFY(maker.waitForFinished(60000));
        QCOMPARE(maker.exitCode(), 0);
    }

    QProcess run;
    run.setProcessEnvironment(environmentWithRules(rules));
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(program(QStringLiteral("LumeraDesk")), {first});
    QVERIFY(run.waitForStarted(30000));
    QVERIFY(waitUntilOpened(first, run));
    QProcess handOver;
    handOver.setProcessEnvironment(environmentWithRules(rules));
    handOver.start(program(QStringLiteral("LumeraDesk")), {second});
    QVERIFY(handOver.waitForFinished(60000));
    QCOMPARE(handOver.exitCode(), 0);
    QVERIFY(waitUntilOpened(second, run));
    run.terminate();
    if (!run.waitForFinished(30000)) {
        run.kill();
        run.waitForFinished(30000);
    }
    const QString output = QString::fromUtf8(run.readAll() + handOver.readAll());

    QCOMPARE(output.contains(QStringLiteral("sharedopen:") + second), programLines);
    QCOMPARE(output.contains(QLatin1String("cl_fKonfigKomutlarYukle")), editorLines);
    if (rules.isEmpty() || rules.startsWith(QLatin1String("lumera.web"))) {
        // Nothing of the program's own.
        for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(isPlatformLine(line), qPrintable(line));
    }
}

LUMERA_TEST_MAIN_CORE(TestDebugOutput)
#include "tst_debugoutput.moc"
