#include "strategy/reference/find_extreme.h"

#include <cmath>
#include <optional>
#include <utility>

#include "compiler/values.h"
#include "strategy/reference/extreme_order.h"
#include "strategy/reference/value_ranks.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace find_extreme {

template <typename Order>
void Selection<Order>::MoveUp(std::size_t position, Element candidate) {
    // A candidate never passes a parent of equal value.
    while (position > 0) {
        std::size_t const parent = (position - 1) / 2;
        if (!Order::Beats(heap_[parent].value, candidate.value)) {
            break;
        }
        heap_[position] = heap_[parent];
        position = parent;
    }
    heap_[position] = candidate;
}

template <typename Order>
void Selection<Order>::MoveDown(std::size_t length, Element candidate) {
    // The moving candidate passes children of equal value; of two equal
    // children the left one moves up.
    std::size_t position = 0;
    while (2 * position + 1 < length) {
        std::size_t child = 2 * position + 1;
        if (child + 1 < length && Order::Beats(heap_[child].value, heap_[child + 1].value)) {
            ++child;
        }
        if (Order::Beats(heap_[child].value, candidate.value)) {
            break;
        }
        heap_[position] = heap_[child];
        position = child;
    }
    heap_[position] = candidate;
}

template <typename Order>
void Selection<Order>::Offer(Element const& candidate) {
    double const kept = static_cast<double>(heap_.size());
    if (kept < limit_) {
        heap_.push_back(candidate);
        MoveUp(heap_.size() - 1, candidate);
    } else if (kept == limit_ && !heap_.empty() && Order::AtLeast(candidate.value, heap_.front().value)) {
        std::size_t const last = heap_.size() - 1;
        std::swap(heap_.front(), heap_[last]);
        if (last >= 2) {
            MoveDown(last, heap_.front());
        }
        MoveUp(last, candidate);
    }
}

namespace {

template <typename Order>
double Select(std::vector<double> const& x, std::size_t i, std::size_t begin, std::size_t end, double limit,
              Shows shows) {
    Selection<Order> selection(limit);
    for (std::size_t j = begin; j <= end; ++j) {
        selection.Offer(Element(static_cast<int>(j), x[j]));
    }
    if (selection.Empty()) {
        return values::kNoValue;
    }
    Element const& root = selection.Root();
    return shows == Shows::kValue ? root.value : static_cast<double>(i) - static_cast<double>(root.index);
}

// Windows of up to this many bars run the selection directly; longer ones
// ask the ranked window first.
constexpr std::uint64_t kDirectWindow = 64;

// The bars of a sliding window (they enter at its end and leave at its
// start, in bar order) held by the ranks of their values (value_ranks.h);
// NaN bars are only counted.
class RankedWindow {
public:
    explicit RankedWindow(std::vector<double> const& x)
        : ranks_(x, x.size()), held_at_(x.size() + 1, 0), latest_(x.size() + 1, 0) {}

    void Add(std::size_t j) {
        std::size_t const rank = ranks_.Rank(j);
        if (rank == ValueRanks::kNan) {
            ++nans_;
            return;
        }
        ranks_.Add(j, 1);
        ++held_at_[rank];
        latest_[rank] = j;
    }
    void Remove(std::size_t j) {
        std::size_t const rank = ranks_.Rank(j);
        if (rank == ValueRanks::kNan) {
            --nans_;
            return;
        }
        ranks_.Add(j, -1);
        --held_at_[rank];
    }

    bool HoldsNan() const { return nans_ != 0; }
    std::size_t Held() const { return static_cast<std::size_t>(ranks_.Held()); }
    // The rank of the k-th lowest value held, 1 <= k <= Held().
    std::size_t KthLowest(std::size_t k) const { return ranks_.KthLowest(static_cast<std::int64_t>(k)); }
    // How many bars held have this rank.
    std::size_t HeldAt(std::size_t rank) const { return held_at_[rank]; }
    // The latest bar added with this rank: one the window holds while
    // HeldAt(rank) is not 0, since bars leave in the order they came.
    std::size_t Latest(std::size_t rank) const { return latest_[rank]; }

private:
    ValueRanks ranks_;
    std::vector<std::size_t> held_at_;
    std::vector<std::size_t> latest_;
    std::size_t nans_ = 0;
};

// The selection's result from the ranked window where the window fixes it,
// else from the selection itself. Without a NaN in the window the root
// holds the T-th best value; a value held by one bar only fixes the bar
// too. Equal values are the same number except for -0 and +0, so for the
// value alone only a tie at zero needs the heap's own moves.
template <typename Order>
double SelectRanked(RankedWindow const& window, std::vector<double> const& x, std::size_t i,
                    std::size_t begin, std::size_t end, std::uint64_t t, Shows shows) {
    if (!window.HoldsNan()) {
        std::size_t const k = Order::kHighest ? window.Held() - static_cast<std::size_t>(t) + 1
                                              : static_cast<std::size_t>(t);
        std::size_t const rank = window.KthLowest(k);
        std::size_t const j = window.Latest(rank);
        if (window.HeldAt(rank) == 1) {
            // The bar as the selection's Element holds it.
            Element const root(static_cast<int>(j), x[j]);
            return shows == Shows::kValue ? root.value
                                          : static_cast<double>(i) - static_cast<double>(root.index);
        }
        if (shows == Shows::kValue && x[j] != 0.0) {
            return x[j];
        }
    }
    return Select<Order>(x, i, begin, end, static_cast<double>(t), shows);
}

}  // namespace

