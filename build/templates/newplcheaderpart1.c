/*
 * Template part 1 of the controller programs of the RZV family (CPU type 0:
 * Cortex-M4, 280-byte images, no screen). The program generator copies it
 * into the program after the helper files the commands name: the size of the
 * input and output images and the data every module carries.
 */
#define PLC_IMAGE_SIZE 280
#include "plcmodule.c"
