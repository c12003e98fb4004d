#include "strategy/index/sar_strategy.h"

#include <utility>

#include "compiler/values.h"
#include "strategy/util/strategy_rules.h"
#include "strategy/util/strategy_util.h"

using R = StrategyRules;
using U = StrategyUtil;

namespace {

// stop + factor * (toward - stop), one operation at a time so that no
// compiler fuses the product and the sum into a differently rounded one.
double MoveStop(double stop, double factor, double toward) {
    double const distance = toward - stop;
    double const step = factor * distance;
    return stop + step;
}

}  // namespace

std::vector<double> RunSar(BarStore const& rows, std::uint64_t n, std::uint64_t step,
                           std::uint64_t max, SarOutput output) {
    std::vector<double> out;
    std::uint64_t const count = rows.size();
    if (count == 0 || count <= n) {
        return out;
    }
    out.reserve(rows.size());
    double const step_fraction = static_cast<double>(step) / 100.0;
    double const ceiling = static_cast<double>(max) / 100.0;
    if (n == 0 || step_fraction > ceiling) {
        out.assign(static_cast<std::size_t>(n), values::kNoValue);
        out.resize(rows.size(), 0.0);
        return out;
    }

    // The opening window fixes the first stop; a NaN price never replaces
    // the value kept.
    double lowest = U::Low(rows, 0);
    double highest = U::High(rows, 0);
    for (std::uint64_t i = 0; i < n; ++i) {
        double const low = U::Low(rows, i);
        double const high = U::High(rows, i);
        if (low < lowest) lowest = low;
        if (high > highest) highest = high;
        out.push_back(values::kNoValue);
    }

    // The close of the window's last bar against the open of its first.
    bool rising = U::Close(rows, n - 1) - U::Open(rows, 0) > 0.0;
    double high = U::High(rows, n);
    double low = U::Low(rows, n);
    double stop;
    double extreme;
    if (rising) {
        stop = lowest;
        extreme = high > highest ? high : highest;
    } else {
        stop = highest;
        extreme = low < lowest ? low : lowest;
    }
    double factor = step_fraction;
    out.push_back(output == SarOutput::kStop ? stop : 0.0);

    // The stop moves toward the previous bar's high (rising) or low
    // (falling); the extreme point only becomes the stop at a reversal.
    for (std::uint64_t i = n + 1; i < count; ++i) {
        double const prev_high = high;
        double const prev_low = low;
        high = U::High(rows, i);
        low = U::Low(rows, i);
        double turn = 0.0;
        bool reversed;
        double next_stop;
        double next_extreme;
        if (rising) {
            next_stop = MoveStop(stop, factor, prev_high);
            next_extreme = high > extreme ? high : extreme;
            reversed = next_stop > low;
            if (reversed) {
                rising = false;
                stop = next_extreme;
                extreme = low;
                turn = -1.0;
            }
        } else {
            next_stop = MoveStop(stop, factor, prev_low);
            next_extreme = low < extreme ? low : extreme;
            reversed = high > next_stop;
            if (reversed) {
                rising = true;
                stop = next_extreme;
                extreme = high;
                turn = 1.0;
            }
        }
        if (reversed) {
            factor = step_fraction;
        } else {
            stop = next_stop;
            extreme = next_extreme;
            double const grown = factor + step_fraction;
            factor = ceiling < grown ? ceiling : grown;
        }
        out.push_back(output == SarOutput::kStop ? stop : turn);
    }
    return out;
}

DataExt Sar(BarStore const& rows, std::uint64_t n, std::uint64_t step, std::uint64_t max) {
    return DataExt(RunSar(rows, n, step, max, SarOutput::kStop));
}

DataExt SarStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    for (std::size_t k = 0; k < 3; ++k) {
        if (!args[k].isSingleNumberType()) {
            return DataExt();
        }
    }
    return Sar(env.rows, R::ToCount(args[0].getSingleNumber()), R::ToCount(args[1].getSingleNumber()),
               R::ToCount(args[2].getSingleNumber()));
}
