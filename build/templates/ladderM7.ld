/*
 * Application modules of the Cortex-M7 controllers (CPU types 4, 5 and 6).
 * The image is linked where the firmware of this family keeps application
 * modules; module RAM ends below the mailbox and the firmware tables at
 * 0x2001F000.
 */
MEMORY
{
    IMAGE (rx) : ORIGIN = 0x08080000, LENGTH = 512K
    RAM (rwx)  : ORIGIN = 0x20008000, LENGTH = 0x17000
}

INCLUDE modulesections.ld
