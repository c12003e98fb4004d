/*
 * Walks two condition series together, carrying only the previous bar's two truth values, which
 * select what makes the current bar fire.
 */
#include "strategy/reference/altfilter_strategy.h"

#include <utility>

#include "compiler/values.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt AltFilter(DataExt const& a, DataExt const& b) {
    std::vector<double> const& as = a.getRawData();
    std::vector<double> const& bs = b.getRawData();
    std::size_t const length = R::CommonLength(as, bs);
    std::vector<double> out(as.size(), 0.0);
    std::size_t const first = R::FirstValidBar({&as, &bs}, length);
    for (std::size_t i = 0; i < first; ++i) {
        out[i] = values::kNoValue;
    }
    // Whether A and B were true on the previous bar; both false at the first
    // valid bar, where either one fires.
    bool was_a = false;
    bool was_b = false;
    for (std::size_t i = first; i < length; ++i) {
        bool const is_a = values::IsTrue(as[i]);
        bool const is_b = values::IsTrue(bs[i]);
        bool fire = false;
        // Equal flags cover both false and both true, so after a bar with both true either one is
        // enough again. For A = 1,1,0,0 and B = 0,0,0,1 the output is 1,0,1,1.
        if (was_a == was_b) {
            fire = is_a || is_b;
        } else if (was_a) {
            fire = !is_a;
        } else {
            fire = !is_b;
        }
        out[i] = R::Truth(fire);
        // Updated only after the decision, and whether or not the bar fired: the state follows the
        // conditions, not the output.
        was_a = is_a;
        was_b = is_b;
    }
    return DataExt(std::move(out));
}

DataExt AltFilterStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return AltFilter(args[0], args[1]);
}
