#pragma once

#include "app/ladderprojetabitem.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/frmtaban.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editor.h"
#include "messages/mesaj_ana_widget.h"
#include "messages/mesaj_page.h"
#include "tests/app/apptestsupport.h"
#include "tests/app/mainwindowfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace lumera::test {

// What a user does in a project's tab, its side windows slid to their ends.

inline void finishSide(_cl_frmTaban *menu)
{
    finishAnimation(menu->cl_fAnimation());
    flushDeletes();
}

// What the user does in a new project: the configuration window opened by
// itself, the CPU of that model placed in it, the window closed with the
// "Konfigürasyon" button.
inline void placeCpu(_cl_LadderProjeTabItem *tab, const QString &model)
{
    cpusiniflari::kaydet();
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    tab->cl_fKonfigTimer()->stop();
    tab->cl_fTimerKonfigAc(); // what the timer runs
    finishSide(menu);
    QVERIFY(tab->cl_fKonfigForm()->isVisible());
    QVERIFY(tab->cl_fEditor()->cl_oKonfig->cl_fModulEkle(model, 25) >= 0);
    click(tab->cl_oKonfigButton->cl_oButon);
    finishSide(menu);
    QVERIFY(menu->cl_fIsClosed());
}

// The tab with the CPU placed; null once that failed (the failure is
// reported).
inline _cl_LadderProjeTabItem *withCpu(_cl_LadderProjeTabItem *tab, const QString &model)
{
    placeCpu(tab, model);
    return QTest::currentTestFailed() ? nullptr : tab;
}

// "Mesaj tanımları" slid out and "Mesaj ekle" clicked: the new message
// page, or null when the window or the page did not come.
inline _cl_mesaj_page *addMessageInItsWindow(_cl_LadderProjeTabItem *tab)
{
    click(tab->cl_oMessageButton->cl_oButon);
    finishSide(tab->cl_fSideMenu());
    _cl_mesaj_ana_widget *panel = tab->cl_fEditor()->cl_fMesajWidget();
    if (!panel->isVisible())
        return nullptr;
    click(panel->findChild<QPushButton *>(QStringLiteral("pushButton")));
    return panel->cl_vPages.size() == 1 ? panel->cl_vPages.first() : nullptr;
}

// A click into a field and the text typed there, the keyboard left in it
// (a field without a mask has its text selected first, to be typed over).
inline void typeInto(QLineEdit *field, const QString &text)
{
    QVERIFY(field && field->isVisible() && field->isEnabled());
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    if (field->inputMask().isEmpty())
        field->selectAll();
    QTest::keyClicks(field, text);
}

// The same, then Tab out of it.
inline void typeAndLeave(QLineEdit *field, const QString &text)
{
    typeInto(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
    QTRY_VERIFY(!field->hasFocus());
}

// A new project with the CPU placed, its window active so that the keys go
// where the user clicks; null once that failed (the failure is reported).
inline _cl_LadderProjeTabItem *activeProjectWith(MainWindowFixture &f, const QString &name,
                                                 const QString &model)
{
    _cl_LadderProjeTabItem *tab = withCpu(f.newQuietProject(name), model);
    if (!tab)
        return nullptr;
    f.window->activateWindow();
    return QTest::qWaitForWindowActive(f.window.get()) ? tab : nullptr;
}

} // namespace lumera::test
