#pragma once

#include "core/datatype.h"
#include "core/lostoperand.h"
#include "hmi/property.h"

#include <QHash>
#include <QMap>
#include <QPointer>

namespace lumera {

class OperandLine;
class TextProperty;
class _cl_operandDataDeger;
class _cl_operandManager;

// The binding of a value display: the operand it shows, prefix and suffix,
// digits, user entry with its limit operands, scale, base, font and colours.
// Its preview text (a text property of the same element) gains a row at
// every "Tamam"; operands chosen in the operand entry form take effect at once.
class NumberProperty : public Property
{
    Q_OBJECT

public:
    NumberProperty(_cl_operandManager *operandManager, const QMap<QString, _cl_dataTypeRange> &rangeMap,
                   Element *owner, DesignerServices *services);
    // Copies all but the preview (a new one without rows) and the open picker.
    NumberProperty(const NumberProperty &other);
    ~NumberProperty() override;

    void paint(QPainter *painter) override;
    void apply() override;
    QStringList cFragments() const override;
    QString cDataType() const override;
    QString svg() const override;
    // Gives the property and its preview their element.
    void setOwner(Element *element);

    void writeRecord(QDataStream &stream) const;
    // Reads a number record into this property; false when the stream ran
    // out or holds a scale that is no number.
    bool readRecord(QDataStream &stream);

    _cl_operandDataDeger *operand = nullptr;
    QString prefix = QStringLiteral("");
    QString suffix = QStringLiteral("");
    QString integerDigits = QStringLiteral("");
    QString fractionDigits = QStringLiteral("");
    bool inputEnabled = false;
    _cl_operandDataDeger *inputMinOperand = nullptr;
    _cl_operandDataDeger *inputMaxOperand = nullptr;
    bool scaleEnabled = false;
    double scaleMin = 0;
    double scaleMax = 0;
    qint32 base = 10;
    TextProperty *preview;
    _cl_operandManager *operandManager;
    QMap<QString, _cl_dataTypeRange> rangeMap;
    QString pickerLine;
    qint32 fontIndex = 0;
    qint32 colorIndex = 0;

public slots:
    void scaleCheckBoxChecked(bool checked);
    void openOperandForm();
    void operandSelected(lumera::_cl_operandDataDeger *record);
    void openFontLibrary();
    void fontsLoaded();
    void inputGroupClicked(bool checked);

protected:
    void createEditor() override;
    void syncEditor() override;

private:
    // A record the operand manager is about to delete is no longer bound;
    // its name and type are kept until an operand of them is declared again
    // (a module of the same model added back), which is bound in its place.
    void forgetOperand(lumera::_cl_operandDataDeger *record);
    void takeLostOperands();
    QHash<int, _cl_lostOperand> lostOperands; // by place: value, input minimum, input maximum
    void connectManager();
    OperandLine *line(const char *objectName) const;
};

} // namespace lumera

QDataStream &operator<<(QDataStream &stream, const lumera::NumberProperty *property);
QDataStream &operator>>(QDataStream &stream, lumera::NumberProperty *property);