template <typename Order>
std::vector<double> ByCounts(std::vector<double> const& x, std::uint64_t n, std::uint64_t m,
                             std::uint64_t t, Shows shows) {
    std::vector<double> out;
    if (t > m || x.empty()) {
        return out;
    }
    out.reserve(x.size());
    // Long windows slide through a ranked window: bars [low, high) held.
    std::optional<RankedWindow> window;
    if (m > kDirectWindow) {
        window.emplace(x);
    }
    std::size_t low = 0;
    std::size_t high = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The window of bar i ends at e = i - n; it must reach t - 1 bars
        // before e. Written so that no count near 2^64 wraps.
        if (values::IsNoValue(x[i]) || t == 0 || i < n || i - n < t - 1) {
            out.push_back(values::kNoValue);
            continue;
        }
        std::size_t const end = static_cast<std::size_t>(i - n);
        std::size_t const begin = end >= m - 1 ? static_cast<std::size_t>(end - (m - 1)) : 0;
        if (!window) {
            out.push_back(Select<Order>(x, i, begin, end, static_cast<double>(t), shows));
            continue;
        }
        // Both ends only move on as i grows.
        for (; high <= end; ++high) {
            window->Add(high);
        }
        for (; low < begin; ++low) {
            window->Remove(low);
        }
        out.push_back(SelectRanked<Order>(*window, x, i, begin, end, t, shows));
    }
    return out;
}

template <typename Order>
std::vector<double> BySeries(std::vector<double> const& x, std::vector<double> const& n,
                             std::vector<double> const& m, std::vector<double> const& t, Shows shows) {
    std::size_t const length = R::CommonLength(x, n, m, t);
    std::vector<double> out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        double const back = n[i];
        double const span = m[i];
        double const rank = t[i];
        double const bar = static_cast<double>(i);
        // NaN fails the second test.
        if (back < 0.0 || span < 0.0 || rank < 0.0 || !(bar >= back + rank - 1.0)) {
            out.push_back(values::kNoValue);
            continue;
        }
        // The test above rounds (1 + 1e-17 - 1 is 0), so the end can still
        // lie before bar 0: no window then.
        double const last = std::trunc(bar - back);
        if (!(last >= 0.0)) {
            out.push_back(values::kNoValue);
            continue;
        }
        std::size_t const end = static_cast<std::size_t>(last);
        // A start before bar 0 (or NaN) is bar 0; a start after the end
        // (span 0) leaves the window empty.
        double const start = std::trunc(static_cast<double>(end) - span + 1.0);
        std::size_t const begin = start > 0.0 ? static_cast<std::size_t>(start) : 0;
        if (begin > end) {
            out.push_back(values::kNoValue);
            continue;
        }
        out.push_back(Select<Order>(x, i, begin, end, rank, shows));
    }
    return out;
}

template <typename Order>
DataExt Dispatch(std::vector<DataExt> const& args, Shows shows) {
    std::vector<double> const& x = args[0].getRawData();
    DataExt const* counts[3] = {&args[1], &args[2], &args[3]};
    int numbers = 0;
    int series = 0;
    for (DataExt const* count : counts) {
        numbers += count->isSingleNumberType() ? 1 : 0;
        series += count->isListType() ? 1 : 0;
    }
    if (numbers == 3) {
        return DataExt(ByCounts<Order>(x, R::ToCount(args[1].getSingleNumber()),
                                       R::ToCount(args[2].getSingleNumber()),
                                       R::ToCount(args[3].getSingleNumber()), shows));
    }
    if (series == 3) {
        return DataExt(BySeries<Order>(x, args[1].getRawData(), args[2].getRawData(), args[3].getRawData(), shows));
    }
    if (numbers == 0 || numbers + series < 3) {
        return DataExt();
    }
    std::vector<double> storage[3];
    std::vector<double> const* widened[3];
    for (int k = 0; k < 3; ++k) {
        widened[k] = &R::SeriesOrWidened(*counts[k], x.size(), storage[k]);
    }
    return DataExt(BySeries<Order>(x, *widened[0], *widened[1], *widened[2], shows));
}

template class Selection<Higher>;
template class Selection<Lower>;
template std::vector<double> ByCounts<Higher>(std::vector<double> const&, std::uint64_t, std::uint64_t,
                                              std::uint64_t, Shows);
template std::vector<double> ByCounts<Lower>(std::vector<double> const&, std::uint64_t, std::uint64_t,
                                             std::uint64_t, Shows);
template std::vector<double> BySeries<Higher>(std::vector<double> const&, std::vector<double> const&,
                                              std::vector<double> const&, std::vector<double> const&, Shows);
template std::vector<double> BySeries<Lower>(std::vector<double> const&, std::vector<double> const&,
                                             std::vector<double> const&, std::vector<double> const&, Shows);
template DataExt Dispatch<Higher>(std::vector<DataExt> const&, Shows);
template DataExt Dispatch<Lower>(std::vector<DataExt> const&, Shows);

}  // namespace find_extreme
