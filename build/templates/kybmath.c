/*
 * Arithmetic helpers of the math and conversion commands. Included once into
 * the program (the commands name "kybmath"); written without the C library,
 * because not every controller's program is linked with one, and to give the
 * same results on the controller and in the simulator.
 */
#ifndef KYB_MATH_C
#define KYB_MATH_C

#include "plcfirmware.h"

#define KYB_HELPER static __attribute__((unused))
#define KYB_PI 3.14159265358979f

/* Bits of a float and back, for the exponent and mantissa. */
typedef union {
    float f;
    U32 u;
} kyb_float_bits;

KYB_HELPER float kyb_sqrtf(float x)
{
    if (!(x > 0.0f))
        return 0.0f;
    /* A first guess from the halved exponent, then Newton steps. */
    kyb_float_bits b;
    b.f = x;
    b.u = (b.u >> 1) + 0x1fc00000u;
    float r = b.f;
    for (int i = 0; i < 4; i++)
        r = 0.5f * (r + x / r);
    return r;
}

/* Sine of an angle in radians: the angle is brought into [-pi/2, pi/2]
 * and a polynomial of degree 11 does the rest (error below 1e-6). */
KYB_HELPER float kyb_sinf(float x)
{
    const float two_pi = 2.0f * KYB_PI;
    if (x != x)
        return x;
    if (x > 1e7f || x < -1e7f)
        return 0.0f;
    int turns = (int)(x / two_pi);
    x -= (float)turns * two_pi;
    if (x > KYB_PI)
        x -= two_pi;
    else if (x < -KYB_PI)
        x += two_pi;
    if (x > KYB_PI / 2)
        x = KYB_PI - x;
    else if (x < -KYB_PI / 2)
        x = -KYB_PI - x;
    const float x2 = x * x;
    return x * (1.0f + x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040 +
                                                                  x2 * (1.0f / 362880 - x2 / 39916800.0f)))));
}

KYB_HELPER float kyb_cosf(float x)
{
    return kyb_sinf(x + KYB_PI / 2);
}

KYB_HELPER float kyb_tanf(float x)
{
    const float c = kyb_cosf(x);
    if (c == 0.0f)
        return kyb_sinf(x) >= 0.0f ? 3.4e38f : -3.4e38f;
    return kyb_sinf(x) / c;
}

/* Arc tangent in radians: reduced to |x| <= tan(pi/12) by the identities of
 * 1/x and of pi/6, then a short series. */
KYB_HELPER float kyb_atanf(float x)
{
    int negative = 0, inverted = 0, shifted = 0;
    if (x < 0.0f) {
        x = -x;
        negative = 1;
    }
    if (x > 1.0f) {
        x = 1.0f / x;
        inverted = 1;
    }
    if (x > 0.26794919f) { /* tan(pi/12) */
        const float root3 = 1.7320508f;
        x = (root3 * x - 1.0f) / (root3 + x);
        shifted = 1;
    }
    const float x2 = x * x;
    float r = x * (1.0f + x2 * (-1.0f / 3 + x2 * (1.0f / 5 + x2 * (-1.0f / 7 + x2 / 9))));
    if (shifted)
        r += KYB_PI / 6;
    if (inverted)
        r = KYB_PI / 2 - r;
    return negative ? -r : r;
}

KYB_HELPER float kyb_asinf(float x)
{
    if (x >= 1.0f)
        return KYB_PI / 2;
    if (x <= -1.0f)
        return -KYB_PI / 2;
    return kyb_atanf(x / kyb_sqrtf(1.0f - x * x));
}

KYB_HELPER float kyb_acosf(float x)
{
    return KYB_PI / 2 - kyb_asinf(x);
}

/* e to the x: x = k ln2 + r with |r| <= ln2/2, e^r by its series, 2^k by
 * the exponent bits. */
KYB_HELPER float kyb_expf(float x)
{
    const float ln2 = 0.69314718f;
    if (x != x)
        return x;
    if (x > 88.0f)
        return 3.4e38f;
    if (x < -87.0f)
        return 0.0f;
    int k = (int)(x / ln2 + (x >= 0.0f ? 0.5f : -0.5f));
    const float r = x - (float)k * ln2;
    float term = 1.0f, sum = 1.0f;
    for (int i = 1; i < 10; i++) {
        term *= r / (float)i;
        sum += term;
    }
    kyb_float_bits b;
    b.u = (U32)(k + 127) << 23;
    return sum * b.f;
}

/* Natural logarithm: x = m 2^e with m in [0.75, 1.5), ln m by the series of
 * atanh ((m - 1) / (m + 1)). Zero and negative numbers give -3.4e38. */
KYB_HELPER float kyb_logf(float x)
{
    if (!(x > 0.0f))
        return -3.4e38f;
    kyb_float_bits b;
    b.f = x;
    int e = (int)((b.u >> 23) & 0xff) - 127;
    b.u = (b.u & 0x007fffffu) | 0x3f800000u;
    float m = b.f;
    if (m > 1.5f) {
        m *= 0.5f;
        e++;
    }
    const float s = (m - 1.0f) / (m + 1.0f), s2 = s * s;
    float term = s, sum = 0.0f;
    for (int i = 1; i < 16; i += 2) {
        sum += term / (float)i;
        term *= s2;
    }
    return 2.0f * sum + (float)e * 0.69314718f;
}

