/*
 * Application modules of the Cortex-M4 controllers RLQ-2118R and RLQ-2108T (CPU types 2 and 3).
 * The image is linked where the firmware of this family keeps application
 * modules; module RAM ends below the mailbox and the firmware tables at
 * 0x2001F000.
 */
MEMORY
{
    IMAGE (rx) : ORIGIN = 0x08020000, LENGTH = 384K
    RAM (rwx)  : ORIGIN = 0x20008000, LENGTH = 0x17000
}

INCLUDE modulesections.ld
