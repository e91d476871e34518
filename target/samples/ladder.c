/*
 * Sample controller module: the form the build gives a small ladder
 * program for a controller with 280-byte images. Two rungs, a counter
 * copied between a real and an integer, the clock fields for the clock
 * driver, and the areas the firmware keeps in its memory image.
 *
 * get_pagobj_info, get_devtag_info and modb_array_init come from the link
 * (a project without panel screens or Modbus tables).
 */
#include "target/samples/modulecommon.c"

/* Length of each of the four images that open plcvar_t, so ref_degisken sits at 4 * 280 = 1120. */
#define PLC_IMAGE_SIZE 280

/* Packed, so offsets are plain sums: var_Int at 1128, the SB bytes at 1164, var_bit at 1168,
   var_Word at 1172, var_float at 1180 and kybfn1 at 1292, 1293 bytes in all. The dummy bytes round
   var_bit, var_Word and var_float up to multiples of four. The firmware is handed addresses inside
   this block, so moving a field changes what it sees. */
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
        int CPU_LogStatus;
        int Saniye;
        int Dakika;
        int Saat;
        int Gun;
        int Ay;
        int Yil;
        int HaftaGunu;
        int Sayac;
    } var_Int;
    /* CPU_Osc_1ms as the previous cycle saw it, for the edge test in app_proc. */
    U8 SB5Esk;
    U8 SB80Esk;
    U8 SB81Esk;
    U8 SB1SnEsk;
    struct
    {
        unsigned char CPU_Osc_1ms;
        unsigned char Start;
        unsigned char Motor;
        unsigned char dummydeg_kyb_0;
    } var_bit;
    struct
    {
        unsigned short Hiz;
        unsigned short Limit;
        unsigned char dummydeg_kyb_1;
        unsigned char dummydeg_kyb_2;
        unsigned char dummydeg_kyb_3;
        unsigned char dummydeg_kyb_4;
    } var_Word;
    struct
    {
        float Olcum[27];
        unsigned char dummydeg_kyb_5;
        unsigned char dummydeg_kyb_6;
        unsigned char dummydeg_kyb_7;
        unsigned char dummydeg_kyb_8;
    } var_float;
    unsigned char kybfn1;
} plcvar_t;

_Static_assert(sizeof(plcvar_t) == 1293, "the sample's variable block is 1293 bytes");

APP_PLCIF_SECTION plcif_t plcif;
plcvar_t plcvar;
U32 mem_flash[1024];
U32 flash_dummy_degisken;
U32 dummydegisken;
U16 dummydegisken1;
U8 dummydegisken2;
/* Set by app_init and cleared in the first app_proc, once cl_FPowerOnFunction has run. */
U8 cl_vrunonce;
/* The math library is handed the addresses of these doubles, three per call; static storage lets
   them outlive app_init. */
static double math_values[6];

void get_pagobj_info(U32 *page_addr, U32 *page_size, U32 *obj_addr, U32 *obj_size);
void get_devtag_info(U32 *dev_addr, U32 *dev_size, U32 *tag_addr, U32 *tag_size);
void modb_array_init(void);

/* Positional: the order must follow kybplc_abi_t. After app_main come linker symbols, whose
   address is the value; nothing is read from them. */
APP_ABI_SECTION const kybplc_abi_t kybplc_abi = {
    (U32)app_main,  (U32)_sstart, (U32)_data_loadaddr, (U32)_data_start, (U32)_data_end,  (U32)_bss_end,
    (U32)_pa_start, (U32)_pa_end, (U32)_ia_start,      (U32)_ia_end,     (U32)_fia_start, (U32)_fia_end,
};

