#include "strategy/reference/rank_extreme.h"

#include <algorithm>
#include <cmath>

#include "compiler/values.h"
#include "strategy/reference/extreme_order.h"
#include "strategy/reference/value_ranks.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace rank_extreme {

namespace {

// Windows up to this many bars are counted directly: cheaper than the tree
// for them, and the count is the same.
constexpr std::size_t kDirect = 48;

template <typename Order>
std::int64_t CountDirect(std::vector<double> const& x, std::size_t begin, std::size_t i) {
    std::int64_t count = 0;
    for (std::size_t j = begin; j < i; ++j) {
        count += Order::Beats(x[j], x[i]) ? 1 : 0;
    }
    return count;
}

// The values of x held by rank (value_ranks.h): how many beat a bar's.
template <typename Order>
class RankedCounts {
public:
    RankedCounts(std::vector<double> const& x, std::size_t length) : ranks_(x, length) {}

    void Add(std::size_t j, std::int64_t delta) { ranks_.Add(j, delta); }

    // How many values held strictly beat the value of bar j; 0 for a NaN.
    std::int64_t Beating(std::size_t j) const {
        std::size_t const rank = ranks_.Rank(j);
        if (rank == ValueRanks::kNan) {
            return 0;
        }
        return Order::kHighest ? ranks_.Held() - ranks_.AtMost(rank) : ranks_.AtMost(rank - 1);
    }

private:
    ValueRanks ranks_;
};

}  // namespace

template <typename Order>
std::vector<double> ByCount(std::vector<double> const& x, std::uint64_t n) {
    std::vector<double> out;
    out.reserve(x.size());
    if (n <= kDirect) {
        for (std::size_t i = 0; i < x.size(); ++i) {
            std::size_t const begin = i + 1 >= n ? static_cast<std::size_t>(i + 1 - n) : 0;
            out.push_back(values::IsNoValue(x[i]) ? values::kNoValue
                                             : 1.0 + static_cast<double>(CountDirect<Order>(x, std::min(begin, i), i)));
        }
        return out;
    }
    RankedCounts<Order> counts(x, x.size());
    // The window [begin, i) slides: both ends only move forward.
    std::size_t begin = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::size_t const start = i + 1 >= n ? static_cast<std::size_t>(i + 1 - n) : 0;
        if (i > 0) {
            counts.Add(i - 1, 1);
        }
        for (; begin < start; ++begin) {
            counts.Add(begin, -1);
        }
        out.push_back(values::IsNoValue(x[i]) ? values::kNoValue : 1.0 + static_cast<double>(counts.Beating(i)));
    }
    return out;
}

template <typename Order>
std::vector<double> BySeries(std::vector<double> const& x, std::vector<double> const& n) {
    std::size_t const length = R::CommonLength(x, n);
    std::vector<double> out(length, values::kNoValue);
    // Bar i's count over [begin, i) is the count over [0, i) less the count
    // over [0, begin): both are read while one sweep adds the bars in
    // order. `at_begin[b]` lists the bars whose window starts at b.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> head(length + 1, kNone);
    std::vector<std::size_t> next(length, kNone);
    std::vector<std::int64_t> before(length, 0);
    std::vector<char> counted(length, 0);
    std::size_t first = length;
    for (std::size_t i = 0; i < length; ++i) {
        if (values::IsNoValue(x[i]) || values::IsNoValue(n[i])) {
            continue;
        }
        first = std::min(first, i);
        std::int64_t const start = R::IntWindowStart(static_cast<double>(i) - n[i] + 1.0, first);
        if (start >= static_cast<std::int64_t>(i) || std::isnan(x[i])) {
            out[i] = 1.0;
            continue;
        }
        std::size_t const begin = static_cast<std::size_t>(start);
        if (i - begin <= kDirect) {
            out[i] = 1.0 + static_cast<double>(CountDirect<Order>(x, begin, i));
            continue;
        }
        next[i] = head[begin];
        head[begin] = i;
        counted[i] = 1;
    }
    if (std::find(counted.begin(), counted.end(), 1) == counted.end()) {
        return out;
    }
    RankedCounts<Order> counts(x, length);
    for (std::size_t p = 0; p < length; ++p) {
        for (std::size_t i = head[p]; i != kNone; i = next[i]) {
            before[i] = counts.Beating(i);
        }
        if (counted[p]) {
            out[p] = 1.0 + static_cast<double>(counts.Beating(p) - before[p]);
        }
        counts.Add(p, 1);
    }
    return out;
}

template std::vector<double> ByCount<Higher>(std::vector<double> const&, std::uint64_t);
template std::vector<double> ByCount<Lower>(std::vector<double> const&, std::uint64_t);
template std::vector<double> BySeries<Higher>(std::vector<double> const&, std::vector<double> const&);
template std::vector<double> BySeries<Lower>(std::vector<double> const&, std::vector<double> const&);

}  // namespace rank_extreme
