/*
 * Application modules of the Cortex-M4 controllers of the RZV family (CPU type 0).
 * The image is linked where the firmware of this family keeps application
 * modules; module RAM ends below the mailbox and the firmware tables at
 * 0x2001F000.
 */
MEMORY
{
    IMAGE (rx) : ORIGIN = 0x08040000, LENGTH = 256K
    RAM (rwx)  : ORIGIN = 0x20008000, LENGTH = 0x17000
}

INCLUDE modulesections.ld
