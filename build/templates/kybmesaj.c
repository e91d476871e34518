/*
 * Text helpers of the notification messages and the serial text commands
 * (they name "kybmesaj"): each writes at `index` of a buffer and returns the
 * index after what it wrote, so that a message is built piece by piece.
 * None of them ends the text with a zero: the message code does that once it
 * is complete (mesaj[mesajindex]=0), and a number may be written over the
 * middle of a text, as the length field of a mail request is.
 *
 * A buffer is an array of the program, and the names the program calls
 * (kybtextEkle, ...) take the array itself, so its size goes along with it
 * (plcfirmware.h): a helper writes only below the array's last byte, which
 * stays free for that zero, and returns at most the index of that byte. The
 * build sizes the buffer for the longest message and refuses one that would
 * not fit, naming it; these bounds hold whatever a text brings all the same,
 * so that no message ever writes past its buffer, and a text cut there is
 * cut between whole characters.
 */
#ifndef KYB_MESAJ_C
#define KYB_MESAJ_C

#include "plcfirmware.h"

/* The index kept inside the buffer: from 0 to the buffer's last byte. */
static int kyb_at(int size, int index)
{
    const int last = size > 0 ? size - 1 : 0;
    return index < 0 ? 0 : (index > last ? last : index);
}

/* Writes one byte at `index` while it lies before the buffer's last byte;
 * the index after it, or the last byte's index once the room is used up. */
static int kyb_put(char *buffer, int size, int index, char c)
{
    index = kyb_at(size, index);
    if (index >= size - 1)
        return index;
    buffer[index] = c;
    return index + 1;
}

/* The value of a hexadecimal digit, or -1. */
static int kyb_hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/* The byte at p, raw or written as a "%XX" triplet (the texts of every
 * channel but the printer are percent-encoded); `step` is set to the bytes
 * of the text it takes. */
static int kyb_byte_at(const char *p, int *step)
{
    if (p[0] == '%') {
        const int high = kyb_hex_value(p[1]);
        const int low = high < 0 ? -1 : kyb_hex_value(p[2]);
        if (low >= 0) {
            *step = 3;
            return high * 16 + low;
        }
    }
    *step = 1;
    return (unsigned char)p[0];
}

/* Where the bytes of a text come from: a zero-terminated text of the
 * program, each byte raw or percent-encoded, or the members of an operand
 * group of bytes, one byte each, up to `count` members or the first zero. A
 * place is a byte of the text, or a member of the group. */
typedef struct {
    const char *text;
    U8 **members;
    int count;
} kyb_source;

/* The byte at place `at`, and in `step` the places it takes; -1 at the
 * text's end. Nothing past the end is read. */
static int kyb_source_byte(const kyb_source *from, int at, int *step)
{
    *step = 1;
    if (from->members) {
        if (at >= from->count || !from->members[at] || !*from->members[at])
            return -1;
        return *from->members[at];
    }
    if (!from->text[at])
        return -1;
    return kyb_byte_at(from->text + at, step);
}

/* The code point of the UTF-8 sequence at place `at` (before the end), its
 * bytes raw or percent-encoded alike, and in `length` the places it takes;
 * a byte that starts no sequence is taken as its own value, and a sequence
 * broken off as U+FFFD. */
static U32 kyb_code_point(const kyb_source *from, int at, int *length)
{
    int step = 1;
    const int lead = kyb_source_byte(from, at, &step);
    const int count = lead >= 0xF0 ? 4 : (lead >= 0xE0 ? 3 : (lead >= 0xC0 ? 2 : 1));
    U32 value = (U32)(count == 4 ? (lead & 0x07) : (count == 3 ? (lead & 0x0F) : (count == 2 ? (lead & 0x1F) : lead)));
    int total = step;
    int i;
    for (i = 1; i < count; i++) {
        int next = 1;
        const int byte = kyb_source_byte(from, at + total, &next);
        if (byte < 0 || next != step || (byte & 0xC0) != 0x80)
            break;
        value = (value << 6) | (U32)(byte & 0x3F);
        total += next;
    }
    *length = total;
    return i < count ? 0xFFFDu : value;
}

