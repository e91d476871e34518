// The configuration window of a project, shown offscreen, as the CPU page
// tests drive it: a CPU added with the model chooser and the "Ekle" button,
// sections chosen from the section combo with the mouse, the page's
// "Aktif" box clicked, and the grid's widgets looked up by place.
#pragma once

#include "hardware/konfigform.h"
#include "hardware/tablo.h"
#include "tests/hardware/cpu/cpufixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QtTest>

namespace lumera::test {

// A project's configuration window, shown offscreen, with a CPU added the way
// a user adds one.
struct Window
{
    Project project;
    _cl_oTumKonfig konfig{&project.manager};
    _cl_konfigform *form = new _cl_konfigform;
    QSignalSpy messages{&konfig, &_cl_oTumKonfig::cl_sUyarMesaj};

    Window()
    {
        cpusiniflari::kaydet();
        konfig.cl_fArayuzKur(form->cl_fFirstFrame(), form->cl_fSecondFrame());
        form->resize(1400, 1000);
        form->show();
        QApplication::setActiveWindow(form);
        if (!QTest::qWaitForWindowExposed(form))
            qWarning("configuration window not exposed");
    }
    ~Window() { delete form; }

    _clmodulbase *cpu() const { return konfig.cl_oSlotlar.value(0).cl_oModul; }
    QGridLayout *grid() const { return konfig.cl_oAyarLayout; }

    // Picks an entry of a combo from its open list with the mouse.
    static void pick(QComboBox *combo, const QString &text)
    {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_F4);
        QAbstractItemView *list = combo->view();
        QTRY_VERIFY(list->isVisible());
        const int row = combo->findText(text);
        QVERIFY2(row >= 0, qPrintable(text));
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(combo->currentText(), text);
    }
    void add(const QString &model)
    {
        pick(konfig.cl_oModelCombo, model);
        QTest::mouseClick(konfig.cl_oEkleButon, Qt::LeftButton);
        settle();
    }
    void section(const QString &text)
    {
        pick(cpu()->cl_vBolumCombo, text);
        settle();
    }
    // Clicks the page's "Aktif" box.
    void toggle()
    {
        QCheckBox *box = activeBoxes().value(0);
        QVERIFY(box && box->isVisible());
        // On the box itself, as a user aims.
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect target = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, target.center());
        settle();
    }
    // New widgets of a page are shown once the event loop runs, as in the
    // program.
    static void settle() { QCoreApplication::processEvents(); }

    template <class W> W *at(int row, int column) const
    {
        QLayoutItem *item = grid()->itemAtPosition(row, column);
        return item ? qobject_cast<W *>(item->widget()) : nullptr;
    }
    // The span of the item at a grid place.
    QPair<int, int> span(int row, int column) const
    {
        const int index = grid()->indexOf(grid()->itemAtPosition(row, column));
        int r = 0, c = 0, rows = 0, columns = 0;
        if (index >= 0)
            grid()->getItemPosition(index, &r, &c, &rows, &columns);
        return {rows, columns};
    }
    // The grid rows from row 4 on that hold something.
    QList<int> pageRows() const
    {
        QList<int> rows;
        for (int i = 0; i < grid()->count(); ++i) {
            int r = 0, c = 0, rs = 0, cs = 0;
            grid()->getItemPosition(i, &r, &c, &rs, &cs);
            if (r >= 4 && !rows.contains(r))
                rows << r;
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    QList<QCheckBox *> activeBoxes() const
    {
        QList<QCheckBox *> boxes;
        for (QCheckBox *box : form->findChildren<QCheckBox *>())
            // The rows a page takes out leave the window at once.
            if (box->text() == QStringLiteral("Aktif"))
                boxes << box;
        return boxes;
    }
};

// Every "Aktif" box the program holds, in a window or not.
inline int allActiveBoxes()
{
    int n = 0;
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *box = qobject_cast<QCheckBox *>(widget))
            n += box->text() == QStringLiteral("Aktif") ? 1 : 0;
    return n;
}

inline int tableOf(QTableView *view)
{
    auto *delegate = view ? qobject_cast<_cl_tablo *>(view->itemDelegate()) : nullptr;
    return delegate ? delegate->cl_vTabloNo : -2;
}

// Types into the cell at row r and column c of a table as a user does: a
// click on it, the old text selected and typed over (deleted, for an empty
// text), Enter.
inline void typeCell(QTableView *view, int r, int c, const QString &typed)
{
    const QModelIndex index = view->model()->index(r, c);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    Window::settle();
    if (!view->indexWidget(index))
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                           view->visualRect(index).center());
    auto *editor = qobject_cast<QLineEdit *>(view->indexWidget(index));
    QVERIFY(editor);
    editor->selectAll();
    // Nothing typed over the old text empties the cell.
    if (typed.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    // A letter beyond ASCII (a Turkish one) comes as a key event with its
    // text, as a keyboard layout gives it.
    for (const QChar c : typed) {
        if (c.unicode() < 128)
            QTest::keyClick(editor, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    Window::settle();
}

// Types a value into row r of a tag-table page.
inline void typeValue(QTableView *view, int r, const QString &typed)
{
    typeCell(view, r, 1, typed);
}

// Chooses an option of a list row of a tag-table page: a click on the value
// opens its list editor, the option is picked from the open list with the
// mouse, Enter takes it.
inline void chooseValue(QTableView *view, int r, const QString &option)
{
    const QModelIndex index = view->model()->index(r, 1);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    Window::settle();
    if (!view->indexWidget(index))
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                           view->visualRect(index).center());
    auto *combo = qobject_cast<QComboBox *>(view->indexWidget(index));
    QVERIFY(combo);
    Window::pick(combo, option);
    QTest::keyClick(combo, Qt::Key_Return);
    Window::settle();
}

} // namespace lumera::test
