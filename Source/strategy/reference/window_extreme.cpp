#include "strategy/reference/window_extreme.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "compiler/values.h"
#include "strategy/reference/extreme_order.h"
#include "strategy/util/series_walk.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace window_extreme {

namespace {

double Shown(double value) { return values::IsNoValue(value) ? 0.0 : value; }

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

// What the queue keeps of a run of bars, as a summary two adjacent runs
// combine: a NaN never leaves the back of the queue, so no bar after it
// displaces one before it, and the front is the best bar of the run before
// its first NaN (the earliest or the latest of equal ones). `best` is kNone
// when the run starts with a NaN, which then is the front itself.
struct Kept {
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t best;
    bool blocked;  // a NaN lies in the run
};

Kept Leaf(std::vector<double> const& x, std::size_t j) {
    return std::isnan(x[j]) ? Kept{Kept::kNone, true} : Kept{j, false};
}

// The run `earlier` followed by the run `later`.
template <typename Order, Ties ties>
Kept Combine(std::vector<double> const& x, Kept earlier, Kept later) {
    if (earlier.blocked) {
        return earlier;
    }
    if (later.best == Kept::kNone) {
        return Kept{earlier.best, true};
    }
    double const a = x[earlier.best];
    double const b = x[later.best];
    bool const take = ties == Ties::kLatest ? Order::AtLeast(b, a) : Order::Beats(b, a);
    return Kept{take ? later.best : earlier.best, later.blocked};
}

// The queue's front for windows of exactly `bars` bars (cut at the first
// valid bar): blocks of `bars` bars from the first valid bar; a window is the
// end of one block (its suffix) followed by the start of the next (its
// prefix), so every bar costs a few steps whatever the window.
template <typename Order, Ties ties>
std::vector<double> Blocks(std::vector<double> const& x, std::size_t bars, Shows shows) {
    SeriesWalk walk(x);
    std::size_t const first = walk.first;
    std::size_t const n = x.size();
    // Suffixes of the block before the current one.
    std::vector<Kept> suffix(std::min(bars, n - first));
    for (std::size_t start = first; start < n; start += std::min(bars, n - start)) {
        std::size_t const stop = start + std::min(bars, n - start);
        Kept prefix{Kept::kNone, true};
        for (std::size_t i = start; i < stop; ++i) {
            prefix = i == start ? Leaf(x, i) : Combine<Order, ties>(x, prefix, Leaf(x, i));
            std::size_t const s = i - first + 1 > bars ? i + 1 - bars : first;
            Kept const window = s == start ? prefix : Combine<Order, ties>(x, suffix[s - (start - bars)], prefix);
            walk.out.push_back(Show(x, i, window.best == Kept::kNone ? s : window.best, shows));
        }
        if (stop - start == bars) {
            for (std::size_t j = stop; j-- > start;) {
                suffix[j - start] =
                    j + 1 == stop ? Leaf(x, j) : Combine<Order, ties>(x, Leaf(x, j), suffix[j - start + 1]);
            }
        }
    }
    return std::move(walk.out);
}

template <typename Order, typename Span>
std::vector<double> Sliding(std::vector<double> const& x, Span span, Ties ties, Shows shows) {
    std::uint64_t const bars = span.Bars();
    if (bars != 0) {
        std::size_t const length = static_cast<std::size_t>(std::min<std::uint64_t>(bars, x.size() + 1));
        return ties == Ties::kLatest ? Blocks<Order, Ties::kLatest>(x, length, shows)
                                     : Blocks<Order, Ties::kEarliest>(x, length, shows);
    }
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