/* A code point that belongs to the character before it: a combining mark,
 * a variation selector, a skin tone, an emoji tag, or the zero-width joiner,
 * which joins the next character to it as well. */
#define KYB_ZWJ 0x200Du
static int kyb_extends(U32 c)
{
    return (c >= 0x0300u && c <= 0x036Fu) || (c >= 0x1AB0u && c <= 0x1AFFu) || (c >= 0x1DC0u && c <= 0x1DFFu) ||
           (c >= 0x20D0u && c <= 0x20FFu) || (c >= 0xFE00u && c <= 0xFE0Fu) || (c >= 0xFE20u && c <= 0xFE2Fu) ||
           (c >= 0x1F3FBu && c <= 0x1F3FFu) || (c >= 0xE0020u && c <= 0xE007Fu) ||
           (c >= 0xE0100u && c <= 0xE01EFu) || c == KYB_ZWJ;
}

/* Half of a flag: two regional indicators make one. */
static int kyb_regional(U32 c)
{
    return c >= 0x1F1E6u && c <= 0x1F1FFu;
}

/* The part a code point plays in a syllable of Hangul jamo: a leading
 * consonant, a vowel, a trailing consonant, or a syllable of the first two
 * or of all three; 0 for any other code point. */
enum { KYB_JAMO_NONE, KYB_JAMO_L, KYB_JAMO_V, KYB_JAMO_T, KYB_JAMO_LV, KYB_JAMO_LVT };
static int kyb_jamo(U32 c)
{
    if ((c >= 0x1100u && c <= 0x115Fu) || (c >= 0xA960u && c <= 0xA97Cu))
        return KYB_JAMO_L;
    if ((c >= 0x1160u && c <= 0x11A7u) || (c >= 0xD7B0u && c <= 0xD7C6u))
        return KYB_JAMO_V;
    if ((c >= 0x11A8u && c <= 0x11FFu) || (c >= 0xD7CBu && c <= 0xD7FBu))
        return KYB_JAMO_T;
    if (c >= 0xAC00u && c <= 0xD7A3u)
        return (c - 0xAC00u) % 28u == 0 ? KYB_JAMO_LV : KYB_JAMO_LVT;
    return KYB_JAMO_NONE;
}

/* Whether the jamo `after` goes on the syllable that `before` ends: a
 * leading consonant takes a consonant, a vowel or a syllable; a vowel or a
 * syllable without its trailing consonant takes a vowel or one; a trailing
 * consonant or a whole syllable takes another. */
static int kyb_jamo_joins(U32 before, U32 after)
{
    const int first = kyb_jamo(before);
    const int next = kyb_jamo(after);
    if (first == KYB_JAMO_L)
        return next == KYB_JAMO_L || next == KYB_JAMO_V || next == KYB_JAMO_LV || next == KYB_JAMO_LVT;
    if (first == KYB_JAMO_V || first == KYB_JAMO_LV)
        return next == KYB_JAMO_V || next == KYB_JAMO_T;
    if (first == KYB_JAMO_T || first == KYB_JAMO_LVT)
        return next == KYB_JAMO_T;
    return 0;
}

/* How many places from `at` (before the end) make one character as a
 * reader sees it, each byte raw or percent-encoded alike. A character is
 * written whole or not at all, so that a text cut at the buffer's end never
 * ends in half of one: half a UTF-8 sequence, which a printer prints as "?"
 * and a mail shows as a box; a letter without the accent that follows it (e
 * and U+0301); one member of a family joined by zero-width joiners, or a
 * joiner left dangling; one regional indicator of a flag; a Hangul
 * syllable's leading consonant without its vowel. The rule is the one a
 * controller can keep without Unicode's tables: a character is a code point
 * with the combining marks, variation selectors, skin tones, emoji tags and
 * joined characters that follow it, a flag its two indicators, a syllable
 * its jamo. The vowel signs and conjuncts of the Indic scripts need those
 * tables: such a text is cut between its code points, never through one
 * (docs/messages.md). */
