/*
 * What the C of a controller program is written against: the names of the
 * firmware's drivers and their control codes, the data the module shares with
 * the firmware (system bits SB, system values SI, the input filter), the
 * support arrays and flags the program templates provide, the macros of the
 * generated tables, and the helpers the commands' C calls.
 *
 * Declarations only. The program templates of this folder define the module's
 * own data (handles, SB, SI, plcvar and the rest) and the helper files named
 * by the commands ("kybmath.c" and its siblings) define the helpers; the
 * controller firmware, or the simulator runtime libkyb on the PC, carries out
 * the driver calls.
 *
 * The same text serves the controller build and the PC simulator build, in
 * which PLC_SIM is defined: there the variable block `plcvar` is a pointer to
 * the memory shared with the editor, and the runtime provides the driver
 * tables and the main loop (see the end of this file).
 */
#pragma once

/* NULL, which the generated word helpers pass for the bits a module lacks. */
#include <stddef.h>

#include "moduleabi.h"

/* ------------------------------------------------------------------ drivers */

/* Driver identifiers (DRIVER_DIN, DRIVER_DOUT, DRIVER_RTC, DRIVER_COM and
 * DRIVER_NET are in moduleabi.h). A driver opened with DRV_OPEN answers on the
 * handle it returns; the data-logging driver is also called by its id. */
#define DRIVER_AIN 2  /* analog inputs */
#define DRIVER_AOUT 3 /* analog outputs */
#define DRIVER_HSO 4  /* pulse outputs and axes */
#define DRIVER_ENC 5  /* high-speed counters and encoders */
#define DRIVER_PID 6  /* PID loops */
#define DRIVER_SEN 7  /* temperature sensor inputs */
#define DRIVER_LOG 8  /* data logging */
#define DRIVER_PLC 11 /* controller information and input status */
#define DRIVER_WQD 12 /* the remote service: alarms and mail */

/* Control codes, besides those of moduleabi.h. The words of the parameter
 * array are given in the comments; "&x" is the address of a variable of the
 * variable block, cast to I32. */
#define IOCTL_RTC_INIT                                                                                       \
    IOCTL_RTC_FIELDS     /* &hour, &minute, &second, &day, &month, &year, &weekday (1 = Monday) */
#define IOCTL_RTC_SET 31 /* hour, minute, second, day, month, year */

#define IOCTL_COM_MBMASTERINIT IOCTL_COM_DEVTAGS /* device table, count, tag table, count [, line end] */
#define IOCTL_COM_ASCIICONFIG                                                                                \
    36 /* port, baud, parity, data bits, stop bits, end char, &status, count [, line end] */
#define IOCTL_COM_POSTASCII 37    /* port, text address[, length]: send a text */
#define IOCTL_COM_MAILSEND 38     /* length + 1, request address: a mail request over the serial line */
#define IOCTL_COM_ASCIIRECEIVE 39 /* port, &number, 0: returns 1 when a new line was turned into the number  \
                                   */
#define IOCTL_COM_MBREQUEST 40    /* port, master table row: read or write that row at once */

#define IOCTL_AIN_INIT 50       /* channel, &value, &filter */
#define IOCTL_AIN_SCALE_SET 51  /* channel, low, high */
#define IOCTL_AOUT_INIT 52      /* channel, &value, type */
#define IOCTL_AOUT_SCALE_SET 53 /* channel, low, high */
#define IOCTL_AOUT_WRITE 54     /* channel, value */

#define IOCTL_HSO_INIT 60        /* group, mode */
#define IOCTL_HSO_SETVALUE 61    /* output, value */
#define IOCTL_HSO_PWM 62         /* channel, frequency (Hz), duty (per mille) */
#define IOCTL_HSO_PULSES 63      /* channel, frequency (Hz), pulse count */
#define IOCTL_HSO_STOP 64        /* channel: stop at once */
#define IOCTL_HSO_READCOUNT 65   /* channel, &pulses sent */
#define IOCTL_HSO_AXISSETUP 66   /* channel, pulses per turn, top frequency, start frequency */
#define IOCTL_HSO_RAMP 67        /* channel, acceleration (ms), deceleration (ms) */
#define IOCTL_HSO_SETPOSITION 68 /* channel, position */
#define IOCTL_HSO_HOME 69        /* channel, speed, &reference input */
#define IOCTL_HSO_MOVEREL 70     /* channel, distance, speed */
#define IOCTL_HSO_MOVEABS 71     /* channel, position, speed */
#define IOCTL_HSO_JOG 72         /* channel, speed, reverse */
#define IOCTL_HSO_AXISSTOP 73    /* channel: stop along the ramp */
#define IOCTL_HSO_STATUS 74      /* channel, &position, &busy */
#define IOCTL_HSO_VELOCITY 75    /* channel, signed speed (Hz) */
#define IOCTL_HSO_MOVEENC 76     /* channel, counter channel, target, speed */
#define IOCTL_HSO_FOLLOW 77      /* channel, master channel, ratio (per mille) */
#define IOCTL_HSO_FOLLOWENC 78   /* channel, counter channel, speed */

