/*
 * Widens number arguments, then calls the worker, which therefore needs no case for a single
 * number.
 */
#include "strategy/math/widening_exec.h"

#include "strategy/util/strategy_rules.h"

namespace widening_exec {

// Overwrites args[0], so callers pass a vector they own, as the by-value Exec methods do.
DataExt Exec1(std::vector<DataExt>& args, Environment const& env, Worker1 worker) {
    StrategyRules::WidenNumberToBars(args[0], env);
    return worker(args[0]);
}

DataExt Exec2(std::vector<DataExt>& args, Environment const& env, Worker2 worker) {
    StrategyRules::WidenNumberToBars(args[0], env);
    StrategyRules::WidenNumberToBars(args[1], env);
    return worker(args[0], args[1]);
}

}  // namespace widening_exec
