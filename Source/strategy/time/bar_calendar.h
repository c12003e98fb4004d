// What the calendar functions share: a bar's time broken down into local
// calendar fields (the process's time zone, daylight saving included), and
// the series of one field over every bar that has a time. A bar without a
// time text, with a time that is not a whole number of milliseconds in the
// signed 64-bit range, or with one the C library cannot break down adds no
// element.
#ifndef FORMULA_STRATEGY_TIME_BAR_CALENDAR_H
#define FORMULA_STRATEGY_TIME_BAR_CALENDAR_H

#include <cstddef>
#include <cstdint>
#include <ctime>

#include "compiler/data_ext.h"
#include "compiler/environment.h"

class BarCalendar {
public:
    // Re-reads the process's time zone (the TZ variable or the system's),
    // as localtime does before every conversion.
    static void ReadTimeZone();
    // Seconds since 1970-01-01 UTC in local time, with the re-entrant
    // conversion. False when they lie outside the C library's time range.
    static bool LocalTime(std::int64_t seconds, std::tm& out);
    // Bar `index`'s time in local time: its milliseconds truncated toward
    // zero, then to whole seconds toward zero (-1500 ms is second -1). False
    // for a bar that has no time or whose time cannot be broken down.
    static bool BarTime(Environment const& env, std::size_t index, std::tm& out);
    // Whether the bars are shorter than a day (the period below 1440
    // minutes): only then do MINUTE and TIME mean anything.
    static bool Intraday(Environment const& env);
    // One element per bar with a time, oldest first: field of its local time.
    // Fields are computed in 64 bits, so no year overflows.
    static DataExt Series(Environment const& env, std::int64_t (*field)(std::tm const&));
};

#endif
