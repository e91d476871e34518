/*
 * Section layout shared by every application module; the family scripts
 * (ladder.ld, app2.ld, ladderM7.ld, app.ld) give the memory regions and
 * include this file.
 *
 * The flat image is the output sections .app, .text and .rodata and the
 * initial values of .data, in this order and without gaps. It starts with
 * the ABI table (controller modules), followed by app_main, so a loader
 * finds the table at the first byte of the image. Everything the firmware
 * needs to run the module lies inside the image: code, constants, the three
 * function arrays and what initialised variables start with (the C library
 * keeps some of its state there). .data and .bss live in RAM at link-time
 * addresses; the initial values of .data lie in the image at
 * _data_loadaddr, right after .rodata, and the module's start-up copies
 * them into RAM.
 */
ENTRY(app_main)

SECTIONS
{
    .app :
    {
        _sstart = .;
        _abi_start = .;
        KEEP(*(.app_abi_sec))
        KEEP(*(.app))
    } > IMAGE

    .text :
    {
        . = ALIGN(4);
        *(.text .text.* .gnu.linkonce.t.*)
        *(.glue_7 .glue_7t .vfp11_veneer .v4_bx)
        . = ALIGN(4);
    } > IMAGE

    .rodata :
    {
        . = ALIGN(4);
        *(.rodata .rodata.* .gnu.linkonce.r.*)
        . = ALIGN(4);
        _pa_start = .;
        KEEP(*(.preinit_array))
        _pa_end = .;
        _ia_start = .;
        KEEP(*(SORT(.init_array.*)))
        KEEP(*(.init_array))
        _ia_end = .;
        _fia_start = .;
        KEEP(*(SORT(.fini_array.*)))
        KEEP(*(.fini_array))
        _fia_end = .;
        . = ALIGN(4);
    } > IMAGE

    .data :
    {
        . = ALIGN(4);
        _data_start = .;
        *(.data .data.* .gnu.linkonce.d.*)
        . = ALIGN(4);
        _data_end = .;
    } > RAM AT > IMAGE
    _data_loadaddr = LOADADDR(.data);

    /* Unwinding tables of run-time helpers: linked after the initial values
     * of .data, never part of the image. */
    .ARM.extab : { *(.ARM.extab* .gnu.linkonce.armextab.*) } > IMAGE
    .ARM.exidx : { *(.ARM.exidx* .gnu.linkonce.armexidx.*) } > IMAGE

    .bss (NOLOAD) :
    {
        . = ALIGN(4);
        _bss_start = .;
        KEEP(*(.bss.plcif))
        *(.bss .bss.* .gnu.linkonce.b.*)
        *(COMMON)
        . = ALIGN(4);
        _bss_end = .;
    } > RAM

    /* For C library pieces that ask where free memory begins. */
    end = _bss_end;
    _end = _bss_end;
}
