// The C code editor (colours per rule, the line-number gutter, completion,
// read-only) and the function-parameter window of sub-program calls, opened
// from a call on a page, bound in its table, with the copy lines the build
// takes and the completeness check.
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "ladder/editor/adresform4.h"
#include "ladder/editor/codeeditor.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/highlighter.h"
#include "ladder/editor/linenumberwidget.h"
#include "ladder/editor/parametrewidget.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/editor/widgetcombo.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tables/grid/cellcombobox.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"
#include "tests/support/userhands.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>

using namespace lumera;
using namespace lumera::test;

namespace {

QString entryLibrary()
{
    return fixturePath(QStringLiteral("ladder/editor/clib_entry.xml"));
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The format the highlighter gave one character.
QTextCharFormat formatAt(const Editor *editor, int line, int column)
{
    const QTextBlock block = editor->document()->findBlockByNumber(line);
    for (const QTextLayout::FormatRange &range : block.layout()->formats())
        if (column >= range.start && column < range.start + range.length)
            return range.format;
    return QTextCharFormat();
}

enum Look { Plain, Keyword, ClassName, Comment, Quotation, Function };

Look lookOf(const QTextCharFormat &format)
{
    if (!format.hasProperty(QTextFormat::ForegroundBrush))
        return Plain;
    const QColor colour = format.foreground().color();
    const bool bold = format.fontWeight() == QFont::Bold;
    if (colour == QColor(Qt::darkBlue) && bold)
        return Keyword;
    if (colour == QColor(Qt::darkMagenta) && bold)
        return ClassName;
    if (colour == QColor(Qt::red))
        return Comment;
    if (colour == QColor(Qt::darkGreen))
        return Quotation;
    if (colour == QColor(Qt::blue) && format.fontItalic())
        return Function;
    return Plain;
}

// An editor of its own in an active window.
struct CodeHost
{
    explicit CodeHost(const QString &text, const QStringList &words = {}) : widget(text, words)
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(&widget);
        window.resize(600, 400);
        window.show();
        QApplication::setActiveWindow(&window);
        widget.cl_oEditor->setFocus();
    }
    bool active() { return QTest::qWaitForWindowActive(&window); }
    Editor *editor() const { return widget.cl_oEditor; }
    QCompleter *completer() const { return widget.cl_oEditor->cl_fCompleter(); }

    QWidget window;
    EditorWidget widget;
};

_cl_operandDataDeger *declare(_cl_operandManager *operands, const QString &name, const QString &type,
                              const QString &owner = QString(), int kind = 0)
{
    _cl_operandDataDeger *operand = operands->cl_fGetOrCreateOperand(name);
    operand->cl_vDataType = type;
    operand->cl_vOwner = owner;
    operand->cl_vParamKind = kind;
    operand->cl_vDescription = name + QStringLiteral(" açıklaması");
    return operand;
}

} // namespace

Q_DECLARE_METATYPE(Look)

class TestCCode : public QObject
{
    Q_OBJECT

private slots:
    void init() { cl_oGlobalEnv->cl_vIdCounter = 100; }

    // ---- The C code editor --------------------------------------------------------------

