// Picking commands without the mouse: the paged command keyboard (its pages,
// keys and the timing of typed numbers, on a hand-driven clock) and the quick
// search of two-letter short names; and the shipped command library shown
// whole, with pictures, in the command list, the palette and the keyboard.
#include "core/commanddef.h"
#include "core/globalenv.h"
#include "core/inputrefusal.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "core/shippeddata.h"
#include "ladder/editor/adresform4.h"
#include "ladder/editor/butonm.h"
#include "ladder/editor/commandsearchlist.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/editorbuton.h"
#include "ladder/editor/komutpaleti.h"
#include "ladder/editor/listwidget.h"
#include "ladder/editor/pagerm.h"
#include "ladder/editor/pagermitem.h"
#include "ladder/editor/toolbuton.h"
#include "ladder/editor/widgetlineedit.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "platform/settingsstore.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScopeGuard>
#include <QSettings>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>
#include <functional>

using namespace lumera;
using namespace lumera::test;

namespace {

QString entryLibrary()
{
    return fixturePath(QStringLiteral("ladder/editor/clib_entry.xml"));
}

void finishSlide(_cl_pagerm *keyboard)
{
    if (keyboard->cl_oAnimation)
        keyboard->cl_oAnimation->setCurrentTime(keyboard->cl_oAnimation->duration());
}

// A keyboard in an active window on a hand-driven clock: two categories of
// two commands each, a category without commands, and three more categories.
struct Keyboard
{
    Keyboard()
    {
        keyboard = new _cl_pagerm(&window);
        keyboard->cl_fSetClock(&clock);
        _cl_pagermItem *root = keyboard->cl_fRoot();
        _cl_pagermItem *contacts = root->cl_fAddChild(QStringLiteral("A Kontaklar"), -1);
        contacts->cl_fAddChild(QStringLiteral("Açık"), 2);
        contacts->cl_fAddChild(QStringLiteral("Kapalı"), 10);
        _cl_pagermItem *timers = root->cl_fAddChild(QStringLiteral("B Zaman"), -1);
        timers->cl_fAddChild(QStringLiteral("Gecikme"), 40);
        timers->cl_fAddChild(QStringLiteral("Darbe"), 41);
        root->cl_fAddChild(QStringLiteral("C Boş"), -1);
        for (const char *name : {"D Dört", "E Beş", "F Altı"})
            root->cl_fAddChild(QString::fromUtf8(name), -1)->cl_fAddChild(QStringLiteral("X"), 99);
        window.resize(400, 400);
        keyboard->setGeometry(0, 0, 250, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        keyboard->cl_fShowPage(root);
        finishSlide(keyboard);
        chosen = std::make_unique<QSignalSpy>(keyboard, &_cl_pagerm::cl_fOKClose);
        left = std::make_unique<QSignalSpy>(keyboard, &_cl_pagerm::cl_fEscClose);
    }
    bool active() { return QTest::qWaitForWindowActive(&window); }
    QList<int> numbers() const
    {
        QList<int> list;
        for (const QList<QVariant> &call : *chosen)
            list.append(call.at(0).toInt());
        return list;
    }
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < keyboard->cl_oActiveList->count(); ++i)
            texts.append(keyboard->cl_oActiveList->item(i)->text());
        return texts;
    }
    void key(Qt::Key key) { QTest::keyClick(keyboard->cl_oActiveList, key); }

    QWidget window;
    ManualClock clock;
    _cl_pagerm *keyboard = nullptr;
    std::unique_ptr<QSignalSpy> chosen, left;
};

// A project on the entry library with its editor in an active window.
struct Project
{
    explicit Project(const QString &library = entryLibrary()) : project(true, library)
    {
        editor = project.cl_vEditor;
        auto *layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(editor->cl_fContentArea());
        window.resize(1000, 700);
        window.show();
        QApplication::setActiveWindow(&window);
        editor->cl_fYeniProje(project.path(QStringLiteral("Anahtar.zpr")));
        page = editor->cl_oAktifLayer;
        editor->setFocus(Qt::OtherFocusReason);
    }
    bool active() { return QTest::qWaitForWindowActive(&window); }
    QList<int> commandsOnPage() const
    {
        QList<int> commands;
        for (int i = 0; i < _cl_layer::cl_cTableSize; ++i)
            if (const _cl_object *object = page->cl_fObject(i))
                commands.append(object->cl_vCommandIndex);
        return commands;
    }

