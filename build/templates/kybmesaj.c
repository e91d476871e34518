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
 * not fit; these bounds hold whatever a text brings all the same, so that no
 * message ever writes past its buffer.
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

/* Appends a zero-terminated text given by its run-time address; what does
 * not fit is left out. */
int kyb_text_add(char *buffer, int size, I32 text, int index)
{
    const char *p = (const char *)text;
    index = kyb_at(size, index);
    while (*p && index < size - 1)
        index = kyb_put(buffer, size, index, *p++);
    return index;
}

/* Appends one byte (the zero of a control character item included). */
int kyb_byte_add(char *buffer, int size, int code, int index)
{
    return kyb_put(buffer, size, index, (char)code);
}

/* Writes a whole number in decimal. `digits` is the least number of digits
 * (0: as many as needed), filled in front with the character `fill` (48 "0"
 * or 32 blank); an unsigned number is the value's bits read as unsigned. */
int kyb_number_add(char *buffer, int size, int value, int index, int is_signed, int digits, int fill)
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
        index = kyb_put(buffer, size, index, '-');
    for (; width < digits; width++)
        index = kyb_put(buffer, size, index, (char)fill);
    if (negative && fill != '0')
        index = kyb_put(buffer, size, index, '-');
    while (length)
        index = kyb_put(buffer, size, index, text[--length]);
    return kyb_at(size, index);
}

/* Writes a real number with `decimals` places (1 to 5), rounded; the whole
 * part follows the rules of kyb_number_add. */
int kyb_real_add(char *buffer, int size, float value, int index, int is_signed, int digits, int fill,
                 int decimals)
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
        index = kyb_put(buffer, size, index, '-');
    index = kyb_number_add(buffer, size, (int)(scaled / scale), index, 0, digits, fill);
    index = kyb_put(buffer, size, index, '.');
    return kyb_number_add(buffer, size, (int)(scaled % scale), index, 0, decimals, '0');
}

/* Writes the value in hexadecimal with at least `digits` digits; a letter
 * base of 87 gives lower-case letters, 55 upper-case ones. */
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
    while (length)
        index = kyb_put(buffer, size, index, text[--length]);
    return index;
}

/* Appends the members of an operand group of bytes as characters, stopping
 * at the first zero. */
int kyb_group_text_add(char *buffer, int size, void *group, int count, int index)
{
    U8 **members = (U8 **)group;
    for (int i = 0; i < count; i++) {
        if (!members[i] || !*members[i])
            break;
        index = kyb_put(buffer, size, index, (char)*members[i]);
    }
    return kyb_at(size, index);
}

#endif
