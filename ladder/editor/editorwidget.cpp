#include "ladder/editor/editorwidget.h"

#include <QEvent>
#include <QFont>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace lumera {

EditorWidget::EditorWidget(const QString &text, const QStringList &words, QWidget *parent)
    : QWidget(parent), cl_oEditor(new QPlainTextEdit(text, this)), cl_vWords(words)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cl_oEditor);
    QFont font(QStringLiteral("Courier"));
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(13);
    cl_oEditor->setFont(font);
    cl_oEditor->installEventFilter(this);
}

QString EditorWidget::cl_fText() const
{
    return cl_oEditor->toPlainText();
}

void EditorWidget::cl_fSetReadOnly(bool readOnly)
{
    cl_oEditor->setReadOnly(readOnly);
}

bool EditorWidget::cl_fReadOnly() const
{
    return cl_oEditor->isReadOnly();
}

void EditorWidget::cl_fEditorisEdited()
{
    emit cl_fEditorEdited();
}

bool EditorWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A read-only editor takes no keys at all; every other key press is an edit.
    if (watched == cl_oEditor && event->type() == QEvent::KeyPress) {
        if (cl_oEditor->isReadOnly())
            return true;
        cl_fEditorisEdited();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lumera
