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

/* How many bytes of the text at p make one character: a UTF-8 sequence
 * with its continuation bytes, each raw or percent-encoded alike; one byte
 * for anything else. A character is written whole or not at all, so that a
 * text cut at the buffer's end never ends in half a character, which a
 * printer prints as "?" and a mail shows as a box. */
static int kyb_char_length(const char *p)
{
    int step = 1;
    const int lead = kyb_byte_at(p, &step);
    const int count = lead >= 0xF0 ? 4 : (lead >= 0xE0 ? 3 : (lead >= 0xC0 ? 2 : 1));
    int length = step;
    for (int i = 1; i < count; i++) {
        int next = 1;
        const int byte = kyb_byte_at(p + length, &next);
        if (next != step || (byte & 0xC0) != 0x80)
            break;
        length += next;
    }
    return length;
}

/* Appends a zero-terminated text given by its run-time address; what does
 * not fit is left out from the first character that does not fit whole. */
int kyb_text_add(char *buffer, int size, I32 text, int index)
{
    const char *p = (const char *)text;
    index = kyb_at(size, index);
    while (*p) {
        const int length = kyb_char_length(p);
        if (index + length > size - 1)
            break;
        for (int i = 0; i < length; i++)
            buffer[index++] = *p++;
    }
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
 * at the first zero; a UTF-8 character the members spell is written whole
 * or, where it does not fit, left out with what follows it. */
int kyb_group_text_add(char *buffer, int size, void *group, int count, int index)
{
    U8 **members = (U8 **)group;
    index = kyb_at(size, index);
    for (int i = 0; i < count;) {
        if (!members[i] || !*members[i])
            break;
        const int lead = *members[i];
        const int bytes = lead >= 0xF0 ? 4 : (lead >= 0xE0 ? 3 : (lead >= 0xC0 ? 2 : 1));
        int length = 1;
        while (length < bytes && i + length < count && members[i + length] &&
               (*members[i + length] & 0xC0) == 0x80)
            length++;
        if (index + length > size - 1)
            break;
        for (int k = 0; k < length; k++)
            buffer[index++] = (char)*members[i + k];
        i += length;
    }
    return index;
}

#endif
