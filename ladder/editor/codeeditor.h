#pragma once

#include <QCompleter>
#include <QPlainTextEdit>
#include <QPointer>

namespace lumera {

class Highlighter;
class LineNumberWidget;

// The text area of the C code editor: C source in a fixed-pitch font with a
// line-number gutter on the left, the cursor's line highlighted (pale yellow
// under dark text, a lighter shade of the background under light text, so
// the line stays readable in either theme), colours from
// the highlighter, and word completion from a completer (Ctrl+Space, or as
// the user types). Every key press is reported as an edit; a read-only
// editor takes no keys at all.
class Editor : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Editor(const QString &text, QWidget *parent = nullptr);

    void cl_fSetCompleter(QCompleter *completer);
    QCompleter *cl_fCompleter() const { return cl_oCompleter; }
    // 3 pixels plus one width of "9" per digit of the line count.
    int cl_fLineNumberWidgetWidth() const;
    // The gutter draws the numbers of the lines in view.
    void cl_fPaintLineNumbers(QPaintEvent *event);

    LineNumberWidget *cl_oLineNumbers;
    Highlighter *cl_oHighlighter;

signals:
    void cl_fEdited();

public slots:
    void updateLineNumberWidgetWidth(int blockCount = 0);
    void highlightCurrentLine();
    void updateLineNumberWidgetArea(const QRect &rect, int dy);
    void insertCompletion(const QString &completion);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString cl_fWordUnderCursor() const;

    QPointer<QCompleter> cl_oCompleter;
};

} // namespace lumera
