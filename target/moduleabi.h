/*
 * Binary interface between an application module and the controller or
 * panel firmware that loads it.
 *
 * A module is Thumb-2 code linked against fixed RAM addresses and copied
 * into a flat image (.app, .text, .rodata and the initial values of .data).
 * The firmware places the image, sets up .data and .bss from the ABI table,
 * and calls app_main with the load offset; app_main copies the initial
 * values of .data into RAM once more itself, so that a module's initialised
 * variables start right under any loader. app_main leaves the three entry points (plus the offset) and
 * the address of plcif in the mailbox; from then on the firmware calls
 * app_init once, app_proc every cycle and app_exit at the end. The module
 * reaches drivers and libraries only through the two function tables at
 * fixed RAM addresses.
 *
 * RAM addresses are link-time absolute and handed over as they are; image
 * addresses handed to the firmware (entry points, callbacks, table pointers)
 * carry the load offset.
 */
#pragma once

typedef unsigned char U8;
typedef signed char I8;
typedef unsigned short U16;
typedef signed short I16;
typedef unsigned int U32;
typedef signed int I32;

/* Fixed RAM shared with the firmware. */
#define APP_MAILBOX_ADDR 0x2001F000u
#define APP_DRVIF_ADDR 0x2001F010u
#define APP_LIBIF_ADDR 0x2001F030u

/* Written by app_main. */
typedef struct
{
    U32 app_init; /* address of app_init plus the load offset */
    U32 app_exit; /* address of app_exit plus the load offset */
    U32 app_proc; /* address of app_proc plus the load offset */
    U32 plcif;    /* address of plcif */
} app_mailbox_t;

/* The firmware's driver table and library table share one layout; modules
 * use slots 0 (open), 1 (close) and 4 (control) only. */
typedef struct
{
    I32 (*open)(I32 id, I32 flags);
    I32 (*close)(I32 handle);
    U32 slot2;
    U32 slot3;
    I32 (*ioctl)(I32 handle, I32 code, I32 *params);
    U32 slot5;
    U32 slot6;
    U32 slot7;
} fw_table_t;

#define DRIVER_INVALID (-1)

/* Driver identifiers. */
#define DRIVER_DIN 0
#define DRIVER_DOUT 1
#define DRIVER_RTC 9
#define DRIVER_COM 10
#define DRIVER_NET 14

/* Library identifiers. */
#define LIBRARY_MATH 0
#define LIBRARY_MEMI 1

/* Control codes the modules issue. The meaning of the parameter words
 * beyond what the module hands over belongs to the firmware. */
#define IOCTL_DIN_INIT 0    /* input image, IP_prev, IP_filt, count, change callback */
#define IOCTL_DOUT_INIT 3   /* output image, byte count */
#define IOCTL_MEMI_AREA_3 3 /* memory image areas: address inside plcvar, length */
#define IOCTL_MEMI_AREA_4 4
#define IOCTL_MEMI_AREA_5 5
#define IOCTL_MEMI_AREA_6 6
#define IOCTL_MEMI_PANELTABLES 7  /* panel module: page table, count, object table, count */
#define IOCTL_MEMI_SCREENTABLES 9 /* controller: page table, count, object table, count */
#define IOCTL_MATH_SETUP_13 13    /* three pointers to doubles */
#define IOCTL_MATH_SETUP_14 14
#define IOCTL_RTC_FIELDS 30      /* seven pointers to the clock fields */
#define IOCTL_COM_MBSLAVEINIT 34 /* serial set-up words */
#define IOCTL_COM_DEVTAGS 35     /* device table, count, tag table, count */

extern fw_table_t *drvif;
extern fw_table_t *libif;

#define DRV_OPEN(id, flags) (drvif->open((id), (flags)))
#define DRV_CLOSE(handle) (drvif->close(handle))
#define DRV_IOCTL(handle, code, params) (drvif->ioctl((handle), (code), (params)))
#define LIB_OPEN(id, flags) (libif->open((id), (flags)))
#define LIB_CLOSE(handle) (libif->close(handle))
#define LIB_IOCTL(handle, code, params) (libif->ioctl((handle), (code), (params)))

/* The ABI table at the start of a controller module's image: twelve
 * absolute addresses filled in by the link. */
typedef struct
{
    U32 app_main; /* Thumb address, bit 0 set */
    U32 sstart;
    U32 data_loadaddr;
    U32 data_start;
    U32 data_end;
    U32 bss_end;
    U32 pa_start;
    U32 pa_end;
    U32 ia_start;
    U32 ia_end;
    U32 fia_start;
    U32 fia_end;
} kybplc_abi_t;

