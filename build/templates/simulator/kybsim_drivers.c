/*
 * The controller's drivers as the PC simulator plays them. The program calls
 * them through the same table as on the controller; here the clock follows
 * the simulated calendar, pulse outputs move their axes at the commanded
 * frequency and feed the counter of the same channel, PID loops compute
 * their outputs, the data log writes CSV files in the working folder, and
 * serial texts and messages appear on standard output, where the editor
 * reads them. Settings the PC cannot act on are accepted and ignored.
 *
 * Every address the program hands over is used only when it lies inside the
 * shared variable block (kyb_sim_block_pointer); texts are read from the
 * program's constants with a length limit.
 */
#include "simulator/kybsim_internal.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#define CHANNELS 8
#define PID_CHANNELS 16
#define LOG_ITEMS 64
#define TEXT_LIMIT 512
/* The longest message a program's buffer holds (mesaj[2034]). */
#define MESSAGE_LIMIT 2048

/* ------------------------------------------------------------------ clock */

static I32 *clock_fields[7]; /* hour, minute, second, day, month, year, weekday */

void kyb_sim_drivers_clock(void)
{
    const time_t seconds = (time_t)(kyb_sim_clock_ms / 1000);
    struct tm calendar;
    gmtime_r(&seconds, &calendar);
    const I32 values[7] = {calendar.tm_hour,
                           calendar.tm_min,
                           calendar.tm_sec,
                           calendar.tm_mday,
                           calendar.tm_mon + 1,
                           calendar.tm_year + 1900,
                           calendar.tm_wday == 0 ? 7 : calendar.tm_wday};
    for (int i = 0; i < 7; i++)
        if (clock_fields[i])
            *clock_fields[i] = values[i];
}

/* ------------------------------------------------- pulse outputs and axes */

enum { AXIS_IDLE, AXIS_PWM, AXIS_PULSES, AXIS_TARGET, AXIS_CONTINUOUS, AXIS_HOMING, AXIS_FOLLOW };

typedef struct
{
    int mode;
    I32 frequency;    /* Hz, the sign gives the direction */
    I32 duty;         /* per mille, pulse-width outputs */
    I32 remaining;    /* pulses still to send */
    I32 target;       /* position to reach */
    I32 position;     /* pulses, forwards counted up */
    I32 sent;         /* pulses sent since the last pulse command */
    I32 fraction;     /* thousandths of a pulse carried to the next millisecond */
    I32 counter_zero; /* position at which the channel's counter was cleared */
    int master;       /* following: the channel followed */
    I32 ratio;        /* following: per mille of the master's frequency */
    U8 *reference;    /* homing: the reference input */
} axis_t;

static axis_t axes[CHANNELS];

static axis_t *axis(I32 channel)
{
    return channel >= 0 && channel < CHANNELS ? &axes[channel] : NULL;
}

static I32 magnitude(I32 value)
{
    return value < 0 ? -value : value;
}

/* Pulses of one millisecond at the axis's frequency. */
static I32 pulses_this_ms(axis_t *a, I32 frequency)
{
    a->fraction += magnitude(frequency);
    const I32 pulses = a->fraction / 1000;
    a->fraction %= 1000;
    return pulses;
}

static void axis_step(axis_t *a)
{
    I32 frequency = a->frequency;
    if (a->mode == AXIS_FOLLOW) {
        const axis_t *m = axis(a->master);
        frequency = m ? (I32)((long long)m->frequency * a->ratio / 1000) : 0;
    }
    if (a->mode == AXIS_IDLE || a->mode == AXIS_PWM || frequency == 0)
        return;
    I32 pulses = pulses_this_ms(a, frequency);
    I32 direction = frequency < 0 ? -1 : 1;
    if (a->mode == AXIS_TARGET) {
        const I32 distance = a->target - a->position;
        direction = distance < 0 ? -1 : 1;
        if (magnitude(distance) <= pulses)
            pulses = magnitude(distance);
    } else if (a->mode == AXIS_PULSES && pulses > a->remaining) {
        pulses = a->remaining;
    }
    a->position += direction * pulses;
    a->sent += pulses;
    if (a->mode == AXIS_PULSES)
        a->remaining -= pulses;
    if ((a->mode == AXIS_TARGET && a->position == a->target) || (a->mode == AXIS_PULSES && a->remaining <= 0))
        a->mode = AXIS_IDLE;
    if (a->mode == AXIS_HOMING && a->reference && *a->reference) {
        a->position = 0;
        a->counter_zero = 0;
        a->mode = AXIS_IDLE;
    }
}

