#pragma once

#include <QWidget>

namespace lumera {

class Editor;

// The line-number gutter of the C code editor; the editor sizes and paints it.
class LineNumberWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LineNumberWidget(Editor *editor);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Editor *cl_oEditor;
};

} // namespace lumera