    void colours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<Look>("look");
        const QString jump = QStringLiteral("if (a) { goto x; }");
        QTest::newRow("if") << jump << 0 << 0 << Keyword;
        QTest::newRow("goto") << jump << 0 << 9 << Keyword;
        QTest::newRow("plain name") << jump << 0 << 4 << Plain;
        QTest::newRow("function") << "foo(1);" << 0 << 1 << Function;
        QTest::newRow("if followed by a bracket") << "if(x)" << 0 << 0 << Function;
        QTest::newRow("first of two keywords") << "unsigned int x;" << 0 << 0 << Keyword;
        QTest::newRow("second of two keywords") << "unsigned int x;" << 0 << 9 << Keyword;
        QTest::newRow("before a comment") << "a = b; // x" << 0 << 4 << Plain;
        QTest::newRow("comment") << "a = b; // x" << 0 << 7 << Comment;
        QTest::newRow("comment end") << "a = b; // x" << 0 << 10 << Comment;
        QTest::newRow("keyword in a comment") << "// int x" << 0 << 3 << Comment;
        QTest::newRow("quotation") << "s = \"metin\";" << 0 << 6 << Quotation;
        QTest::newRow("Q name") << "QString s;" << 0 << 2 << ClassName;
        const QString block = QStringLiteral("x = 1; /* start\nint a;\nfoo(2);\nend */ y = 2;\nint b;");
        QTest::newRow("comment opens") << block << 0 << 7 << Comment;
        QTest::newRow("comment second line") << block << 1 << 0 << Comment;
        QTest::newRow("comment third line") << block << 2 << 1 << Comment;
        QTest::newRow("comment closes") << block << 3 << 4 << Comment;
        QTest::newRow("after the comment") << block << 3 << 8 << Plain;
        QTest::newRow("line after") << block << 4 << 0 << Keyword;
        QTest::newRow("before the comment") << block << 0 << 0 << Plain;
    }
    void colours()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(Look, look);
        EditorWidget widget(text, {});
        QCoreApplication::processEvents(); // the colours are laid on from the event loop
        QCOMPARE(lookOf(formatAt(widget.cl_oEditor, line, column)), look);
    }

    // The cursor's line is marked so its text stays readable: pale yellow
    // under dark text, under the light text of a dark theme a shade its
    // letters stand out on; walking down with the keys moves the mark.
    void currentLineReadableInEitherTheme_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("yellow");
        QTest::newRow("light theme") << "QPlainTextEdit { color: rgb(0, 0, 0); background-color: white; }"
                                     << true;
        QTest::newRow("dark theme") << "QPlainTextEdit { color: rgb(230, 230, 230); "
                                       "background-color: rgb(43, 43, 46); }"
                                    << false;
    }
    void currentLineReadableInEitherTheme()
    {
        QFETCH(QString, sheet);
        QFETCH(bool, yellow);
        CodeHost host(QStringLiteral("int a;\nint b;\nint c;"));
        host.widget.setStyleSheet(sheet);
        QVERIFY(host.active());
        Editor *editor = host.editor();
        QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Down);
        const QList<QTextEdit::ExtraSelection> marks = editor->extraSelections();
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks.first().cursor.block().blockNumber(), 1);
        QCOMPARE(marks.first().format.background().color() == QColor(Qt::yellow).lighter(160), yellow);
        LUMERA_VERIFY_LAYOUT(&host.window, QString::fromLatin1(QTest::currentDataTag()));
    }

    // The gutter takes one width of "9" per digit of the line count: the
    // tenth line widens it.
    void gutterGrowsWithTheLines()
    {
        CodeHost host(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9"));
        QVERIFY(host.active());
        Editor *editor = host.editor();
        const int nine = editor->fontMetrics().horizontalAdvance(QLatin1Char('9'));
        QCOMPARE(editor->blockCount(), 9);
        QCOMPARE(editor->cl_fLineNumberWidgetWidth(), 3 + nine);
        QCOMPARE(editor->cl_oLineNumbers->width(), 3 + nine);
        editor->moveCursor(QTextCursor::End);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(editor->blockCount(), 10);
        QCOMPARE(editor->cl_fLineNumberWidgetWidth(), 3 + 2 * nine);
        QCOMPARE(editor->viewport()->x(), editor->contentsRect().x() + 3 + 2 * nine);
        QCOMPARE(editor->cl_oLineNumbers->width(), 3 + 2 * nine);
    }

    // Typing a word's start lists the words; Ctrl+Space completes a single
    // match at once; a bracket closes the list; the project's words complete
    // too.
    void completion()
    {
        CodeHost host(QString(),
                      {QStringLiteral("Motor_1"), QStringLiteral("Motor_2"), QStringLiteral("Seviye")});
        QVERIFY(host.active());
        Editor *editor = host.editor();
        QTest::keyClicks(editor, QStringLiteral("whi"));
        QVERIFY(host.completer()->popup()->isVisible());
        QCOMPARE(host.completer()->currentCompletion(), QStringLiteral("while"));
        QTest::keyClick(editor, Qt::Key_ParenLeft);
        QVERIFY(!host.completer()->popup()->isVisible());
        QCOMPARE(editor->toPlainText(), QStringLiteral("whi("));

        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("whi"));
        QTest::keyClick(editor, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(editor->toPlainText(), QStringLiteral("while"));
        QVERIFY(!host.completer()->popup()->isVisible());

        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("Sev"));
        QTest::keyClick(editor, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(editor->toPlainText(), QStringLiteral("Seviye"));

        // Two matches: the list opens instead.
        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("Mot"));
        QTest::keyClick(editor, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(editor->toPlainText(), QStringLiteral("Mot"));
        QVERIFY(host.completer()->popup()->isVisible());
        QCOMPARE(host.completer()->completionCount(), 2);
        // Case counts.
        host.completer()->popup()->hide();
        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("sev"));
        QTest::keyClick(editor, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(editor->toPlainText(), QStringLiteral("sev"));

        // New words replace the project's ones.
        host.widget.cl_fSetWords({QStringLiteral("Debi")});
        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("Deb"));
        QTest::keyClick(editor, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(editor->toPlainText(), QStringLiteral("Debi"));
    }

    // Every key is an edit, arrows too; a read-only editor takes no key and
    // shows no current line.
    void keysAndReadOnly()
    {
        CodeHost host(QStringLiteral("int a;\nint b;"));
        QVERIFY(host.active());
        QSignalSpy edited(&host.widget, &EditorWidget::cl_fEditorEdited);
        Editor *editor = host.editor();
        QCOMPARE(editor->extraSelections().size(), 1);
        QTest::keyClick(editor, Qt::Key_Up);
        QTest::keyClick(editor, Qt::Key_Left);
        QCOMPARE(edited.count(), 2);
        host.widget.cl_fSetReadOnly(true);
        QVERIFY(editor->extraSelections().isEmpty());
        const int position = editor->textCursor().position();
        QTest::keyClicks(editor, QStringLiteral("x"));
        QTest::keyClick(editor, Qt::Key_Home);
        QCOMPARE(editor->toPlainText(), QStringLiteral("int a;\nint b;"));
        QCOMPARE(editor->textCursor().position(), position);
        QCOMPARE(edited.count(), 2);
    }

    // A C program of the project opens in the editor, which completes the
    // project's operand names.
    void cProgramCompletesOperandNames()
    {
        EditorProject project(true, entryLibrary());
        declare(project.cl_vOperands, QStringLiteral("Seviye"), QStringLiteral("Word"));
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(project.cl_vEditor->cl_fContentArea());
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        project.cl_vEditor->cl_fYeniProje(project.path(QStringLiteral("C.zpr")));
        _cl_projeOgesi *item = project.add(1, 1, QStringLiteral("Hesap")); // the C program kind
        QVERIFY(item);
        project.cl_vEditor->cl_fOpenProjectItem(item);
        EditorWidget *code = project.cl_vEditor->cl_oCKodEditor;
        QVERIFY(code && code->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(code->cl_oEditor));
        QTest::keyClicks(code->cl_oEditor, QStringLiteral("x = Sev"));
        QTest::keyClick(code->cl_oEditor, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(code->cl_fText(), QStringLiteral("x = Seviye"));
        QVERIFY(project.cl_vEditor->cl_vDegisiklikVar);
    }

    // ---- The function-parameter window ----------------------------------------------------

    // A call on a page: its sub-program chosen in slot 0, its parameters
    // bound in the window that slot 1 opens; the copy lines follow the
    // bindings; a deleted bound operand leaves the call incomplete and its
    // cell empty.
    void callParameters()
    {
        EditorProject project(true, entryLibrary());
        _cl_editor *editor = project.cl_vEditor;
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(editor->cl_fContentArea());
        window.resize(1000, 700);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        cl_oGlobalEnv->cl_vMainWindow = &window; // windows are centred on its screen
        editor->cl_fYeniProje(project.path(QStringLiteral("Cagri.zpr")));
        _cl_layer *main = editor->cl_oAktifLayer;
        QVERIFY(project.add(1, 0, QStringLiteral("Dolum"))); // the ladder sub-program kind
        _cl_layer *sub = editor->cl_oAktifLayer;
        QVERIFY(sub != main);
        QCOMPARE(sub->cl_vPageType, int(_cl_layer::PageSubProgram));
        _cl_operandManager *operands = project.cl_vOperands;
        const QString key = sub->cl_vCIdentifier;
        declare(operands, QStringLiteral("pIn"), QStringLiteral("Word"), key, 0);
        declare(operands, QStringLiteral("pOut"), QStringLiteral("Word"), key, 1);
        declare(operands, QStringLiteral("pLoc"), QStringLiteral("Word"), key, 2);
        declare(operands, QStringLiteral("Level"), QStringLiteral("Word"));
        declare(operands, QStringLiteral("Out"), QStringLiteral("Word"));
        declare(operands, QStringLiteral("Flag"), QStringLiteral("Bit"));
        editor->cl_fSetScene(main);
        editor->cl_vDegisiklikVar = false;

        main->cl_vCursor->setPos(31.2, 50);
        main->cl_fAddCommand(185);
        _cl_object *call = main->cl_vCursor->cl_vCurrentObject;
        QVERIFY(call);
        const int item = call->cl_vItemNo;

        // The parameters before a sub-program is chosen.
        main->cl_fKomutDblClick(item, 1);
        QVERIFY(project.warned(QStringLiteral("Önce alt programı seçiniz!"), 1));
        QVERIFY(!editor->cl_oParametreWidget || !editor->cl_oParametreWidget->isVisible());

        // The sub-program from the choice of slot 0.
        main->cl_fKomutDblClick(item, 0);
        auto *form = qobject_cast<_cl_adresform4 *>(main->cl_vAdresForm.data());
        QVERIFY(form && form->cl_fIsComboForm());
        QCOMPARE(form->cl_oChoiceCombo->itemText(0), QStringLiteral("Dolum"));
        form->cl_oChoiceCombo->setCurrentIndex(0);
        emit form->cl_oChoiceCombo->textActivated(QStringLiteral("Dolum"));
        settle();
        QCOMPARE(call->cl_fOperand(0)->cl_vText, QStringLiteral("0"));

        // The window, from slot 1.
        main->cl_fKomutDblClick(item, 1);
        ParametreWidget *parameters = editor->cl_oParametreWidget;
        QVERIFY(parameters && parameters->isVisible());
        QVERIFY(parameters->isWindow());
        QCOMPARE(parameters->windowModality(), Qt::ApplicationModal);
        QCOMPARE(parameters->windowTitle(), QStringLiteral("Fonksiyon parametreleri"));
        QCOMPARE(parameters->cl_oHeading->text(), QStringLiteral("Dolum"));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(parameters->geometry().height(), 400);
        QCOMPARE(parameters->geometry().y(), (screen.height() - 400) / 2);
        QCOMPARE(parameters->geometry().x(), (screen.width() - parameters->width()) / 2);
        _cl_lmd_grid *table = parameters->cl_oTable;
        QCOMPARE(table->cl_fRowCount(), 2); // the local variable has no row
        QCOMPARE(table->cl_fCellText(0, 0), QStringLiteral("1"));
        QCOMPARE(table->cl_fCellText(1, 0), QStringLiteral("pIn açıklaması"));
        QCOMPARE(table->cl_fCellText(3, 0), QStringLiteral("Word"));
        QCOMPARE(table->cl_fCellText(4, 1), QStringLiteral("pOut"));
        QVERIFY(editor->cl_fEksikParametreVarmi(item));

        // The user picks the operand of the first row in its cell.
        _cl_lmd_tableview *view = table->cl_oView;
        const QModelIndex cell = view->model()->index(0, ParametreWidget::cl_cOperandColumn);
        view->setCurrentIndex(cell);
        view->edit(cell);
        auto *combo = view->findChild<_cl_ComboBox *>();
        QVERIFY(combo);
        QCOMPARE(combo->count(), 2); // the Word operands of the project, the last made first
        QCOMPARE(combo->itemText(0), QStringLiteral("Out"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Level"));
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        QTest::keyClick(combo, Qt::Key_Return);
        settle();
        QCOMPARE(table->cl_fCellText(ParametreWidget::cl_cOperandColumn, 0), QStringLiteral("Level"));
        QVERIFY(editor->cl_vDegisiklikVar);

        // Typed as a user types it: a double-click on the cell, Ctrl+A with
        // the cell's list open, a name nobody declared, Return. Refused under
        // the cell; the parameter keeps its operand and the project gets none
        // of that name.
        QApplication::setActiveWindow(parameters);
        QVERIFY(QTest::qWaitForWindowActive(parameters));
        const QPoint atCell = view->visualRect(cell).center();
        test::doubleClickHolding(view->viewport(), atCell);
        test::releaseHeld(view->viewport(), atCell);
        QTRY_VERIFY(qobject_cast<_cl_ComboBox *>(view->indexWidget(cell)));
        combo = qobject_cast<_cl_ComboBox *>(view->indexWidget(cell));
        QVERIFY(test::listOpen(combo));
        QTest::keyClick(test::keyTarget(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(combo->lineEdit()->selectedText(), QStringLiteral("Level"));
        QTest::keyClicks(test::keyTarget(), QStringLiteral("Yok_Boyle"));
        const QPointer<QWidget> refusedEditor(combo);
        QTest::keyClick(test::keyTarget(), Qt::Key_Return);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(view),
                     QStringLiteral("\"Yok_Boyle\" adında tanımlı bir operand yok."));
        QCOMPARE(operands->cl_vParamBindings.value(item)->cl_vBindings.value("pIn").cl_vOperand,
                 QStringLiteral("Level"));
        QVERIFY(!operands->cl_fFindOperand(QStringLiteral("Yok_Boyle")));
        QTRY_VERIFY(test::anotherEditorIn(view, cell, refusedEditor));
        QTRY_VERIFY(QApplication::focusWidget() == view->indexWidget(cell));
        QTest::keyClick(test::keyTarget(), Qt::Key_Escape);
        QTRY_VERIFY(!view->indexWidget(cell));
        QCOMPARE(table->cl_fCellText(ParametreWidget::cl_cOperandColumn, 0), QStringLiteral("Level"));

        // A name that is no operand is refused and the cell keeps its text.
        table->cl_fcellValidate(ParametreWidget::cl_cOperandColumn, 0, QStringLiteral("Yok"), QString());
        table->cl_fcellValidate(ParametreWidget::cl_cOperandColumn, 1, QStringLiteral("Out"), QString());
        QCOMPARE(operands->cl_vParamBindings.value(item)->cl_vBindings.value("pIn").cl_vOperand,
                 QStringLiteral("Level"));
        QVERIFY(!editor->cl_fEksikParametreVarmi(item));
        QCOMPARE(editor->cl_fGirisAtamaKodu(1, item), QStringLiteral("(*pIn)=(*Level);(*pOut)=(*Out);"));
        QCOMPARE(editor->cl_fCikisAtamaKodu(1, item), QStringLiteral("(*Out)=(*pOut);"));
        QTest::mouseClick(parameters->cl_oOkButton, Qt::LeftButton);
        QVERIFY(!parameters->isVisible());
        // The keyboard is back on the page it was opened from: Ctrl+S saves
        // at once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
        QSignalSpy saved(editor, &_cl_editor::cl_sLastProjeListeyeKaydet);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saved.count(), 1);
        QVERIFY(project.warned(QStringLiteral("Kaydedildi: ") +
                                   QDir::toNativeSeparators(editor->cl_oProjeKunyesi.cl_vDosyaYolu),
                               0));

        // The bound operand deleted: the call is incomplete, its cell empty.
        operands->cl_fDeleteOperand(QStringLiteral("Level"));
        QVERIFY(editor->cl_fEksikParametreVarmi(item));
        main->cl_fKomutDblClick(item, 1);
        QVERIFY(parameters->isVisible());
        QCOMPARE(table->cl_fCellText(ParametreWidget::cl_cOperandColumn, 0), QString());
        QCOMPARE(table->cl_fCellText(ParametreWidget::cl_cOperandColumn, 1), QStringLiteral("Out"));
        parameters->close();

        // A choice that is no longer in the list (its sub-program gone): a
        // double click on the parameter slot says what is missing.
        call->cl_fOperand(0)->cl_vText = QStringLiteral("7");
        project.cl_vWarnings.clear();
        editor->cl_fSetScene(main);
        editor->ensureVisible(call->sceneBoundingRect());
        const QPoint at = editor->mapFromScene(call->mapToScene(call->cl_fLabelBox(1).center()));
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        settle();
        QVERIFY(project.warned(QStringLiteral("Önce alt programı seçiniz!"), 1));
        QVERIFY(!parameters->isVisible());
        cl_oGlobalEnv->cl_vMainWindow = nullptr;
    }
};

LUMERA_TEST_MAIN(TestCCode)
#include "tst_ccode.moc"
