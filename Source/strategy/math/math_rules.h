// What the per-bar math functions share: the bar-by-bar maps of bar_map.h
// and the Exec that widens number arguments over the bars before mapping.
// Each function keeps only its rule for one value (or one pair of values).
// No bar looks at any other bar: a marker gives the marker at its own bar
// only.
#ifndef FORMULA_STRATEGY_MATH_MATH_RULES_H
#define FORMULA_STRATEGY_MATH_MATH_RULES_H

#include <utility>
#include <vector>

#include "compiler/data_ext.h"
#include "compiler/environment.h"
#include "strategy/util/bar_map.h"
#include "strategy/util/strategy_rules.h"

namespace math_rules {

using Worker1 = DataExt (*)(DataExt const&);
using Worker2 = DataExt (*)(DataExt const&, DataExt const&);

// The bar maps every per-bar function uses.
using bar_map::MapBars;
using bar_map::MapBarPairs;
using bar_map::MapBarsWith;

// Exec of a one-argument function: a number is repeated once per bar, any
// other kind goes to the worker as it is (a text or drawing has no bars).
DataExt Exec1(std::vector<DataExt>& args, Environment const& env, Worker1 worker);
// Exec of a two-argument function that widens both sides the same way.
DataExt Exec2(std::vector<DataExt>& args, Environment const& env, Worker2 worker);

}  // namespace math_rules

#endif
