/*
 * Operands taken as the numbers they hold, whatever their C types: the
 * compares, the selections, the arithmetic, the division and remainder, the
 * shifts, the bit numbers and the stores of the ladder commands. Plain C
 * would compare or add an Integer and a Double word as unsigned, add two
 * whole numbers in 32 bits before a Real destination sees the sum, trap on
 * the one quotient that does not fit, shift by the count modulo 32 and leave
 * a Real that does not fit a whole-number destination to the target (the PC
 * gives 0x80000000, the Cortex-M3 saturates); these helpers give what the
 * rung says, the same on the controller and in the PC simulator. Included
 * into every program through alwaysinc.c; written without the C library.
 *
 * The choice between 64-bit whole numbers, float and double is made by the
 * operands' C types when the program is compiled (_Generic), so an Integer
 * compare stays as cheap as before. The programs are compiled with
 * single-precision constants: the limits below are powers of two, exact as
 * floats too.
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
 * a large constant the sum is unsigned or wider and 64 bits hold both. A
 * Real is divided as the arithmetic below computes (KYB_ARITH_VALUE). */
#define KYB_DIV(a, b)                                                                                         \
    _Generic((a) + (b), float: KYB_ARITH_VALUE(0.0f, a, /, b), double: KYB_ARITH_VALUE(0.0f, a, /, b),       \
             long double: KYB_ARITH_VALUE(0.0f, a, /, b), int: kyb_div32((I32)(a), (I32)(b)),                \
             default: kyb_div64((kyb_i64)(a), (kyb_i64)(b)))
#define KYB_MOD(a, b)                                                                                         \
    _Generic((a) + (b), int: kyb_mod32((I32)(a), (I32)(b)), default: kyb_mod64((kyb_i64)(a), (kyb_i64)(b)))

/* The bitwise commands that move or invert bits (NOT, SHL, SHR, ROL, ROR)
 * act in the width of their input: a Byte has 8 bits, a Word 16, an Integer,
 * a Double word and a constant 32. The result is a whole number of that
 * width, which the destination then takes by its own rule (its low bits):
 * NOT of a Word 0 is 65535, a Byte rotated keeps all of its eight bits.
 * Bits shifted out are gone, so a shift by the width or more, or by a
 * negative count, leaves 0; a rotate turns by the count modulo the width. */
#define KYB_WIDTH(x) _Generic((x), unsigned char: 8, unsigned short: 16, default: 32)

KYB_NUM_HELPER U32 kyb_width_mask(int width)
{
    return width >= 32 ? 0xffffffffu : (1u << width) - 1u;
}

KYB_NUM_HELPER U32 kyb_not(U32 value, int width)
{
    return ~value & kyb_width_mask(width);
}

KYB_NUM_HELPER U32 kyb_shl(U32 value, int width, kyb_i64 n)
{
    return (n < 0 || n >= width) ? 0u : (value << n) & kyb_width_mask(width);
}

KYB_NUM_HELPER U32 kyb_shr(U32 value, int width, kyb_i64 n)
{
    return (n < 0 || n >= width) ? 0u : (value & kyb_width_mask(width)) >> n;
}

KYB_NUM_HELPER U32 kyb_rol(U32 value, int width, kyb_i64 n)
{
    const U32 mask = kyb_width_mask(width);
    const int turn = (int)(n & (width - 1)); /* the widths are powers of two */
    value &= mask;
    return turn ? ((value << turn) | (value >> (width - turn))) & mask : value;
}

KYB_NUM_HELPER U32 kyb_ror(U32 value, int width, kyb_i64 n)
{
    const U32 mask = kyb_width_mask(width);
    const int turn = (int)(n & (width - 1));
    value &= mask;
    return turn ? ((value >> turn) | (value << (width - turn))) & mask : value;
}

#define KYB_NOT(x) kyb_not((U32)(x), KYB_WIDTH(x))
#define KYB_SHL(x, n) kyb_shl((U32)(x), KYB_WIDTH(x), (kyb_i64)(n))
#define KYB_SHR(x, n) kyb_shr((U32)(x), KYB_WIDTH(x), (kyb_i64)(n))
#define KYB_ROL(x, n) kyb_rol((U32)(x), KYB_WIDTH(x), (kyb_i64)(n))
#define KYB_ROR(x, n) kyb_ror((U32)(x), KYB_WIDTH(x), (kyb_i64)(n))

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

/* The kind of a destination for the stores below, from its C type and the
 * data type of its slot. */
enum { KYB_K_OTHER, KYB_K_BIT, KYB_K_U8, KYB_K_U16, KYB_K_U32, KYB_K_I32, KYB_K_REAL };
#define KYB_KIND_(type, dst)                                                                                 \
    _Generic((dst), float: KYB_K_REAL, int: KYB_K_I32, unsigned int: KYB_K_U32,                              \
             unsigned short: KYB_K_U16, unsigned char: ((type) == KYB_T_BIT ? KYB_K_BIT : KYB_K_U8),         \
             default: KYB_K_OTHER)

