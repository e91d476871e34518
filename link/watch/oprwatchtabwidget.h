#pragma once

#include <QWidget>

class QLineEdit;
class QTableView;
class QToolButton;

namespace lumera {

class LMdModel;
class _cl_operandManager;
class _cl_tablowatch_delegate;

// One watch table, a tab page of the watch panel: its name, the "Ekle" and
// "Sil" buttons for rows, and the table of operands with their live values.
class _cl_oprwatch_tabWidget : public QWidget
{
    Q_OBJECT

public:
    _cl_oprwatch_tabWidget(const QString &name, _cl_operandManager *manager, QWidget *parent = nullptr);

    QLineEdit *cl_oNameEdit;
    QToolButton *cl_oAddButton;
    QToolButton *cl_oDeleteButton;
    QTableView *cl_oView;
    LMdModel *cl_oModel;
    _cl_tablowatch_delegate *cl_oDelegate;

signals:
    void cl_fChangeTabName(const QString &name);

public slots:
    void cl_fSetTabName();
    void cl_fSatrEkle();
    void cl_fSatrSil();
};

} // namespace lumera
