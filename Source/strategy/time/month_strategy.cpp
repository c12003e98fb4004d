/*
 * Feeds BarCalendar::Series the local month; tm_mon counts from 0, so January's 0 becomes 1.
 */
#include "strategy/time/month_strategy.h"

#include <cstdint>
#include <ctime>

#include "strategy/time/bar_calendar.h"

namespace {

std::int64_t Field(std::tm const& t) { return std::int64_t{t.tm_mon} + 1; }

}  // namespace

DataExt Month(Environment const& env) { return BarCalendar::Series(env, Field); }

DataExt MonthStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Month(env);
}
