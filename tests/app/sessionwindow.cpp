// The main window of a program in a desktop session, for the tests of what
// its recovery copies may replace. It takes part in the session of the
// session manager its SESSION_MANAGER names (through its X screen), ends as
// the program ends on a termination signal (its copies written first), and
// does what the test asks on its standard input, a line each, through its
// widgets as a user does:
//   open <project> <choice>  "Aç" on the start page names the project; the
//                            window of its copies, when it comes, gets
//                            <choice> on every row ("Sonra", "Kurtar") and "Tamam"
//   add <name>               a rung label named <name> on the page shown
//   save [Evet|Hayır]        Ctrl+S; a question before the file is replaced
//                            answered with the button named
// Each step done is told on standard output, one line:
//   done <TAB> <the question asked, or -> <TAB> <the banner's text>
//   sessionwindow <data folder>
#include "app/programend.h"
#include "core/globalenv.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/namedwork.h"
#include "tests/app/projectopeninghelpers.h"
#include "tests/app/recoverywindowuser.h"
#include "tests/support/messageboxuser.h"

#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace lumera;
using namespace lumera::test;

namespace {

void tell(const QString &question, const QString &banner)
{
    QString line = QStringLiteral("done\t") + (question.isEmpty() ? QStringLiteral("-") : question) +
                   QLatin1Char('\t') + banner;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// One step the test asked for.
void doStep(MainWindowFixture &f, const QString &line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString step = words.value(0);
    _cl_LadderProjeTabItem *tab =
        f.window->cl_fTabItems().isEmpty() ? nullptr : f.window->cl_fTabItems().last();
    QString question;
    if (step == QLatin1String("open")) {
        RecoveryWindowUser user(words.value(2));
        openWithTheOpenButton(f, words.value(1));
        if (!f.window->cl_fTabItems().isEmpty())
            f.window->cl_fTabItems().last()->cl_fKonfigTimer()->stop();
    } else if (step == QLatin1String("add") && tab) {
        addNamedWork(f, tab, words.value(1));
    } else if (step == QLatin1String("save") && tab) {
        const QString answer = words.value(1);
        f.finishBanner();
        MessageBoxUser user(answer == QLatin1String("Hayır") ? QMessageBox::No : QMessageBox::Yes,
                            answer.isEmpty() ? 300 : 5000);
        f.window->cl_fTabs()->setCurrentWidget(tab);
        f.window->activateWindow();
        if (!QTest::qWaitForWindowActive(f.window.get())) {
            tell(QStringLiteral("<the window did not come to the front>"), QString());
            return;
        }
        pressSave(tab);
        question = user.cl_vText;
    }
    f.finishBanner();
    tell(question, bannerPlainText(f.window.get()));
}

} // namespace

int main(int argc, char *argv[])
{
    // As the program: the session's end closes no window.
    QGuiApplication::setFallbackSessionManagementEnabled(false);
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    cl_oGlobalEnv->cl_vAppDataPath = QString::fromLocal8Bit(argv[1]);
    installShippedData();
    cpusiniflari::kaydet();
    MainWindowFixture f;
    _cl_programEnd end(f.window.get(), [](int code) { QCoreApplication::exit(code); });
    if (!end.cl_fInstall())
        return 3;

    // The steps come one at a time: a step runs its own event loops (the
    // windows it answers), during which the next line waits.
    QFile input;
    if (!input.open(STDIN_FILENO, QIODevice::ReadOnly))
        return 4;
    QSocketNotifier reader(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&reader, &QSocketNotifier::activated, &app, [&] {
        reader.setEnabled(false);
        const QByteArray line = input.readLine();
        if (line.isEmpty()) {
            QCoreApplication::exit(0); // the test has gone
            return;
        }
        doStep(f, QString::fromUtf8(line).trimmed());
        reader.setEnabled(true);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
