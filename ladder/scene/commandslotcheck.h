#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace lumera {

class _cl_layer;
class _cl_object;
class _cl_operandDataDeger;

// The type rule of the operand slots of the commands on a ladder page: a
// command's code reads each slot's operand through a pointer of the type the
// command library gives the slot (a driver writes four bytes at the address
// of what fills an Integer slot), so an operand of another type there is
// read or overwritten as bytes it does not hold. Here are the places of the
// slots and of a call's parameters in the user's words, the refusals of what
// they hold, and the places that would refuse an operand were it of another
// type. The build holds every slot to the rule; the views that change an
// operand's type ask first.
class _cl_commandSlotCheck
{
    Q_DECLARE_TR_FUNCTIONS(_cl_commandSlotCheck)

public:
    // The row of its page the object stands in, numbered from 1 as the page
    // numbers its rows.
    static int cl_fRow(const _cl_object *object);
    // "Ana / satır 3 / Hızlı sayıcı oku, \"Değer\"".
    static QString cl_fSlotPlace(const _cl_layer *page, const _cl_object *object, int slot);
    // "Ana / satır 3 / Parametreli alt program çağır, parametre \"Giris\"".
    static QString cl_fParameterPlace(const _cl_layer *page, const _cl_object *object,
                                      const QString &parameter);
    // Every slot of the object whose operand its slot does not read, and every
    // parameter of a call bound to an operand of another type than the
    // parameter's: "place: reason", in slot order.
    static QStringList cl_fRefusals(const _cl_layer *page, const _cl_object *object);
    // Adds the places of the object that hold the operand and would not
    // read it as that type (its slots, and the parameters of a call, where
    // it is bound or is the parameter).
    static void cl_fPlacesRefusingType(const _cl_layer *page, const _cl_object *object,
                                       const _cl_operandDataDeger *operand, const QString &typeName,
                                       QStringList *places);
};

} // namespace lumera
