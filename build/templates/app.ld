/*
 * Application modules of the Cortex-M3 controller RLQ-164R (CPU type 1) and of operator panels.
 * The image is linked where the firmware of this family keeps application
 * modules; module RAM ends below the mailbox and the firmware tables at
 * 0x2001F000.
 */
MEMORY
{
    IMAGE (rx) : ORIGIN = 0x08010000, LENGTH = 192K
    RAM (rwx)  : ORIGIN = 0x20008000, LENGTH = 0x17000
}

INCLUDE modulesections.ld
