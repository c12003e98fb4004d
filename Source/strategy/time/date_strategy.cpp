/*
 * Packs each bar's local date into one number through BarCalendar::Series.
 */
#include "strategy/time/date_strategy.h"

#include <cstdint>
#include <ctime>

#include "strategy/time/bar_calendar.h"

namespace {

// tm_year counts from 1900 and tm_mon from 0, hence only the month's + 1.
std::int64_t Field(std::tm const& t) { return (std::int64_t{t.tm_year}) * 10000 + (std::int64_t{t.tm_mon} + 1) * 100 + t.tm_mday; }

}  // namespace

DataExt Date(Environment const& env) { return BarCalendar::Series(env, Field); }

DataExt DateStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Date(env);
}
