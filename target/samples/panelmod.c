/*
 * Sample operator-panel module: three screens with ten objects, one serial
 * device with five tags, and the variable block of a controller with
 * 32-byte images. The panel firmware draws the screens and polls the device
 * from these tables; the module itself only hands them over.
 */
#include "target/samples/modulecommon.c"

/* Four images of this length open plcvar_t, so ref_degisken sits at 4 * 32 = 128. */
#define PLC_IMAGE_SIZE 32

/* Packed, so offsets are plain sums: var_Int at 136, the SB bytes at 148, var_bit at 152 and the
   last three bytes at 156 to 158. app_init relies on one of these offsets as a bare number. */
typedef struct __attribute__((__packed__))
{
    U8 IP[PLC_IMAGE_SIZE];
    U8 QP[PLC_IMAGE_SIZE];
    U8 IP_Force0[PLC_IMAGE_SIZE];
    U8 IP_Force1[PLC_IMAGE_SIZE];
    int ref_degisken;
    int plc_lad_delay_sayac;
    struct
    {
        int Sicaklik;
        int SetDeger;
        int Sayac;
    } var_Int;
    U8 SB5Esk;
    U8 SB80Esk;
    U8 SB81Esk;
    U8 SB1SnEsk;
    struct
    {
        unsigned char Alarm;
        unsigned char Pompa;
        unsigned char Isitici;
        unsigned char dummydeg_kyb_0;
    } var_bit;
    unsigned char kybfn1;
    unsigned char kybfn2;
    unsigned char kybfn3;
} plcvar_t;

_Static_assert(sizeof(plcvar_t) == 159, "the panel's variable block is 159 bytes");

/* One screen: number, title, fill colour (0xBBGGRR), task-bar flag and the
 * targets of its page buttons, -1 where there is none. */
typedef struct
{
    I32 number;
    /* Stored as a link address: issue_table_ioctl adds the load offset to the address of the
       table, not to pointers inside its rows. The same holds for the text pointers in obj_t. */
    const char *title;
    U32 fill;
    U32 taskbar;
    I32 targets[12];
} page_t;

/* One drawable object. */
typedef struct
{
    /* Matches page_t.number of the screen the object belongs to. */
    U8 page;
    U8 kind;
    U8 type;
    U8 changeable;
    U8 x;
    U8 y;
    U8 width;
    U8 height;
    /* Same byte order as page_t.fill: 0x0080ff is blue 0x00, green 0x80, red 0xff. In the text and
       value rows colour2 repeats the fill of the page, so a new fill needs the same change there. */
    U32 colour1;
    U32 colour2;
    U8 font;
    U8 format;
    /* Step and limits are filled in only for rows with changeable set: SetDeger moves by 1 between
       0 and 120, Isitici by 1 between 0 and 1. The other rows hold 0. */
    I16 step;
    I16 minimum;
    I16 maximum;
    const char *prefix;
    const char *suffix;
    const char *text;
    /* RAM address of the variable shown, or 0 for objects without one. It must agree with type,
       which gives the width of the variable. */
    U32 value;
    /* List of texts closed by a null pointer, or 0; only the OBJ_MSG_DYNAMIC row has one. */
    const char *const *table;
} obj_t;

/* The serial device the panel polls. */
typedef struct
{
    U32 medium;
    U32 address;
    U32 baud;
    U32 parity;
    U32 data_bits;
    U32 stop_bits;
    U32 timeout;
} pdev_t;

/* One polled value. */
typedef struct
{
    U32 flags;
    U32 modbus_address;
    U32 operand_address;
    U32 byte_count;
    U32 status_address;
} ptag_t;

/* These sizes hold only with 4-byte pointers and no padding: an object row is 8 single bytes, 8
   for the colours, 8 from font to maximum, 12 of text pointers and 8 for value and table, 44 in
   all. */
_Static_assert(sizeof(page_t) == 64, "page rows are 64 bytes");
_Static_assert(sizeof(obj_t) == 44, "object rows are 44 bytes");
_Static_assert(sizeof(pdev_t) == 28, "device rows are 28 bytes");
_Static_assert(sizeof(ptag_t) == 20, "tag rows are 20 bytes");

#define SHOW_TASKBAR 1
#define OBJ_STATICTEXT 1
#define OBJ_VARIABLE 2
#define OBJ_FILLRECT 3
#define OBJ_MSG_DYNAMIC 8
/* Both codes equal the byte size of the operand, as byte_count does in the tag rows. */
#define CF_I32 4
#define CF_U8 1
#define NO_TARGETS                                                                                           \
    {                                                                                                        \
        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1                                                       \
    }

