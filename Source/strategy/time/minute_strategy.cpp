/*
 * Gives the local minute of each bar, for intraday periods only.
 */
#include "strategy/time/minute_strategy.h"

#include <cstdint>
#include <ctime>

#include "strategy/time/bar_calendar.h"

namespace {

std::int64_t Field(std::tm const& t) { return t.tm_min; }

}  // namespace

DataExt Minute(Environment const& env) { return BarCalendar::Series(env, Field); }

DataExt MinuteStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    // A period of 1439 passes; 1440 returns the default DataExt before any bar is read.
    if (!BarCalendar::Intraday(env)) {
        return DataExt();
    }
    return Minute(env);
}
