#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "tests/support/paintedtext.h"

namespace lumera::test {

// The user at the next save dialog: types the name into its name field and
// presses Enter; the question whether to replace a file (or what else the
// dialog says), when one comes, is answered with a click on `answer`; a dialog still open after that is
// cancelled with its button. A question that comes once the dialog has
// closed is answered the same way and counted too.
class SaveDialogUser : public QObject
{
public:
    SaveDialogUser(const QString &name, QMessageBox::StandardButton answer)
        : cl_vName(name), cl_vAnswer(answer)
    {
        QTimer::singleShot(0, this, &SaveDialogUser::findDialog);
    }

    bool cl_vSeen = false;
    QString cl_vTitle;         // the dialog's
    QString cl_vQuestion;      // empty: none came
    QStringList cl_vQuestions; // every question asked, in turn
    QString cl_vQuestionRead;  // the last question as the user reads it (tagged words as they stand)
    QString cl_vAnswerText;    // the button clicked
    bool cl_vStayedOpen = false;

private:
    void findDialog()
    {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (++cl_vTries < 500)
                QTimer::singleShot(10, this, &SaveDialogUser::findDialog);
            return;
        }
        cl_vSeen = true;
        cl_vTitle = dialog->windowTitle();
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(field);
        field->clear();
        QTest::keyClicks(field, cl_vName);
        // The completion list offered while typing is closed, as Escape would.
        if (field->completer() && field->completer()->popup())
            field->completer()->popup()->hide();
        QPointer<QFileDialog> open(dialog);
        cl_vTries = 0;
        QTimer::singleShot(0, this, [this, open] { answerQuestion(open); });
        QTest::keyClick(field, Qt::Key_Return);
        cl_vStayedOpen = open && open->isVisible();
        if (cl_vStayedOpen) {
            auto *buttons = open->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QVERIFY(buttons && buttons->button(QDialogButtonBox::Cancel));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        }
    }

    void answerQuestion(QPointer<QFileDialog> dialog)
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == cl_oAnswered) {
            if (++cl_vTries < 500)
                QTimer::singleShot(10, this, [this, dialog] { answerQuestion(dialog); });
            return;
        }
        cl_vQuestion = box->text();
        cl_vQuestions << cl_vQuestion;
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            cl_vQuestionRead = wordsPaintedBy(label);
        QAbstractButton *button = box->button(cl_vAnswer);
        // A box without that answer (not the question expected) is declined:
        // the test goes on to fail where it checks what was asked, rather
        // than wait on the box.
        for (const QMessageBox::StandardButton other :
             {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
            if (!button)
                button = box->button(other);
        QVERIFY(button);
        cl_vAnswerText = button->text().remove(QLatin1Char('&'));
        cl_oAnswered = box;
        QTest::mouseClick(button, Qt::LeftButton);
        QTimer::singleShot(10, this, [this, dialog] { answerQuestion(dialog); });
    }
    QPointer<QMessageBox> cl_oAnswered; // a box still closing after its answer

    QString cl_vName;
    QMessageBox::StandardButton cl_vAnswer;
    int cl_vTries = 0;
};

} // namespace lumera::test
