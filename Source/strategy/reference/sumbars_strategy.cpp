#include "strategy/reference/sumbars_strategy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "compiler/values.h"
#include "strategy/util/series_walk.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace {

// What bar i's walk from bar i back to bar 0 would find out about
// "never reaches the threshold", answered in constant time per bar with a
// bound that is never wrong: it only says yes when every sum the walk forms,
// rounding included, stays below the threshold. Anything it cannot decide
// is left to the walk itself.
class NeverReached {
public:
    explicit NeverReached(std::vector<double> const& in) {
        std::size_t const n = in.size();
        prefix_.resize(n + 1, 0.0);
        lowest_.resize(n + 1, 0.0);
        magnitude_.resize(n + 1, 0.0);
        non_finite_.resize(n + 1, 0);
        for (std::size_t k = 0; k < n; ++k) {
            double const value = values::IsNoValue(in[k]) ? 0.0 : in[k];
            bool const finite = std::isfinite(value);
            non_finite_[k + 1] = non_finite_[k] + (finite ? 0 : 1);
            prefix_[k + 1] = prefix_[k] + (finite ? value : 0.0);
            lowest_[k + 1] = std::min(lowest_[k], prefix_[k + 1]);
            magnitude_[k + 1] = magnitude_[k] + (finite ? std::fabs(value) : 0.0);
        }
    }

    // True when no sum of the values i, i-1, ..., j (for any j) added
    // newest first in doubles reaches `threshold`.
    bool At(std::size_t i, double threshold) const {
        if (non_finite_[i + 1] != 0 || std::isnan(threshold)) {
            return false;
        }
        // Each exact sum of bars j..i is prefix[i+1] - prefix[j], at most
        // prefix[i+1] - lowest[i]. Every double sum here (the walk's and the
        // prefixes') is within (bars + 2) * 2^-53 * magnitude of its exact
        // value, plus underflow; the margin takes several times that.
        double const bars = static_cast<double>(i + 2);
        double const margin = 8.0 * bars * std::numeric_limits<double>::epsilon() * magnitude_[i + 1] +
                              8.0 * bars * std::numeric_limits<double>::denorm_min();
        double const highest = prefix_[i + 1] - lowest_[i];
        return highest + margin < threshold && std::isfinite(highest + margin);
    }

private:
    std::vector<double> prefix_;     // prefix_[k]: values of bars 0..k-1, markers as 0
    std::vector<double> lowest_;     // lowest_[k]: least of prefix_[0..k]
    std::vector<double> magnitude_;  // magnitude_[k]: absolute values of bars 0..k-1
    std::vector<std::size_t> non_finite_;  // non_finite_[k]: infinities and NaN among bars 0..k-1
};

}  // namespace

DataExt SumBars(DataExt const& x, DataExt const& a) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& thresholds = a.getRawData();
    std::size_t const length = R::CommonLength(in, thresholds);
    SeriesWalk walk(in, length);
    if (walk.first >= length) {
        return walk.Result();
    }
    NeverReached const never(in);
    for (std::size_t i = walk.first; i < length; ++i) {
        double const threshold = thresholds[i];
        if (never.At(i, threshold)) {
            walk.out.push_back(static_cast<double>(i));
            continue;
        }
        double sum = 0.0;
        bool reached = false;
        std::size_t j = i + 1;
        while (j > 0 && !reached) {
            --j;
            if (!values::IsNoValue(in[j])) {
                sum += in[j];
                reached = sum >= threshold;
            }
        }
        if (reached) {
            walk.out.push_back(static_cast<double>(i - j + 1));
        } else if (!std::isnan(sum) && !std::isnan(threshold)) {
            walk.out.push_back(static_cast<double>(i));
        }
    }
    return walk.Result();
}

DataExt SumBarsStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    DataExt const& x = args[0];
    DataExt& a = args[1];
    if (!a.isListType() && !a.isSingleNumberType()) {
        return DataExt();
    }
    R::WidenNumber(a, x.getRawData().size());
    return SumBars(x, a);
}
