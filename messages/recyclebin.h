#pragma once

#include <QString>
#include <QWidget>

namespace lumera {

// The recycle bin beside the composer: an item or a row dragged onto it is
// deleted (it announces the id; the rows and the composer delete).
class _cl_recyclebin : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_recyclebin(QWidget *parent = nullptr);

    bool cl_vHover = false;

signals:
    void cl_sRemoveItem(QString itemID);
    void cl_sRemoveSatr(QString itemID);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace lumera
