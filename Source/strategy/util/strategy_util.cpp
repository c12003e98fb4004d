/*
 * Reads one bar at a time behind a bounds check. The four price getters share Read, which answers
 * an index past the end with the no-value marker, while the count and time functions go to
 * env.rows and fall back to false or 0.0.
 */
#include "strategy/util/strategy_util.h"

#include "compiler/values.h"

namespace {

double Read(BarStore const& bars, std::uint64_t index, BarStore::Field field) {
    // Compared at 64 bits before the cast, so a huge index cannot shrink into a valid one where
    // size_t is narrower.
    if (index >= bars.size()) {
        return values::kNoValue;
    }
    return bars.Value(field, static_cast<std::size_t>(index));
}

}  // namespace

double StrategyUtil::Close(BarStore const& bars, std::uint64_t index) {
    return Read(bars, index, BarStore::kClose);
}

double StrategyUtil::Open(BarStore const& bars, std::uint64_t index) {
    return Read(bars, index, BarStore::kOpen);
}

double StrategyUtil::High(BarStore const& bars, std::uint64_t index) {
    return Read(bars, index, BarStore::kHigh);
}

double StrategyUtil::Low(BarStore const& bars, std::uint64_t index) {
    return Read(bars, index, BarStore::kLow);
}

std::size_t StrategyUtil::BarCount(Environment const& env) { return env.rows.size(); }

bool StrategyUtil::HasTime(Environment const& env, std::size_t index) {
    return index < env.rows.size() && env.rows.HasTime(index);
}

double StrategyUtil::TimeMs(Environment const& env, std::size_t index) {
    return index < env.rows.size() ? env.rows.Value(BarStore::kTime, index) : 0.0;
}
