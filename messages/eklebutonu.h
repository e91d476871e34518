#pragma once

#include <QWidget>

namespace lumera {

// The "add a row" button under the last row of the message composer.
class _eklebutonu : public QWidget
{
    Q_OBJECT

public:
    explicit _eklebutonu(QWidget *frame);

signals:
    void cl_sSatrEkle();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace lumera
