/*
 * What every application module carries besides its own variable block and
 * entry points: the areas shared with the firmware, the driver and library
 * handles, the hooks the firmware calls back, the module map, and the memory
 * and sorting helpers. Included by each sample module, so that a module
 * stays one translation unit as the build produces it.
 */
#include "target/moduleabi.h"

I32 SI[256];
U8 SB[128];
U8 IP_prev[32];
U8 IP_filt[32];
U32 app_entry_point;
fw_table_t *drvif;
fw_table_t *libif;

I32 din, dout, rtc, com;
I32 math, memi;
I32 extra_drv[7]; /* further drivers a controller may open, 0 when unused */
I32 spare_drv[2];

/* Expansion-module map: one word, 0, without modules. */
const U32 ModuleMap[] = {0};

void get_module_info(U32 *addr, U32 *size)
{
    *addr = (U32)ModuleMap;
    *size = (sizeof(ModuleMap) / sizeof(ModuleMap[0])) - 1;
}

void event_din_onchanged(void) {}

void event_hso_onfinished(U32 output, I32 value)
{
    SI[80 + output] = value;
}

void event_enc_onfinished(void) {}

/* The defaults of SI[14] to SI[17], kept as initialised variables: the
 * samples then carry initial values of .data, as every module does whose C
 * library keeps state there, and show that they reach RAM. */
I32 si_default_values[4] = {502, 10000, 1000, 1000};

static void set_si_defaults(void)
{
    SI[15] = si_default_values[1];
    SI[16] = si_default_values[2];
    SI[17] = si_default_values[3];
    SI[14] = si_default_values[0];
}

/* Writes the mailbox and the table pointers; part of app_main. */
static inline __attribute__((always_inline)) void publish_entry_points(U32 load_offset, U32 plcif_address)
{
    app_mailbox_t *mailbox = (app_mailbox_t *)APP_MAILBOX_ADDR;
    mailbox->app_init = (U32)app_init + load_offset;
    mailbox->app_exit = (U32)app_exit + load_offset;
    mailbox->app_proc = (U32)app_proc + load_offset;
    mailbox->plcif = plcif_address;
    drvif = (fw_table_t *)APP_DRVIF_ADDR;
    libif = (fw_table_t *)APP_LIBIF_ADDR;
}

/* Every handle is given back through slot 1 of its table, in a fixed order. */
static void close_all_handles(void)
{
    DRV_CLOSE(din);
    DRV_CLOSE(dout);
    for (int i = 0; i < 7; i++)
        DRV_CLOSE(extra_drv[i]);
    DRV_CLOSE(rtc);
    DRV_CLOSE(com);
    for (int i = 0; i < 2; i++)
        DRV_CLOSE(spare_drv[i]);
    LIB_CLOSE(math);
    LIB_CLOSE(memi);
}

/* Hands the digital inputs and outputs to their drivers. */
static void open_io_drivers(U8 *input_image, U8 *output_image)
{
    I32 params[5];
    if ((din = DRV_OPEN(DRIVER_DIN, 0)) != DRIVER_INVALID) {
        params[0] = (I32)input_image;
        params[1] = (I32)IP_prev;
        params[2] = (I32)IP_filt;
        params[3] = 6;
        params[4] = (I32)((U32)event_din_onchanged + app_entry_point);
        DRV_IOCTL(din, IOCTL_DIN_INIT, params);
    }
    if ((dout = DRV_OPEN(DRIVER_DOUT, 0)) != DRIVER_INVALID) {
        params[0] = (I32)output_image;
        params[1] = 4;
        DRV_IOCTL(dout, IOCTL_DOUT_INIT, params);
    }
}

/* Four table words as the firmware takes them: image addresses with the
 * load offset, counts as they are. */
static void issue_table_ioctl(I32 handle, I32 code, fw_table_t *table, U32 first, U32 first_count, U32 second,
                              U32 second_count)
{
    I32 params[4];
    params[0] = (I32)(first + app_entry_point);
    params[1] = (I32)first_count;
    params[2] = (I32)(second + app_entry_point);
    params[3] = (I32)second_count;
    table->ioctl(handle, code, params);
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

/* Neighbour exchange over n - 1 passes; direction 0 sorts descending (swap
 * when the left element is smaller), any other value ascending (swap when
 * it is greater). Equal elements never move. */
#define DEFINE_BUBBLE_SORT(name, type)                                                                       \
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

DEFINE_BUBBLE_SORT(bubble_sort_float, float)
DEFINE_BUBBLE_SORT(bubble_sort_int, I32)
DEFINE_BUBBLE_SORT(bubble_sort_ui, U32)
DEFINE_BUBBLE_SORT(bubble_sort_short, U16)
DEFINE_BUBBLE_SORT(bubble_sort_char, U8)
