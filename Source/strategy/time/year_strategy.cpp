/*
 * Has BarCalendar::Series build the result from Field; Exec ignores its arguments and node.
 */
#include "strategy/time/year_strategy.h"

#include <cstdint>
#include <ctime>

#include "strategy/time/bar_calendar.h"

namespace {

// tm_year counts from 1900: 121 gives 2021.
std::int64_t Field(std::tm const& t) { return std::int64_t{t.tm_year} + 1900; }

}  // namespace

DataExt Year(Environment const& env) { return BarCalendar::Series(env, Field); }

DataExt YearStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Year(env);
}
