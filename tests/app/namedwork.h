#pragma once

#include "app/ladderprojetabitem.h"
#include "ladder/editor/editor.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "tests/app/mainwindowfixture.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QtTest>

namespace lumera::test {

// Pieces of work the user names, so that a test can tell which work lies
// in which file.

// The texts of the rung labels on the page a project shows.
inline QStringList labelTexts(_cl_LadderProjeTabItem *tab)
{
    QStringList texts;
    const _cl_layer *page = tab->cl_fEditor()->cl_oAktifLayer;
    for (int n = 0; page && n < page->cl_fTableExtent(); ++n)
        if (const _cl_ladderetiket *label = page->cl_fLabel(n))
            texts << label->cl_vText;
    return texts;
}

// The user names a piece of work on the page shown: a rung label (Ctrl+E),
// its text typed into the label's editor (Home, Return, the name, Escape).
inline void addNamedWork(MainWindowFixture &f, _cl_LadderProjeTabItem *tab, const QString &name)
{
    _cl_editor *editor = tab->cl_fEditor();
    f.window->cl_fTabs()->setCurrentWidget(tab);
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    editor->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
    _cl_layer *page = editor->cl_oAktifLayer;
    const int labels = page->cl_fLabelCount();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(page->cl_fLabelCount(), labels + 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(page->cl_vLabelEditorProxy && page->cl_vLabelEditorProxy->isVisible());
    QTest::keyClicks(QApplication::focusWidget(), name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(labelTexts(tab).contains(name));
}

// Whether a file holds a piece of work by its name (a text of the stream:
// UTF-16, big-endian).
inline bool holds(const QByteArray &bytes, const QString &name)
{
    QByteArray text;
    for (const QChar c : name)
        text.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    return bytes.contains(text);
}

} // namespace lumera::test
