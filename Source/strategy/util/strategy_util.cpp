#include "strategy/util/strategy_util.h"

#include "strategy/util/strategy_rules.h"
#include "util/util.h"

namespace {

// Looked up without inserting, so the shared rows need no copy.
std::string const* Text(StrategyUtil::Row const& row, std::string const& key) {
    auto const found = row.find(key);
    return found == row.end() ? nullptr : &found->second;
}

double Read(StrategyUtil::Rows const& rows, std::uint64_t index, const char* short_key,
            const char* long_key) {
    if (index >= rows.size()) {
        return StrategyRules::kNoValue;
    }
    return StrategyUtil::Field(rows[static_cast<std::size_t>(index)], short_key, long_key);
}

}  // namespace

double StrategyUtil::Field(Row const& row, std::string const& short_key,
                           std::string const& long_key) {
    std::string const* text = Text(row, short_key);
    if (text == nullptr || text->empty()) {
        text = Text(row, long_key);
    }
    return text == nullptr ? 0.0 : Util::StringToDouble(*text);
}

std::vector<double> StrategyUtil::Column(Rows const& rows, double (*item)(Row const&)) {
    std::vector<double> out;
    out.reserve(rows.size());
    for (Row const& row : rows) {
        out.push_back(item(row));
    }
    return out;
}

double StrategyUtil::Close(Rows const& rows, std::uint64_t index) {
    return Read(rows, index, "c", "close");
}

double StrategyUtil::Open(Rows const& rows, std::uint64_t index) {
    return Read(rows, index, "o", "open");
}

double StrategyUtil::High(Rows const& rows, std::uint64_t index) {
    return Read(rows, index, "h", "high");
}

double StrategyUtil::Low(Rows const& rows, std::uint64_t index) {
    return Read(rows, index, "l", "low");
}

std::size_t StrategyUtil::BarCount(Environment const& env) { return env.rows.size(); }

bool StrategyUtil::HasTime(Environment const& env, std::size_t index) {
    if (index >= env.rows.size()) {
        return false;
    }
    std::string const* text = Text(env.rows[index], "t");
    return text != nullptr && !text->empty();
}

double StrategyUtil::TimeMs(Environment const& env, std::size_t index) {
    if (index >= env.rows.size()) {
        return 0.0;
    }
    std::string const* text = Text(env.rows[index], "t");
    return text == nullptr ? 0.0 : Util::StringToDouble(*text);
}
