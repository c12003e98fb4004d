/*
 * Widens number arguments in place, then hands them to a worker; args is read unchecked, so it
 * must hold one element per operand.
 */
#include "strategy/math/math_rules.h"

namespace math_rules {

DataExt Exec1(std::vector<DataExt>& args, Environment const& env, Worker1 worker) {
    StrategyRules::WidenNumberToBars(args[0], env);
    return worker(args[0]);
}

DataExt Exec2(std::vector<DataExt>& args, Environment const& env, Worker2 worker) {
    StrategyRules::WidenNumberToBars(args[0], env);
    StrategyRules::WidenNumberToBars(args[1], env);
    return worker(args[0], args[1]);
}

}  // namespace math_rules