/* a to the power b; a negative base takes whole exponents only (0 otherwise). */
KYB_HELPER float kyb_powf(float a, float b)
{
    if (b == 0.0f)
        return 1.0f;
    if (a == 0.0f)
        return 0.0f;
    if (a > 0.0f)
        return kyb_expf(b * kyb_logf(a));
    /* From 2^24 on every float is an even whole number; below, the whole
     * part fits an int (a cast of a larger float is left to the target). */
    int odd = 0;
    if (b < 16777216.0f && b > -16777216.0f) {
        const int whole = (int)b;
        if ((float)whole != b)
            return 0.0f;
        odd = whole & 1;
    }
    const float magnitude = kyb_expf(b * kyb_logf(-a));
    return odd ? -magnitude : magnitude;
}

/* x taken linearly from [in_low, in_high] onto [out_low, out_high] into
 * *result. An empty input range (the two limits equal as floats) gives 0 and
 * leaves *result alone: SCALE then keeps its result, as a division by zero
 * does. */
KYB_HELPER int kyb_scalef(float x, float in_low, float in_high, float out_low, float out_high, float *result)
{
    if (in_high == in_low)
        return 0;
    *result = out_low + (x - in_low) * (out_high - out_low) / (in_high - in_low);
    return 1;
}

/* The whole number nearest to x, halves away from zero, as a float. Below
 * 2^23 the whole part and the fraction are exact floats (adding 0.5 first
 * would round 0.49999997 up); from 2^23 on every float is whole. */
KYB_HELPER float kyb_nearestf(float x)
{
    if (!(x > -8388608.0f && x < 8388608.0f))
        return x;
    float whole = (float)(I32)x;
    const float fraction = x - whole;
    if (fraction >= 0.5f)
        whole += 1.0f;
    else if (fraction <= -0.5f)
        whole -= 1.0f;
    return whole;
}

/* Rounded and held within the range of the destination's type; not a
 * number gives 0. */
KYB_HELPER I32 kyb_roundf(float x)
{
    if (x != x)
        return 0;
    const float r = kyb_nearestf(x);
    if (r >= 2147483648.0f)
        return 2147483647;
    if (r <= -2147483648.0f)
        return -2147483647 - 1;
    return (I32)r;
}

KYB_HELPER U32 kyb_roundf_u32(float x)
{
    const float r = x != x ? 0.0f : kyb_nearestf(x);
    if (!(r > 0.0f))
        return 0u;
    if (r >= 4294967296.0f)
        return 4294967295u;
    return (U32)r;
}

KYB_HELPER U16 kyb_roundf_u16(float x)
{
    const float r = x != x ? 0.0f : kyb_nearestf(x);
    if (!(r > 0.0f))
        return 0;
    return r >= 65535.0f ? (U16)65535u : (U16)r;
}

KYB_HELPER U8 kyb_roundf_u8(float x)
{
    const float r = x != x ? 0.0f : kyb_nearestf(x);
    if (!(r > 0.0f))
        return 0;
    return r >= 255.0f ? (U8)255u : (U8)r;
}

/* x rounded into the type of the destination dst (not evaluated). */
#define KYB_ROUND_INTO(dst, x)                                                                                \
    _Generic((dst), unsigned int: kyb_roundf_u32(x), unsigned short: kyb_roundf_u16(x),                      \
             unsigned char: kyb_roundf_u8(x), default: kyb_roundf(x))

/* Decimal to packed BCD of at most `digits` digits: 0 (and the destination
 * keeps its value) for a negative number or one with more digits, as a
 * division by zero keeps it. */
KYB_HELPER int kyb_to_bcd(long long value, int digits, U32 *bcd)
{
    if (value < 0)
        return 0;
    U32 packed = 0;
    for (int shift = 0; shift < 4 * digits && value; shift += 4) {
        packed |= (U32)(value % 10) << shift;
        value /= 10;
    }
    if (value)
        return 0;
    *bcd = packed;
    return 1;
}

/* Packed BCD to decimal: 0 (the destination keeps its value) for a nibble
 * above 9 or a number above `largest`. */
KYB_HELPER int kyb_from_bcd(U32 bcd, U32 largest, U32 *value)
{
    U32 decimal = 0, weight = 1;
    for (int shift = 0; shift < 32; shift += 4) {
        const U32 digit = (bcd >> shift) & 0xfu;
        if (digit > 9u)
            return 0;
        decimal += digit * weight;
        weight *= 10u;
    }
    if (decimal > largest)
        return 0;
    *value = decimal;
    return 1;
}

/* The BCD digits a destination holds: two in a Byte, four in a Word, eight
 * in 32 bits; and the largest number it holds. */
#define KYB_BCD_DIGITS(dst) _Generic((dst), unsigned char: 2, unsigned short: 4, default: 8)
#define KYB_BCD_LARGEST(dst)                                                                                  \
    _Generic((dst), unsigned char: 255u, unsigned short: 65535u, int: 2147483647u, default: 4294967295u)

#endif