#define IOCTL_ENC_INIT 80  /* channel, input A, input B, input Z, direction */
#define IOCTL_ENC_START 81 /* channel */
#define IOCTL_ENC_CLEAR 82 /* channel */
#define IOCTL_ENC_READ 83  /* channel, &count */

#define IOCTL_PID_INIT                                                                                       \
    90                    /* channel, &process, &set, &output, &period, &limit, &save, &active, &state,      \
                             &direction, &hardness, &kP, &ki, &kd, &adaptive (the ladder form); the          \
                             sensor form takes its own 20 words */
#define IOCTL_SEN_INIT 95 /* channel, sensor code, &value, &filter, &status */

#define IOCTL_LOG_INIT 100    /* file name address, record type, period (s), records per file, &status */
#define IOCTL_LOG_ADDITEM 101 /* label address, value format, &value */
#define IOCTL_LOG_RECORD 102  /* write one record now */

/* The longest label of a logged value the logger keeps, in bytes of its
 * UTF-8 text without the ending zero; ADDITEM refuses a longer one. */
#define LOG_LABEL_BYTES 63
/* The longest file name of the log, in letters a-z and A-Z; INIT refuses a
 * longer one. */
#define LOG_FILE_NAME_CHARS 11

#define IOCTL_PLC_SELCETINPUTSTATUS 110 /* one word per analog input: 1 in use, 0 not */

#define IOCTL_WQD_POSTMAIL 120 /* message address: hand a mail to the remote service */
#define IOCTL_WQD_POSTALR 121  /* message address: hand an alarm to the remote service */

/* Data logging: record types and value formats. */
#define REC_PERIODIC 0
#define REC_TRIGER 1
#define FRMT_BIT 0
#define FRMT_INT32 1
#define FRMT_FLOAT 2
#define FRMT_UINT32 3
#define FRMT_UINT16 4

/* Analog channel types, encoder inputs and counting directions. */
#define AIN_TYPE_Volt 0
#define AIN_TYPE_mA_0_20 1
#define AIN_TYPE_mA_4_20 2
#define AOUT_TYPE_Volt 0
#define AOUT_TYPE_mA_0_20 1
#define ENC_IN_A 0
#define ENC_IN_B 1
#define ENC_IN_Z 2
#define ENC_DIR_AB 0
#define ENC_DIR_BA 1

/* Temperature sensors and PID hardness (the module rows' words). */
#define SEN_INVALID 0
#define SEN_PT100 1
#define SEN_PT1000 2
#define SEN_NTC 3
#define SEN_OHM 4
#define SEN_mV 5
#define SEN_TC_B 10
#define SEN_TC_E 11
#define SEN_TC_J 12
#define SEN_TC_K 13
#define SEN_TC_N 14
#define SEN_TC_R 15
#define SEN_TC_S 16
#define SEN_TC_T 17
#define CONTROL_OPTIMUM 0
#define CONTROL_TIGHT 1
#define CONTROL_SMOOTH 2

/* Driver handles of the program (defined by the program templates). */
extern I32 din, dout, ain, aout, hso, enc, pid, sen, rtc, com, net, pnfo, wqd;
extern I32 math, memi;

/* ------------------------------------------- data shared with the firmware */

/* System bits and values, written by the firmware (by the runtime in the
 * simulator); plcif carries their addresses. */
#define SB_COUNT 128
#define SI_COUNT 256
extern U8 SB[];
extern I32 SI[];
extern U8 IP_prev[];
extern U8 IP_filt[];

/* Bit 0 of these system bits changes every period named. */
#define SB_OSC_100MS 2
#define SB_OSC_500MS 3
#define SB_OSC_1000MS 4
#define SB_OSC_1MS 5
#define SB_OSC_10MS 6
#define SB_KEYPAD_LOCK 21 /* the program does not read the panel keys while it is set */
#define SB_KEY_F1 111     /* F1 to F6, left, right, up, down, OK, escape: 111 to 122 */