/* A whole number into a whole-number destination keeps its low bits (300
 * into a Byte is 44, -1 into a Double word 4294967295), into a Bit 0 or 1
 * (any value other than zero is 1), into a Real the nearest Real. */
KYB_NUM_HELPER kyb_i64 kyb_store_whole(kyb_i64 x, int kind)
{
    return kind == KYB_K_BIT ? (x != 0) : x;
}

/* A Real into a whole number: truncated toward zero, held within the
 * destination's range, not a number 0; into a Bit 1 for any number but 0. */
KYB_NUM_HELPER kyb_i64 kyb_store_real_whole(double x, int kind)
{
    double low = -2147483648.0, high = 2147483648.0; /* high is the first value outside */
    if (x != x)
        return 0;
    switch (kind) {
    case KYB_K_BIT:
        return x != 0.0;
    case KYB_K_U8:
        low = 0.0;
        high = 256.0;
        break;
    case KYB_K_U16:
        low = 0.0;
        high = 65536.0;
        break;
    case KYB_K_U32:
        low = 0.0;
        high = 4294967296.0;
        break;
    default:
        break;
    }
    if (x <= low)
        return (kyb_i64)low;
    if (x >= high)
        return (kyb_i64)high - 1;
    return (kyb_i64)x;
}

/* A Real into a Real, rounded by the assignment. */
KYB_NUM_HELPER double kyb_store_real_real(double x, int kind)
{
    (void)kind;
    return x;
}

/* The value x as the destination dst (a slot of data type `type`, its
 * {ParTip<slot>}) takes it, by the rules above; dst is not evaluated, only
 * its C type is used. The helper is chosen by the C types and called with x
 * once, so the text stays short however deep the value's own macros are. */
#define KYB_REAL_STORE_FN_(dst) _Generic((dst), float: kyb_store_real_real, default: kyb_store_real_whole)
#define KYB_STORE_FN_(dst, x)                                                                                \
    _Generic((x), float: KYB_REAL_STORE_FN_(dst), double: KYB_REAL_STORE_FN_(dst),                           \
             long double: KYB_REAL_STORE_FN_(dst), default: kyb_store_whole)
#define KYB_STORE(type, dst, x) (KYB_STORE_FN_(dst, x)((x), KYB_KIND_(type, dst)))

/* The same for a member of an operand group: groups of unsigned char are
 * Bit groups (a group holds no Bytes). */
#define KYB_MEMBER_TYPE(member) _Generic((member), unsigned char: KYB_T_BIT, default: KYB_T_OTHER)
#define KYB_MEMBER_STORE(member, x) KYB_STORE(KYB_MEMBER_TYPE(member), member, x)

/* Sum, difference and product of operands on their values, for the
 * destination dst: a Real operand makes the arithmetic floating point (two
 * Reals in float, a Real with a whole number in double, which holds every
 * whole operand exactly); two whole numbers into a Real are computed in
 * double (2147483647 + 1 is 2147483648, 100000 * 100000 is 1e10), into a
 * whole number in 64 bits that wrap, whose low bits the store keeps (C's
 * 32-bit arithmetic gives the same low bits, but a signed overflow is
 * undefined there). The value is then stored by KYB_STORE. */
KYB_NUM_HELPER float kyb_as_f(float x)
{
    return x;
}

KYB_NUM_HELPER double kyb_as_d(double x)
{
    return x;
}

KYB_NUM_HELPER unsigned long long kyb_as_u(unsigned long long x)
{
    return x;
}

#define KYB_ARITH_AS_(x, y, dst)                                                                             \
    _Generic((x) + (y),                                                                                      \
             float: _Generic((x), float: _Generic((y), float: kyb_as_f, default: kyb_as_d), default: kyb_as_d), \
             double: kyb_as_d, long double: kyb_as_d,                                                        \
             default: _Generic((dst), float: kyb_as_d, default: kyb_as_u))
#define KYB_ARITH_VALUE(dst, a, op, b) (KYB_ARITH_AS_(a, b, dst)(a) op KYB_ARITH_AS_(b, a, dst)(b))
#define KYB_ARITH(type, dst, a, op, b) KYB_STORE(type, dst, KYB_ARITH_VALUE(dst, a, op, b))

/* The value of a op b where it is compared or combined further (ADEAD adds
 * the threshold and the hysteresis before it compares): the signed value of
 * the result whatever the operands' C types (-10 + 3 is -7, also against a
 * Real input), with a Real operand in floating point as above. The value
 * KYB_ARITH_VALUE gives a whole-number destination is unsigned (modulo 2^64:
 * the store keeps its low bits) and is never compared. */
KYB_NUM_HELPER kyb_i64 kyb_as_signed(unsigned long long x)
{
    return (kyb_i64)x;
}