static I32 hso_ioctl(I32 code, I32 *p)
{
    axis_t *a = axis(p[0]);
    if (code == IOCTL_HSO_INIT || code == IOCTL_HSO_SETVALUE || code == IOCTL_HSO_AXISSETUP ||
        code == IOCTL_HSO_RAMP)
        return 0; /* set-ups the simulated axes need not */
    if (!a)
        return -1;
    switch (code) {
    case IOCTL_HSO_PWM:
        a->mode = p[1] > 0 ? AXIS_PWM : AXIS_IDLE;
        a->frequency = p[1];
        a->duty = p[2];
        return 0;
    case IOCTL_HSO_PULSES:
        a->mode = p[2] > 0 ? AXIS_PULSES : AXIS_IDLE;
        a->frequency = magnitude(p[1]);
        a->remaining = p[2];
        a->sent = 0;
        return 0;
    case IOCTL_HSO_STOP:
    case IOCTL_HSO_AXISSTOP:
        a->mode = AXIS_IDLE;
        a->frequency = 0;
        return 0;
    case IOCTL_HSO_READCOUNT: {
        I32 *count = kyb_sim_block_pointer(p[1], sizeof(I32));
        if (count)
            *count = a->sent;
        return 0;
    }
    case IOCTL_HSO_SETPOSITION:
        a->counter_zero += p[1] - a->position;
        a->position = p[1];
        return 0;
    case IOCTL_HSO_HOME:
        a->mode = AXIS_HOMING;
        a->frequency = -magnitude(p[1]);
        a->reference = kyb_sim_block_pointer(p[2], 1);
        return 0;
    case IOCTL_HSO_MOVEREL:
        a->mode = AXIS_TARGET;
        a->target = a->position + p[1];
        a->frequency = magnitude(p[2]);
        a->sent = 0;
        return 0;
    case IOCTL_HSO_MOVEABS:
        a->mode = AXIS_TARGET;
        a->target = p[1];
        a->frequency = magnitude(p[2]);
        a->sent = 0;
        return 0;
    case IOCTL_HSO_JOG:
        a->mode = AXIS_CONTINUOUS;
        a->frequency = p[2] ? -magnitude(p[1]) : magnitude(p[1]);
        return 0;
    case IOCTL_HSO_VELOCITY:
        a->mode = p[1] ? AXIS_CONTINUOUS : AXIS_IDLE;
        a->frequency = p[1];
        return 0;
    case IOCTL_HSO_MOVEENC: {
        /* The counter of a channel counts that channel's own pulses here. */
        const axis_t *counter = axis(p[1]);
        a->mode = AXIS_TARGET;
        a->target = a->position + (p[2] - (counter ? counter->position - counter->counter_zero : 0));
        a->frequency = magnitude(p[3]);
        return 0;
    }
    case IOCTL_HSO_FOLLOW:
        a->mode = AXIS_FOLLOW;
        a->master = p[1];
        a->ratio = p[2];
        return 0;
    case IOCTL_HSO_FOLLOWENC: {
        const axis_t *counter = axis(p[1]);
        a->mode = AXIS_TARGET;
        a->target = counter ? counter->position : a->position;
        a->frequency = magnitude(p[2]);
        return 0;
    }
    case IOCTL_HSO_STATUS: {
        I32 *position = kyb_sim_block_pointer(p[1], sizeof(I32));
        U8 *busy = kyb_sim_block_pointer(p[2], 1);
        if (position)
            *position = a->position;
        if (busy)
            *busy = a->mode != AXIS_IDLE && a->mode != AXIS_PWM;
        return 0;
    }
    }
    return -1;
}

static I32 enc_ioctl(I32 code, I32 *p)
{
    axis_t *a = axis(p[0]);
    if (code == IOCTL_ENC_INIT || code == IOCTL_ENC_START)
        return 0;
    if (!a)
        return -1;
    if (code == IOCTL_ENC_CLEAR) {
        a->counter_zero = a->position;
        return 0;
    }
    if (code == IOCTL_ENC_READ) {
        I32 *count = kyb_sim_block_pointer(p[1], sizeof(I32));
        if (count)
            *count = a->position - a->counter_zero;
        return 0;
    }
    return -1;
}

