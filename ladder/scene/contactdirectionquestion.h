#pragma once

#include <QCoreApplication>

class QMessageBox;
class QAbstractButton;
class QWidget;

namespace lumera {

// The question asked when a free contact is dropped on a wire between two
// contacts: on which side of the wire's sources and targets it goes. The
// editor asks it for its pages; it is kept apart so that a page never opens a
// modal box by itself.
class _cl_contactDirectionQuestion
{
    Q_DECLARE_TR_FUNCTIONS(_cl_contactDirectionQuestion)

public:
    explicit _cl_contactDirectionQuestion(QWidget *parent);
    ~_cl_contactDirectionQuestion();

    // Shows the box and waits: 1 "Sol Tarafa", 0 "Sağ Tarafa", -1 "İptal".
    int cl_fAsk();
    // The answer that a clicked button stands for.
    int cl_fAnswerOf(const QAbstractButton *clicked) const;

    QMessageBox *cl_oBox;
    QAbstractButton *cl_oLeft;
    QAbstractButton *cl_oRight;
    QAbstractButton *cl_oCancel;
};

} // namespace lumera