APP_ENTRY_SECTION void app_main(U32 load_offset)
{
    app_copy_data(load_offset);
    plcif.OutImage = (U32)plcvar.QP;
    plcif.OutImage2 = (U32)plcvar.QP;
    plcif.InImage = (U32)plcvar.IP;
    plcif.InImage2 = (U32)plcvar.IP;
    plcif.IPPrev = (U32)IP_prev;
    plcif.IPFilt = (U32)IP_filt;
    plcif.SIAddr = (U32)SI;
    plcif.SBAddr = (U32)SB;
    plcif.PlcVar = (U32)&plcvar;
    plcif.Word9 = 0;
    plcif.MemLen = 0;
    plcif.AbiStart = (U32)_abi_start;
    /* The hooks are image addresses handed to the firmware: they carry the
     * new load offset, as the entry points do. */
    plcif.SetFromPowerOn = (U32)SetFromPowerOn + load_offset;
    plcif.ReadFromFlash = (U32)ReadFromFlash + load_offset;

    /* The volatile access keeps the compiler from turning this loop into a memset call, which
       would lie outside .app. */
    volatile U8 *block = (volatile U8 *)&plcvar;
    for (U32 i = 0; i < sizeof(plcvar); i++)
        block[i] = 0;

    /* open_io_drivers and issue_table_ioctl add this to the image addresses they hand over, so it
       must be set before app_init runs. */
    app_entry_point = load_offset;
    publish_entry_points(load_offset, (U32)&plcif);
}

/* An open that returns DRIVER_INVALID skips only its own set-up, and the result is 1 either way.
   The clock and network drivers are opened later, by cl_fModulinit in the first cycle. */
int app_init(void)
{
    plcvar_t *mem = &plcvar;
    I32 params[9];

    set_si_defaults();
    dummydegisken = 0;
    dummydegisken1 = 0;
    dummydegisken2 = 0;
    flash_dummy_degisken = 0;
    plcif.Word9 = 0;
    plcif.PlcVar = (U32)&plcvar;
    plcif.MemLen = sizeof(plcvar);
    cl_vrunonce = 1;

    /* app_main left both masks at 0, which would make every input read as 0. A 1 in IP_Force0 lets
       bit 0 of the input through. */
    Mem_Set(mem->IP_Force0, 1, PLC_IMAGE_SIZE);
    Mem_Set(mem->IP_Force1, 0, PLC_IMAGE_SIZE);

    modb_array_init();
    open_io_drivers(mem->IP, mem->QP);

    if ((memi = LIB_OPEN(LIBRARY_MEMI, 0)) != DRIVER_INVALID) {
        params[0] = (I32)&mem->var_Int;
        params[1] = 8;
        LIB_IOCTL(memi, IOCTL_MEMI_AREA_3, params);
        params[0] = (I32)&mem->var_Word;
        params[1] = 0;
        LIB_IOCTL(memi, IOCTL_MEMI_AREA_4, params);
        params[0] = (I32)&mem->var_float;
        params[1] = 38;
        LIB_IOCTL(memi, IOCTL_MEMI_AREA_5, params);
        params[0] = (I32)&mem->var_bit;
        params[1] = 0;
        LIB_IOCTL(memi, IOCTL_MEMI_AREA_6, params);
        /* The getter gives link addresses; issue_table_ioctl adds the load offset, so it must not
           be added here as well. */
        U32 pages, page_count, objects, object_count;
        get_pagobj_info(&pages, &page_count, &objects, &object_count);
        issue_table_ioctl(memi, IOCTL_MEMI_SCREENTABLES, libif, pages, page_count, objects, object_count);
    }

    if ((math = LIB_OPEN(LIBRARY_MATH, 0)) != DRIVER_INVALID) {
        params[0] = (I32)&math_values[0];
        params[1] = (I32)&math_values[1];
        params[2] = (I32)&math_values[2];
        LIB_IOCTL(math, IOCTL_MATH_SETUP_13, params);
        params[0] = (I32)&math_values[3];
        params[1] = (I32)&math_values[4];
        params[2] = (I32)&math_values[5];
        LIB_IOCTL(math, IOCTL_MATH_SETUP_14, params);
    }

    if ((com = DRV_OPEN(DRIVER_COM, 0)) != DRIVER_INVALID) {
        params[0] = (I32)2;
        params[1] = (I32)1;
        params[2] = (I32)115200;
        params[3] = (I32)0;
        params[4] = (I32)8;
        params[5] = (I32)1;
        DRV_IOCTL(com, IOCTL_COM_MBSLAVEINIT, params);
        U32 devices, device_count, tags, tag_count;
        get_devtag_info(&devices, &device_count, &tags, &tag_count);
        issue_table_ioctl(com, IOCTL_COM_DEVTAGS, drvif, devices, device_count, tags, tag_count);
    }

    cl_FSetFromPowerOn();
    return 1;
}