#define SI_REMOTE_PORT 14     /* Modbus TCP port of the controller */
#define SI_MESSAGE_DELAY 18   /* written after a message was handed over (SI[18]) */
#define SI_SCAN_RATE 30       /* program scans per second */
#define SI_HSO_RESULT 80      /* SI[80 + n]: result of high-speed output n */
#define SI_SCREEN 90          /* the panel screen shown */
#define SI_SCREEN_REQUEST 91  /* screen number + 1 the panel shows next; the firmware clears it */
#define SI_MESSAGE_STATUS 113 /* state of the last message */

/* Load offset of the module, kept by app_main. */
extern U32 app_entry_point;

/* ---------------------------------------------- data of the program templates */

extern U32 mem_flash[];           /* addresses of the retentive variables, 1024 places */
extern U32 addr_of_1byte[];       /* Modbus coils, 1025 places */
extern U32 addr_of_1byte_input[]; /* Modbus discrete inputs, 1025 places */
extern U32 addr_of_2byte[];       /* Modbus holding registers, 1025 places */
extern U32 addr_of_4byte[];       /* Modbus double registers, 1025 places */
extern U32 flash_dummy_degisken;  /* the flash place of a freed retentive name */
extern U8 cl_vrunonce;            /* non-zero before the first scan */
extern U8 cl_vrunonce2;
extern I32 dummy_data;         /* a word of the sensor PID block that names no setting */
extern I32 dummyvarformodules; /* a word of the module rows that names no variable */
extern plcif_t plcif;

/* Addresses of the variable block for the firmware (flash table, panel
 * tables): a member path such as var_Int.Level or IP[3]. */
#ifdef PLC_SIM
#define MEM_GETADDR(member) ((U32)&plcvar->member)
#else
#define MEM_GETADDR(member) ((U32)&plcvar.member)
#endif
#define MEM_GETADDRHMI(member) MEM_GETADDR(member)

/* The run-time address of a constant of the module (its texts). */
#ifdef PLC_SIM
#define APP_GET_VRADDR(address) ((I32)(address))
#else
#define APP_GET_VRADDR(address) ((I32)((U32)(address) + app_entry_point))
#endif

/* The run-time address of a function of the module, handed to a driver that
 * calls it back (the pulse-output and counter completion events). */
#ifdef PLC_SIM
#define APP_GET_FNADDR(function) ((I32)(function))
#else
#define APP_GET_FNADDR(function) ((I32)((U32)(function) + app_entry_point))
#endif

/* Words of the module map rows. */
#define CVal(value) ((U32)(value))
#define DMY_Addr() ((U32)0)
#define IP_Addr(index) ((U32)&plcvar.IP[index])
#define QP_Addr(index) ((U32)&plcvar.QP[index])
#define IPFil_Addr(index) ((U32)&IP_filt[index])

/* Module types of the module map. */
enum {
    VRC_TYPE_16I = 1,
    VRC_TYPE_80I,
    VRC_TYPE_08T,
    VRC_TYPE_16T,
    VRC_TYPE_44R,
    VRC_TYPE_88R,
    VRC_TYPE_88T,
    VRC_TYPE_02A,
    VRC_TYPE_04ANX,
    VRC_TYPE_06A,
    VRC_TYPE_40A,
    VRC_TYPE_42A,
    VRC_TYPE_20U,
    VRC_TYPE_40U,
    VRC_TYPE_20UT,
    VRC_TYPE_40UT,
    VRC_TYPE_20TC,
    VRC_TYPE_40TC,
    VRC_TYPE_20PT,
    VRC_TYPE_40PT,
    VRC_TYPE_10L,
    VRC_TYPE_20L,
    VRC_TYPE_10LF,
    VRC_TYPE_20LF,
    VRC_TYPE_10LX,
    VRC_TYPE_20LX,
    VRC_TYPE_60P
};

/* Modbus master tables of the serial and Ethernet ports. */
#define MBPROC_MAX_DEVCNT 16
#define MBPROC_MAX_TAGCNT 256
#define MBPROC_TYP_READ 0
#define MBPROC_TYP_WRITE 1
#define COM_MED_RS232 1
#define COM_MED_RS485 2
#define COM_MED_TCPMASTER 3
#define MB_DATA_LE 0
#define MB_DATA_BE 1
#define IPADDR(a, b, c, d) ((U32)(((U32)(a) << 24) | ((U32)(b) << 16) | ((U32)(c) << 8) | (U32)(d)))

