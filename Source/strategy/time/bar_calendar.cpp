/*
 * Turns bar times into local calendar fields: Series reads the time zone once, then passes each
 * bar through BarTime and LocalTime and keeps the field of those that succeed.
 */
#include "strategy/time/bar_calendar.h"

#include <limits>
#include <utility>
#include <vector>

#include "strategy/util/strategy_rules.h"
#include "strategy/util/strategy_util.h"

void BarCalendar::ReadTimeZone() {
#ifdef _WIN32
    _tzset();
#else
    tzset();
#endif
}

bool BarCalendar::LocalTime(std::int64_t seconds, std::tm& out) {
    // Compared in 64 bits before the cast, which could change the value where time_t is narrower.
    if (seconds < static_cast<std::int64_t>(std::numeric_limits<std::time_t>::min()) ||
        seconds > static_cast<std::int64_t>(std::numeric_limits<std::time_t>::max())) {
        return false;
    }
    std::time_t const time = static_cast<std::time_t>(seconds);
#ifdef _WIN32
    // The two C library calls take their arguments in opposite order and report success
    // differently: zero here, a non-null pointer below.
    return localtime_s(&out, &time) == 0;
#else
    return localtime_r(&time, &out) != nullptr;
#endif
}

bool BarCalendar::BarTime(Environment const& env, std::size_t index, std::tm& out) {
    if (!StrategyUtil::HasTime(env, index)) {
        return false;
    }
    std::int64_t milliseconds = 0;
    if (!StrategyRules::ToInt64(StrategyUtil::TimeMs(env, index), milliseconds)) {
        return false;
    }
    return LocalTime(milliseconds / 1000, out);
}

bool BarCalendar::Intraday(Environment const& env) {
    constexpr std::uint64_t kMinutesPerDay = 1440;
    return env.period < kMinutesPerDay;
}

DataExt BarCalendar::Series(Environment const& env, std::int64_t (*field)(std::tm const&)) {
    // localtime_r need not read the zone itself, so this comes before the loop.
    ReadTimeZone();
    std::size_t const bars = StrategyUtil::BarCount(env);
    std::vector<double> out;
    out.reserve(bars);
    std::tm local{};
    for (std::size_t i = 0; i < bars; ++i) {
        if (BarTime(env, i, local)) {
            out.push_back(static_cast<double>(field(local)));
        }
    }
    return DataExt(std::move(out));
}
