/*
 * What every controller program carries besides its generated text, shared
 * by the template parts of every CPU family (their part 1 includes it, after
 * setting PLC_IMAGE_SIZE): the data the module shares with the firmware, the
 * driver and library handles, the support arrays the generated code fills,
 * the hooks the firmware calls back and the memory and sorting helpers.
 *
 * Nothing here has an initial value: a module's .data is not part of the
 * image the build copies, so every variable starts at zero and app_init sets
 * what must not be zero before the first cycle.
 */
#ifndef KYB_PLCMODULE_C
#define KYB_PLCMODULE_C

#ifndef PLC_IMAGE_SIZE
#error "the CPU family's template part 1 sets PLC_IMAGE_SIZE before it includes plcmodule.c"
#endif

/* The CPU's own digital inputs and outputs, which the program generator
 * names before template part 1: the drivers serve as many points. */
#if !defined(PLC_INPUT_POINTS) || !defined(PLC_OUTPUT_POINTS)
#error "the program generator names PLC_INPUT_POINTS and PLC_OUTPUT_POINTS before template part 1"
#endif

/* Interface record of the module, the first variable of .bss. */
APP_PLCIF_SECTION plcif_t plcif;

/* System values and bits, the input driver's history and filters: one
 * place per point of the input image, expansion modules' inputs included. */
I32 SI[SI_COUNT];
U8 SB[SB_COUNT];
U8 IP_prev[PLC_IMAGE_SIZE];
U8 IP_filt[PLC_IMAGE_SIZE];

/* Load offset of the module and the firmware's tables (app_main sets them;
 * the simulator runtime sets the tables to its own). */
U32 app_entry_point;
fw_table_t *drvif;
fw_table_t *libif;

/* Driver and library handles: 0 until opened, -1 when the open failed. */
I32 din, dout, ain, aout, hso, enc, pid, sen, rtc, com, net, pnfo, wqd;
I32 math, memi;

/* Places of the retentive operands the firmware keeps in flash, and the
 * Modbus address tables of the controller's slave. */
U32 mem_flash[1024];
U32 addr_of_1byte[1025];
U32 addr_of_1byte_input[1025];
U32 addr_of_2byte[1025];
U32 addr_of_4byte[1025];
U32 flash_dummy_degisken;

/* Placeholders of the firmware's memory image and of the module code. */
U32 dummydegisken;
U16 dummydegisken1;
U8 dummydegisken2;
I32 dummy_data;
I32 dummyvarformodules;

/* Run-once flags of the first cycle: the power-on function, then the
 * power-on pages. */
U8 cl_vrunonce;
U8 cl_vrunonce2;

/* Values the mathematics library works on. */
static double kyb_math_values[6];

/* Callbacks of the input, pulse-output and encoder drivers. */
void event_din_onchanged(void) {}

void event_hso_onfinished(U32 output, I32 value)
{
    SI[80 + output] = value;
}

void event_enc_onfinished(void) {}

/* Hooks whose addresses plcif hands to the firmware: the power-on values
 * and the flash places of the generated program. */
void SetFromPowerOn(void)
{
    cl_FSetFromPowerOn();
}

void ReadFromFlash(void)
{
    cl_fReadFromFlash();
}

void PowerOnFunction(void)
{
    plcif.MemLen = 0;
}

void Mem_Set(void *address, U8 value, U32 length)
{
    if (((U32)address & 3u) == 0 && (length & 3u) == 0) {
        const U32 word = value * 0x01010101u;
        volatile U32 *p = (volatile U32 *)address;
        for (U32 i = 0; i < length / 4; i++)
            p[i] = word;
    } else {
        volatile U8 *p = (volatile U8 *)address;
        for (U32 i = 0; i < length; i++)
            p[i] = value;
    }
}

/* The sorting commands' helpers: neighbour exchange over n - 1 passes;
 * direction 0 sorts descending (swap when the left element is smaller), any
 * other value ascending (swap when it is greater); equal elements never move. */
#define KYB_BUBBLE_SORT(name, type)                                                                          \
    void name(type *array, U32 count, U32 direction)                                                         \
    {                                                                                                        \
        for (U32 pass = 0; pass + 1 < count; pass++) {                                                       \
            for (U32 i = 0; i + 1 < count - pass; i++) {                                                     \
                const type left = array[i];                                                                  \
                const type right = array[i + 1];                                                             \
                if (direction == 0 ? left < right : left > right) {                                          \
                    array[i] = right;                                                                        \
                    array[i + 1] = left;                                                                     \
                }                                                                                            \
            }                                                                                                \
        }                                                                                                    \
    }