typedef struct
{
    I32 medium;
    struct
    {
        U8 mode;
        U8 parity;
        U8 databits;
        U8 stopbits;
        U32 baud;
        U8 termination;
    } line;
    struct
    {
        U32 ip;
        U16 port;
    } server;
    U32 timeout;
    U32 etx;
    I32 byteorder;
    I32 status;
} mbdev_t;

typedef struct
{
    I32 device;
    I32 slave;
    I32 type;
    I32 address;
    I32 data;
    I32 registers;
    I32 status;
    I32 enable;
    I32 access;
    I32 grouptype;
} mbtag_t;

/* Panel tables: a page row and an object row of the controller's panel. */
#define SHOW_TASKBAR ((const void *)1)
typedef struct
{
    I32 number;
    const char *title;
    U32 fill;
    const void *taskbar;
    I32 targets[12];
} page_t;

enum { cf_U8, cf_U16, cf_U32, cf_I32, cf_F32 };
enum {
    OBJ_STATICTEXT,
    OBJ_VARIABLE,
    OBJ_FILLRECT,
    OBJ_DRAWRECT,
    OBJ_FILLCIRC,
    OBJ_DRAWCIRC,
    OBJ_BMP_STATIC,
    OBJ_BMP_DYNAMIC,
    OBJ_MSG_DYNAMIC,
    OBJ_LABEL,
    OBJ_VAR
};
typedef struct
{
    I32 page;
    I32 kind;
    I32 type;
    I32 x;
    I32 y;
    float width;
    float height;
    I32 changeable;
    U32 colour;
    U32 background;
    U32 font;
    const char *prefix;
    const char *suffix;
    const char *text;
    const char *format;
    U32 value;
    U32 table;
    float step;
    float minimum;
    float maximum;
} obj_t;

/* -------------------------------------------------- helpers of the program */

/* The word of sixteen bit values, and the bits of a word: the output word is
 * written into the bits that its helper copy shows changed (NULL where a
 * module has fewer bits). */
U16 cl_fGetWord(U8 b0, U8 b1, U8 b2, U8 b3, U8 b4, U8 b5, U8 b6, U8 b7, U8 b8, U8 b9, U8 b10, U8 b11, U8 b12,
                U8 b13, U8 b14, U8 b15);
void cl_fSetWord(U16 *word, U16 *helper, U8 *b0, U8 *b1, U8 *b2, U8 *b3, U8 *b4, U8 *b5, U8 *b6, U8 *b7,
                 U8 *b8, U8 *b9, U8 *b10, U8 *b11, U8 *b12, U8 *b13, U8 *b14, U8 *b15);

/* Message texts (kybmesaj.c): each writes at `index` of the buffer and
 * returns the index after what it wrote, never past the buffer's last byte,
 * which stays free for the text's ending zero. The buffer is an array of the
 * program: the names the program calls pass its size along, and a pointer in
 * its place does not compile. */
int kyb_text_add(char *buffer, int size, I32 text, int index);
int kyb_byte_add(char *buffer, int size, int code, int index);
int kyb_number_add(char *buffer, int size, int value, int index, int is_signed, int digits, int fill);
int kyb_whole_add(char *buffer, int size, long long value, int index, int is_signed, int digits, int fill);
int kyb_whole_places_add(char *buffer, int size, long long value, int index, int is_signed, int digits, int fill,
                         int decimals);
int kyb_real_add(char *buffer, int size, float value, int index, int is_signed, int digits, int fill,
                 int decimals);
int kyb_real_whole_add(char *buffer, int size, float value, int index, int is_signed, int digits, int fill);
int kyb_value_whole_add(char *buffer, int size, long long value, int index);
int kyb_value_real_add(char *buffer, int size, float value, int index);
int kyb_hex_add(char *buffer, int size, U32 value, int index, int digits, int fill, int letter_base);
int kyb_real_hex_add(char *buffer, int size, float value, int index, int digits, int fill, int letter_base);
int kyb_group_text_add(char *buffer, int size, void *group, int count, int index);

/* The size of an array in bytes; a pointer (whose size says nothing of what
 * it points to) is refused by the compiler. */
#define KYB_ARRAY_SIZE(a)                                                                                    \
    ((int)(sizeof(a) + 0 * sizeof(struct {                                                                   \
                           int kyb_buffer_must_be_an_array                                                   \
                               : __builtin_types_compatible_p(__typeof__(a), __typeof__(&(a)[0]))            \
                                 ? -1                                                                        \
                                 : 1;                                                                        \
                       })))

