/*
 * Template part 1 of the controller programs of the RLQ-164R (CPU type 1:
 * Cortex-M3, 32-byte images, operator screen). The program generator copies
 * it into the program after the helper files the commands name: the size of
 * the input and output images and the data every module carries.
 */
#define PLC_IMAGE_SIZE 32
#include "plcmodule.c"
