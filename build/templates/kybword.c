/*
 * The word functions of the program templates: a module's input bits packed
 * into a word, and an output word and its output bits kept in step. The
 * program templates include this file once.
 */
#ifndef KYB_WORD_C
#define KYB_WORD_C

#include "plcfirmware.h"

U16 cl_fGetWord(U8 b0, U8 b1, U8 b2, U8 b3, U8 b4, U8 b5, U8 b6, U8 b7, U8 b8, U8 b9, U8 b10, U8 b11, U8 b12,
                U8 b13, U8 b14, U8 b15)
{
    const U8 bits[16] = {b0, b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12, b13, b14, b15};
    U16 word = 0;
    for (int i = 0; i < 16; i++)
        if (bits[i])
            word |= (U16)(1u << i);
    return word;
}

/* When the program changed the word since the last call (it differs from its
 * helper copy), the word's bits go to the outputs; otherwise the word is made
 * from the outputs. The helper then holds the word. */
void cl_fSetWord(U16 *word, U16 *helper, U8 *b0, U8 *b1, U8 *b2, U8 *b3, U8 *b4, U8 *b5, U8 *b6, U8 *b7,
                 U8 *b8, U8 *b9, U8 *b10, U8 *b11, U8 *b12, U8 *b13, U8 *b14, U8 *b15)
{
    U8 *const bits[16] = {b0, b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12, b13, b14, b15};
    if (*word != *helper) {
        for (int i = 0; i < 16; i++)
            if (bits[i])
                *bits[i] = (U8)((*word >> i) & 1u);
    } else {
        U16 value = 0;
        for (int i = 0; i < 16; i++)
            if (bits[i] && *bits[i])
                value |= (U16)(1u << i);
        *word = value;
    }
    *helper = *word;
}

#endif