    EditorProject project;
    _cl_editor *editor = nullptr;
    _cl_layer *page = nullptr;
    QWidget window;
};

// Every node under a keyboard node, depth first.
void walk(const _cl_pagermItem *node, const std::function<void(const _cl_pagermItem *)> &visit)
{
    for (const auto &child : node->cl_vChildren) {
        visit(child.second.get());
        walk(child.second.get(), visit);
    }
}

} // namespace

class TestCommandKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EditorProject::installLibrary(); }
    void init() { cl_oGlobalEnv->cl_vIdCounter = 100; }

    // ---- The keyboard ---------------------------------------------------------------

    // Typed digits make a number: reported one second after the last digit,
    // at once at the third digit, or on Return; 'E' stands for Return.
    void typedNumbers_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("atOnce");
        QTest::addColumn<QList<int>>("afterASecond");
        QTest::newRow("12 after a second") << "12" << QList<int>{} << QList<int>{12};
        QTest::newRow("007 at once") << "007" << QList<int>{7} << QList<int>{7};
        QTest::newRow("5678") << "5678" << QList<int>{567} << QList<int>{567, 8};
        QTest::newRow("Return with digits") << "4E" << QList<int>{4} << QList<int>{4};
        QTest::newRow("Return after three") << "123E" << QList<int>{123, 40} << QList<int>{123, 40};
    }
    void typedNumbers()
    {
        QFETCH(QString, keys);
        QFETCH(QList<int>, atOnce);
        QFETCH(QList<int>, afterASecond);
        Keyboard k;
        QVERIFY(k.active());
        k.key(Qt::Key_Down); // "B Zaman"
        k.key(Qt::Key_Right);
        finishSlide(k.keyboard);
        for (const QChar c : keys)
            k.key(c == QLatin1Char('E') ? Qt::Key_Return : Qt::Key(Qt::Key_0 + c.digitValue()));
        QCOMPARE(k.numbers(), atOnce);
        k.clock.advance(999);
        QCOMPARE(k.numbers(), atOnce);
        k.clock.advance(1);
        QCOMPARE(k.numbers(), afterASecond);
        k.clock.advance(5000);
        QCOMPARE(k.numbers(), afterASecond);
        QVERIFY(k.keyboard->cl_oActiveList->cl_vDigits.isEmpty());
    }

    // Pages: labels in code-unit order, Right and Return go in, Left goes
    // back (and leaves on the root page), a category without commands is a
    // leaf worth -1, the row left is current again on the way back.
    void pagesAndTheirKeys()
    {
        Keyboard k;
        QVERIFY(k.active());
        QCOMPARE(k.rows(), (QStringList{"A Kontaklar", "B Zaman", "C Boş", "D Dört", "E Beş", "F Altı"}));
        QCOMPARE(k.keyboard->cl_oBackButton->text(), QStringLiteral("Kapat"));
        QCOMPARE(k.keyboard->cl_oTitle->text(), QStringLiteral("Komutlar"));
        k.key(Qt::Key_Return);
        finishSlide(k.keyboard);
        QCOMPARE(k.rows(), (QStringList{"10>Kapalı", "2>Açık"}));
        QCOMPARE(k.keyboard->cl_oBackButton->text(), QStringLiteral("Geri"));
        k.key(Qt::Key_Down);
        k.key(Qt::Key_Right);
        QCOMPARE(k.numbers(), QList<int>{2});

        k.key(Qt::Key_Left);
        finishSlide(k.keyboard);
        QCOMPARE(k.keyboard->cl_oTitle->text(), QStringLiteral("Komutlar"));
        for (int i = 0; i < 3; ++i)
            k.key(Qt::Key_Down);
        QCOMPARE(k.keyboard->cl_oActiveList->currentRow(), 3);
        k.key(Qt::Key_Right);
        finishSlide(k.keyboard);
        QCOMPARE(k.rows(), QStringList{"99>X"});
        k.key(Qt::Key_Left);
        finishSlide(k.keyboard);
        QCOMPARE(k.keyboard->cl_oActiveList->currentRow(), 3);

        k.key(Qt::Key_Up); // "C Boş", without commands
        k.key(Qt::Key_Right);
        QCOMPARE(k.numbers(), (QList<int>{2, -1}));
        QCOMPARE(k.left->count(), 0);
        k.key(Qt::Key_Left);
        QCOMPARE(k.left->count(), 1);
        k.key(Qt::Key_Escape);
        QCOMPARE(k.left->count(), 2);
    }

    // While a page slides in, nothing changes the page.
    void noPageChangeDuringASlide()
    {
        Keyboard k;
        QVERIFY(k.active());
        k.key(Qt::Key_Right);
        QVERIFY(k.keyboard->cl_oAnimation);
        const QStringList sliding = k.rows();
        k.key(Qt::Key_Right);
        k.key(Qt::Key_Left);
        k.key(Qt::Key_Return);
        QTest::mouseClick(k.keyboard->cl_oBackButton, Qt::LeftButton);
        QCOMPARE(k.rows(), sliding);
        QVERIFY(k.numbers().isEmpty());
        QCOMPARE(k.left->count(), 0);
        finishSlide(k.keyboard);
        QVERIFY(!k.keyboard->cl_oAnimation);
        k.key(Qt::Key_Right);
        QCOMPARE(k.numbers(), QList<int>{10});
    }

    // The focus leaving the keyboard closes it.
    void focusLeavingCloses()
    {
        Keyboard k;
        QLineEdit outside(&k.window);
        outside.show();
        QVERIFY(k.active());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(k.keyboard->cl_oActiveList));
        outside.setFocus();
        QCOMPARE(k.left->count(), 1);
    }

    // The editor's keyboard shows the ladder sections of the library, their
    // current commands by number; a typed number places its command even
    // where a favourite has that digit.
    void editorKeyboardPlacesCommands()
    {
        Project p;
        QVERIFY(p.active());
        QTest::keyClick(p.editor, Qt::Key_Return);
        auto *keyboard = qobject_cast<_cl_pagerm *>(p.page->cl_vCommandKeyboard.data());
        QVERIFY(keyboard && keyboard->isVisible());
        finishSlide(keyboard);
        QStringList categories;
        for (const auto &child : keyboard->cl_fRoot()->cl_vChildren)
            categories.append(child.first);
        QCOMPARE(categories, (QStringList{"Boş", "Kontaklar", "İşlemler"}));
        const _cl_pagermItem *contacts = keyboard->cl_fRoot()->cl_fChild(QStringLiteral("Kontaklar"));
        QStringList labels;
        for (const auto &child : contacts->cl_vChildren)
            labels.append(child.first);
        QCOMPARE(labels, (QStringList{"0>Açık kontak", "1>Bobin", "5>Kapalı kontak"}));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1); // the favourite contact's digit
        p.project.cl_vClock.advance(1000);
        QVERIFY(!keyboard->isVisible());
        QCOMPARE(p.commandsOnPage(), QList<int>{1});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(p.editor));

        // The keyboard is kept and opens on its root page again.
        p.page->cl_vCursor->setPos(31.2 + 90 * 2, 50);
        QTest::keyClick(p.editor, Qt::Key_Return);
        QCOMPARE(p.page->cl_vCommandKeyboard.data(), static_cast<QWidget *>(keyboard));
        QCOMPARE(keyboard->cl_oCurrentNode, keyboard->cl_fRoot());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!keyboard->isVisible());
        QCOMPARE(p.commandsOnPage(), QList<int>{1});
    }

    // ---- The quick search ------------------------------------------------------------

    void resultRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hot");
        QTest::addColumn<QString>("row");
        const QString start = QStringLiteral("<p><img src=\"\"/><span style=\" font-size:16px;\">");
        const QString red = QStringLiteral("</span><span style=\" font-size:16px; color:#c00000;\">");
        const QString plain = QStringLiteral("</span><span style=\" font-size:16px;\">");
        const QString end = QStringLiteral("</span></p>");
        QTest::newRow("inside") << "Açık kontak"
                                << "a" << start + "  Açık kont" + red + "A" + plain + "k" + end;
        QTest::newRow("first letter") << "Timer"
                                      << "T" << start + "  " + red + "T" + plain + "imer" + end;
        // A name without its letter is shown once, the letter beside it.
        QTest::newRow("not in the name")
            << "Bobin"
            << "x" << start + "  Bobin&nbsp;&nbsp;[" + red + "X" + plain + "]" + end;
        QTest::newRow("no letter") << "Boş"
                                   << "" << start + "  Boş" + end;
        // A dotted i in capitals is İ in Turkish, I in English.
        QTest::newRow("Turkish i") << "Sinüs"
                                   << "i" << start + "  S" + red + "İ" + plain + "nüs" + end;
        QTest::newRow("Turkish dotless ı") << "Kapalı"
                                           << "ı" << start + "  Kapal" + red + "I" + plain + end;
        QTest::newRow("English i") << "Sine"
                                   << "i" << start + "  S" + red + "I" + plain + "ne" + end;
    }
    void resultRows()
    {
        QFETCH(QString, name);
        QFETCH(QString, hot);
        QFETCH(QString, row);
        const int language = cl_oGlobalEnv->cl_vLngIndex;
        const auto restore = qScopeGuard([language] { cl_oGlobalEnv->cl_vLngIndex = language; });
        cl_oGlobalEnv->cl_vLngIndex = QByteArray(QTest::currentDataTag()).startsWith("English") ? 1 : 0;
        QCOMPARE(_cl_commandSearchList::cl_fRowHtml(name, hot, QStringLiteral("icon.png")), row);
    }

    void searches_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exactBefore");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("count");
        const QString contact = _cl_commandSearchList::cl_fRowHtml("Açık kontak", "a", QString());
        const QString closed = _cl_commandSearchList::cl_fRowHtml("Kapalı kontak", "c", QString());
        QTest::newRow("one letter") << "n" << true << false << contact << 1;
        QTest::newRow("upper case typed") << "N" << true << false << contact << 1;
        QTest::newRow("two keys start with it") << "k" << true << false << closed << 1;
        QTest::newRow("exact") << "na" << false << true << "0" << 0;
        QTest::newRow("exact typed upper case") << "BO" << false << true << "1" << 0;
        QTest::newRow("upper-case key never matches") << "ya" << false << false << "-1" << 0;
        QTest::newRow("no such key") << "zz" << true << true << "-1" << 0;
        QTest::newRow("three letters") << "nab" << true << true << "" << 0;
    }
    void searches()
    {
        QFETCH(QString, typed);
        QFETCH(bool, exactBefore);
        QFETCH(bool, exact);
        QFETCH(QString, result);
        QFETCH(int, count);
        _cl_commandSearchList list;
        list.cl_fAddItem(QStringLiteral("Açık kontak"), QStringLiteral("na"), QString(), 0);
        list.cl_fAddItem(QStringLiteral("Bobin"), QStringLiteral("bo"), QString(), 1);
        list.cl_fAddItem(QStringLiteral("Yazı"), QStringLiteral("Ya"), QString(), 7);
        list.cl_fAddItem(QStringLiteral("Kapalı kontak"), QStringLiteral("kc"), QString(), 5);
        list.cl_fAddItem(QStringLiteral("Boş"), QString(), QString(), 9);
        bool isExact = exactBefore;
        QString text;
        int found = -5;
        list.cl_fCommandSearch(typed, &isExact, &text, &found);
        QCOMPARE(isExact, exact);
        QCOMPARE(text, result);
        QCOMPARE(found, count);
    }

    // A user types on the page: the first letter lists the commands of that
    // letter beside the cursor; the second letter of a short name places
    // its command at the cursor, whatever the case of the letters; letters
    // that are no short name place nothing.
    void typingShortNamesOnThePage_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("placed");
        QTest::newRow("contact") << "na" << QList<int>{0};
        QTest::newRow("capital letters") << "NA" << QList<int>{0};
        QTest::newRow("coil") << "bo" << QList<int>{1};
        QTest::newRow("upper-case key") << "nk" << QList<int>{};
        QTest::newRow("no such key") << "qz" << QList<int>{};
    }
    void typingShortNamesOnThePage()
    {
        QFETCH(QString, keys);
        QFETCH(QList<int>, placed);
        Project p;
        QVERIFY(p.active());
        QTest::keyClick(p.editor, keys.at(0).toLatin1());
        QLabel *rows = p.page->cl_vQuickSearchPopup;
        QVERIFY(rows && rows->isVisible());
        bool exact = false;
        QString expected;
        int count = 0;
        p.editor->cl_vQuickSearchEntries.cl_fCommandSearch(keys.left(1), &exact, &expected, &count);
        QCOMPARE(rows->text(), expected);
        QCOMPARE(rows->height(), 32 * count);
        QTest::keyClick(p.editor, keys.at(1).toLatin1());
        QCOMPARE(p.commandsOnPage(), placed);
        if (!placed.isEmpty())
            QCOMPARE(p.page->cl_vCursor->cl_vCurrentObject->cl_vCommandIndex, placed.first());
    }

    // The rows the user reads after a first letter: each name once, its
    // letter to type in red inside it, or beside it in brackets when the name
    // lacks it ("pq" is the key of "PID blok").
    void quickSearchRowsNameEachCommandOnce()
    {
        Project p;
        QVERIFY(p.active());
        QTest::keyClick(p.editor, 'p');
        QLabel *rows = p.page->cl_vQuickSearchPopup;
        QVERIFY(rows && rows->isVisible());
        QTextDocument drawn;
        drawn.setHtml(rows->text());
        // The rows' empty pictures stand in the text as object characters.
        const QString shown = drawn.toPlainText()
                                  .replace(QChar::Nbsp, QLatin1Char(' '))
                                  .remove(QChar::ObjectReplacementCharacter);
        QStringList lines;
        for (const QString &line : shown.split(QLatin1Char('\n')))
            lines.append(line.trimmed());
        QCOMPARE(lines, (QStringList{"PID blok  [Q]", "PArametreli çağır"}));
        QCOMPARE(rows->height(), 2 * 32);
        // The letters in red are the ones to type.
        QStringList red;
        for (QTextBlock block = drawn.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().foreground().color() == QColor(_cl_commandSearchList::kHotOnLight))
                    red.append(it.fragment().text());
        QCOMPARE(red, (QStringList{"Q", "A"}));
        // The second letter places the command, as the row says.
        QTest::keyClick(p.editor, 'q');
        QCOMPARE(p.commandsOnPage(), QList<int>{123});
    }

    // The rows of the shipped library's commands show each name whole: the
    // list is as wide as its longest row, and stays inside the view.
    void quickSearchRowsShowWhole_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::newRow("contacts") << "n";
        QTest::newRow("coils") << "b";
        QTest::newRow("timers") << "z";
    }
    void quickSearchRowsShowWhole()
    {
        QFETCH(QString, letter);
        const QString data = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData");
        QVERIFY(ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(), data) >= 0);
        Project p(ShippedData::cl_fShippedFolder() + QStringLiteral("/clib_genel.xml"));
        QVERIFY(p.active());
        QTest::keyClick(p.editor, letter.at(0).toLatin1());
        QLabel *rows = p.page->cl_vQuickSearchPopup;
        QVERIFY(rows && rows->isVisible());
        QTextDocument drawn;
        drawn.setDefaultFont(rows->font());
        drawn.setDocumentMargin(0);
        drawn.setHtml(rows->text());
        QVERIFY2(std::ceil(drawn.idealWidth()) <= rows->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(drawn.idealWidth()).arg(rows->contentsRect().width())));
        QVERIFY(p.editor->viewport()->rect().contains(rows->geometry()));
        LUMERA_VERIFY_LAYOUT(&p.window, QStringLiteral("quick search ") + letter);
    }

    // ---- The shipped library -----------------------------------------------------------

    // A cell clicked across the page, in the middle and right of it, a little
    // above the favourites palette at its first place: the list a letter
    // opens, the command keyboard Return opens and the operand pop-up of a
    // command placed there lie clear of the palette (where there is no room
    // beside it, the palette stands aside), in Turkish and in English; once
    // the list has gone, the palette is back where it was.
    void noListLiesUnderThePalette_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<double>("across"); // the clicked cell, as a share of the view's width
        QTest::addColumn<QString>("opens"); // a first letter, "keyboard" or "pop-up"
        QTest::addColumn<QSize>("room");    // the window's size
        for (const QSize room : {QSize(560, 600), QSize(480, 420)}) {
            for (int language : {0, 1}) {
                for (double across : {0.3, 0.5, 0.8}) {
                    for (const char *opens : {"k", "s", "p", "keyboard", "pop-up"}) {
                        // A small view has room for the lists a letter opens
                        // only once the palette stands aside.
                        if (room.height() < 600 && qstrlen(opens) > 1)
                            continue;
                        const QString tag = QStringLiteral("%1×%2 %3 %4% across %5")
                                                .arg(room.width())
                                                .arg(room.height())
                                                .arg(language == 0 ? "Türkçe" : "English")
                                                .arg(int(across * 100))
                                                .arg(QLatin1String(opens));
                        QTest::newRow(qPrintable(tag))
                            << language << across << QString::fromLatin1(opens) << room;
                    }
                }
            }
        }
    }
    void noListLiesUnderThePalette()
    {
        QFETCH(int, language);
        QFETCH(double, across);
        QFETCH(QString, opens);
        QFETCH(QSize, room);
        const QString data = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData");
        QVERIFY(ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(), data) >= 0);
        // The palette at its first place, as a new user meets it.
        SettingsStore::cl_fOpen().remove(QStringLiteral("w1Position"));
        SettingsStore::cl_fOpen().remove(QStringLiteral("w1Show"));
        cl_oGlobalEnv->cl_vLngIndex = language;
        const auto ownLanguage = qScopeGuard([] { cl_oGlobalEnv->cl_vLngIndex = 0; });
        Project p(ShippedData::cl_fShippedFolder() + QStringLiteral("/clib_genel.xml"));
        // 560×600: the room the page has beside the side menu and the
        // command list of a window of 1024×700; 480×420: a window made
        // smaller still on a desktop.
        p.window.resize(room);
        QVERIFY(p.active());
        _cl_komutpaleti *palette = p.editor->cl_oKomutPaleti;
        QTRY_VERIFY(palette->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(palette));
        const QRect view(p.editor->viewport()->mapToGlobal(QPoint(0, 0)), p.editor->viewport()->size());
        QTRY_VERIFY(view.contains(palette->frameGeometry()));
        // The offscreen platform activates the palette as it shows, which
        // stores the place it had then; a desktop leaves it inactive, and no
        // place is kept before the user moves it.
        QApplication::setActiveWindow(&p.window);
        SettingsStore::cl_fOpen().remove(QStringLiteral("w1Position"));
        // A cell a little above the palette: what opens there runs down
        // beside it.
        const QRect floatingInView(p.editor->viewport()->mapFromGlobal(palette->frameGeometry().topLeft()),
                                   palette->frameGeometry().size());
        const QPoint cell(int(view.width() * across), qMax(20, floatingInView.top() - 40));
        QTest::mouseClick(p.editor->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(p.editor));
        QTRY_VERIFY(view.contains(palette->frameGeometry()));
        QVERIFY(p.editor->mapFromScene(p.page->cl_vCursor->pos()).x() >
                cell.x() - _cl_layer::cl_cColumnPitch);
        const QPoint home = palette->pos();
        QPointer<QWidget> shown;
        if (opens == QLatin1String("keyboard")) {
            QTest::keyClick(p.editor, Qt::Key_Return);
            shown = p.page->cl_vCommandKeyboard;
        } else if (opens == QLatin1String("pop-up")) {
            p.page->cl_fAddCommand(0); // a normally open contact in the cell
            QTest::keyClick(p.editor, Qt::Key_Return);
            shown = p.page->cl_vAdresForm;
        } else {
            QTest::keyClick(p.editor, opens.at(0).toLatin1());
            shown = p.page->cl_vQuickSearchPopup;
        }
        QVERIFY(shown && shown->isVisible());
        const QRect onScreen(shown->mapToGlobal(QPoint(0, 0)), shown->size());
        const QRect floating = palette->frameGeometry();
        QVERIFY2(!palette->isVisible() || !onScreen.intersects(floating),
                 qPrintable(QStringLiteral("the palette at %1,%2 (%3×%4) lies over the %5 at %6,%7 (%8×%9)")
                                .arg(floating.x())
                                .arg(floating.y())
                                .arg(floating.width())
                                .arg(floating.height())
                                .arg(opens)
                                .arg(onScreen.x())
                                .arg(onScreen.y())
                                .arg(onScreen.width())
                                .arg(onScreen.height())));
        QVERIFY(p.editor->viewport()->rect().contains(shown->geometry()));
        // Escape ends it: the palette is back where it was.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!shown || !shown->isVisible());
        QVERIFY(palette->isVisible());
        QCOMPARE(palette->pos(), home);
    }

    // Every ladder command of the library is in the command list and the
    // keyboard, each with its picture; every favourite in the palette.
    void shippedLibraryShownWhole()
    {
        const QString data = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData");
        QVERIFY(ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(), data) >= 0);
        Project p(ShippedData::cl_fShippedFolder() + QStringLiteral("/clib_genel.xml"));
        const _cl_commandLibrary &library = p.editor->cl_oKutuphane;
        // A CPU that has every instruction group.
        for (const _cl_commandDef *entry : library.cl_vKomutMap)
            if (!entry->cl_vTag.isEmpty())
                p.project.cl_vOperands->cl_vEnabledTags.append(entry->cl_vTag);
        p.editor->cl_fKonfigKomutlarYukle();
        QVERIFY(library.cl_vKomutMap.size() > 150);

        QList<int> ladder;
        for (const _cl_commandDef *entry : library.cl_vKomutMap) {
            const _cl_commandSection section = library.cl_vBolumListesi.value(entry->cl_vSectionNo);
            if (entry->cl_vKomutTipi.isEmpty() && entry->cl_vOldCommand == 0 &&
                section.cl_vVisibleText == QLatin1String("1"))
                ladder.append(entry->cl_vKomutIndex);
        }
        QVERIFY(ladder.size() > 100);

        QMap<int, const _cl_EditorButon *> listed;
        for (const _cl_EditorButon *button : qAsConst(p.editor->cl_vKomutButonlari))
            listed.insert(button->cl_vKomutIndex, button);
        QMap<int, const _cl_pagermItem *> keyed;
        auto *keyboard =
            qobject_cast<_cl_pagerm *>(p.editor->cl_fShowCommandKeyboard(p.page, QRect(0, 0, 250, 300)));
        QVERIFY(keyboard);
        walk(keyboard->cl_fRoot(), [&keyed](const _cl_pagermItem *node) {
            if (node->cl_vNumber != -1)
                keyed.insert(node->cl_vNumber, node);
        });
        for (int index : qAsConst(ladder)) {
            const QString which = QStringLiteral("command %1").arg(index);
            QVERIFY2(listed.contains(index), qPrintable(which + " is not in the command list"));
            QVERIFY2(!listed.value(index)->icon().isNull(),
                     qPrintable(which + " has no picture in the list"));
            QVERIFY2(keyed.contains(index), qPrintable(which + " is not on the keyboard"));
            QVERIFY2(keyed.value(index)->cl_vIcon && !keyed.value(index)->cl_vIcon->pixmap(24).isNull(),
                     qPrintable(which + " has no picture on the keyboard"));
        }

        int favourites = 0;
        for (const _cl_commandDef *entry : library.cl_vKomutMap)
            favourites += entry->cl_vFavourite == 1 ? 1 : 0;
        QVERIFY(favourites > 0);
        const QList<_cl_toolButon *> &palette = p.editor->cl_oKomutPaleti->cl_fButtons();
        QCOMPARE(palette.size(), favourites);
        for (const _cl_toolButon *button : palette) {
            QVERIFY2(library.cl_vKomutMap.value(button->cl_vKomutNo)->cl_vFavourite == 1,
                     qPrintable(button->cl_vKomutAnahtari));
            QVERIFY2(!button->icon().pixmap(24).isNull(), qPrintable(button->cl_vKomutAnahtari));
        }
    }

    // A contact placed from its short name, Return, and the first letter of
    // its operand typed, with every field of the program watched as the main
    // window has it: the letter lands in the pop-up's name field and nothing
    // says it was refused (the pop-up catches the first key in a field of
    // its own and hands it on); the rest of the name follows it.
    void aLetterThePopUpTakesIsNotToldAsRefused()
    {
        _cl_inputRefusal::cl_fWatchApplication();
        Project p;
        QVERIFY(p.active());
        QTest::keyClicks(p.editor, QStringLiteral("na"));
        QCOMPARE(p.commandsOnPage(), QList<int>{0});
        QTest::keyClick(p.editor, Qt::Key_Return);
        QTRY_VERIFY(p.page->cl_vAdresForm);
        auto *form = qobject_cast<_cl_adresform4 *>(p.page->cl_vAdresForm.data());
        QVERIFY(form);
        QTest::keyClick(QApplication::focusWidget(), 'C');
        QCOMPARE(form->cl_oNameField->text(), QStringLiteral("C"));
        // A note would come a moment after the key.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(_cl_refusalNote::cl_fShown(form), QString());
        QCOMPARE(_cl_refusalNote::cl_fShown(&p.window), QString());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ount"));
        QCOMPARE(form->cl_oNameField->text(), QStringLiteral("Count"));
        QCoreApplication::processEvents();
        QCOMPARE(_cl_refusalNote::cl_fShown(&p.window), QString());
    }
};

LUMERA_TEST_MAIN(TestCommandKeyboard)
#include "tst_commandkeyboard.moc"
