#pragma once

#include <QWidget>

class QGridLayout;

namespace lumera {

// The side-menu window that carries one table page (the operand table or the
// sub-program parameter table).
class _cl_taglisteform : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_taglisteform(QWidget *parent = nullptr);

    void cl_fSayfaEkle(QWidget *page);
    QGridLayout *cl_fInnerGrid() const { return cl_oInner; }

private:
    QGridLayout *cl_oInner;
};

} // namespace lumera
