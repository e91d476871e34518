#pragma once

#include <QWidget>

namespace lumera {

// The button under the palette that opens the text-protocol import.
class _cl_importbuton : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_importbuton(QWidget *parent = nullptr);
    ~_cl_importbuton() override;

    bool cl_vHover = false;

signals:
    void cl_sOpenimportForm();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool cl_vCursorSet = false;
};

} // namespace lumera