static int kyb_char_length(const kyb_source *from, int at)
{
    int step = 1;
    int next = 1;
    U32 last = kyb_code_point(from, at, &step);
    int length = step;
    if (kyb_regional(last) && kyb_source_byte(from, at + length, &next) >= 0 &&
        kyb_regional(kyb_code_point(from, at + length, &next)))
        length += next;
    while (kyb_source_byte(from, at + length, &next) >= 0) {
        const U32 following = kyb_code_point(from, at + length, &next);
        if (!kyb_extends(following) && !kyb_jamo_joins(last, following))
            break;
        length += next;
        last = following;
        if (following == KYB_ZWJ && kyb_source_byte(from, at + length, &next) >= 0) {
            last = kyb_code_point(from, at + length, &next);
            length += next;
        }
    }
    return length;
}

/* Appends the text of the source as it stands (percent-encoded bytes
 * stay encoded); what does not fit is left out from the first character
 * that does not fit whole. */
static int kyb_source_add(char *buffer, int size, const kyb_source *from, int index)
{
    int at = 0;
    int step = 1;
    index = kyb_at(size, index);
    while (kyb_source_byte(from, at, &step) >= 0) {
        const int length = kyb_char_length(from, at);
        if (index + length > size - 1)
            break;
        for (int i = 0; i < length; i++, at++)
            buffer[index++] = from->members ? (char)*from->members[at] : from->text[at];
    }
    return index;
}

/* Appends a zero-terminated text given by its run-time address. */
int kyb_text_add(char *buffer, int size, I32 text, int index)
{
    const kyb_source from = {(const char *)text, 0, 0};
    return kyb_source_add(buffer, size, &from, index);
}

/* Appends one byte (the zero of a control character item included). */
int kyb_byte_add(char *buffer, int size, int code, int index)
{
    return kyb_put(buffer, size, index, (char)code);
}

/* ------------------------------------------------------------ numbers
 *
 * A number is written with the digits of the value it holds: a whole number
 * of any of the program's types exactly, a Real as the exact value of its
 * float rounded to its places (halves away from zero), worked out from the
 * float's bits in whole-number arithmetic, so that the controller (with or
 * without a floating-point unit) and the simulator write the same text and
 * no conversion ever leaves the range of its type. The whole part has room
 * for ten digits and the sign, as the build counts a number item; what has
 * no digits there is written as a word of letters that every route carries
 * as it stands (a percent-encoded message included):
 *   "nan"          not a number,
 *   "inf", "-inf"  an infinity,
 *   "ovf", "-ovf"  a finite value whose rounded whole part is wider than the
 *                  room (ten digits; nine for a negative Real written
 *                  without places in the unsigned format, whose room has no
 *                  sign).
 * A word takes no fill. A value that rounds to zero is written without a
 * sign. The texts are built a character at a time: a table or a literal
 * would be read through an absolute address, which the controller's module
 * does not have until APP_GET_VRADDR gives it.
 */

/* The largest whole part of ten digits, plus one. */
#define KYB_WHOLE_LIMIT 10000000000ull

/* Writes the sign and the fill in front of `length` digits so that the
 * whole takes at least `digits` characters: a zero fill goes between the
 * sign and the digits, a blank fill before the sign. */
static int kyb_lead(char *buffer, int size, int index, int negative, int length, int digits, int fill)
{
    int width = length + negative;
    if (negative && fill == '0')
        index = kyb_put(buffer, size, index, '-');
    for (; width < digits; width++)
        index = kyb_put(buffer, size, index, (char)fill);
    if (negative && fill != '0')
        index = kyb_put(buffer, size, index, '-');
    return index;
}

