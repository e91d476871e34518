/*
 * Hosts a code editor in a layout without margins and keeps its completion list filled. The
 * completer is handed to the editor before the first words are set, because cl_fSetWords fetches
 * it back from the editor and gives up when there is none. Edits come in as the editor's signal
 * and leave as the widget's own.
 */
#include "ladder/editor/editorwidget.h"

#include "ladder/editor/codeeditor.h"

#include <QCompleter>
#include <QStringListModel>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

namespace lumera {

const QStringList &EditorWidget::cl_fCKeywords()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList words = {
        "auto",   "break",  "case",     "char",   "const",    "continue", "default",  "do",
        "double", "else",   "enum",     "extern", "float",    "for",      "goto",     "if",
        "int",    "long",   "register", "return", "short",    "signed",   "sizeof",   "static",
        "struct", "switch", "typedef",  "union",  "unsigned", "void",     "volatile", "while"};
    return words;
}

EditorWidget::EditorWidget(const QString &text, const QStringList &words, QWidget *parent)
    : QWidget(parent), cl_oEditor(new Editor(text, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cl_oEditor);
    auto *completer = new QCompleter(cl_oEditor);
    cl_oEditor->cl_fSetCompleter(completer);
    cl_fSetWords(words);
    connect(cl_oEditor, &Editor::cl_fEdited, this, &EditorWidget::cl_fEditorisEdited);
}

QString EditorWidget::cl_fText() const
{
    return cl_oEditor->toPlainText();
}

void EditorWidget::cl_fSetReadOnly(bool readOnly)
{
    cl_oEditor->setReadOnly(readOnly);
    cl_oEditor->highlightCurrentLine();
}

bool EditorWidget::cl_fReadOnly() const
{
    return cl_oEditor->isReadOnly();
}

void EditorWidget::cl_fGoToLine(int line)
{
    QTextDocument *document = cl_oEditor->document();
    const QTextBlock block = document->findBlockByNumber(qBound(0, line - 1, document->blockCount() - 1));
    QTextCursor cursor(block);
    cl_oEditor->setTextCursor(cursor);
    cl_oEditor->centerCursor();
}

void EditorWidget::cl_fSetWords(const QStringList &words)
{
    // Stored without the keywords, and even when no completer is there to offer them.
    cl_vWords = words;
    QCompleter *completer = cl_oEditor->cl_fCompleter();
    if (!completer)
        return;
    // The completer deletes the model it held when that is its child.
    completer->setModel(new QStringListModel(cl_fCKeywords() + words, completer));
}

void EditorWidget::cl_fEditorisEdited()
{
    emit cl_fEditorEdited();
}

} // namespace lumera
