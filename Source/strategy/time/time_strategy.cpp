/*
 * Packs the local time of day into one number, for intraday periods only.
 */
#include "strategy/time/time_strategy.h"

#include <cstdint>
#include <ctime>

#include "strategy/time/bar_calendar.h"

namespace {

// Leading zeros vanish in the number: 00:05:00 is 500 and 15:04:09 is 150409.
std::int64_t Field(std::tm const& t) { return std::int64_t{t.tm_hour} * 10000 + std::int64_t{t.tm_min} * 100 + t.tm_sec; }

}  // namespace

DataExt Time(Environment const& env) { return BarCalendar::Series(env, Field); }

DataExt TimeStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    if (!BarCalendar::Intraday(env)) {
        return DataExt();
    }
    return Time(env);
}