/* -------------------------------------------------------------- PID loops */

typedef struct
{
    int used;
    I32 *process, *set, *output, *period, *state, *direction;
    U8 *active;
    float *gains[3];
    I32 fixed_direction; /* the sensor form passes the direction as a value */
    I32 elapsed;
    float integral, last_error;
} pid_t_;

static pid_t_ loops[PID_CHANNELS];

/* The ladder form passes an address in word 4 (the period), the sensor form a
 * direction value (0 or 1); no variable of the block lies at such an address. */
static I32 pid_init(I32 *p)
{
    if (p[0] < 0 || p[0] >= PID_CHANNELS)
        return -1;
    pid_t_ *l = &loops[p[0]];
    memset(l, 0, sizeof *l);
    l->used = 1;
    l->process = kyb_sim_block_pointer(p[1], sizeof(I32));
    l->set = kyb_sim_block_pointer(p[2], sizeof(I32));
    l->output = kyb_sim_block_pointer(p[3], sizeof(I32));
    if ((U32)p[4] < 65536u) {
        l->fixed_direction = p[4];
        for (int k = 0; k < 3; k++)
            l->gains[k] = kyb_sim_block_pointer(p[5 + k], sizeof(float));
        l->period = kyb_sim_block_pointer(p[8], sizeof(I32));
        l->active = kyb_sim_block_pointer(p[17], 1);
    } else {
        l->period = kyb_sim_block_pointer(p[4], sizeof(I32));
        l->active = kyb_sim_block_pointer(p[7], 1);
        l->state = kyb_sim_block_pointer(p[8], sizeof(I32));
        l->direction = kyb_sim_block_pointer(p[9], sizeof(I32));
        for (int k = 0; k < 3; k++)
            l->gains[k] = kyb_sim_block_pointer(p[11 + k], sizeof(float));
    }
    return 0;
}

/* A textbook PID whose output is kept between 0 and 1000 (per mille); the
 * integral stops growing while the output is held at a limit. */
static void pid_step(pid_t_ *l)
{
    if (!l->process || !l->set || !l->output)
        return;
    const I32 period = l->period && *l->period > 0 ? *l->period : 1000;
    if (++l->elapsed < period)
        return;
    l->elapsed = 0;
    if (l->active && !*l->active) {
        l->integral = 0;
        l->last_error = 0;
        return;
    }
    const int cooling = l->direction ? *l->direction != 0 : l->fixed_direction != 0;
    const float error = (float)(cooling ? *l->process - *l->set : *l->set - *l->process);
    const float dt = (float)period / 1000.0f;
    const float kp = l->gains[0] ? *l->gains[0] : 1.0f;
    const float ki = l->gains[1] ? *l->gains[1] : 0.0f;
    const float kd = l->gains[2] ? *l->gains[2] : 0.0f;
    const float derivative = (error - l->last_error) / dt;
    l->last_error = error;
    float output = kp * error + ki * (l->integral + error * dt) + kd * derivative;
    if (output > 1000.0f)
        output = 1000.0f;
    else if (output < 0.0f)
        output = 0.0f;
    else
        l->integral += error * dt;
    *l->output = (I32)output;
}

/* ------------------------------------------------------------ data logging */

typedef struct
{
    char label[LOG_LABEL_BYTES + 1];
    I32 format;
    void *value;
} log_item_t;

static struct
{
    int ready;
    char file[80];
    I32 type;
    I32 period; /* seconds */
    I32 *status;
    int items;
    log_item_t item[LOG_ITEMS];
    I32 elapsed;
    I32 records;
} data_log;

/* A text of the program's constants, cut at `size` - 1 characters; 0 when
 * it had to be cut. */
static int copy_text(char *out, size_t size, I32 address)
{
    const char *text = (const char *)(uintptr_t)(U32)address;
    size_t n = 0;
    if (text)
        while (n + 1 < size && text[n])
            out[n] = text[n], n++;
    out[n] = '\0';
    return !text || !text[n];
}