/* The decimal digits of n into text (room for 20), the last digit first;
 * their count. Whole-number parts below 2^32 take the short division. */
static int kyb_digits(char *text, unsigned long long n)
{
    int length = 0;
    while (n > 0xffffffffull) {
        text[length++] = (char)('0' + (int)(n % 10u));
        n /= 10u;
    }
    U32 rest = (U32)n;
    do {
        text[length++] = (char)('0' + rest % 10u);
        rest /= 10u;
    } while (rest);
    return length;
}

/* Writes `count` digits of text (last first) in reading order. */
static int kyb_put_digits(char *buffer, int size, int index, const char *text, int count)
{
    while (count)
        index = kyb_put(buffer, size, index, text[--count]);
    return index;
}

/* Writes a word of three letters, with a minus in front when `negative`. */
static int kyb_word(char *buffer, int size, int index, int negative, char a, char b, char c)
{
    if (negative)
        index = kyb_put(buffer, size, index, '-');
    index = kyb_put(buffer, size, index, a);
    index = kyb_put(buffer, size, index, b);
    return kyb_put(buffer, size, index, c);
}

/* How the sign and the fill stand before the whole part: a whole number
 * counts its sign in `digits` (-5 with three zero-filled digits is "-05"),
 * a number with places writes its sign first and fills the whole part
 * itself to `digits` ("-005.00"). */
enum { KYB_SIGN_COUNTED, KYB_SIGN_FIRST };

/* Writes the whole part n (with sign and fill), and a fraction of `decimals`
 * digits; `trim` drops the fraction's trailing zeros, and the point when no
 * digit is left. */
static int kyb_decimal(char *buffer, int size, int index, int negative, unsigned long long whole,
                       U32 fraction, int decimals, int digits, int fill, int layout, int trim)
{
    char text[20];
    int length = kyb_digits(text, whole);
    if (negative && layout == KYB_SIGN_FIRST) {
        index = kyb_put(buffer, size, index, '-');
        negative = 0;
    }
    index = kyb_lead(buffer, size, index, negative, length, digits, fill);
    index = kyb_put_digits(buffer, size, index, text, length);
    if (decimals <= 0)
        return index;
    for (length = 0; length < decimals; length++) {
        text[length] = (char)('0' + fraction % 10u);
        fraction /= 10u;
    }
    int dropped = 0; /* text[0] is the last place */
    if (trim)
        while (dropped < decimals && text[dropped] == '0')
            dropped++;
    if (dropped == decimals)
        return index;
    index = kyb_put(buffer, size, index, '.');
    return kyb_put_digits(buffer, size, index, text + dropped, decimals - dropped);
}

/* What a float holds: digits, not a number, an infinity, or a finite value
 * whose whole part is wider than ten digits. */
enum { KYB_REAL_DIGITS, KYB_REAL_NAN, KYB_REAL_INF, KYB_REAL_WIDE };

typedef union {
    float value;
    U32 bits;
} kyb_real_bits;

/* |value| * 10^decimals rounded to a whole number, halves away from zero,
 * into *scaled; the sign bit into *negative. The float is mantissa *
 * 2^exponent with a mantissa below 2^24, so the product with 10^5 stays
 * below 2^41 and the rounding is exact. */
