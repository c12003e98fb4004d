#include "strategy/reference/rank_extreme.h"

#include <algorithm>
#include <cmath>

#include "strategy/reference/extreme_order.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace rank_extreme {

namespace {

// The values of x held in a Fenwick tree over their ranks among the
// distinct non-NaN values of x (-0 and +0 are one value).
template <typename Order>
class RankedCounts {
public:
    explicit RankedCounts(std::vector<double> const& x, std::size_t length) : x_(x) {
        for (std::size_t j = 0; j < length; ++j) {
            if (!std::isnan(x[j])) {
                sorted_.push_back(x[j]);
            }
        }
        std::sort(sorted_.begin(), sorted_.end());
        sorted_.erase(std::unique(sorted_.begin(), sorted_.end()), sorted_.end());
        tree_.assign(sorted_.size() + 1, 0);
    }

    void Add(std::size_t j, std::int64_t delta) {
        if (std::isnan(x_[j])) {
            return;
        }
        for (std::size_t k = RankOf(x_[j]) + 1; k < tree_.size(); k += k & (~k + 1)) {
            tree_[k] += delta;
        }
    }

    // How many values held strictly beat v; 0 for a NaN v.
    std::int64_t Beating(double v) const {
        if (std::isnan(v)) {
            return 0;
        }
        std::size_t const rank = RankOf(v);
        return Order::kHighest ? Below(sorted_.size()) - Below(rank + 1) : Below(rank);
    }

private:
    std::size_t RankOf(double v) const {
        return static_cast<std::size_t>(std::lower_bound(sorted_.begin(), sorted_.end(), v) - sorted_.begin());
    }
    // How many values held have a rank below `rank`.
    std::int64_t Below(std::size_t rank) const {
        std::int64_t sum = 0;
        for (std::size_t k = rank; k > 0; k -= k & (~k + 1)) {
            sum += tree_[k];
        }
        return sum;
    }

    std::vector<double> const& x_;
    std::vector<double> sorted_;
    std::vector<std::int64_t> tree_;
};

}  // namespace

template <typename Order>
std::vector<double> ByCount(std::vector<double> const& x, std::uint64_t n) {
    std::vector<double> out;
    out.reserve(x.size());
    RankedCounts<Order> counts(x, x.size());
    // The window [begin, i) slides: both ends only move forward.
    std::size_t begin = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::size_t const start = n == 0 ? i + 1 : (i + 1 >= n ? static_cast<std::size_t>(i + 1 - n) : 0);
        if (i > 0) {
            counts.Add(i - 1, 1);
        }
        for (; begin < std::min(start, i); ++begin) {
            counts.Add(begin, -1);
        }
        if (R::IsNoValue(x[i])) {
            out.push_back(R::kNoValue);
        } else {
            out.push_back(start >= i ? 1.0 : 1.0 + static_cast<double>(counts.Beating(x[i])));
        }
    }
    return out;
}

template <typename Order>
std::vector<double> BySeries(std::vector<double> const& x, std::vector<double> const& n) {
    std::size_t const length = R::CommonLength(x, n);
    std::vector<double> out(length, R::kNoValue);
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
        if (R::IsNoValue(x[i]) || R::IsNoValue(n[i])) {
            continue;
        }
        first = std::min(first, i);
        std::int64_t const start = R::IntWindowStart(static_cast<double>(i) - n[i] + 1.0, first);
        if (start >= static_cast<std::int64_t>(i) || std::isnan(x[i])) {
            out[i] = 1.0;
            continue;
        }
        std::size_t const begin = static_cast<std::size_t>(start);
        next[i] = head[begin];
        head[begin] = i;
        counted[i] = 1;
    }
    RankedCounts<Order> counts(x, length);
    for (std::size_t p = 0; p < length; ++p) {
        for (std::size_t i = head[p]; i != kNone; i = next[i]) {
            before[i] = counts.Beating(x[i]);
        }
        if (counted[p]) {
            out[p] = 1.0 + static_cast<double>(counts.Beating(x[p]) - before[p]);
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
