#include "strategy/reference/window_extreme.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "strategy/reference/extreme_order.h"
#include "strategy/util/series_walk.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace window_extreme {

namespace {

double Shown(double value) { return R::IsNoValue(value) ? 0.0 : value; }

double Show(std::vector<double> const& x, std::size_t i, std::size_t extreme, Shows shows) {
    return shows == Shows::kValue ? Shown(x[extreme]) : static_cast<double>(i - extreme);
}

// The first index kept on `stack` (indices in increasing order) that is not
// before `begin`; `stack` must hold one. Searched from the back in growing
// steps, so a short window costs a few steps however long the stack is.
std::size_t FirstFrom(std::vector<std::size_t> const& stack, std::size_t begin) {
    std::size_t low = stack.size() - 1;  // stack[low] >= begin
    std::size_t step = 1;
    while (low > 0) {
        std::size_t const probe = low >= step ? low - step : 0;
        if (stack[probe] < begin) {
            return *std::lower_bound(stack.begin() + static_cast<std::ptrdiff_t>(probe) + 1,
                                     stack.begin() + static_cast<std::ptrdiff_t>(low), begin);
        }
        low = probe;
        step *= 2;
    }
    return stack.front();
}

}  // namespace

template <typename Order, typename Span>
std::vector<double> Sliding(std::vector<double> const& x, Span span, Ties ties, Shows shows) {
    SeriesWalk walk(x);
    std::deque<std::size_t> queue;
    for (std::size_t i = walk.first; i < x.size(); ++i) {
        while (!queue.empty() && span.Leaves(i, queue.front())) {
            queue.pop_front();
        }
        while (!queue.empty() && (ties == Ties::kLatest ? Order::AtLeast(x[i], x[queue.back()])
                                                        : Order::Beats(x[i], x[queue.back()]))) {
            queue.pop_back();
        }
        queue.push_back(i);
        walk.out.push_back(Show(x, i, queue.front(), shows));
    }
    return std::move(walk.out);
}

template <typename Order>
std::vector<double> Running(std::vector<double> const& x, Shows shows) {
    SeriesWalk walk(x);
    std::size_t extreme = walk.first;
    for (std::size_t i = walk.first; i < x.size(); ++i) {
        if (Order::Beats(x[i], x[extreme])) {
            extreme = i;
        }
        walk.out.push_back(Show(x, i, extreme, shows));
    }
    return std::move(walk.out);
}

template <typename Order>
std::vector<double> SeriesValue(std::vector<double> const& x, std::vector<double> const& n) {
    SeriesWalk walk(x, R::CommonLength(x, n));
    // The bars that are the latest best of some window ending at i: no later
    // bar is at least as good. A window's answer is the oldest of them inside
    // it. NaN never wins, so it is never kept.
    std::vector<std::size_t> stack;
    for (std::size_t i = 0; i < walk.length; ++i) {
        if (!std::isnan(x[i])) {
            while (!stack.empty() && Order::AtLeast(x[i], x[stack.back()])) {
                stack.pop_back();
            }
            stack.push_back(i);
        }
        if (i < walk.first) {
            continue;
        }
        double const period = n[i];
        std::uint64_t const count = (std::isnan(period) || period < 0.0) ? 0 : R::ToCount(period);
        if (i == walk.first || count == 0) {
            walk.out.push_back(x[i]);
            continue;
        }
        std::size_t const begin = count > i ? 0 : i + 1 - static_cast<std::size_t>(count);
        if (stack.empty() || stack.back() < begin) {
            walk.out.push_back(std::nan(""));  // only NaN in the window
        } else {
            walk.out.push_back(Shown(x[FirstFrom(stack, begin)]));
        }
    }
    return std::move(walk.out);
}

template <typename Order>
std::vector<double> SeriesBarsSince(std::vector<double> const& x, std::vector<double> const& n) {
    SeriesWalk walk(x, R::CommonLength(x, n));
    // The queue a window walk builds from bar 0 keeps the same bars, from
    // the window's start on, as one built from that start: whether a bar
    // survives depends only on the bars after it. So one queue, never
    // trimmed at the front, serves every window. A NaN is kept and shields
    // the bars before it.
    std::vector<std::size_t> stack;
    for (std::size_t i = walk.first; i < walk.length; ++i) {
        while (!stack.empty() && Order::Beats(x[i], x[stack.back()])) {
            stack.pop_back();
        }
        stack.push_back(i);
        double const period = n[i];
        if (std::isnan(period) || period < 0.0) {
            walk.out.push_back(0.0);  // no bar in the window
            continue;
        }
        std::int64_t const begin =
            period == 0.0 ? static_cast<std::int64_t>(walk.first)
                          : R::IntWindowStart(static_cast<double>(i) - period + 1.0, walk.first);
        if (begin > static_cast<std::int64_t>(i)) {
            walk.out.push_back(0.0);
            continue;
        }
        walk.out.push_back(static_cast<double>(i - FirstFrom(stack, static_cast<std::size_t>(begin))));
    }
    return std::move(walk.out);
}

template std::vector<double> Sliding<Higher, CountSpan>(std::vector<double> const&, CountSpan, Ties, Shows);
template std::vector<double> Sliding<Lower, CountSpan>(std::vector<double> const&, CountSpan, Ties, Shows);
template std::vector<double> Sliding<Higher, DoubleSpan>(std::vector<double> const&, DoubleSpan, Ties, Shows);
template std::vector<double> Running<Higher>(std::vector<double> const&, Shows);
template std::vector<double> Running<Lower>(std::vector<double> const&, Shows);
template std::vector<double> SeriesValue<Higher>(std::vector<double> const&, std::vector<double> const&);
template std::vector<double> SeriesValue<Lower>(std::vector<double> const&, std::vector<double> const&);
template std::vector<double> SeriesBarsSince<Higher>(std::vector<double> const&, std::vector<double> const&);
template std::vector<double> SeriesBarsSince<Lower>(std::vector<double> const&, std::vector<double> const&);

}  // namespace window_extreme
