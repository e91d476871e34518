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
//   card                     the start page's "Cihazlar", a controller "Mixer"
//                            found, "Kazan" typed with the keys over its
//                            card's name and not sent
//   answer <button>          the next message box that comes (the session's
//                            end may ask in one) answered with the button
//                            named
//   look                     what the user sees now (below)
// Each step done is told on standard output, one line:
//   done <TAB> <the question asked, or -> <TAB> <the banner's text>
// and "look" adds <TAB> <the card's name field's text> <TAB> <amber|plain>
// (the banner's colour), its question being the title of the last message
// box answered and its buttons: <title>|<button>,<button>|<the one clicked>.
//   sessionwindow <data folder>
#include "app/programend.h"
#include "core/globalenv.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "tests/app/cardentrysteps.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/namedwork.h"
#include "tests/app/projectopeninghelpers.h"
#include "tests/app/recoverywindowuser.h"
#include "tests/support/messageboxuser.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace lumera;
using namespace lumera::test;

namespace {

void tell(const QString &question, const QString &banner, const QStringList &more = QStringList())
{
    QString line = QStringLiteral("done\t") + (question.isEmpty() ? QStringLiteral("-") : question) +
                   QLatin1Char('\t') + banner;
    for (const QString &each : more)
        line += QLatin1Char('\t') + each;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// The controller the card steps find, the card's name field, and the user
// at the next message box, once asked for.
struct CardSteps
{
    std::unique_ptr<FoundController> controller;
    QPointer<QLineEdit> name;
    std::unique_ptr<MessageBoxUser> boxUser;
};

// One step the test asked for.
void doStep(MainWindowFixture &f, CardSteps &card, const QString &line)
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
    } else if (step == QLatin1String("card")) {
        if (!card.controller)
            card.controller = std::make_unique<FoundController>();
        // On a real screen the keys go to the window in front only.
        f.window->activateWindow();
        if (!QTest::qWaitForWindowActive(f.window.get())) {
            tell(QStringLiteral("<the window did not come to the front>"), QString());
            return;
        }
        card.name = typeNameOnTheStartPagesCard(f);
        if (!card.name)
            question = QStringLiteral("<no card to type into>");
        else if (f.window->cl_fUnsentCardEntries().isEmpty())
            question = QStringLiteral("<typed, yet not unsent: %1>").arg(card.name->text());
    } else if (step == QLatin1String("answer")) {
        card.boxUser = std::make_unique<MessageBoxUser>(line.section(QLatin1Char(' '), 1), 600000);
    } else if (step == QLatin1String("look")) {
        f.finishBanner();
        if (card.boxUser && card.boxUser->cl_vSeen > 0)
            question = card.boxUser->cl_vTitle + QLatin1Char('|') +
                       card.boxUser->cl_vButtons.join(QLatin1Char(',')) + QLatin1Char('|') +
                       card.boxUser->cl_vAnswerText;
        const bool amber =
            f.window->cl_fWarningBanner()->isVisible() &&
            f.window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(250, 195, 60"));
        tell(question, bannerPlainText(f.window.get()),
             {card.name ? card.name->text() : QStringLiteral("<no field>"),
              amber ? QStringLiteral("amber") : QStringLiteral("plain")});
        return;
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
    CardSteps card;
    QSocketNotifier reader(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&reader, &QSocketNotifier::activated, &app, [&] {
        reader.setEnabled(false);
        const QByteArray line = input.readLine();
        if (line.isEmpty()) {
            QCoreApplication::exit(0); // the test has gone
            return;
        }
        doStep(f, card, QString::fromUtf8(line).trimmed());
        reader.setEnabled(true);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
