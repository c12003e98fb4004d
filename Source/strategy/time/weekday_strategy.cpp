/*
 * Feeds BarCalendar::Series the local weekday, renumbered to end the week on Sunday.
 */
#include "strategy/time/weekday_strategy.h"

#include <cstdint>
#include <ctime>

#include "strategy/time/bar_calendar.h"

namespace {

// tm_wday has Sunday as 0, so only that day changes.
std::int64_t Field(std::tm const& t) { return t.tm_wday == 0 ? 7 : t.tm_wday; }

}  // namespace

DataExt Weekday(Environment const& env) { return BarCalendar::Series(env, Field); }

DataExt WeekdayStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Weekday(env);
}
