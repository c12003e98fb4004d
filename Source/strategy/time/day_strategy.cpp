/*
 * Passes the day of the month to BarCalendar::Series unchanged, since tm_mday already counts from
 * 1.
 */
#include "strategy/time/day_strategy.h"

#include <cstdint>
#include <ctime>

#include "strategy/time/bar_calendar.h"

namespace {

std::int64_t Field(std::tm const& t) { return t.tm_mday; }

}  // namespace

DataExt Day(Environment const& env) { return BarCalendar::Series(env, Field); }

DataExt DayStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Day(env);
}
