// The runs behind TOPRANGE and LOWRANGE: at every bar, how many bars before
// it pass until one strictly beats its value (Higher or Lower,
// extreme_order.h); all of them when none does. A NaN never beats, and a NaN
// bar runs back to bar 0; markers take part as the number they are. One
// monotonic stack of the bars that can still end a run makes it O(bars).
#ifndef FORMULA_STRATEGY_REFERENCE_RUN_EXTREME_H
#define FORMULA_STRATEGY_REFERENCE_RUN_EXTREME_H

#include <vector>

namespace run_extreme {

// One output per element of x; a marker bar outputs the marker.
template <typename Order>
std::vector<double> Runs(std::vector<double> const& x);

}  // namespace run_extreme

#endif
