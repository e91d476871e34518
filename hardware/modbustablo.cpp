/*
 * Describes the Modbus master table to the shared list delegate as a row list and a set of
 * columns; the editing and the checks run in the base class.
 */
#include "hardware/modbustablo.h"

namespace lumera {

namespace {

const char *const modbusNameDefined =
    QT_TRANSLATE_NOOP("lumera::_cl_modbustablo", "Aynı değişken ismi tanımlı!");

} // namespace

// An entry's position is its column index in the table, so the order must follow the column
// numbers noted in the row struct: the length is 6, the enable tag 7.
_cl_modbustablo::_cl_modbustablo(_cl_operandManager *operandManager, QObject *parent)
    : _cl_listDelegate(operandManager, &_cl_modbusmasterliste::cl_vModbusSatirlari,
                       {
                           Column::byte(&Row::cl_vCihazAdresi),
                           Column::dataAddress(&Row::cl_vVeriAdresi),
                           Column::dataType(),
                           Column::plcTag(30, modbusNameDefined),
                           Column::tag(&Row::cl_vDurumTag, &Row::cl_oDurumOperand, 30, modbusNameDefined),
                           Column::operation(),
                           Column::length(),
                           Column::tag(&Row::cl_vAktifTag, &Row::cl_oAktifOperand, 30, modbusNameDefined),
                       },
                       parent)
{}

} // namespace lumera
