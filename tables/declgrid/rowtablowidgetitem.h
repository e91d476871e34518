#pragma once

#include <QObject>
#include <QString>

class QGridLayout;
class QWidget;

namespace lumera {

class _cl_lmdCheckBox;
class _cl_lmdEditLine;
class _cl_lmdGridEntry;
class _cl_lmdLAbel;
class _cl_lmdcombobox;
class _cl_operandDataDeger;
class _cl_operandManager;

// One displayed row of the declaration grid: its ten widgets and the entry it
// shows. Each edit of a widget goes straight into the entry's operand record;
// names pass the identifier check and must be free, power-on values and
// Modbus addresses are checked, and a refused value snaps back in the widget.
class _cl_rowtabloWidgetitem : public QObject
{
    Q_OBJECT

public:
    // Makes the widgets in `area` and puts them into `layout` at row `index`.
    _cl_rowtabloWidgetitem(_cl_operandManager *manager, const QStringList &typeNames, int index,
                           QWidget *area, QGridLayout *layout, QObject *parent = nullptr);

    void cl_fSetEntry(_cl_lmdGridEntry *entry);
    _cl_lmdGridEntry *cl_fEntry() const { return cl_oEntry; }
    void cl_fSetVisible(bool visible);
    void cl_fSetRowSecili(bool selected);

    _cl_operandManager *cl_oManager;
    _cl_lmdGridEntry *cl_oEntry = nullptr;
    bool cl_vNameAvailable = false;
    int cl_vIndex;
    _cl_lmdLAbel *cl_wNumber;
    _cl_lmdEditLine *cl_wName;
    _cl_lmdEditLine *cl_wDescription;
    _cl_lmdcombobox *cl_wType;
    _cl_lmdCheckBox *cl_wArray;
    _cl_lmdEditLine *cl_wArraySize;
    _cl_lmdEditLine *cl_wPowerOn;
    _cl_lmdCheckBox *cl_wRetentive;
    _cl_lmdCheckBox *cl_wModbus;
    _cl_lmdEditLine *cl_wAddress;

signals:
    void cl_fThisRowFocused(lumera::_cl_rowtabloWidgetitem *rowitem);
    void cl_fTipDegisti();
    void cl_fAdMusaitmi(QString ad);

public slots:
    void cl_fAdDegisti();
    void cl_fDecDegisti();
    void cl_fCombodegisti();
    void cl_fDiziCheckClicked(bool durum);
    void cl_fDiziBoyDegisti();
    void cl_fPowerOnDegisti();
    void cl_fModBusAdresDegisti();
    void cl_fKaliciCheckClicked(bool durum);
    void cl_fModBusCheckClicked(bool durum);
    void cl_fSatrFocused();

private:
    _cl_operandDataDeger *cl_fOperand() const;
    QList<QWidget *> cl_fWidgets() const;
};

} // namespace lumera
