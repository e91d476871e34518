/*
 * A plain text editor with a line number strip, a marked current line and word completion. Changes
 * of block count, scrolling and cursor moves arrive as signals and keep the strip's margin, its
 * painting and the line mark up to date. A key press first changes the text, then the word at the
 * cursor becomes the completion prefix, and the list opens, inserts or closes accordingly. A
 * completer works for one widget at a time, so the editor attaches it again whenever it gets the
 * focus.
 */
#include "ladder/editor/codeeditor.h"

#include "core/colourcontrast.h"
#include "ladder/editor/highlighter.h"
#include "ladder/editor/linenumberwidget.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace lumera {

namespace {

// Typing one of these ends the word: the completion list closes.
const QString kWordEnd = QStringLiteral("~!@#$%^&*()+{}|:\"<>?,./;'[]\\-=");

// A text on its background reads well from this contrast on.
constexpr double kReadable = 4.5;

} // namespace

Editor::Editor(const QString &text, QWidget *parent)
    : QPlainTextEdit(text, parent), cl_oLineNumbers(new LineNumberWidget(this)),
      cl_oHighlighter(new Highlighter(document()))
{
    QFont font(QStringLiteral("Courier"));
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(13);
    setFont(font);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &Editor::updateLineNumberWidgetWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &Editor::updateLineNumberWidgetArea);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &Editor::highlightCurrentLine);
    // The signals tell only of later changes, so the first margin and the first line mark are set
    // here.
    updateLineNumberWidgetWidth(0);
    highlightCurrentLine();
}

// One digit is counted for each division by ten: 120 blocks pass the loop at 120 and 12, which
// gives 3 digits. An empty document still has room for one.
int Editor::cl_fLineNumberWidgetWidth() const
{
    int digits = 1;
    for (int count = qMax(1, blockCount()); count >= 10; count /= 10)
        ++digits;
    return 3 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

// The count passed in is not used, as the width is worked out from the document itself; callers
// may therefore pass 0.
void Editor::updateLineNumberWidgetWidth(int blockCount)
{
    Q_UNUSED(blockCount);
    setViewportMargins(cl_fLineNumberWidgetWidth(), 0, 0, 0);
}

void Editor::updateLineNumberWidgetArea(const QRect &rect, int dy)
{
    // A scroll moves the pixels already painted by dy; otherwise only the rows of the changed
    // rectangle are repainted. A repaint of the whole viewport also sets the margin anew.
    if (dy != 0)
        cl_oLineNumbers->scroll(0, dy);
    else
        cl_oLineNumbers->update(0, rect.y(), cl_oLineNumbers->width(), rect.height());
    if (rect.contains(viewport()->rect()))
        updateLineNumberWidgetWidth(0);
}

void Editor::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    // The strip lies in the left margin kept free of text, so both take their width from the same
    // function.
    cl_oLineNumbers->setGeometry(QRect(area.left(), area.top(), cl_fLineNumberWidgetWidth(), area.height()));
}

void Editor::cl_fPaintLineNumbers(QPaintEvent *event)
{
    QPainter painter(cl_oLineNumbers);
    // A shade of the editor's own face, its numbers in its own ink: the
    // strip reads on either theme and the frame of the keyboard beside it
    // stands out from it.
    const QColor ink = palette().color(QPalette::Text);
    const QColor base = palette().color(QPalette::Base);
    painter.fillRect(event->rect(), QColor::fromRgbF(base.redF() * 0.88 + ink.redF() * 0.12,
                                                     base.greenF() * 0.88 + ink.greenF() * 0.12,
                                                     base.blueF() * 0.88 + ink.blueF() * 0.12));
    // Painting starts at the first visible block and stops below the area to repaint, so its cost
    // does not grow with the document. Block numbers count from 0, hence the 1 added when drawing.
    QTextBlock block = firstVisibleBlock();
    int number = block.blockNumber();
    int top = int(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + int(blockBoundingRect(block).height());
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top()) {
            painter.setPen(ink);
            painter.drawText(0, top, cl_oLineNumbers->width(), fontMetrics().height(), Qt::AlignRight,
                             QString::number(number + 1));
        }
        block = block.next();
        top = bottom;
        bottom = top + int(blockBoundingRect(block).height());
        ++number;
    }
}

void Editor::highlightCurrentLine()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (!isReadOnly()) {
        QTextEdit::ExtraSelection selection;
        // Pale yellow under dark text; under the light text of a dark theme
        // it would drown the letters, and the line takes a lighter shade of
        // the editor's own background instead.
        const QColor ink = palette().color(QPalette::Text);
        QColor line = QColor(Qt::yellow).lighter(160);
        // With white ink (1.0) on a black base (0.0), the mix below gives a grey of 0.2.
        if (_cl_colourContrast::cl_fOf(ink, line) < kReadable) {
            const QColor base = palette().color(QPalette::Base);
            line = QColor::fromRgbF(base.redF() * 0.8 + ink.redF() * 0.2, base.greenF() * 0.8 + ink.greenF() * 0.2,
                                    base.blueF() * 0.8 + ink.blueF() * 0.2);
        }
        selection.format.setBackground(line);
        // Full width marks the whole line from a cursor without a selection, which is why the
        // copied cursor's selection is cleared; the user's own selection stays.
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        selection.cursor = textCursor();
        selection.cursor.clearSelection();
        selections.append(selection);
    }
    // Also runs for a read-only editor, where the empty list removes an earlier mark.
    setExtraSelections(selections);
}

