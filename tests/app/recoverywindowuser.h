#pragma once

#include "app/recoverywindow.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/paintedtext.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace lumera::test {

// The user at the next window of recovery copies the program shows (modal:
// it runs its own event loop): reads each copy's row as shown, chooses for
// the copies, and clicks "Tamam". Made before the step that shows the
// window; when none comes it sees nothing and gives up looking after the
// patience given.
class RecoveryWindowUser : public QObject
{
public:
    // `answer`: the choice clicked on every row that offers it ("Kurtar",
    // "Sonra", "Sil", "Kenara al"); empty: the rows stay as the window
    // chose. `perCopy`: a choice for a copy, by its path, clicked after.
    // `all`: a button for every copy clicked first ("Tümünü kurtar"...).
    // `ok`: "Tamam", else the window is closed as the user closes it.
    explicit RecoveryWindowUser(const QString &answer, int patienceMs = 5000,
                                const QMap<QString, QString> &perCopy = {}, const QString &all = QString(),
                                bool ok = true)
        : cl_vAnswer(answer), cl_vPerCopy(perCopy), cl_vAll(all), cl_vOk(ok),
          cl_vMaxTries(qMax(1, patienceMs / 10))
    {
        QTimer::singleShot(0, this, [this] { look(); });
    }

    struct Row
    {
        QString copy;
        QString project;  // the bold name
        QString path;     // the path as its tooltip holds it (first line)
        QString pathRead; // the path as the user reads it on the row
        QString written;  // "Yazıldığı an: ..."
        QString standing; // what it says of the copy
        QStringList choices;
        QString preselected;
    };

    int cl_vSeen = 0;
    QString cl_vTitle;
    QString cl_vHeading;
    QList<Row> cl_vRows;
    QStringList cl_vAllButtons;
    QStringList cl_vProblems; // the window's layout problems as shown
    bool cl_vCheckLayout = false;

private:
    void look()
    {
        auto *window = qobject_cast<_cl_recoveryWindow *>(QApplication::activeModalWidget());
        if (!window) {
            if (++cl_vTries < cl_vMaxTries)
                QTimer::singleShot(10, this, [this] { look(); });
            return;
        }
        ++cl_vSeen;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        cl_vTitle = window->windowTitle();
        cl_vHeading = window->findChild<QLabel *>(QStringLiteral("recoveryHeading"))->text();
        for (QPushButton *button : window->findChildren<QPushButton *>())
            if (button->objectName().startsWith(QLatin1String("all")))
                cl_vAllButtons << button->text();
        if (cl_vCheckLayout)
            cl_vProblems = layoutProblems(window);
        const QList<QFrame *> frames = window->findChildren<QFrame *>(QStringLiteral("recoveryCopy"));
        for (QFrame *frame : frames) {
            Row row;
            row.copy = frame->property("copy").toString();
            row.project = frame->findChild<QLabel *>(QStringLiteral("copyProject"))->text();
            auto *path = frame->findChild<QLabel *>(QStringLiteral("copyPath"));
            row.path = path->toolTip().section(QLatin1Char('\n'), 0, 0);
            row.pathRead = wordsPaintedBy(path);
            row.written = frame->findChild<QLabel *>(QStringLiteral("copyWritten"))->text();
            row.standing = frame->findChild<QLabel *>(QStringLiteral("copyStanding"))->text();
            for (QRadioButton *radio : frame->findChildren<QRadioButton *>()) {
                row.choices << radio->text();
                if (radio->isChecked())
                    row.preselected = radio->text();
            }
            cl_vRows << row;
        }
        if (!cl_vAll.isEmpty()) {
            QPushButton *all = nullptr;
            for (QPushButton *button : window->findChildren<QPushButton *>())
                if (button->text() == cl_vAll)
                    all = button;
            QVERIFY2(all, qPrintable(cl_vAllButtons.join(QLatin1Char('|'))));
            QTest::mouseClick(all, Qt::LeftButton);
        }
        for (QFrame *frame : frames) {
            const QString copy = frame->property("copy").toString();
            const QString wanted = cl_vPerCopy.value(copy, cl_vAnswer);
            if (wanted.isEmpty())
                continue;
            for (QRadioButton *radio : frame->findChildren<QRadioButton *>())
                if (radio->text() == wanted)
                    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
        }
        if (cl_vOk)
            QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("ok")), Qt::LeftButton);
        else
            window->close();
    }

    QString cl_vAnswer;
    QMap<QString, QString> cl_vPerCopy;
    QString cl_vAll;
    bool cl_vOk;
    int cl_vMaxTries;
    int cl_vTries = 0;
};

} // namespace lumera::test
