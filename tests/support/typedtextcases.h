#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <algorithm>

namespace lumera::test {

// Texts a user types into a cell that takes text: the characters that end a
// quoted text or start an escape in the files and the generated code the
// cell's text goes into (a double quote, a backslash, an apostrophe, a
// semicolon), and a line break, which comes into a one-line cell pasted.
struct TypedTextCase
{
    const char *name;
    QString text;
};

inline QList<TypedTextCase> typedTextCases()
{
    return {
        {"double quote", QStringLiteral("say \"on\" here")}, {"backslash", QStringLiteral("C:\\pump\\on")},
        {"apostrophe", QStringLiteral("it's on")},           {"semicolon", QStringLiteral("on; off")},
        {"line break", QStringLiteral("first\nsecond")},
    };
}

// The same texts, each at most `length` characters long (a cell that
// stops at its length keeps the start of a longer one).
inline void addTypedTextRows(int length = 255)
{
    QTest::addColumn<QString>("typed");
    for (const TypedTextCase &c : typedTextCases())
        QTest::newRow(c.name) << c.text.left(length);
}

// Types the text into a line edit that has the keyboard, over what it
// holds, as a user does: key by key, and a text with a line break or a
// character no key of the test's keyboard makes pasted (the keys would end
// the entry at the break).
inline void typeText(QLineEdit *field, const QString &text)
{
    field->selectAll();
    const bool keys = std::all_of(text.cbegin(), text.cend(),
                                  [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
    if (!keys) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(field, text);
    }
}

} // namespace lumera::test
