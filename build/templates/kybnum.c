/*
 * Operands taken as the numbers they hold, whatever their C types: the
 * compares, the selections, the division and remainder, the shifts and the
 * stores into bits of the ladder commands. Plain C would compare an Integer
 * with a Double word as unsigned, trap on the one quotient that does not fit
 * and shift by the count modulo 32; these helpers give what the rung says,
 * the same on the controller and in the PC simulator. Included into every
 * program through alwaysinc.c; written without the C library.
 *
 * The choice between 64-bit whole numbers, float and double is made by the
 * operands' C types when the program is compiled (_Generic), so an Integer
 * compare stays as cheap as before.
 */
#ifndef KYB_NUM_C
#define KYB_NUM_C

#include "plcfirmware.h"

#define KYB_NUM_HELPER static __attribute__((unused))

typedef long long kyb_i64;

/* x in a type that holds x and y exactly: whole numbers as 64-bit signed,
 * two floats as float, a float against a whole number or a double as
 * double. */
#define KYB_NUM_REAL_(x, y)                                                                                   \
    _Generic((x), float: _Generic((y), float: (float)(x), default: (double)(x)), default: (double)(x))
#define KYB_NUM_AS(x, y)                                                                                      \
    _Generic((x) + (y), float: KYB_NUM_REAL_(x, y), double: (double)(x), long double: (double)(x),           \
             default: (kyb_i64)(x))

/* a op b on the values: KYB_CMP((a), <, (b)). */
#define KYB_CMP(a, op, b) (KYB_NUM_AS(a, b) op KYB_NUM_AS(b, a))

/* The quotient and the remainder of whole numbers. -2147483648 / -1 gives
 * -2147483648 and its remainder 0, as the controller's divider gives them
 * (the PC's divider would stop the program); a zero divisor gives 0 (the
 * commands keep their result and never ask). The remainder has the sign of
 * the dividend. Reals are divided as reals. */
KYB_NUM_HELPER I32 kyb_div32(I32 a, I32 b)
{
    if (b == 0)
        return 0;
    if (b == -1)
        return (I32)(0u - (U32)a);
    return a / b;
}

KYB_NUM_HELPER I32 kyb_mod32(I32 a, I32 b)
{
    if (b == 0 || b == -1)
        return 0;
    return a % b;
}

KYB_NUM_HELPER kyb_i64 kyb_div64(kyb_i64 a, kyb_i64 b)
{
    if (b == 0)
        return 0;
    if (b == -1)
        return (kyb_i64)(0ull - (unsigned long long)a);
    return a / b;
}

KYB_NUM_HELPER kyb_i64 kyb_mod64(kyb_i64 a, kyb_i64 b)
{
    if (b == 0 || b == -1)
        return 0;
    return a % b;
}

/* Integer, Word, Byte and small constants fit 32 bits; with a Double word or
 * a large constant the sum is unsigned or wider and 64 bits hold both. */
#define KYB_DIV(a, b)                                                                                         \
    _Generic((a) + (b), float: (a) / (b), double: (a) / (b), long double: (a) / (b),                         \
             int: kyb_div32((I32)(a), (I32)(b)), default: kyb_div64((kyb_i64)(a), (kyb_i64)(b)))
#define KYB_MOD(a, b)                                                                                         \
    _Generic((a) + (b), int: kyb_mod32((I32)(a), (I32)(b)), default: kyb_mod64((kyb_i64)(a), (kyb_i64)(b)))

/* Shifts of a 32-bit value: bits shifted out are gone, so a count at or
 * above 32, or a negative count, leaves 0. */
KYB_NUM_HELPER U32 kyb_shl32(U32 value, kyb_i64 n)
{
    return (n < 0 || n >= 32) ? 0u : value << n;
}

KYB_NUM_HELPER U32 kyb_shr32(U32 value, kyb_i64 n)
{
    return (n < 0 || n >= 32) ? 0u : value >> n;
}

/* The data type of an operand slot, as the command's text names it
 * ({ParTip<slot>}): Bit and Byte are both unsigned char in C. */
enum {
    KYB_T_OTHER,
    KYB_T_BIT,
    KYB_T_BYTE,
    KYB_T_WORD,
    KYB_T_DWORD,
    KYB_T_INT,
    KYB_T_REAL,
    KYB_T_CONST
};

/* The value x as a slot of that type takes it: a Bit holds 0 or 1, any
 * value other than zero being 1; other types take x as C converts it. */
#define KYB_STORE(type, x) ((type) == KYB_T_BIT ? ((x) != 0) : (x))

/* The same for a member of an operand group: groups of unsigned char are
 * Bit groups (a group holds no Bytes). */
#define KYB_MEMBER_STORE(member, x) _Generic((member), unsigned char: (unsigned char)((x) != 0), default: (x))

#endif
