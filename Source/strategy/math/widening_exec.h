// The Exec of the per-bar math functions that take numbers in place of
// series: every number argument is widened to one copy per bar, then the
// function's worker maps the series bar by bar (bar_map.h).
#ifndef FORMULA_STRATEGY_MATH_WIDENING_EXEC_H
#define FORMULA_STRATEGY_MATH_WIDENING_EXEC_H

#include <vector>

#include "compiler/data_ext.h"
#include "compiler/environment.h"

namespace widening_exec {

using Worker1 = DataExt (*)(DataExt const&);
using Worker2 = DataExt (*)(DataExt const&, DataExt const&);

// Exec of a one-argument function: a number is repeated once per bar, any
// other kind goes to the worker as it is (a text or drawing has no bars).
DataExt Exec1(std::vector<DataExt>& args, Environment const& env, Worker1 worker);
// Exec of a two-argument function that widens both sides the same way.
DataExt Exec2(std::vector<DataExt>& args, Environment const& env, Worker2 worker);

}  // namespace widening_exec

#endif
