#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace lumera::test {

// Walks every widget a user sees under a window, as the layout check does,
// and names each text it shows that is not English: a label, a button and
// its tooltip, a group box title, a combo box's entries, a tab and its
// tooltip, a header, the entries of a list, tree or table in view, a text
// view the user does not edit, the window's title, and the texts a page or a
// widget draws itself. A text is not English when it holds a letter only
// Turkish has (ç ğ ı İ ö ş ü) or when it is one of the program's Turkish
// texts that has English of its own. What the user typed or named is no
// fault: each text of userData (operand, page and project names) is taken
// out of a text before it is judged. Each finding is one line: the widget's
// path from the window, then the text.
QStringList textsNotInEnglish(QWidget *window, const QStringList &userData);

// Fails the test when the window shows texts that are not English; each is
// printed on a line of its own first.
#define LUMERA_VERIFY_ENGLISH(window, userData, view)                                                        \
    do {                                                                                                     \
        const QStringList languageFaults = lumera::test::textsNotInEnglish(window, userData);                \
        for (const QString &languageFault : languageFaults)                                                  \
            qWarning("%s: %s", qPrintable(QString(view)), qPrintable(languageFault));                        \
        QVERIFY2(                                                                                            \
            languageFaults.isEmpty(),                                                                        \
            qPrintable(QStringLiteral("%1: %2 texts not in English").arg(view).arg(languageFaults.size()))); \
    } while (false)

} // namespace lumera::test