APP_PLCIF_SECTION panel_plcif_t plcif;
plcvar_t plcvar;
app_mailbox_t *appif;

/* Texts are in the Windows Turkish code page. */
static const char *const table_0104[] = {"Normal", "Y\374ksek s\375cakl\375k", 0};

/* The row position equals number here, and targets name pages by that number: page 0 leads to 1
   and 2, page 1 back to 0, page 2 nowhere. */
static const page_t page_table[] = {
    {0, "Ana Ekran", 0xbbe0e7, 0, {1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {1, "S\375cakl\375k", 0xffffff, SHOW_TASKBAR, {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {2, "Ayarlar", 0x404040, SHOW_TASKBAR, NO_TARGETS},
};

/* Yields a link-time constant, so it can stand in a static initialiser. The variables lie in RAM,
   so the address takes no load offset. */
#define MEM_GETADDRHMI(field) ((U32)&plcvar.field)

/* One object per line, as the panel compiler writes them. */
/* clang-format off */
static const obj_t obj_table[] = {
    {0, OBJ_STATICTEXT, 0, 0, 10, 4, 108, 16, 0x000000, 0xbbe0e7, 2, 0, 0, 0, 0, "", "", "Pompa istasyonu", 0, 0},
    {0, OBJ_VARIABLE, CF_I32, 0, 10, 30, 60, 16, 0x000000, 0xbbe0e7, 1, 0, 0, 0, 0, "T=", " C", "",
     MEM_GETADDRHMI(var_Int.Sicaklik), 0},
    {0, OBJ_FILLRECT, 0, 0, 0, 60, 128, 4, 0x0080ff, 0x0080ff, 0, 0, 0, 0, 0, "", "", "", 0, 0},
    {0, OBJ_VARIABLE, CF_U8, 0, 10, 70, 40, 16, 0x000000, 0xbbe0e7, 1, 0, 0, 0, 0, "", "", "",
     MEM_GETADDRHMI(var_bit.Pompa), 0},
    {0, OBJ_MSG_DYNAMIC, CF_U8, 0, 10, 90, 108, 16, 0x0000ff, 0xbbe0e7, 1, 0, 0, 0, 0, "", "", "",
     MEM_GETADDRHMI(var_bit.Alarm), table_0104},
    {1, OBJ_STATICTEXT, 0, 0, 4, 4, 120, 16, 0x000000, 0xffffff, 2, 0, 0, 0, 0, "", "", "S\375cakl\375k", 0, 0},
    {1, OBJ_VARIABLE, CF_I32, 0, 4, 30, 60, 16, 0x000000, 0xffffff, 1, 0, 0, 0, 0, "", " C", "",
     MEM_GETADDRHMI(var_Int.Sicaklik), 0},
    {1, OBJ_VARIABLE, CF_I32, 1, 4, 50, 60, 16, 0x000000, 0xffffff, 1, 0, 1, 0, 120, "Set ", " C", "",
     MEM_GETADDRHMI(var_Int.SetDeger), 0},
    {2, OBJ_STATICTEXT, 0, 0, 4, 4, 120, 16, 0xffffff, 0x404040, 2, 0, 0, 0, 0, "", "", "Ayarlar", 0, 0},
    {2, OBJ_VARIABLE, CF_U8, 1, 4, 30, 40, 16, 0xffffff, 0x404040, 1, 0, 1, 0, 1, "Is\375t\375c\375 ", "", "",
     MEM_GETADDRHMI(var_bit.Isitici), 0},
};
/* clang-format on */

static const pdev_t dev_table[] = {
    {2, 1, 115200, 0, 8, 1, 500},
};

/* A Modbus register holds 16 bits, so the 4-byte Sicaklik at 40001 takes two and SetDeger follows
   at 40003. All five rows share Sayac as their status word. */
static const ptag_t tag_table[] = {
    {0, 40001, MEM_GETADDRHMI(var_Int.Sicaklik), 4, MEM_GETADDRHMI(var_Int.Sayac)},
    {1, 40003, MEM_GETADDRHMI(var_Int.SetDeger), 4, MEM_GETADDRHMI(var_Int.Sayac)},
    {0, 1, MEM_GETADDRHMI(var_bit.Alarm), 1, MEM_GETADDRHMI(var_Int.Sayac)},
    {1, 2, MEM_GETADDRHMI(var_bit.Pompa), 1, MEM_GETADDRHMI(var_Int.Sayac)},
    {1, 3, MEM_GETADDRHMI(var_bit.Isitici), 1, MEM_GETADDRHMI(var_Int.Sayac)},
};

/* Works on true arrays only; a pointer argument would give a wrong count. */
#define ROWS(table) (sizeof(table) / sizeof((table)[0]))

/* Returns link addresses. The caller passes them to issue_table_ioctl, which adds the load offset
   once. */
void get_pagobj_info(U32 *page_addr, U32 *page_size, U32 *obj_addr, U32 *obj_size)
{
    *page_addr = (U32)page_table;
    *page_size = ROWS(page_table);
    *obj_addr = (U32)obj_table;
    *obj_size = ROWS(obj_table);
}

void get_devtag_info(U32 *dev_addr, U32 *dev_size, U32 *tag_addr, U32 *tag_size)
{
    *dev_addr = (U32)dev_table;
    *dev_size = ROWS(dev_table);
    *tag_addr = (U32)tag_table;
    *tag_size = ROWS(tag_table);
}

APP_ENTRY_SECTION void app_main(U32 load_offset)
{
    app_copy_data(load_offset);
    plcif.OutImage = (U32)plcvar.QP;
    plcif.InImage = (U32)plcvar.IP;
    plcif.IPPrev = (U32)IP_prev;
    plcif.IPFilt = (U32)IP_filt;
    plcif.SIAddr = (U32)SI;
    plcif.SBAddr = (U32)SB;
    plcif.PlcVar = (U32)&plcvar;
    plcif.Word7 = 0;
    plcif.Word8 = 0;

    /* Cleared by volatile byte stores, so that no memset call takes app_main out of .app. */
    volatile U8 *block = (volatile U8 *)&plcvar;
    for (U32 i = 0; i < sizeof(plcvar); i++)
        block[i] = 0;

    app_entry_point = load_offset;
    appif = (app_mailbox_t *)APP_MAILBOX_ADDR;
    publish_entry_points(load_offset, (U32)&plcif);
}

int app_init(void)
{
    plcvar_t *mem = &plcvar;
    I32 params[2];

    set_si_defaults();
    /* Filled before open_io_drivers hands IP_filt to the input driver with the same count of six. */
    for (int i = 0; i < 6; i++)
        IP_filt[i] = 10;
    /* Offset 155 is dummydeg_kyb_0, the last byte of var_bit: 152 plus three flags. The number
       does not follow the struct, so a field added before it needs a new value here. */
    plcif.Word7 = (U32)&plcvar + 155;
    plcif.Word8 = 0;

    open_io_drivers(mem->IP, mem->QP);

    if ((memi = LIB_OPEN(LIBRARY_MEMI, 0)) != DRIVER_INVALID) {
        params[0] = (I32)&mem->var_Int;
        params[1] = 8;
        LIB_IOCTL(memi, IOCTL_MEMI_AREA_3, params);
        params[0] = (I32)&mem->var_bit;
        params[1] = 0;
        LIB_IOCTL(memi, IOCTL_MEMI_AREA_4, params);
        /* Sayac lies 8 bytes into var_Int, which is the length given for area 3. A field inserted
           before Sayac moves this address but not that 8. */
        params[0] = (I32)&mem->var_Int.Sayac;
        params[1] = 4;
        LIB_IOCTL(memi, IOCTL_MEMI_AREA_5, params);
        params[0] = (I32)&mem->var_bit;
        params[1] = 0;
        LIB_IOCTL(memi, IOCTL_MEMI_AREA_6, params);
        U32 pages, page_count, objects, object_count;
        get_pagobj_info(&pages, &page_count, &objects, &object_count);
        issue_table_ioctl(memi, IOCTL_MEMI_PANELTABLES, libif, pages, page_count, objects, object_count);
    }

    /* Without the serial driver the device and tag tables are not handed over, yet app_init still
       returns 1. */
    if ((com = DRV_OPEN(DRIVER_COM, 0)) != DRIVER_INVALID) {
        U32 devices, device_count, tags, tag_count;
        get_devtag_info(&devices, &device_count, &tags, &tag_count);
        issue_table_ioctl(com, IOCTL_COM_DEVTAGS, drvif, devices, device_count, tags, tag_count);
    }
    return 1;
}

/* The panel's work is done by the firmware from the tables. */
int app_proc(void)
{
    return 1;
}

/* Closes the handles first, since the drivers hold addresses inside the block. Its 159 bytes are
   no multiple of four, so Mem_Set clears it byte by byte. */
int app_exit(void)
{
    close_all_handles();
    Mem_Set((void *)plcif.PlcVar, 0, sizeof(plcvar_t));
    return 1;
}

/* panel_plcif_t has no words for these hooks, so app_main does not pass their addresses on as the
   controller module does. */
void SetFromPowerOn(void) {}

void ReadFromFlash(void) {}

void PowerOnFunction(void) {}
