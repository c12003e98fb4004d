// The run count behind UPNDAY and DOWNNDAY: strict steps in a row, one
// direction or the other.
#ifndef FORMULA_STRATEGY_LOGIC_STEP_RUN_H
#define FORMULA_STRATEGY_LOGIC_STEP_RUN_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "compiler/data_ext.h"
#include "strategy/util/strategy_rules.h"

namespace step_run {

// As long as in: bar i gives 1 when the run of bars ending at it, each with
// steps(in[i - 1], in[i]) true, is at least threshold(i) long, else 0. A
// step that fails (an equal value, a step the other way, a NaN) ends the
// run. The loop stops at `length` and the bars after it keep their 0.
template <typename Steps, typename Threshold>
DataExt AtLeast(std::vector<double> const& in, std::size_t length, Steps steps, Threshold threshold) {
    std::vector<double> out(in.size(), 0.0);
    std::uint64_t run = 0;
    for (std::size_t i = 0; i < length; ++i) {
        run = (i > 0 && steps(in[i - 1], in[i])) ? run + 1 : 0;
        out[i] = StrategyRules::Truth(threshold(i) <= static_cast<double>(run));
    }
    return DataExt(std::move(out));
}

}  // namespace step_run

#endif
