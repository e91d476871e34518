/*
 * Clock helpers of the clock commands (the commands name "kybrtc"): time
 * and date windows, the day of the week, and the astronomical clock that
 * works sunrise and sunset out from the place set by the set-up command.
 */
#ifndef KYB_RTC_C
#define KYB_RTC_C

#include "kybmath.c"

/* True while hour:minute lies in [start, end); a window whose end comes
 * before its start runs across midnight. */
KYB_HELPER int kyb_rtc_in_window(int hour, int minute, int start_hour, int start_minute, int end_hour,
                                 int end_minute)
{
    const int now = hour * 60 + minute;
    const int start = start_hour * 60 + start_minute;
    const int end = end_hour * 60 + end_minute;
    if (start <= end)
        return now >= start && now < end;
    return now >= start || now < end;
}

/* The clock counts the days of the week from 1 (Monday) to 7 (Sunday); the
 * choice 8 means Monday to Friday, 9 Saturday and Sunday. */
KYB_HELPER int kyb_rtc_weekday_match(int day_of_week, int choice)
{
    if (choice == 8)
        return day_of_week >= 1 && day_of_week <= 5;
    if (choice == 9)
        return day_of_week == 6 || day_of_week == 7;
    return day_of_week == choice;
}

/* True while day.month lies between the two days, both included; a window
 * whose end comes before its start runs across the new year. */
KYB_HELPER int kyb_rtc_in_dates(int day, int month, int start_day, int start_month, int end_day,
                                int end_month)
{
    const int now = month * 32 + day;
    const int start = start_month * 32 + start_day;
    const int end = end_month * 32 + end_day;
    if (start <= end)
        return now >= start && now <= end;
    return now >= start || now <= end;
}

/* The place of the astronomical clock: latitude and longitude in degrees
 * (north and east positive) and the time zone in minutes east of UTC. */
static float kyb_astro_latitude __attribute__((unused)) = 41.0f;
static float kyb_astro_longitude __attribute__((unused)) = 29.0f;
static int kyb_astro_zone __attribute__((unused)) = 180;

/* A place outside the earth (or not a number) keeps the place set before:
 * the almanac's reductions into a day and a turn would not end for a
 * longitude of 1e30, and the scan would stop. */
KYB_HELPER void kyb_astro_setup(float latitude, float longitude, int zone_minutes)
{
    if (!(latitude >= -90.0f && latitude <= 90.0f && longitude >= -180.0f && longitude <= 180.0f) ||
        zone_minutes < -1440 || zone_minutes > 1440)
        return;
    kyb_astro_latitude = latitude;
    kyb_astro_longitude = longitude;
    kyb_astro_zone = zone_minutes;
}

KYB_HELPER int kyb_day_of_year(int day, int month, int year)
{
    static const short before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    if (month < 1 || month > 12)
        month = 1;
    const int leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return before[month - 1] + day + (leap && month > 2 ? 1 : 0);
}

KYB_HELPER float kyb_wrap(float value, float range)
{
    while (value < 0.0f)
        value += range;
    while (value >= range)
        value -= range;
    return value;
}

/* Local time of sunrise (rising) or sunset in minutes after midnight, by the
 * almanac method with the sun's zenith at 90.833 degrees; -1 when the sun
 * does not rise that day, -2 when it does not set. */
KYB_HELPER int kyb_astro_event(int day, int month, int year, int rising)
{
    const float rad = KYB_PI / 180.0f;
    const float longitude_hours = kyb_astro_longitude / 15.0f;
    const float t =
        (float)kyb_day_of_year(day, month, year) + ((rising ? 6.0f : 18.0f) - longitude_hours) / 24.0f;
    const float mean_anomaly = 0.9856f * t - 3.289f;
    const float longitude = kyb_wrap(mean_anomaly + 1.916f * kyb_sinf(mean_anomaly * rad) +
                                         0.020f * kyb_sinf(2.0f * mean_anomaly * rad) + 282.634f,
                                     360.0f);
    float ascension = kyb_wrap(kyb_atanf(0.91764f * kyb_tanf(longitude * rad)) / rad, 360.0f);
    ascension += (float)((int)(longitude / 90.0f) * 90 - (int)(ascension / 90.0f) * 90);
    ascension /= 15.0f;
    const float sin_declination = 0.39782f * kyb_sinf(longitude * rad);
    const float cos_declination = kyb_cosf(kyb_asinf(sin_declination));
    const float cos_hour = (kyb_cosf(90.833f * rad) - sin_declination * kyb_sinf(kyb_astro_latitude * rad)) /
                           (cos_declination * kyb_cosf(kyb_astro_latitude * rad));
    if (cos_hour > 1.0f)
        return -1;
    if (cos_hour < -1.0f)
        return -2;
    float hour = kyb_acosf(cos_hour) / rad;
    if (rising)
        hour = 360.0f - hour;
    hour /= 15.0f;
    const float mean_time = hour + ascension - 0.06571f * t - 6.622f;
    const float universal = kyb_wrap(mean_time - longitude_hours, 24.0f);
    return (int)kyb_wrap(universal * 60.0f + (float)kyb_astro_zone + 0.5f, 1440.0f);
}

KYB_HELPER int kyb_astro_sunrise(int day, int month, int year)
{
    return kyb_astro_event(day, month, year, 1);
}

KYB_HELPER int kyb_astro_sunset(int day, int month, int year)
{
    return kyb_astro_event(day, month, year, 0);
}

/* True between sunrise and sunset, both moved by `offset` minutes. */
KYB_HELPER int kyb_astro_is_day(int hour, int minute, int day, int month, int year, int offset)
{
    const int rise = kyb_astro_sunrise(day, month, year);
    const int set = kyb_astro_sunset(day, month, year);
    if (rise == -1 || set == -1)
        return 0; /* polar night */
    if (rise == -2 || set == -2)
        return 1; /* midnight sun */
    const int now = hour * 60 + minute;
    int from = rise + offset, to = set + offset;
    from = ((from % 1440) + 1440) % 1440;
    to = ((to % 1440) + 1440) % 1440;
    if (from <= to)
        return now >= from && now < to;
    return now >= from || now < to;
}

#endif