#define kybtextEkle(buffer, text, index) kyb_text_add((buffer), KYB_ARRAY_SIZE(buffer), (text), (index))
#define kybbyteEkle(buffer, code, index) kyb_byte_add((buffer), KYB_ARRAY_SIZE(buffer), (code), (index))
/* A double (a constant of a program built without single-precision
 * constants) as the float the number helpers take: the nearest float, as the
 * compiler reads a constant into one. Beyond the largest float by less than
 * half its last step (3.4028235e38, as the editor prints the largest float)
 * the largest float; beyond that an infinity. The conversion itself would be
 * undefined outside the float's range. */
static inline __attribute__((unused)) float kyb_real_of_double(double value)
{
    if (value >= 3.4028235677973366e38)
        return __builtin_inff();
    if (value <= -3.4028235677973366e38)
        return -__builtin_inff();
    if (value > 3.4028234663852886e38)
        return 3.4028234663852886e38f;
    if (value < -3.4028234663852886e38)
        return -3.4028234663852886e38f;
    return (float)value;
}

/* The number helpers take the value in its own type, chosen when the
 * program is compiled: a whole number of any type as a 64-bit number (a
 * Double word of 3000000000 stays positive), a Real as its float (a double
 * constant made one); so no value is ever converted into a type that does
 * not hold it. */
#define KYB_NUMBER_FN_(value, whole, real) _Generic((value), float: real, double: real, default: whole)
#define KYB_NUMBER_ARG_(value) _Generic((value), double: kyb_real_of_double(value), default: (value))
#define kybnmbrEkle(buffer, value, index, is_signed, digits, fill)                                           \
    KYB_NUMBER_FN_(value, kyb_whole_add, kyb_real_whole_add)((buffer), KYB_ARRAY_SIZE(buffer),              \
                                                             KYB_NUMBER_ARG_(value), (index), (is_signed),   \
                                                             (digits), (fill))
#define kybfloatEkle(buffer, value, index, is_signed, digits, fill, decimals)                                \
    KYB_NUMBER_FN_(value, kyb_whole_places_add, kyb_real_add)((buffer), KYB_ARRAY_SIZE(buffer),             \
                                                              KYB_NUMBER_ARG_(value), (index), (is_signed),  \
                                                              (digits), (fill), (decimals))
#define hexEkle(buffer, value, index, digits, fill, letter_base)                                             \
    KYB_NUMBER_FN_(value, kyb_hex_add, kyb_real_hex_add)((buffer), KYB_ARRAY_SIZE(buffer),                  \
                                                         KYB_NUMBER_ARG_(value), (index), (digits), (fill),  \
                                                         (letter_base))
/* A value as a serial text command sends it (kyb_value_whole_add). */
#define kybdegerEkle(buffer, value, index)                                                                   \
    KYB_NUMBER_FN_(value, kyb_value_whole_add, kyb_value_real_add)((buffer), KYB_ARRAY_SIZE(buffer),        \
                                                                   KYB_NUMBER_ARG_(value), (index))
#define kybkumetextEkle(buffer, group, count, index)                                                         \
    kyb_group_text_add((buffer), KYB_ARRAY_SIZE(buffer), (group), (count), (index))

/* ------------------------------------------------------ the PC simulator */

#ifdef PLC_SIM
/* The simulator runtime (libkyb) maps the memory it shares with the editor
 * ("Tgrzd\DTY_IFA_CAJVL", 30720 bytes), sets the driver tables `drvif` and
 * `libif`, calls app_init once and then app_proc every millisecond, with the
 * oscillator bits of SB running. The program points `plcvar` at
 * `kyb_sim_block` in app_init, before it touches a variable. */
#define KYB_SIM_MEMORY_NAME "Tgrzd\\DTY_IFA_CAJVL"
#define KYB_SIM_MEMORY_SIZE 30720
extern void *kyb_sim_block;

/* For programs that run the simulator themselves (tests): map the memory
 * (0, or -1 with the reason on stderr), start the drivers and call app_init,
 * advance the simulated clock by `ms` milliseconds with one scan each, run
 * one scan without time passing, and set the simulated calendar. */
int kyb_sim_attach(void);
void kyb_sim_start(void);
void kyb_sim_run_ms(unsigned ms);
void kyb_sim_scan(void);
void kyb_sim_set_clock(int year, int month, int day, int hour, int minute, int second);
/* The simulator's own loop: until the editor goes away or `cycles` scans
 * (LUMERA_SIM_SCANS in the environment) have run. */
int kyb_sim_main(int argc, char **argv);
#endif