/* A float in `digits` significant digits as "%.*g" lays it out (fixed or
 * exponent form, no trailing zeros), but rounded halves away from zero, as
 * the editor, the watch tables and the message printer round: the C library
 * rounds a half to the even digit, which would log -2500000.25 as
 * -2500000.2 where the editor shows -2500000.3. The float's digits are
 * taken whole first (its exact decimal value has at most 112 significant
 * digits, which "%.120e" gives without rounding). */
static void real_digits(char *out, size_t size, float value, int digits)
{
    /* A zero of either sign is "0", as the editor shows it. */
    if (value == 0) {
        snprintf(out, size, "0");
        return;
    }
    char exact[160];
    snprintf(exact, sizeof exact, "%.120e", (double)value);
    const int negative = exact[0] == '-';
    const char *p = exact + negative;
    char mantissa[130];
    int n = 0;
    for (; *p && *p != 'e'; p++)
        if (*p != '.')
            mantissa[n++] = *p;
    int exponent = *p == 'e' ? atoi(p + 1) : 0;
    /* Rounded at the digit after the last kept one: 5 or more rounds up,
     * the exact half included. */
    char kept[12];
    memcpy(kept, mantissa, (size_t)digits);
    if (digits < n && mantissa[digits] >= '5') {
        int i = digits - 1;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0) {
            kept[i]++;
        } else {
            memmove(kept + 1, kept, (size_t)digits - 1);
            kept[0] = '1';
            exponent++;
        }
    }
    int last = digits;
    while (last > 1 && kept[last - 1] == '0')
        last--;
    size_t at = 0;
    if (negative)
        out[at++] = '-';
    if (exponent < -4 || exponent >= digits) {
        out[at++] = kept[0];
        if (last > 1) {
            out[at++] = '.';
            for (int i = 1; i < last; i++)
                out[at++] = kept[i];
        }
        snprintf(out + at, size - at, "e%c%02d", exponent < 0 ? '-' : '+',
                 exponent < 0 ? -exponent : exponent);
        return;
    }
    if (exponent < 0) {
        out[at++] = '0';
        out[at++] = '.';
        for (int i = -1; i > exponent; i--)
            out[at++] = '0';
        for (int i = 0; i < last; i++)
            out[at++] = kept[i];
    } else {
        for (int i = 0; i <= exponent; i++)
            out[at++] = kept[i];
        if (last > exponent + 1) {
            out[at++] = '.';
            for (int i = exponent + 1; i < last; i++)
                out[at++] = kept[i];
        }
    }
    out[at] = '\0';
}

/* A Real of a record as the editor shows a value it reads: the shorter of
 * fixed and exponent form with six significant digits, or with more, up to
 * nine, where six do not read back as the same float (1234567 is
 * "1234567", not "1.23457e+06"); "nan", "inf" and "-inf" without digits. */
static void log_real(FILE *f, float value)
{
    char text[32];
    if (value != value) {
        fputs(";nan", f);
        return;
    }
    if (__builtin_isinf(value)) {
        fputs(value < 0 ? ";-inf" : ";inf", f);
        return;
    }
    for (int digits = 6; digits <= 9; digits++) {
        real_digits(text, sizeof text, value, digits);
        if (strtof(text, NULL) == value)
            break;
    }
    fprintf(f, ";%s", text);
}

static void log_record(void)
{
    if (!data_log.ready || data_log.items == 0)
        return;
    FILE *f = fopen(data_log.file, "a");
    if (!f)
        return;
    if (ftell(f) == 0) {
        fputs("time", f);
        for (int i = 0; i < data_log.items; i++)
            fprintf(f, ";%s", data_log.item[i].label);
        fputc('\n', f);
    }
    const time_t seconds = (time_t)(kyb_sim_clock_ms / 1000);
    struct tm calendar;
    gmtime_r(&seconds, &calendar);
    fprintf(f, "%04d-%02d-%02d %02d:%02d:%02d", calendar.tm_year + 1900, calendar.tm_mon + 1,
            calendar.tm_mday, calendar.tm_hour, calendar.tm_min, calendar.tm_sec);
    for (int i = 0; i < data_log.items; i++) {
        const log_item_t *item = &data_log.item[i];
        switch (item->format) {
        case FRMT_BIT:
            fprintf(f, ";%u", (unsigned)*(U8 *)item->value);
            break;
        case FRMT_FLOAT:
            log_real(f, *(float *)item->value);
            break;
        case FRMT_UINT32:
            fprintf(f, ";%u", *(U32 *)item->value);
            break;
        case FRMT_UINT16:
            fprintf(f, ";%u", (unsigned)*(U16 *)item->value);
            break;
        default:
            fprintf(f, ";%d", *(I32 *)item->value);
        }
    }
    fputc('\n', f);
    fclose(f);
    data_log.records++;
    if (data_log.status)
        *data_log.status = data_log.records;
}

