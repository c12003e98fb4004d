/*
 * Feeds BarCalendar::Series the local hour shifted by one, so midnight gives 1 and 23:00 gives 24.
 */
#include "strategy/time/hour_strategy.h"

#include <cstdint>
#include <ctime>

#include "strategy/time/bar_calendar.h"

namespace {

std::int64_t Field(std::tm const& t) { return std::int64_t{t.tm_hour} + 1; }

}  // namespace

DataExt Hour(Environment const& env) { return BarCalendar::Series(env, Field); }

DataExt HourStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Hour(env);
}
