#include "strategy/reference/rank_extreme.h"

#include <algorithm>
#include <cmath>

#include "strategy/reference/extreme_order.h"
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

// The values of x held in a Fenwick tree over their ranks among the
// distinct non-NaN values of x (-0 and +0 are one value).
template <typename Order>
class RankedCounts {
public:
    RankedCounts(std::vector<double> const& x, std::size_t length) : rank_(length, kNan) {
        std::vector<std::size_t> order;
        order.reserve(length);
        for (std::size_t j = 0; j < length; ++j) {
            if (!std::isnan(x[j])) {
                order.push_back(j);
            }
        }
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return x[a] < x[b]; });
        std::size_t distinct = 0;
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (k > 0 && x[order[k - 1]] < x[order[k]]) {
                ++distinct;
            }
            rank_[order[k]] = distinct + 1;
        }
        tree_.assign(order.empty() ? 1 : distinct + 2, 0);
    }

    void Add(std::size_t j, std::int64_t delta) {
        if (rank_[j] == kNan) {
            return;
        }
        held_ += delta;
        for (std::size_t k = rank_[j]; k < tree_.size(); k += k & (~k + 1)) {
            tree_[k] += delta;
        }
    }

    // How many values held strictly beat the value of bar j; 0 for a NaN.
    std::int64_t Beating(std::size_t j) const {
        if (rank_[j] == kNan) {
            return 0;
        }
        return Order::kHighest ? held_ - AtMost(rank_[j]) : AtMost(rank_[j] - 1);
    }

private:
    static constexpr std::size_t kNan = 0;

    // How many values held have a rank of at most `rank`.
    std::int64_t AtMost(std::size_t rank) const {
        std::int64_t sum = 0;
        for (std::size_t k = rank; k > 0; k -= k & (~k + 1)) {
            sum += tree_[k];
        }
        return sum;
    }

    std::vector<std::size_t> rank_;  // from 1, kNan for NaN
    std::vector<std::int64_t> tree_;
    std::int64_t held_ = 0;
};

}  // namespace

template <typename Order>
std::vector<double> ByCount(std::vector<double> const& x, std::uint64_t n) {
    std::vector<double> out;
    out.reserve(x.size());
    if (n <= kDirect) {
        for (std::size_t i = 0; i < x.size(); ++i) {
            std::size_t const begin = i + 1 >= n ? static_cast<std::size_t>(i + 1 - n) : 0;
            out.push_back(R::IsNoValue(x[i]) ? R::kNoValue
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
        out.push_back(R::IsNoValue(x[i]) ? R::kNoValue : 1.0 + static_cast<double>(counts.Beating(i)));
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
