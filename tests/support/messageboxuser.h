#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <QtTest>

namespace lumera::test {

// The user at the next message box the program shows: reads its text and
// clicks one of its buttons. Made before the step that shows the box, it
// looks for the box on the event loop the box runs; when no box comes, it
// sees nothing (and gives up looking after a few seconds, or when it goes out
// of scope).
class MessageBoxUser : public QObject
{
public:
    explicit MessageBoxUser(QMessageBox::StandardButton answer) : cl_vAnswer(answer)
    {
        QTimer::singleShot(0, this, [this] { look(); });
    }

    int cl_vSeen = 0;
    QString cl_vTitle;      // the box's
    QString cl_vText;       // empty: no box came
    QString cl_vAnswerText; // the button clicked, as shown

private:
    void look()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (++cl_vTries < 500)
                QTimer::singleShot(10, this, [this] { look(); });
            return;
        }
        ++cl_vSeen;
        cl_vTitle = box->windowTitle();
        cl_vText = box->text();
        QAbstractButton *button = box->button(cl_vAnswer);
        QVERIFY(button);
        cl_vAnswerText = button->text().remove(QLatin1Char('&'));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QMessageBox::StandardButton cl_vAnswer;
    int cl_vTries = 0;
};

} // namespace lumera::test
