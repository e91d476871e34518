#pragma once

#include <QWidget>

class QFrame;

namespace lumera {

// The form that carries a project's hardware configuration window: a raised
// frame holding the host of the tool bar and settings area (first, taking
// the free space) and the host of the module canvas (second). The project
// tab hands both hosts, in this order, to the configuration's window builder
// (_cl_oTumKonfig::cl_fArayuzKur).
class _cl_konfigform : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_konfigform(QWidget *parent = nullptr);

    QFrame *cl_fFirstFrame() const { return cl_oFirst; }
    QFrame *cl_fSecondFrame() const { return cl_oSecond; }

    // The form's style sheet: the base followed by the form's font rules.
    void cl_fSetStyleSheet(const QString &base);

private:
    QFrame *cl_oFirst;
    QFrame *cl_oSecond;
};

} // namespace lumera