void SetFromPowerOn(void) {}

void ReadFromFlash(void) {}

void PowerOnFunction(void)
{
    plcif.MemLen = 0;
}

/* Runs at the end of app_init and again in the first cycle through cl_FPowerOnFunction, so
   anything written to these fields in between is lost. */
void cl_FSetFromPowerOn(void)
{
    plcvar_t *mem = &plcvar;
    mem->plc_lad_delay_sayac = 0;
    mem->var_Word.Limit = 100;
    mem->var_float.Olcum[0] = 2.5;
}

void cl_fModulinit(void)
{
    plcvar_t *mem = &plcvar;
    DRV_OPEN(DRIVER_NET, 0);
    /* Six is also the count open_io_drivers passes with IP_filt, and the four output bytes cleared
       below match the count given to the output driver. */
    for (int i = 0; i < 6; i++)
        IP_filt[i] = 10;
    for (int i = 0; i < 4; i++)
        mem->QP[i] = 0;
    if ((rtc = DRV_OPEN(DRIVER_RTC, 0)) != DRIVER_INVALID) {
        I32 params[7];
        params[0] = (I32)&mem->var_Int.Saniye;
        params[1] = (I32)&mem->var_Int.Dakika;
        params[2] = (I32)&mem->var_Int.Saat;
        params[3] = (I32)&mem->var_Int.Gun;
        params[4] = (I32)&mem->var_Int.Ay;
        params[5] = (I32)&mem->var_Int.Yil;
        params[6] = (I32)&mem->var_Int.HaftaGunu;
        DRV_IOCTL(rtc, IOCTL_RTC_FIELDS, params);
    }
}

void cl_fPIDCompile(void) {}

void cl_FPowerOnFunction(void)
{
    cl_FSetFromPowerOn();
    cl_fModulinit();
    cl_fPIDCompile();
    /* Must equal sizeof(plcvar_t), which app_init uses; a change to the block has to be repeated
       here. */
    plcif.MemLen = 1293;
}

/* No retentive operands: every place points at the dummy. */
void cl_fReadFromFlash(void)
{
    for (int i = 0; i < 1023; i++)
        mem_flash[i] = (U32)&flash_dummy_degisken;
}

void cl_f1ms(void) {}

int app_proc(void)
{
    plcvar_t *mem = &plcvar;
    flash_dummy_degisken = 0;
    /* Reduces each input to 0 or 1 in place. With the masks at 1 and 0, an input of 1 gives 1 and
       an input of 2 gives 0; a nonzero IP_Force1 gives 1 whatever the input. */
    for (int i = 0; i < PLC_IMAGE_SIZE; i++)
        mem->IP[i] = (mem->IP[i] & mem->IP_Force0[i]) || (mem->IP_Force1[i]);
    if (cl_vrunonce) {
        cl_FPowerOnFunction();
        cl_vrunonce = 0;
    }
    /* True on both edges: 1 now and 0 before, or 0 now and 1 before. The bitwise AND needs the
       flag to be 0 or 1, since 2 & 1 would be 0. */
    if ((mem->var_bit.CPU_Osc_1ms & !(mem->SB5Esk)) || (!mem->var_bit.CPU_Osc_1ms && (mem->SB5Esk)))
        cl_f1ms();
    mem->SB5Esk = mem->var_bit.CPU_Osc_1ms;

    /* Rung 1: the motor runs while the start input is on. */
    mem->var_bit.Motor = mem->IP[0] != 0;
    mem->QP[0] = mem->var_bit.Motor;
    /* Rung 2: the counter follows the measured value once it is above one. */
    if (mem->var_float.Olcum[0] > 1.0)
        mem->var_Int.Sayac = (int)mem->var_float.Olcum[0];
    /* In the first cycle Olcum[0] is 2.5, so Sayac is truncated to 2 and this stores 2.0. At 1.0
       or below, Sayac keeps its last value. */
    mem->var_float.Olcum[1] = (float)mem->var_Int.Sayac;
    return 1;
}

/* The handles are closed before the block is cleared, because the drivers were given addresses
   inside it. */
int app_exit(void)
{
    close_all_handles();
    Mem_Set((void *)plcif.PlcVar, 0, sizeof(plcvar_t));
    return 1;
}