/* Symbols the linker script provides. */
extern char _abi_start[], _sstart[], _data_loadaddr[], _data_start[], _data_end[], _bss_end[];
extern char _pa_start[], _pa_end[], _ia_start[], _ia_end[], _fia_start[], _fia_end[];

/* Puts the initial values of .data, which the image carries right after its
 * constants, into RAM: the first thing app_main does. A loader that already
 * set .data up from the ABI table loses nothing (the same bytes again), and a
 * module loaded without it (a panel module has no ABI table) still starts
 * with its initialised variables. The image lies at its link address plus
 * the load offset. Word copies through volatile pointers, so the compiler
 * makes no call of a C library function of it: app_main stays in .app
 * alone. */
static inline __attribute__((always_inline)) void app_copy_data(U32 load_offset)
{
    const volatile U32 *from = (const volatile U32 *)((U32)_data_loadaddr + load_offset);
    volatile U32 *to = (volatile U32 *)_data_start;
    volatile U32 *const end = (volatile U32 *)_data_end;
    while (to < end)
        *to++ = *from++;
}

/* Interface record of a controller module, the first variable of .bss. */
typedef struct
{
    U32 OutImage;  /* plcvar + image size */
    U32 OutImage2; /* the same */
    U32 InImage;   /* plcvar */
    U32 InImage2;  /* the same */
    U32 IPPrev;
    U32 IPFilt;
    U32 SIAddr;
    U32 SBAddr;
    U32 PlcVar;         /* start of the variable block */
    U32 Word9;          /* 0 */
    U32 MemLen;         /* length of the variable block the firmware keeps */
    U32 AbiStart;       /* _abi_start, without the load offset */
    U32 SetFromPowerOn; /* hook, plus the load offset */
    U32 ReadFromFlash;  /* hook, plus the load offset */
} plcif_t;

/* Interface record of a panel module. */
typedef struct
{
    U32 OutImage; /* plcvar + 32 */
    U32 InImage;  /* plcvar */
    U32 IPPrev;
    U32 IPFilt;
    U32 SIAddr;
    U32 SBAddr;
    U32 PlcVar;
    U32 Word7; /* cleared by app_main, set by app_init */
    U32 Word8;
} panel_plcif_t;

_Static_assert(sizeof(app_mailbox_t) == 16, "mailbox is four words");
#ifndef PLC_SIM
/* The PC simulator's tables are its runtime's own, with the host's pointers. */
_Static_assert(sizeof(fw_table_t) == 32, "firmware tables have eight slots");
#endif
_Static_assert(sizeof(kybplc_abi_t) == 48, "ABI table is twelve words");
_Static_assert(sizeof(plcif_t) == 56, "controller plcif is fourteen words");
_Static_assert(sizeof(panel_plcif_t) == 36, "panel plcif is nine words");

/* Placement: app_main alone in .app, the ABI table in .app_abi_sec, plcif
 * first in .bss. */
#define APP_ENTRY_SECTION __attribute__((section(".app")))
#define APP_ABI_SECTION __attribute__((section(".app_abi_sec"), used))
#define APP_PLCIF_SECTION __attribute__((section(".bss.plcif")))

/* Entry points. */
void app_main(U32 load_offset);
int app_init(void);
int app_proc(void);
int app_exit(void);

/* Hooks and helpers every module carries. */
void event_din_onchanged(void);
void event_hso_onfinished(U32 output, I32 value);
void event_enc_onfinished(void);
void SetFromPowerOn(void);
void ReadFromFlash(void);
void PowerOnFunction(void);
void get_module_info(U32 *addr, U32 *size);
void get_pagobj_info(U32 *page_addr, U32 *page_size, U32 *obj_addr, U32 *obj_size);
void get_devtag_info(U32 *dev_addr, U32 *dev_size, U32 *tag_addr, U32 *tag_size);
void modb_array_init(void);
void Mem_Set(void *address, U8 value, U32 length);
void bubble_sort_float(float *array, U32 count, U32 direction);
void bubble_sort_int(I32 *array, U32 count, U32 direction);
void bubble_sort_ui(U32 *array, U32 count, U32 direction);
void bubble_sort_short(U16 *array, U32 count, U32 direction);
void bubble_sort_char(U8 *array, U32 count, U32 direction);

/* Generated parts of a controller program. */
void cl_FSetFromPowerOn(void);
void cl_FPowerOnFunction(void);
void cl_fReadFromFlash(void);
void cl_fModulinit(void);
void cl_fPIDCompile(void);
void cl_f1ms(void);
