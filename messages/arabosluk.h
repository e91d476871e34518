#pragma once

#include <QVariant>
#include <QWidget>

class QVariantAnimation;

namespace lumera {

// The insertion bar of a message row: a thin pulsing strip that shows where
// a dragged item would land. The pulse is a 300 ms value swing from 0 to 255
// and back, driven only while the bar is shown.
class _cl_araBosluk : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_araBosluk(QWidget *row);

    int cl_vAlpha = 0;
    QVariantAnimation *cl_oAnimation;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void cl_fAnimReStart();
    void cl_fAnimChanged(const QVariant &value);
};

} // namespace lumera
