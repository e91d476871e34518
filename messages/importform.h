#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class _cl_importForm;
}

namespace lumera {

// The text-protocol import form: a text and the character that separates its
// fields (any code 0 to 255). OK hands both to the palette panel.
class _cl_importForm : public QDialog
{
    Q_OBJECT

public:
    explicit _cl_importForm(QWidget *parent = nullptr);
    ~_cl_importForm() override;

    QString cl_vText;
    int cl_vSeparator = 0;
    Ui::_cl_importForm *cl_oUi;

signals:
    void cl_sButonOK();

private slots:
    void cl_fTextOK();
};

} // namespace lumera
