// The window search behind FINDHIGH, FINDLOW, FINDHIGHBARS and FINDLOWBARS:
// at every bar a fresh scan of the window that keeps the T best candidates in
// a small binary heap whose root is the worst of them, so the root is the
// T-th extreme. Which of equal values the root holds is fixed by the exact
// moves of this heap, so it is written out here and not left to a standard
// library heap. With counts and a long window, the bars of the sliding window
// are also held by value rank, which gives the root without a scan wherever
// the heap's moves cannot matter (see SelectRanked).
#ifndef FORMULA_STRATEGY_REFERENCE_FIND_EXTREME_H
#define FORMULA_STRATEGY_REFERENCE_FIND_EXTREME_H

#include <cstdint>
#include <vector>

#include "compiler/data_ext.h"
#include "strategy/util/element.h"

namespace find_extreme {

// What a bar outputs for the selected candidate: its value, or how many bars
// back from the current bar it stands.
enum class Shows { kValue, kBarsBack };

// The heap of the search for one bar; Order is Higher or Lower
// (extreme_order.h). Offer the window's bars oldest first.
template <typename Order>
class Selection {
public:
    // Keeps at most `limit` candidates; a double so that a fractional limit
    // fills the heap up to the next whole number and then takes no more.
    explicit Selection(double limit) : limit_(limit) {}
    void Offer(Element const& candidate);
    bool Empty() const { return heap_.empty(); }
    // The worst candidate kept: the limit-th best when the heap is full.
    Element const& Root() const { return heap_.front(); }

private:
    void MoveUp(std::size_t position, Element candidate);
    void MoveDown(std::size_t length, Element candidate);

    double limit_;
    std::vector<Element> heap_;
};

// Counts as numbers: an empty series when t > m; else one output per bar of
// x, the marker where x holds it, where fewer than t bars lie between bar 0
// and n bars back, or where t is 0. Windows over 64 bars slide through a
// ranked window; the results are the heap's.
template <typename Order>
std::vector<double> ByCounts(std::vector<double> const& x, std::uint64_t n, std::uint64_t m,
                             std::uint64_t t, Shows shows);

// Counts as series, read at each bar: as long as the shortest of the four.
// The marker where a count is negative, where N[i] or T[i] is NaN, where bar
// i - N[i] - T[i] + 1 lies before bar 0, or where the window holds nothing
// the heap can keep. A NaN M[i] starts the window at bar 0.
template <typename Order>
std::vector<double> BySeries(std::vector<double> const& x, std::vector<double> const& n,
                             std::vector<double> const& m, std::vector<double> const& t, Shows shows);

// The choice between the two forms by the kinds of N, M and T: all numbers
// the counts, all series the series form, no number at all DataExt(); a mix
// of numbers and series widens each number to the length of x. A text or a
// drawing in a mix gives DataExt(), since it holds no number to widen.
template <typename Order>
DataExt Dispatch(std::vector<DataExt> const& args, Shows shows);

}  // namespace find_extreme

#endif
