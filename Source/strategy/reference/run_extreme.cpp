#include "strategy/reference/run_extreme.h"

#include <cmath>
#include <cstddef>

#include "compiler/values.h"
#include "strategy/reference/extreme_order.h"

namespace run_extreme {

template <typename Order>
std::vector<double> Runs(std::vector<double> const& x) {
    std::vector<double> out;
    out.reserve(x.size());
    // Bars that no later bar has matched or beaten: the only ones that can
    // end a later run. NaN never ends one, so it never goes in.
    std::vector<std::size_t> stack;
    for (std::size_t i = 0; i < x.size(); ++i) {
        double const v = x[i];
        if (std::isnan(v)) {
            out.push_back(static_cast<double>(i));
            continue;
        }
        // A bar at most as good as v can end no run that v would not end
        // sooner.
        while (!stack.empty() && !Order::Beats(x[stack.back()], v)) {
            stack.pop_back();
        }
        if (values::IsNoValue(v)) {
            out.push_back(values::kNoValue);
        } else {
            out.push_back(stack.empty() ? static_cast<double>(i) : static_cast<double>(i - 1 - stack.back()));
        }
        stack.push_back(i);
    }
    return out;
}

template std::vector<double> Runs<Higher>(std::vector<double> const&);
template std::vector<double> Runs<Lower>(std::vector<double> const&);

}  // namespace run_extreme