static int kyb_real_scaled(float value, int decimals, int *negative, unsigned long long *scaled)
{
    kyb_real_bits real;
    real.value = value;
    const U32 biased = (real.bits >> 23) & 0xffu;
    const U32 fraction = real.bits & 0x7fffffu;
    unsigned long long scale = 1;
    for (int i = 0; i < decimals; i++)
        scale *= 10u;
    *negative = (int)(real.bits >> 31);
    *scaled = 0;
    if (biased == 0xffu)
        return fraction ? KYB_REAL_NAN : KYB_REAL_INF;
    const unsigned long long mantissa = biased ? (fraction | 0x800000u) : fraction;
    const int exponent = (biased ? (int)biased : 1) - 150;
    if (exponent > 10)
        return KYB_REAL_WIDE; /* at least 2^23 * 2^11, more than ten digits */
    if (exponent >= 0) {
        *scaled = (mantissa << exponent) * scale;
    } else if (-exponent <= 41) {
        const int shift = -exponent;
        const unsigned long long product = mantissa * scale;
        *scaled = (product >> shift) + ((product >> (shift - 1)) & 1u);
    } /* else below half of the last place: 0 */
    return *scaled >= KYB_WHOLE_LIMIT * scale ? KYB_REAL_WIDE : KYB_REAL_DIGITS;
}

/* The word of a float without digits: "nan", "inf" or "ovf", the last two
 * with a minus when `negative`. */
static int kyb_real_word(char *buffer, int size, int index, int kind, int negative)
{
    if (kind == KYB_REAL_NAN)
        return kyb_word(buffer, size, index, 0, 'n', 'a', 'n');
    if (kind == KYB_REAL_INF)
        return kyb_word(buffer, size, index, negative, 'i', 'n', 'f');
    return kyb_word(buffer, size, index, negative, 'o', 'v', 'f');
}

/* Writes a Real rounded to `decimals` places (0 to 5; no point with 0). */
static int kyb_real_write(char *buffer, int size, float value, int index, int is_signed, int digits, int fill,
                          int decimals, int trim)
{
    unsigned long long scale = 1, scaled;
    int negative;
    for (int i = 0; i < decimals; i++)
        scale *= 10u;
    int kind = kyb_real_scaled(value, decimals, &negative, &scaled);
    negative = negative && (kind != KYB_REAL_DIGITS || scaled != 0);
    if (kind == KYB_REAL_DIGITS && negative && !is_signed && decimals == 0 && scaled >= KYB_WHOLE_LIMIT / 10u)
        kind = KYB_REAL_WIDE;
    if (kind != KYB_REAL_DIGITS)
        return kyb_real_word(buffer, size, index, kind, negative);
    return kyb_decimal(buffer, size, index, negative, scaled / scale, (U32)(scaled % scale), decimals, digits,
                       fill, decimals ? KYB_SIGN_FIRST : KYB_SIGN_COUNTED, trim);
}

/* The magnitude of a whole number and whether it is written negative:
 * signed, the value; unsigned, its 32 bits. */
static unsigned long long kyb_magnitude(long long value, int is_signed, int *negative)
{
    *negative = is_signed && value < 0;
    if (*negative)
        return 0ull - (unsigned long long)value;
    return is_signed ? (unsigned long long)value : (unsigned long long)(U32)value;
}

/* The places of a number written with a point: 1 to 5. */
static int kyb_places(int decimals)
{
    return decimals < 1 ? 1 : (decimals > 5 ? 5 : decimals);
}

/* Writes a whole number in decimal. `digits` is the least number of
 * characters (0: as many as needed), filled in front with the character
 * `fill` (48 "0" or 32 blank). Signed, the value is written as it is; an
 * unsigned number is its 32 bits read as unsigned (an Integer -1 is
 * 4294967295). */
int kyb_whole_add(char *buffer, int size, long long value, int index, int is_signed, int digits, int fill)
{
    int negative;
    const unsigned long long magnitude = kyb_magnitude(value, is_signed, &negative);
    return kyb_at(size, kyb_decimal(buffer, size, index, negative, magnitude, 0u, 0, digits, fill,
                                    KYB_SIGN_COUNTED, 0));
}

int kyb_number_add(char *buffer, int size, int value, int index, int is_signed, int digits, int fill)
{
    return kyb_whole_add(buffer, size, value, index, is_signed, digits, fill);
}

/* The same whole number with `decimals` places (1 to 5) of zeros, laid out
 * as a Real with places is. */