void Editor::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    // A theme's style sheet brings the text colour the line is marked for.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        highlightCurrentLine();
}

void Editor::cl_fSetCompleter(QCompleter *completer)
{
    // The old completer must be disconnected first, or its choices would still be inserted here,
    // and setting the same one twice would insert each choice twice.
    if (cl_oCompleter)
        cl_oCompleter->disconnect(this);
    cl_oCompleter = completer;
    if (!completer)
        return;
    completer->setWidget(this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseSensitive);
    connect(completer, QOverload<const QString &>::of(&QCompleter::activated), this,
            &Editor::insertCompletion);
}

// Only the part not typed yet is inserted: for the prefix "TO" and the choice "TON1", extra is 2
// and "N1" is added. This relies on the case-sensitive matching set with the completer.
void Editor::insertCompletion(const QString &completion)
{
    if (!cl_oCompleter || cl_oCompleter->widget() != this)
        return;
    const int extra = completion.length() - cl_oCompleter->completionPrefix().length();
    QTextCursor cursor = textCursor();
    // One step left puts the cursor inside the word just typed, so that the next move ends at this
    // word's end.
    cursor.movePosition(QTextCursor::Left);
    cursor.movePosition(QTextCursor::EndOfWord);
    cursor.insertText(completion.right(extra));
    setTextCursor(cursor);
}

QString Editor::cl_fWordUnderCursor() const
{
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::WordUnderCursor);
    return cursor.selectedText();
}

void Editor::showEvent(QShowEvent *event)
{
    QPlainTextEdit::showEvent(event);
    setFocus();
    ensureCursorVisible();
    // Each time the editor is shown, the cursor goes to the end of the text.
    moveCursor(QTextCursor::End);
}

void Editor::focusInEvent(QFocusEvent *event)
{
    // A completer may have been attached to another widget meanwhile, and insertCompletion ignores
    // choices made for one.
    if (cl_oCompleter)
        cl_oCompleter->setWidget(this);
    QPlainTextEdit::focusInEvent(event);
}

void Editor::keyPressEvent(QKeyEvent *event)
{
    // The key is accepted though nothing is done with it, so it does not go on to the parent
    // widget.
    if (isReadOnly()) {
        event->accept();
        return;
    }
    emit cl_fEdited();

    QAbstractItemView *popup = cl_oCompleter ? cl_oCompleter->popup() : nullptr;
    if (popup && popup->isVisible()) {
        switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // QCompleter offers keys to the editor first and handles them itself only if they come
            // back not accepted.
            event->ignore(); // the list takes them
            return;
        default:
            break;
        }
    }

    // Ctrl+Space asks for the list and is kept from the base class, so it types nothing.
    const bool shortcut = (event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_Space;
    if (!shortcut)
        QPlainTextEdit::keyPressEvent(event);

    const bool ctrlOrShift = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (!cl_oCompleter || (ctrlOrShift && event->text().isEmpty()))
        return;

    // Read after the base class has handled the key, so the prefix includes the character just
    // typed.
    const QString prefix = cl_fWordUnderCursor();
    if (prefix != cl_oCompleter->completionPrefix())
        cl_oCompleter->setCompletionPrefix(prefix);
    // The first match is preselected, so Enter can take it without an arrow key.
    cl_oCompleter->popup()->setCurrentIndex(cl_oCompleter->completionModel()->index(0, 0));

    if (shortcut) {
        // A single match needs no choice and is inserted at once.
        if (cl_oCompleter->completionCount() == 1) {
            insertCompletion(cl_oCompleter->currentCompletion());
            cl_oCompleter->popup()->hide();
        } else {
            cl_oCompleter->complete();
        }
        return;
    }

    // Any other modifier, such as Alt, closes the list. An underscore is not among the word ends,
    // so typing "a_b" keeps it open.
    const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ControlModifier | Qt::ShiftModifier);
    if (others != Qt::NoModifier || event->text().isEmpty() || prefix.isEmpty() ||
        kWordEnd.contains(event->text().right(1))) {
        cl_oCompleter->popup()->hide();
        return;
    }
    QRect rect = cursorRect();
    // The cursor's rectangle is very narrow; the list gets the width of its entries plus the
    // scroll bar.
    rect.setWidth(cl_oCompleter->popup()->sizeHintForColumn(0) +
                  cl_oCompleter->popup()->verticalScrollBar()->sizeHint().width());
    cl_oCompleter->complete(rect);
}

} // namespace lumera