KYB_BUBBLE_SORT(bubble_sort_float, float)
KYB_BUBBLE_SORT(bubble_sort_int, I32)
KYB_BUBBLE_SORT(bubble_sort_ui, U32)
KYB_BUBBLE_SORT(bubble_sort_short, U16)
KYB_BUBBLE_SORT(bubble_sort_char, U8)

/* Hands the input and output images to their drivers, with every point
 * of the CPU the configuration offers: the firmware copies that many inputs
 * into the image before a cycle and that many outputs out after it. */
static void kyb_open_io(U8 *input_image, U8 *output_image)
{
    I32 params[5];
    if ((din = DRV_OPEN(DRIVER_DIN, 0)) != DRIVER_INVALID) {
        params[0] = (I32)input_image;
        params[1] = (I32)IP_prev;
        params[2] = (I32)IP_filt;
        params[3] = PLC_INPUT_POINTS;
        params[4] = (I32)((U32)event_din_onchanged + app_entry_point);
        DRV_IOCTL(din, IOCTL_DIN_INIT, params);
    }
    if ((dout = DRV_OPEN(DRIVER_DOUT, 0)) != DRIVER_INVALID) {
        params[0] = (I32)output_image;
        params[1] = PLC_OUTPUT_POINTS;
        DRV_IOCTL(dout, IOCTL_DOUT_INIT, params);
    }
}

/* One area of the variable block for the firmware's memory image. */
static void kyb_memory_area(I32 code, void *area, U32 length)
{
    I32 params[2];
    params[0] = (I32)area;
    params[1] = (I32)length;
    LIB_IOCTL(memi, code, params);
}

/* The panel tables for the firmware: image addresses with the load offset. */
static void kyb_screen_tables(void)
{
    U32 pages, page_count, objects, object_count;
    I32 params[4];
    get_pagobj_info(&pages, &page_count, &objects, &object_count);
    params[0] = (I32)(pages + app_entry_point);
    params[1] = (I32)page_count;
    params[2] = (I32)(objects + app_entry_point);
    params[3] = (I32)object_count;
    LIB_IOCTL(memi, IOCTL_MEMI_SCREENTABLES, params);
}

/* The start of app_init before the variable block is touched: system
 * values, placeholders, the interface record and the run-once flags. */
static void kyb_module_start(U32 block, U32 length)
{
    SI[15] = 10000;
    SI[16] = 1000;
    SI[17] = 1000;
    SI[14] = 502;
    dummydegisken = 0;
    dummydegisken1 = 0;
    dummydegisken2 = 0;
    flash_dummy_degisken = 0;
    plcif.Word9 = 0;
    plcif.PlcVar = block;
    plcif.MemLen = length;
    cl_vrunonce = 1;
    cl_vrunonce2 = 1;
}

/* The drivers and libraries every program uses: the images, the memory
 * image with its areas, mathematics, and the drivers the commands call by
 * handle (pulse outputs, counters, analog outputs, the remote service).
 * The serial port, the clock, the PID loops, the sensors and the module bus
 * are opened by the generated code that sets them up. */
static void kyb_open_drivers(void)
{
    I32 params[3];
    if ((math = LIB_OPEN(LIBRARY_MATH, 0)) != DRIVER_INVALID) {
        params[0] = (I32)&kyb_math_values[0];
        params[1] = (I32)&kyb_math_values[1];
        params[2] = (I32)&kyb_math_values[2];
        LIB_IOCTL(math, IOCTL_MATH_SETUP_13, params);
        params[0] = (I32)&kyb_math_values[3];
        params[1] = (I32)&kyb_math_values[4];
        params[2] = (I32)&kyb_math_values[5];
        LIB_IOCTL(math, IOCTL_MATH_SETUP_14, params);
    }
    hso = DRV_OPEN(DRIVER_HSO, 0);
    enc = DRV_OPEN(DRIVER_ENC, 0);
    aout = DRV_OPEN(DRIVER_AOUT, 0);
    wqd = DRV_OPEN(DRIVER_WQD, 0);
}

#endif