static unsigned format_size(I32 format)
{
    return format == FRMT_BIT ? 1 : format == FRMT_UINT16 ? 2 : 4;
}

static I32 log_ioctl(I32 code, I32 *p)
{
    if (code == IOCTL_LOG_INIT) {
        char name[LOG_FILE_NAME_CHARS + 1];
        if (!copy_text(name, sizeof name, p[0]))
            return -1;
        /* The file name is an identifier; anything else is written as '_'. */
        for (char *c = name; *c; c++)
            if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9')))
                *c = '_';
        snprintf(data_log.file, sizeof data_log.file, "%s.csv", name[0] ? name : "log");
        data_log.type = p[1];
        data_log.period = p[2] > 0 ? p[2] : 1;
        data_log.status = kyb_sim_block_pointer(p[4], sizeof(I32));
        data_log.items = 0;
        data_log.ready = 1;
        return 0;
    }
    if (code == IOCTL_LOG_ADDITEM) {
        if (!data_log.ready || data_log.items >= LOG_ITEMS)
            return -1;
        log_item_t *item = &data_log.item[data_log.items];
        item->format = p[1];
        item->value = kyb_sim_block_pointer(p[2], format_size(p[1]));
        if (!item->value)
            return -1;
        /* A label longer than the logger keeps is refused, not cut: its
         * column would carry another name than the program gave it. */
        if (!copy_text(item->label, sizeof item->label, p[0]))
            return -1;
        data_log.items++;
        return 0;
    }
    if (code == IOCTL_LOG_RECORD) {
        log_record();
        return 0;
    }
    return -1;
}

/* ------------------------------------------------ serial port and messages */

/* A message as one output line: a backslash and the bytes below 32 and 127
 * are written as C escapes ("\\", three octal digits), so the header's field
 * marks and the line breaks of a request stay on the line and can be read
 * back exactly. Other texts have none of them and print as they are. */
static void print_message(const char *prefix, const char *text, size_t length)
{
    fputs(prefix, stdout);
    for (size_t i = 0; i < length; i++) {
        const unsigned char c = (unsigned char)text[i];
        if (c == '\\')
            fputs("\\\\", stdout);
        else if (c < 32 || c == 127)
            printf("\\%03o", c);
        else
            putchar(c);
    }
    putchar('\n');
}

static I32 com_ioctl(I32 code, I32 *p)
{
    static char text[MESSAGE_LIMIT];
    switch (code) {
    case IOCTL_COM_POSTASCII: {
        /* port, text, [length]: the length word comes with newer firmware;
         * the text ends at its zero either way. */
        copy_text(text, sizeof text, p[1]);
        /* One output line per text, whatever line end the text brings. */
        size_t n = strlen(text);
        while (n && (text[n - 1] == '\n' || text[n - 1] == '\r'))
            text[--n] = '\0';
        char prefix[16];
        snprintf(prefix, sizeof prefix, "COM%d> ", (int)p[0]);
        print_message(prefix, text, n);
        return 0;
    }
    case IOCTL_COM_MAILSEND:
        /* length + 1, request: the HTTP request to the mail relay that the
         * serial line carries, printed whole on one line. */
        copy_text(text, sizeof text, p[1]);
        print_message("MAILSEND> ", text, strlen(text));
        return 0;
    case IOCTL_COM_ASCIIRECEIVE:
        return 0; /* nothing arrives on a simulated port */
    default:
        return 0; /* port and Modbus set-ups */
    }
}

static I32 wqd_ioctl(I32 code, I32 *p)
{
    static char text[MESSAGE_LIMIT];
    copy_text(text, sizeof text, p[0]);
    print_message(code == IOCTL_WQD_POSTALR ? "ALARM> " : "MAIL> ", text, strlen(text));
    return 0;
}