#define KYB_SIGNED_(x)                                                                                       \
    (_Generic((x), unsigned long long: kyb_as_signed, float: kyb_as_f, default: kyb_as_d)(x))
#define KYB_VALUE(a, op, b) KYB_SIGNED_(KYB_ARITH_VALUE((kyb_i64)0, a, op, b))

/* Whether a value is not a number: a whole number never is. */
KYB_NUM_HELPER int kyb_nan_f(float x)
{
    return x != x;
}

KYB_NUM_HELPER int kyb_nan_d(double x)
{
    return x != x;
}

KYB_NUM_HELPER int kyb_nan_w(kyb_i64 x)
{
    (void)x;
    return 0;
}

#define KYB_ISNAN(x)                                                                                         \
    (_Generic((x), float: kyb_nan_f, double: kyb_nan_d, long double: kyb_nan_d, default: kyb_nan_w)(x))

/* Whether MIN, MAX or LIMIT takes a over b: when a op b holds, or when b is
 * not a number. A number wins against not-a-number whatever the order (MIN
 * of a not-a-number and 5 is 5 both ways, as C's fmin gives it); of two
 * not-a-numbers the result is not a number. */
#define KYB_TAKES(a, op, b) (KYB_ISNAN(b) || KYB_CMP(a, op, b))

/* ABS into its destination. The magnitude of a whole number is a whole
 * number and goes into a whole-number destination as every whole number
 * does, keeping its low bits (ABS of -70000 into a Word is 4464, as MOV of
 * 70000 gives), except that a magnitude is never negative: the one an
 * Integer cannot hold, of -2147483648, leaves 2147483647 there. Into a Real
 * the magnitude is exact (2147483648); a Real's magnitude is stored by the
 * rule of Reals. */
KYB_NUM_HELPER double kyb_abs_d(double x)
{
    return x < 0.0 ? -x : x;
}

KYB_NUM_HELPER kyb_i64 kyb_abs_real_whole(double x, int kind)
{
    return kyb_store_real_whole(kyb_abs_d(x), kind);
}

KYB_NUM_HELPER double kyb_abs_real_real(double x, int kind)
{
    (void)kind;
    return kyb_abs_d(x);
}

KYB_NUM_HELPER double kyb_abs_whole_real(kyb_i64 x, int kind)
{
    (void)kind;
    return x < 0 ? -(double)x : (double)x;
}

KYB_NUM_HELPER kyb_i64 kyb_abs_whole_whole(kyb_i64 x, int kind)
{
    const unsigned long long magnitude = x < 0 ? 0ull - (unsigned long long)x : (unsigned long long)x;
    if (kind == KYB_K_I32 && magnitude > 2147483647ull)
        return 2147483647;
    return kyb_store_whole((kyb_i64)magnitude, kind);
}

#define KYB_ABS_REAL_FN_(dst) _Generic((dst), float: kyb_abs_real_real, default: kyb_abs_real_whole)
#define KYB_ABS_FN_(dst, x)                                                                                  \
    _Generic((x), float: KYB_ABS_REAL_FN_(dst), double: KYB_ABS_REAL_FN_(dst),                               \
             long double: KYB_ABS_REAL_FN_(dst),                                                             \
             default: _Generic((dst), float: kyb_abs_whole_real, default: kyb_abs_whole_whole))
#define KYB_ABS_STORE(type, dst, x) (KYB_ABS_FN_(dst, x)((x), KYB_KIND_(type, dst)))

/* AFILTER into its destination: one step of the running average,
 * dst + (in - dst) / k, computed in float. Into a whole number the step is
 * truncated like any Real stored there, and a step truncated to nothing
 * still moves the result one towards the input (as the destination takes
 * it), so that a steady input is reached and not stopped short of by up to
 * k - 1; the result never passes the input. */
KYB_NUM_HELPER kyb_i64 kyb_filter_whole(kyb_i64 next, kyb_i64 now, kyb_i64 target)
{
    if (now == target)
        return now;
    if (now < target)
        return next > now ? (next < target ? next : target) : now + 1;
    return next < now ? (next > target ? next : target) : now - 1;
}

#define KYB_FILTER_NEXT_(type, dst, in, k) KYB_STORE(type, dst, (dst) + ((float)(in) - (dst)) / (k))
#define KYB_FILTER(type, dst, in, k)                                                                         \
    _Generic((dst), float: KYB_FILTER_NEXT_(type, dst, in, k),                                               \
             default: kyb_filter_whole(KYB_FILTER_NEXT_(type, dst, in, k), (dst),                            \
                                       KYB_STORE(type, dst, (float)(in))))

/* The mask of bit n of a 32-bit word; none outside 0..31, so that a bit
 * test there passes no power and a bit write writes nothing. */
KYB_NUM_HELPER U32 kyb_bit_mask(kyb_i64 n)
{
    return (n < 0 || n >= 32) ? 0u : 1u << n;
}

#endif
