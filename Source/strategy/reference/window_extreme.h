// The window extremes behind HHV, LLV, HHVBARS and LLVBARS, for either
// direction (extreme_order.h). Every form makes one pass over X: a number
// window slides a monotonic queue of bar indices (a window of a fixed number
// of bars gets the queue's answer by blocks instead), a series window answers
// each bar from a monotonic stack searched from its back.
#ifndef FORMULA_STRATEGY_REFERENCE_WINDOW_EXTREME_H
#define FORMULA_STRATEGY_REFERENCE_WINDOW_EXTREME_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace window_extreme {

// What a form outputs for the bar holding the extreme: its value (the marker
// shown as 0.0) or how many bars ago it stands.
enum class Shows { kValue, kBarsSince };
// Which of equal extremes a sliding window keeps at its front.
enum class Ties { kEarliest, kLatest };

// A sliding window whose bar j leaves at bar i when i - j >= count, or, for
// a span given as a double, when j <= i - span in doubles (so 2.5 keeps three
// bars, anything below 1 the current bar alone and NaN every bar).
// Bars() is how many bars the window holds at every bar, or 0 where that is
// not one whole number for all bars (the queue alone then decides).
struct CountSpan {
    std::uint64_t count;
    bool Leaves(std::size_t i, std::size_t j) const { return static_cast<std::uint64_t>(i - j) >= count; }
    std::uint64_t Bars() const { return count == 0 ? 1 : count; }
};
struct DoubleSpan {
    double span;
    bool Leaves(std::size_t i, std::size_t j) const {
        return static_cast<double>(j) <= static_cast<double>(i) - span;
    }
    // Below 1 the bar alone; a whole span up to 2^52 keeps that many bars
    // (i - span is exact there); a fractional, NaN or larger one: 0.
    std::uint64_t Bars() const {
        if (span < 1.0) {
            return 1;
        }
        if (span <= 4503599627370496.0 && span == static_cast<double>(static_cast<std::uint64_t>(span))) {
            return static_cast<std::uint64_t>(span);
        }
        return 0;
    }
};

// Leading markers stay; from the first valid bar on every bar is pushed
// (later markers as -100000) and shows the queue's front. Where the window
// holds a fixed number of bars, the front is found by blocks instead of the
// queue, with the same result.
template <typename Order, typename Span>
std::vector<double> Sliding(std::vector<double> const& x, Span span, Ties ties, Shows shows);

// The extreme since the first valid bar; a bar replaces it only when it
// strictly beats it, so the earliest of equal extremes counts.
template <typename Order>
std::vector<double> Running(std::vector<double> const& x, Shows shows);

// HHV/LLV with a series N: as long as the shorter of x and n. At the first
// valid bar, and where N[i] gives no count (0, negative, NaN, 2^64 or more),
// X[i] itself; else the extreme of the last N[i] bars cut at bar 0 (leading
// markers take part), the latest of equal values, NaN skipped, NaN when the
// window holds only NaN, the marker shown as 0.0.
template <typename Order>
std::vector<double> SeriesValue(std::vector<double> const& x, std::vector<double> const& n);

// HHVBARS/LLVBARS with a series N: as long as the shorter of x and n. The
// window of bar i starts at int(i - N[i] + 1), never before the first valid
// bar (N[i] of 0: at it); the output counts back to the earliest of equal
// extremes, a NaN ending the stretch that can hold the extreme. A window
// without a bar (N[i] negative, NaN or the marker) gives 0.
template <typename Order>
std::vector<double> SeriesBarsSince(std::vector<double> const& x, std::vector<double> const& n);

}  // namespace window_extreme

#endif
