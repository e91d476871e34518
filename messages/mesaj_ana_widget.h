#pragma once

#include "messages/relaysetting.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QDataStream;

namespace Ui {
class _cl_mesaj_ana_widget;
}

namespace lumera {

class _cl_mesaj_page;
class _cl_operandManager;

// The notification messages of a project: a tabbed panel of message pages
// with buttons to add and delete them. It keeps the message section of the
// project stream, refuses a page name another page has, and answers the
// build: the pages' check texts, whether a message goes to the serial
// printer and the largest message buffer any page needs. What it says and
// makes about the mail relay comes from one reading of the relay setting,
// taken as a build begins (cl_fReadSettings).
//
// Section: int32 version (1), int32 next page number, int32 page count, the
// page records in page order.
class _cl_mesaj_ana_widget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cl_cSectionVersion = 1;

    enum class Read { Whole, Damaged, Newer };

    explicit _cl_mesaj_ana_widget(_cl_operandManager *manager, QWidget *parent = nullptr);
    ~_cl_mesaj_ana_widget() override;

    void cl_fSave(QDataStream &stream);
    // Reads the section in place of the pages the panel holds. Damaged: cut
    // short or values no writer makes; Newer: a section or page record of a
    // version this program does not know. Either way the project cannot be
    // read on.
    Read cl_fLoad(QDataStream &stream);
    // Takes the relay setting in effect now as the one the pages' checks,
    // notes, buffer needs and code go by, until the next reading.
    void cl_fReadSettings();
    QStringList cl_fCheckMessages();
    bool cl_fHasPrinterMessage() const;
    int cl_fMessageBufferSize();
    _cl_mesaj_page *cl_fCreatePage();
    // Makes the page at that place of the list the current tab; false when
    // there is none.
    bool cl_fShowPage(int index);
    void cl_fRefreshTabTexts();
    // What is typed into the pages' forms, taken over as leaving its field
    // would take it: a save comes while the keyboard may still be in one.
    // Pages whose form was never built hold nothing typed.
    void cl_fTakeTyped();

    _cl_operandManager *cl_oOperandManager;
    QList<_cl_mesaj_page *> cl_vPages;
    qint32 cl_vNextNumber = 0;
    bool cl_vEmailAvailable = true;
    bool cl_vTelegramAvailable = true;
    int cl_vCurrentIndex = 0;
    // The reading of the relay setting the pages go by.
    _cl_relayReading cl_vRelay;
    Ui::_cl_mesaj_ana_widget *ui;

signals:
    void cl_sUyar(QString text);
    void cl_sPageAdDegisti(QString oldName, QString newName);
    void cl_sDegisiklikVar();
    void cl_sMesajSilindi(QString name);

public slots:
    void cl_fPageAdCehck(QString name);
    void cl_fTabNameChanged(QString oldName, QString newName);
    void cl_fUyarMEsaj(QString text);
    void cl_fPageDegisiklikVar();
    void cl_fUpdateUitoMemRecords();
    void cl_fUpdateOperandCompleters();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_tabWidget_tabBarClicked(int index);
};

} // namespace lumera
