/*
 * Stacks a title, a row of three buttons and an empty area for a table view in one grid. A click
 * runs a slot that does nothing but emit a signal, so rows change only through whoever is
 * connected to it. The constructor creates every widget under this one, and the table and title
 * text are handed in afterwards. The button widths are fitted last, as they depend on the font the
 * page gives.
 */
#include "hardware/ethernetslavetaglist.h"

#include "core/shownastext.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace lumera {

namespace {

QPushButton *button(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    b->setMinimumWidth(80);
    return b;
}

} // namespace

_cl_ethernetslavetaglist::_cl_ethernetslavetaglist(bool showFileButton, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("_cl_ethernetslavetaglist"));
    setWindowTitle(QStringLiteral("Form"));
    resize(439, 420);
    setStyleSheet(QString());

    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(0, 0, 0, 0);

    // The title names the slave as the project holds it.
    cl_oBaslik = cl_fTextLabel(QStringLiteral("Slave Tag Listesi"), this);
    cl_oBaslik->setMaximumHeight(30);
    grid->addWidget(cl_oBaslik, 0, 0, 1, 5);

    pushButton = button(QStringLiteral("pushButton"), tr("Ekle"), this);
    pushButton_2 = button(QStringLiteral("pushButton_2"), tr("Sil"), this);
    pushButton_3 = button(QStringLiteral("pushButton_3"), tr("Dosyadan"), this);
    // The button is created and connected even when hidden, so cl_fButonlariSigdir() can use all
    // three pointers without a test.
    pushButton_3->setVisible(showFileButton);
    grid->addWidget(pushButton, 1, 0);
    grid->addWidget(pushButton_2, 1, 1);
    grid->addWidget(pushButton_3, 1, 2);
    // The expanding spacer takes the spare width in column 4, which keeps the buttons together at
    // the left.
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 4);

    cl_oTabloAlani = new QWidget(this);
    cl_oTabloLayout = new QGridLayout(cl_oTabloAlani);
    cl_oTabloLayout->setSpacing(0);
    cl_oTabloLayout->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(cl_oTabloAlani, 2, 0, 1, 5);

    // These connections are made by hand. Calling QMetaObject::connectSlotsByName() as well would
    // match the on_..._clicked names and emit every signal twice per click.
    connect(pushButton, &QPushButton::clicked, this, &_cl_ethernetslavetaglist::on_pushButton_clicked);
    connect(pushButton_2, &QPushButton::clicked, this, &_cl_ethernetslavetaglist::on_pushButton_2_clicked);
    connect(pushButton_3, &QPushButton::clicked, this, &_cl_ethernetslavetaglist::on_pushButton_3_clicked);
}

void _cl_ethernetslavetaglist::cl_fBaslikAta(const QString &title)
{
    cl_oBaslik->setText(title);
}

void _cl_ethernetslavetaglist::cl_fTabloEkle(QWidget *table)
{
    // The layout makes the table a child of the area, which then owns it. A second table would
    // share cell 0,0 with the first, not replace it.
    cl_oTabloLayout->addWidget(table, 0, 0);
}

void _cl_ethernetslavetaglist::cl_fButonlariSigdir()
{
    // Polishing applies the style sheet's font first; without it sizeHint() could measure the text
    // in another font.
    ensurePolished();
    for (QPushButton *b : {pushButton, pushButton_2, pushButton_3}) {
        b->ensurePolished();
        // A hint of 112 pixels gives a minimum of 112, and one of 60 stays at 80.
        b->setMinimumWidth(qMax(80, b->sizeHint().width()));
    }
}

void _cl_ethernetslavetaglist::on_pushButton_clicked()
{
    emit cl_sEkle();
}

void _cl_ethernetslavetaglist::on_pushButton_2_clicked()
{
    emit cl_sSil();
}

void _cl_ethernetslavetaglist::on_pushButton_3_clicked()
{
    emit cl_sDosyadan(1);
}

} // namespace lumera