/* ------------------------------------------------------------ the tables */

static I32 analog_out[CHANNELS];

static I32 rtc_ioctl(I32 code, I32 *p)
{
    if (code == IOCTL_RTC_INIT) {
        for (int i = 0; i < 7; i++)
            clock_fields[i] = kyb_sim_block_pointer(p[i], sizeof(I32));
        kyb_sim_drivers_clock();
        return 0;
    }
    if (code == IOCTL_RTC_SET) {
        kyb_sim_set_clock(p[5], p[4], p[3], p[0], p[1], p[2]);
        return 0;
    }
    return -1;
}

static I32 driver_open(I32 id, I32 flags)
{
    (void)flags;
    switch (id) {
    case DRIVER_DIN:
    case DRIVER_DOUT:
    case DRIVER_AIN:
    case DRIVER_AOUT:
    case DRIVER_HSO:
    case DRIVER_ENC:
    case DRIVER_PID:
    case DRIVER_SEN:
    case DRIVER_LOG:
    case DRIVER_RTC:
    case DRIVER_COM:
    case DRIVER_PLC:
    case DRIVER_WQD:
    case DRIVER_NET:
        return id;
    }
    return DRIVER_INVALID;
}

static I32 driver_close(I32 handle)
{
    (void)handle;
    return 0;
}

/* A handle is the driver's id, so the call goes by the control code. */
static I32 driver_ioctl(I32 handle, I32 code, I32 *p)
{
    if (handle == DRIVER_INVALID || !p)
        return -1;
    if (code == IOCTL_RTC_INIT || code == IOCTL_RTC_SET)
        return rtc_ioctl(code, p);
    if (code >= IOCTL_COM_MBSLAVEINIT && code <= IOCTL_COM_MBREQUEST)
        return com_ioctl(code, p);
    if (code >= IOCTL_AIN_INIT && code <= IOCTL_AOUT_WRITE) {
        if (code == IOCTL_AOUT_WRITE && p[0] >= 0 && p[0] < CHANNELS)
            analog_out[p[0]] = p[1];
        return 0;
    }
    if (code >= IOCTL_HSO_INIT && code <= IOCTL_HSO_FOLLOWENC)
        return hso_ioctl(code, p);
    if (code >= IOCTL_ENC_INIT && code <= IOCTL_ENC_READ)
        return enc_ioctl(code, p);
    if (code == IOCTL_PID_INIT)
        return pid_init(p);
    if (code >= IOCTL_LOG_INIT && code <= IOCTL_LOG_RECORD)
        return log_ioctl(code, p);
    if (code == IOCTL_WQD_POSTMAIL || code == IOCTL_WQD_POSTALR)
        return wqd_ioctl(code, p);
    return 0; /* input filters, input status, sensors, the module bus */
}

static I32 library_open(I32 id, I32 flags)
{
    (void)flags;
    return id == LIBRARY_MATH || id == LIBRARY_MEMI ? id : DRIVER_INVALID;
}

static I32 library_ioctl(I32 handle, I32 code, I32 *p)
{
    (void)handle;
    (void)code;
    (void)p;
    return 0;
}

fw_table_t kyb_sim_driver_table = {driver_open, driver_close, 0, 0, driver_ioctl, 0, 0, 0};
fw_table_t kyb_sim_library_table = {library_open, driver_close, 0, 0, library_ioctl, 0, 0, 0};

void kyb_sim_drivers_reset(void)
{
    memset(clock_fields, 0, sizeof clock_fields);
    memset(axes, 0, sizeof axes);
    memset(loops, 0, sizeof loops);
    memset(&data_log, 0, sizeof data_log);
    memset(analog_out, 0, sizeof analog_out);
}

void kyb_sim_drivers_tick(void)
{
    kyb_sim_drivers_clock();
    for (int i = 0; i < CHANNELS; i++)
        axis_step(&axes[i]);
    for (int i = 0; i < PID_CHANNELS; i++)
        if (loops[i].used)
            pid_step(&loops[i]);
    if (data_log.ready && data_log.type == REC_PERIODIC && ++data_log.elapsed >= data_log.period * 1000) {
        data_log.elapsed = 0;
        log_record();
    }
}
