#pragma once

#include "app/ladderprojetabitem.h"
#include "app/lastprojeler.h"
#include "app/lastprojelist.h"
#include "app/mainwindow.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "tests/app/applinks.h"
#include "tests/app/apptestsupport.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/support/editorpages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

namespace lumera::test {

// What the tests of opening, saving and recovering projects do as a user does.

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Changes the project as a user does: Ctrl+E puts a rung label on the page shown.
inline void editProject(_cl_LadderProjeTabItem *item)
{
    _cl_editor *editor = item->cl_fEditor();
    editor->setFocus();
    const int labels = editor->cl_oAktifLayer->cl_fLabelCount();
    QTest::keyClick(editor->viewport(), Qt::Key_E, Qt::ControlModifier);
    if (editor->cl_oAktifLayer->cl_fLabelCount() == labels)
        QTest::keyClick(editor, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(editor->cl_oAktifLayer->cl_fLabelCount(), labels + 1);
    QVERIFY(editor->cl_vDegisiklikVar);
}

inline QString bannerText(MainWindow *window)
{
    return window->cl_fWarningLabel()->text();
}

inline bool bannerIsRed(MainWindow *window)
{
    return window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(156, 14, 19"));
}

// The banner's text as the user reads it.
inline QString bannerPlainText(MainWindow *window)
{
    QTextDocument document;
    document.setHtml(window->cl_fWarningLabel()->text());
    return document.toPlainText();
}

// Every entry of a folder, hidden ones too.
inline QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The user goes to the start page and opens `path` with "Aç".
inline void openWithTheOpenButton(MainWindowFixture &f, const QString &path)
{
    f.window->cl_vOpenDialog = [path](const QString &, const QStringList &) { return QStringList{path}; };
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    QCOMPARE(f.window->cl_fTabs()->currentIndex(), 0);
    QToolButton *open = nullptr;
    for (_botonformitem *item : f.window->cl_fStartPage()->cl_fItems()) {
        if (item->cl_oButon && item->cl_oButon->text() == QStringLiteral("Aç"))
            open = item->cl_oButon;
    }
    QVERIFY(open);
    click(open);
}

// The user closes every project tab with its cross and answers "Evet" when
// asked whether to save.
inline void closeEveryTabSaying(MainWindowFixture &f, int answer)
{
    QTabWidget *tabs = f.window->cl_fTabs();
    for (int guard = 0; tabs->count() > 1 && guard < 10; ++guard) {
        f.finishBanner(); // the user waits until a message has slid into place
        QWidget *cross = tabs->tabBar()->tabButton(tabs->count() - 1, QTabBar::RightSide);
        QVERIFY(cross);
        QTest::mouseClick(cross, Qt::LeftButton, Qt::NoModifier, cross->rect().center());
        if (f.window->cl_fQuestionBanner()->isVisible()) {
            QVERIFY(f.window->cl_fQuestionLabel()->text().contains(QStringLiteral("Proje kaydedilsin mi?")));
            f.finishBanner();
            click(f.window->cl_fQuestionButton(answer));
            f.finishBanner();
        }
        flushDeletes();
    }
    QCOMPARE(tabs->count(), 1);
}

// The lines of the project's find list, as shown.
inline QStringList findListLines(_cl_LadderProjeTabItem *tab)
{
    QStringList lines;
    auto *find = qobject_cast<_cl_findlist *>(tab ? tab->cl_fFindList() : nullptr);
    for (int i = 0; find && i < find->listWidget->count(); ++i)
        lines << find->listWidget->item(i)->text();
    return lines;
}

// Whether the project's find list is the page in front on its right.
inline bool findListInFront(_cl_LadderProjeTabItem *tab)
{
    return tab && tab->cl_fRightTabs()->currentWidget() == tab->cl_fFindList();
}

// The number of rung labels on the page the project shows.
inline int labelsOf(_cl_LadderProjeTabItem *tab)
{
    return tab && tab->cl_fEditor()->cl_oAktifLayer ? tab->cl_fEditor()->cl_oAktifLayer->cl_fLabelCount()
                                                    : -1;
}

// The user presses Ctrl+S on the project's page.
inline void pressSave(_cl_LadderProjeTabItem *tab)
{
    _cl_editor *editor = tab->cl_fEditor();
    editor->setFocus();
    QTest::keyClick(editor->viewport(), Qt::Key_S, Qt::ControlModifier);
}

// The user closes the project's tab with its cross and answers the save
// question with the button given (1 "Evet", 2 "Hayır").
inline void closeTabAnswering(MainWindowFixture &f, _cl_LadderProjeTabItem *tab, int answer)
{
    QTabWidget *tabs = f.window->cl_fTabs();
    f.finishBanner();
    QWidget *cross = tabs->tabBar()->tabButton(tabs->indexOf(tab), QTabBar::RightSide);
    QVERIFY(cross);
    QTest::mouseClick(cross, Qt::LeftButton, Qt::NoModifier, cross->rect().center());
    QVERIFY(f.window->cl_fQuestionBanner()->isVisible());
    QVERIFY(f.window->cl_fQuestionLabel()->text().contains(QStringLiteral("Proje kaydedilsin mi?")));
    f.finishBanner();
    click(f.window->cl_fQuestionButton(answer));
    f.finishBanner();
    flushDeletes();
}

// The user opens `path` from the start page's "Son Projeler": the list's
// line of that project is clicked.
inline void openFromTheRecentList(MainWindowFixture &f, const QString &path)
{
    QTabBar *bar = f.window->cl_fTabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    _cl_frmTaban *start = f.window->cl_fStartPage();
    click(start->cl_fItems().at(2)->cl_oButon);
    finishAnimation(start->cl_fAnimation());
    flushDeletes();
    _cl_lastprojelist *list = f.window->cl_fRecentProjects()->cl_fListe();
    QVERIFY(list->cl_fLabel()->isVisible());
    QStringList shown; // newest on top
    for (const _clLastProjectsitem &item : list->cl_vItems)
        shown.prepend(QFileInfo(item.cl_vDosyaYolu).canonicalFilePath());
    const int line = shown.indexOf(QFileInfo(path).canonicalFilePath());
    QVERIFY(line >= 0);
    const QVector<QPoint> links = linkPoints(list->cl_fLabel());
    QCOMPARE(links.size(), shown.size());
    QTest::mouseClick(list->cl_fLabel(), Qt::LeftButton, Qt::NoModifier, links.at(line));
}

// The user drops the project's file on the window.
inline void dropOnTheWindow(MainWindowFixture &f, const QString &path)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.get(), &drop);
}

// Shows a page as a user does: the toolbar button named after the page shown
// slides the project tree down, then the page's row is clicked.
inline void showPageFromTheTree(_cl_editor *opened, const QString &page)
{
    QToolButton *treeButton = nullptr;
    for (QToolButton *button : opened->cl_oUstPanel->findChildren<QToolButton *>()) {
        if (button->toolTip() == opened->cl_oAktifLayer->cl_vName)
            treeButton = button;
    }
    QVERIFY(treeButton);
    QTest::mouseClick(treeButton, Qt::LeftButton);
    finishAnimation(opened->cl_oUstPanel->cl_fAnimation());
    QVERIFY(opened->cl_oProjeAgaci->isVisible());
    clickTreeRow(opened, page);
}

// The toolbar's "Derlenmiş dosya üret".
inline QToolButton *packageButton(_cl_editor *editor)
{
    for (_butonformitem *entry : editor->cl_oUstPanel->cl_fItems())
        if (entry->cl_oButon && entry->cl_oButon->toolTip() == QStringLiteral("Derlenmiş dosya üret"))
            return entry->cl_oButon;
    return nullptr;
}

// A Web SCADA page added as the project tree adds one ("Web SCADA", the
// page kind that is no configuration page); null when none was added.
inline _cl_layer *addWebScadaPage(_cl_editor *editor)
{
    QComboBox *groups = editor->cl_oAltProgramCombo;
    groups->setCurrentIndex(groups->findText(QStringLiteral("Web SCADA")));
    if (groups->currentIndex() < 0)
        return nullptr;
    editor->cl_fAltProgramSecildi(groups->currentIndex());
    QComboBox *kinds = editor->cl_oDetayCombo;
    for (int i = 0; i < kinds->count(); ++i)
        if (kinds->itemText(i).contains(QStringLiteral("sayfa"), Qt::CaseInsensitive) &&
            !kinds->itemText(i).contains(QStringLiteral("konfigürasyon")))
            kinds->setCurrentIndex(i);
    _cl_projeOgesi *added = editor->cl_fAddLayer(QString(), QString());
    return added ? added->cl_oLayer : nullptr;
}

} // namespace lumera::test
