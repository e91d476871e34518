#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

namespace lumera {

// The editor of a C program's source, shown in place of the page view while a
// C program is open. Every key press counts as an edit. This form edits plain
// text; the syntax colours, the line-number gutter and the completion from the
// words given come with the full C code editor.
class EditorWidget : public QWidget
{
    Q_OBJECT

public:
    EditorWidget(const QString &text, const QStringList &words, QWidget *parent = nullptr);

    QString cl_fText() const;
    void cl_fSetReadOnly(bool readOnly);
    bool cl_fReadOnly() const;
    void cl_fSetWords(const QStringList &words) { cl_vWords = words; }
    QStringList cl_fWords() const { return cl_vWords; }

    QPlainTextEdit *cl_oEditor;

signals:
    void cl_fEditorEdited();

public slots:
    void cl_fEditorisEdited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList cl_vWords;
};

} // namespace lumera
