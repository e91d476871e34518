#pragma once

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

class QModelIndex;

namespace lumera {

// The face of a _cl_lmdCombo; tells it about its focus.
class _cl_LmdButon : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

signals:
    void cl_fSigCloseList();
    void cl_fSigFocusin();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

// The popup list of a _cl_lmdCombo; tells it about its focus.
class _cl_lmdListWidget : public QListWidget
{
    Q_OBJECT

public:
    using QListWidget::QListWidget;

signals:
    void cl_fSigCloseList();
    void cl_fSigFocusin();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

// A combo box made of a push button face and a list that pops up over the
// rows of the declaration grid (a plain combo's popup would take the focus
// from the grid and its row). A pick in the list lands on the face and is
// announced; a second click on the face closes the list and takes its
// current item without announcing it.
class _cl_lmdCombo : public QWidget
{
    Q_OBJECT

public:
    // listParent: the widget the list pops up in (the grid's row area).
    explicit _cl_lmdCombo(QWidget *listParent, QWidget *parent = nullptr);
    ~_cl_lmdCombo() override;

    void cl_fAddItem(const QString &text);
    QString cl_fText() const;
    void cl_fSetText(const QString &text);
    _cl_LmdButon *cl_fFace() const { return cl_oFace; }
    _cl_lmdListWidget *cl_fList() const { return cl_oList; }

signals:
    void cl_fFocusIn();
    void cl_fComboSecildi();

public slots:
    void cl_fCloseListWidget();
    void cl_fButonClick();
    void listwidgetclicked(const QModelIndex &index);
    void cl_fFocusInSlot();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    _cl_LmdButon *cl_oFace;
    _cl_lmdListWidget *cl_oList;
    QPointer<QWidget> cl_oListParent;
};

} // namespace lumera
