// The window ranks behind HOD and LOD: 1 plus the number of bars of the
// window before the current bar whose value strictly beats the current
// value (Higher or Lower, extreme_order.h). NaN never beats and a NaN bar
// ranks 1; the marker takes part as the number it is. Instead of scanning
// every window, the values are ranked once and counted in a Fenwick tree,
// so a call costs O(bars log bars) whatever the windows are.
#ifndef FORMULA_STRATEGY_REFERENCE_RANK_EXTREME_H
#define FORMULA_STRATEGY_REFERENCE_RANK_EXTREME_H

#include <cstdint>
#include <vector>

namespace rank_extreme {

// Number form: the window of bar i is its n - 1 bars before it, cut at bar
// 0 (n of 0 or 1: none). A marker bar outputs the marker. As long as x.
template <typename Order>
std::vector<double> ByCount(std::vector<double> const& x, std::uint64_t n);

// Series form: as long as the shorter of x and n. A bar where x or n holds
// the marker outputs the marker; the first other bar is the first valid
// bar. The window of bar i starts at int(i - N[i] + 1), never before the
// first valid bar, and ends at bar i - 1.
template <typename Order>
std::vector<double> BySeries(std::vector<double> const& x, std::vector<double> const& n);

}  // namespace rank_extreme

#endif
