#pragma once

#include <QString>
#include <QWidget>

namespace lumera {

// The grip at the right end of a message row: pressing it drags the whole
// row, which only the recycle bin takes (to delete the row).
class _dragButon : public QWidget
{
    Q_OBJECT

public:
    explicit _dragButon(QWidget *row);

    QString cl_vRowId;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace lumera
