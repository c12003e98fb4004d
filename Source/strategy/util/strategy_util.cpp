#include "strategy/util/strategy_util.h"

#include "compiler/values.h"
#include "strategy/util/strategy_rules.h"

namespace {

double Read(BarStore const& bars, std::uint64_t index, BarStore::Field field) {
    if (index >= bars.size()) {
        return values::kNoValue;
    }
    return bars.Value(field, static_cast<std::size_t>(index));
}

double Read(StrategyUtil::Rows const& rows, std::uint64_t index, BarStore::Field field) {
    if (index >= rows.size()) {
        return values::kNoValue;
    }
    return BarStore::FieldValue(rows[static_cast<std::size_t>(index)], field);
}

}  // namespace

double StrategyUtil::Field(Row const& row, std::string const& short_key,
                           std::string const& long_key) {
    return BarStore::FieldValue(row, short_key, long_key);
}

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

double StrategyUtil::Close(Rows const& rows, std::uint64_t index) {
    return Read(rows, index, BarStore::kClose);
}

double StrategyUtil::Open(Rows const& rows, std::uint64_t index) {
    return Read(rows, index, BarStore::kOpen);
}

double StrategyUtil::High(Rows const& rows, std::uint64_t index) {
    return Read(rows, index, BarStore::kHigh);
}

double StrategyUtil::Low(Rows const& rows, std::uint64_t index) {
    return Read(rows, index, BarStore::kLow);
}

std::size_t StrategyUtil::BarCount(Environment const& env) { return env.rows.size(); }

bool StrategyUtil::HasTime(Environment const& env, std::size_t index) {
    return index < env.rows.size() && env.rows.HasTime(index);
}

double StrategyUtil::TimeMs(Environment const& env, std::size_t index) {
    return index < env.rows.size() ? env.rows.Value(BarStore::kTime, index) : 0.0;
}
