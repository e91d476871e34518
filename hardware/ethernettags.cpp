/*
 * Describes the columns of the Ethernet tag table to the shared list delegate, which does all the
 * work with the rows. The list binds each column to a row field or to a kind of column the base
 * knows.
 */
#include "hardware/ethernettags.h"

namespace lumera {

namespace {

// The macro only marks the text for translation; the pointer still holds the source text, to be
// looked up under this class's context.
const char *const nameDefined = QT_TRANSLATE_NOOP("lumera::_cl_ethernettags", "Aynı değişken ismi tanımlı!");
const char *const nameInProject =
    QT_TRANSLATE_NOOP("lumera::_cl_ethernettags", "Aynı isim projede tanımlanmış!");

} // namespace

// The position in the list is the column number, 0 for the data address to 7 for the network
// address.
_cl_ethernettags::_cl_ethernettags(_cl_operandManager *operandManager, QObject *parent)
    : _cl_listDelegate(operandManager, &_cl_modbusmasterliste::cl_vEthernetSatirlari,
                       {
                           Column::dataAddress(&Row::cl_vVeriAdresi),
                           Column::dataType(),
                           // The PLC tag's operand takes the new name at the
                           // configuration's next operand refresh.
                           Column::plcTag(-1, nameInProject, RenameAtRefresh),
                           Column::tag(&Row::cl_vDurumTag, &Row::cl_oDurumOperand, -1, nameInProject),
                           Column::operation(),
                           Column::length(),
                           Column::tag(&Row::cl_vAktifTag, &Row::cl_oAktifOperand, 30, nameDefined),
                           Column::networkAddress(&Row::cl_vAgAdresi),
                       },
                       parent)
{}

} // namespace lumera
