#pragma once

#include "tests/support/paintedtext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <QtTest>

namespace lumera::test {

// The user at the next message box the program shows: reads its text and
// clicks one of its buttons. Made before the step that shows the box, it
// looks for the box on the event loop the box runs; when no box comes, it
// sees nothing (and gives up looking after a few seconds, or the patience
// given for a box that comes after a controller's answers, or when it goes
// out of scope).
class MessageBoxUser : public QObject
{
public:
    explicit MessageBoxUser(QMessageBox::StandardButton answer, int patienceMs = 5000)
        : cl_vAnswer(answer), cl_vMaxTries(qMax(1, patienceMs / 10))
    {
        QTimer::singleShot(0, this, [this] { look(); });
    }
    // Clicks the button that shows this text (the program's own questions
    // name their buttons).
    explicit MessageBoxUser(const QString &buttonText, int patienceMs = 5000)
        : cl_vAnswer(QMessageBox::NoButton), cl_vAnswerByText(buttonText),
          cl_vMaxTries(qMax(1, patienceMs / 10))
    {
        QTimer::singleShot(0, this, [this] { look(); });
    }

    int cl_vSeen = 0;
    QString cl_vTitle;       // the box's
    QString cl_vText;        // empty: no box came
    QString cl_vRead;        // the text as the box paints it, as the user reads it
    bool cl_vPlain = false;  // the box shows its text as it stands
    QString cl_vInformative; // the box's informative text
    QStringList cl_vButtons; // the texts of its buttons, as shown
    QString cl_vAnswerText;  // the button clicked, as shown

private:
    void look()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (++cl_vTries < cl_vMaxTries)
                QTimer::singleShot(10, this, [this] { look(); });
            return;
        }
        ++cl_vSeen;
        cl_vTitle = box->windowTitle();
        cl_vText = box->text();
        cl_vPlain = box->textFormat() == Qt::PlainText;
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            cl_vRead = wordsPaintedBy(label);
        cl_vInformative = box->informativeText();
        QAbstractButton *button = cl_vAnswerByText.isEmpty() ? box->button(cl_vAnswer) : nullptr;
        for (QAbstractButton *each : box->buttons()) {
            const QString shown = each->text().remove(QLatin1Char('&'));
            cl_vButtons << shown;
            if (!cl_vAnswerByText.isEmpty() && shown == cl_vAnswerByText)
                button = each;
        }
        QVERIFY2(button, qPrintable(cl_vButtons.join(QLatin1Char('|'))));
        cl_vAnswerText = button->text().remove(QLatin1Char('&'));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QMessageBox::StandardButton cl_vAnswer;
    QString cl_vAnswerByText;
    int cl_vMaxTries;
    int cl_vTries = 0;
};

} // namespace lumera::test
