/*
 * Text helpers of the notification messages and the serial text commands
 * (they name "kybmesaj"): each writes at `index` of a buffer and returns the
 * index after what it wrote, so that a message is built piece by piece.
 * Buffers are the program's own and sized by the build for the longest
 * message; these helpers do not check bounds. None of them ends the text
 * with a zero: the message code does that once it is complete
 * (mesaj[mesajindex]=0), and a number may be written over the middle of a
 * text, as the length field of a mail request is.
 */
#ifndef KYB_MESAJ_C
#define KYB_MESAJ_C

#include "plcfirmware.h"

/* Appends a zero-terminated text given by its run-time address. */
int kybtextEkle(char *buffer, I32 text, int index)
{
    const char *p = (const char *)text;
    while (*p)
        buffer[index++] = *p++;
    return index;
}

/* Writes a whole number in decimal. `digits` is the least number of digits
 * (0: as many as needed), filled in front with the character `fill` (48 "0"
 * or 32 blank); an unsigned number is the value's bits read as unsigned. */
int kybnmbrEkle(char *buffer, int value, int index, int is_signed, int digits, int fill)
{
    char text[12];
    int length = 0;
    const int negative = is_signed && value < 0;
    U32 magnitude = negative ? 0u - (U32)value : (U32)value;
    do {
        text[length++] = (char)('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude);
    int width = length + negative;
    /* A zero fill goes between the sign and the digits, a blank fill before the sign. */
    if (negative && fill == '0')
        buffer[index++] = '-';
    for (; width < digits; width++)
        buffer[index++] = (char)fill;
    if (negative && fill != '0')
        buffer[index++] = '-';
    while (length)
        buffer[index++] = text[--length];
    return index;
}

/* Writes a real number with `decimals` places (1 to 5), rounded; the whole
 * part follows the rules of kybnmbrEkle. */
int kybfloatEkle(char *buffer, float value, int index, int is_signed, int digits, int fill, int decimals)
{
    if (decimals < 1)
        decimals = 1;
    if (decimals > 5)
        decimals = 5;
    U32 scale = 1;
    for (int i = 0; i < decimals; i++)
        scale *= 10u;
    const int negative = is_signed && value < 0.0f;
    float magnitude = negative ? -value : (value < 0.0f ? 0.0f : value);
    U32 scaled = (U32)(magnitude * (float)scale + 0.5f);
    if (negative)
        buffer[index++] = '-';
    index = kybnmbrEkle(buffer, (int)(scaled / scale), index, 0, digits, fill);
    buffer[index++] = '.';
    return kybnmbrEkle(buffer, (int)(scaled % scale), index, 0, decimals, '0');
}

/* Writes the value in hexadecimal with at least `digits` digits; a letter
 * base of 87 gives lower-case letters, 55 upper-case ones. */
int hexEkle(char *buffer, U32 value, int index, int digits, int fill, int letter_base)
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
    while (length)
        buffer[index++] = text[--length];
    return index;
}

/* Appends the members of an operand group of bytes as characters, stopping
 * at the first zero. */
int kybkumetextEkle(char *buffer, void *group, int count, int index)
{
    U8 **members = (U8 **)group;
    for (int i = 0; i < count; i++) {
        if (!members[i] || !*members[i])
            break;
        buffer[index++] = (char)*members[i];
    }
    return index;
}

#endif
