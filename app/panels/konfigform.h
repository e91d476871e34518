#pragma once

#include <QWidget>

class QFrame;

namespace lumera {

// The side-menu window that carries a project's hardware configuration: two
// frames the configuration builds its window into. At least 1180 px wide at
// 96 dpi, more on denser screens.
class _cl_konfigform : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_konfigform(QWidget *parent = nullptr);

    QFrame *cl_fFrame1() const { return cl_oFrame1; }
    QFrame *cl_fFrame2() const { return cl_oFrame2; }
    // The form's style: `base` with the form's own font rules after it.
    void cl_fSetStyleSheet(const QString &base);
    // The minimum width for a horizontal DPI scale (1180 x scale, rounded).
    static int cl_fMinimumWidthFor(double dpiScale);

private:
    QFrame *cl_oFrame1;
    QFrame *cl_oFrame2;
};

} // namespace lumera
