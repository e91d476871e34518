#pragma once

#include "ladder/editor/codeeditor.h"

#include <QStringList>
#include <QWidget>

namespace lumera {

// The editor of C source shown in place of the page view while a C program
// is open (and embedded for the C code of notification messages): the text
// area with its gutter and colours, completing the 32 C keywords and the
// words given (the project's user operands). Every key press counts as an
// edit and is reported with cl_fEditorEdited.
class EditorWidget : public QWidget
{
    Q_OBJECT

public:
    EditorWidget(const QString &text, const QStringList &words, QWidget *parent = nullptr);

    // The 32 keywords of C, which the completion always offers first.
    static const QStringList &cl_fCKeywords();

    QString cl_fText() const;
    void cl_fSetReadOnly(bool readOnly);
    bool cl_fReadOnly() const;
    // The cursor to the start of a line (from 1; the last line for one
    // beyond it), shown in the view.
    void cl_fGoToLine(int line);
    // The completion offers the keywords followed by these words.
    void cl_fSetWords(const QStringList &words);
    QStringList cl_fWords() const { return cl_vWords; }

    Editor *cl_oEditor;

signals:
    void cl_fEditorEdited();

public slots:
    void cl_fEditorisEdited();

private:
    QStringList cl_vWords;
};

} // namespace lumera
