#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;
class QPushButton;

namespace lumera {

// The frame around one Modbus master or Ethernet tag table on a module page:
// a title, the buttons "Ekle", "Sil" and (for Modbus master tables)
// "Dosyadan", and the area that holds the table view. The buttons only
// announce themselves; the owning module adds, deletes and imports rows.
class _cl_ethernetslavetaglist : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_ethernetslavetaglist(bool showFileButton, QWidget *parent = nullptr);

    void cl_fBaslikAta(const QString &title);
    void cl_fTabloEkle(QWidget *table);
    // Each button as wide as its text in the font the page gives it (at
    // least the design's 80 pixels); called once the list is on the page.
    void cl_fButonlariSigdir();

    QLabel *cl_oBaslik;
    QPushButton *pushButton;
    QPushButton *pushButton_2;
    QPushButton *pushButton_3;
    QWidget *cl_oTabloAlani;

signals:
    void cl_sEkle();
    void cl_sSil();
    void cl_sDosyadan(int kaynak);

public slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();

private:
    QGridLayout *cl_oTabloLayout;
};

} // namespace lumera