int kyb_whole_places_add(char *buffer, int size, long long value, int index, int is_signed, int digits,
                         int fill, int decimals)
{
    int negative;
    const unsigned long long magnitude = kyb_magnitude(value, is_signed, &negative);
    return kyb_at(size, kyb_decimal(buffer, size, index, negative, magnitude, 0u, kyb_places(decimals),
                                    digits, fill, KYB_SIGN_FIRST, 0));
}

/* Writes a Real with `decimals` places (1 to 5), rounded: its sign first,
 * then the whole part filled to `digits`, the point and the places. A Real
 * has no unsigned reading: a negative one keeps its sign in either format. */
int kyb_real_add(char *buffer, int size, float value, int index, int is_signed, int digits, int fill,
                 int decimals)
{
    return kyb_at(
        size, kyb_real_write(buffer, size, value, index, is_signed, digits, fill, kyb_places(decimals), 0));
}

/* A Real written as a whole number is: rounded, laid out by the rules of
 * kyb_whole_add. */
int kyb_real_whole_add(char *buffer, int size, float value, int index, int is_signed, int digits, int fill)
{
    return kyb_at(size, kyb_real_write(buffer, size, value, index, is_signed, digits, fill, 0, 0));
}

/* Writes a value as a serial text command sends it: a whole number in
 * decimal, a Real with at most five places, its trailing zeros dropped
 * (2.5 is "2.5", 5000000 is "5000000"). */
int kyb_value_whole_add(char *buffer, int size, long long value, int index)
{
    return kyb_whole_add(buffer, size, value, index, 1, 0, ' ');
}

int kyb_value_real_add(char *buffer, int size, float value, int index)
{
    return kyb_at(size, kyb_real_write(buffer, size, value, index, 1, 0, ' ', 5, 1));
}

/* Writes the value in hexadecimal with at least `digits` digits (at most
 * 8); a letter base of 87 gives lower-case letters, 55 upper-case ones. A
 * whole number is its 32 bits (an Integer -1 is ffffffff). */
int kyb_hex_add(char *buffer, int size, U32 value, int index, int digits, int fill, int letter_base)
{
    char text[8];
    int length = 0;
    do {
        const U32 digit = value & 0xfu;
        text[length++] = (char)(digit < 10u ? '0' + digit : (U32)letter_base + digit);
        value >>= 4;
    } while (value && length < 8);
    while (length < digits && length < 8)
        text[length++] = (char)fill;
    return kyb_at(size, kyb_put_digits(buffer, size, index, text, length));
}

/* A Real in hexadecimal: its value rounded to a whole number, written as
 * the 32 bits of that number (from -2147483648 up to 4294967295, a negative
 * one as an Integer's bits), or the word of a value beyond them. */
int kyb_real_hex_add(char *buffer, int size, float value, int index, int digits, int fill, int letter_base)
{
    unsigned long long whole;
    int negative;
    int kind = kyb_real_scaled(value, 0, &negative, &whole);
    negative = negative && (kind != KYB_REAL_DIGITS || whole != 0);
    if (kind == KYB_REAL_DIGITS && whole > (negative ? 0x80000000ull : 0xffffffffull))
        kind = KYB_REAL_WIDE;
    if (kind != KYB_REAL_DIGITS)
        return kyb_at(size, kyb_real_word(buffer, size, index, kind, negative));
    const U32 bits = negative ? 0u - (U32)whole : (U32)whole;
    return kyb_hex_add(buffer, size, bits, index, digits, fill, letter_base);
}

/* Appends the members of an operand group of bytes as characters, stopping
 * at the first zero; the characters they spell are cut as a text's are,
 * whole as a reader sees them. */
int kyb_group_text_add(char *buffer, int size, void *group, int count, int index)
{
    const kyb_source from = {0, (U8 **)group, count};
    return kyb_source_add(buffer, size, &from, index);
}

#endif
