#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

namespace lumera {

class _cl_operandDataDeger;

// One row of a module tag table: a configurable point of a hardware module.
// It names the project operand that stands for the point, holds the point's
// setting value and says how the settings page edits that value. The module
// class makes its rows with their fixed properties; the project stream keeps
// only the name and the value of each row.
class _cl_tagitem : public QObject
{
    Q_OBJECT

public:
    // How the value cell is edited; any other value gives no editor.
    static constexpr int cl_vEditorYok = 99;
    static constexpr int cl_vEditorSecim = 100;
    static constexpr int cl_vEditorSayi = 101;
    static constexpr int cl_vEditorIpAdresi = 102;
    static constexpr int cl_vEditorOnay = 103;
    static constexpr int cl_vEditorMetin = 104;

    _cl_tagitem();

    // value := default value.
    void cl_fVarsayilanAta();
    // name := base name while the name is empty.
    void cl_fAdVarsayilan();
    // Marks whether the row declares a project operand and gives it the data
    // type of that code in the environment's list.
    void cl_fTipEtiketiAta(bool declaresOperand, int typeCode);

    // A choice row keeps its value by its key, whatever language is shown:
    // the words of a value as the row shows them (a value that is no choice
    // as it stands), the choices as the list shows them, the key a text names
    // in any language (empty when it names none), and the value brought to
    // its key where it names one (a project saved by an earlier version kept
    // the words shown then).
    QString cl_fGosterilen(const QString &value) const;
    QStringList cl_fGosterilenSecenekler() const;
    QString cl_fSecenekAnahtari(const QString &text) const;
    void cl_fDegeriAnahtarla();
    // A sensor-type row's value to its key: its words in any language, or the
    // "type" form earlier versions turned a value into with English shown.
    void cl_fSensorTipiAnahtarla();

    // A row whose operand the controller keeps over a power loss, yet whose
    // value cell gives it a power-on value (a load cell's calibration load,
    // an analog input's filter): the cell holds only what the user typed.
    // Left empty, the operand starts with what the controller kept; the
    // row's default is no typed value and is never written at power-on.
    bool cl_fTypedOverKept() const;

    int cl_vEditor = 0;
    QString cl_vAd;      // tag name, the name of the row's operand
    QString cl_vTemelAd; // fixed stem the default names are made from
    bool cl_vAdDuzenlenir = false;
    QString cl_vDeger;
    bool cl_vDegerDuzenlenir = false; // kinds 101, 102 and 104 only
    bool cl_vDurumSatiri = false;     // the table's on/off row
    QString cl_vVarsayilan;
    QString cl_vAciklama; // row title; the operand's description
    // The choices by their keys: the program's Turkish texts, as a project
    // keeps them. With a translation context the row shows them in the
    // language chosen; without one they are shown as they stand.
    QStringList cl_vSecenekler;
    QByteArray cl_vSecenekBaglami;
    QStringList cl_vSecenekKodlari; // C constant of each choice
    bool cl_vAyarDegeri = false;    // the value goes to the operand's second value text
    bool cl_vAralikKontrol = false;
    // A text row's check (kind 104): why a value typed into the cell cannot
    // be taken, empty when it can; none takes any text. The text is checked
    // without its outer blanks, and taken so.
    QString (*cl_vMetinDenetimi)(const QString &text) = nullptr;
    QString cl_vMin;
    QString cl_vMax;
    QString cl_vTip;
    bool cl_vOperand = false; // the row declares a project operand
    _cl_operandDataDeger *cl_oOperandKaydi = nullptr;
    bool cl_vOperandBayrak = true; // becomes the operand's configuration flag
    QString cl_vCIfade;            // how generated code addresses the point
    int cl_vAdres = -1;            // index of the point in the controller's I/O image
    bool cl_vModbus = false;       // retentive: the operand joins the retentive name list
    // The module writes the value into its code as a constant (the analog
    // input's scale limits, kept by the controller too before format 22): a
    // value is always needed, so the row never gives way to a kept one.
    bool cl_vKodSabiti = false;
    bool cl_vGorunur = true;

signals:
    void cl_fSignalValChanged(QString value);
};

} // namespace lumera
