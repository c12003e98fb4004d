#include "strategy/logic/longcross_strategy.h"

#include <algorithm>
#include <limits>

#include "compiler/values.h"
#include "strategy/util/series_walk.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt LongCross(DataExt const& a, DataExt const& b, std::uint64_t n) {
    std::vector<double> const& up = a.getRawData();
    std::vector<double> const& down = b.getRawData();
    std::size_t const length = R::CommonLength(up, down);
    SeriesWalk walk({&up, &down}, length);
    // first + n saturates: a count past every bar (a negative N) keeps the
    // whole rest in warm-up instead of wrapping to a small end.
    std::uint64_t const max = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t const warm_end = n > max - walk.first ? max : walk.first + n;
    double const needed = static_cast<double>(n);
    double count = 0.0;  // bars in a row with A below B
    for (std::size_t i = walk.first; i < length; ++i) {
        bool const below = up[i] < down[i];
        if (i < warm_end) {
            count = below ? count + 1.0 : 0.0;
            walk.out.push_back(values::kNoValue);
        } else if (below) {
            walk.out.push_back(0.0);
            count += 1.0;
        } else {
            walk.out.push_back(R::Truth(count >= needed));
            count = 0.0;
        }
    }
    return walk.Result();
}

DataExt LongCross(DataExt const& a, DataExt const& b, DataExt const& n) {
    std::vector<double> const& up = a.getRawData();
    std::vector<double> const& down = b.getRawData();
    std::vector<double> const& back = n.getRawData();
    std::size_t const length = R::CommonLength(up, down, back);
    SeriesWalk walk({&up, &down}, length);
    // run: bars in a row with A below B ending at bar i-1, counted from the
    // first valid bar. The count over the window start..i-1 is that run cut
    // to the window, so no bar walks its window.
    std::int64_t run = 0;
    for (std::size_t i = walk.first; i < length; ++i) {
        std::int64_t const start = R::IntWindowStart(static_cast<double>(i) - back[i], walk.first);
        std::int64_t const span = static_cast<std::int64_t>(i) - start;
        double const count = span > 0 ? static_cast<double>(std::min(run, span)) : 0.0;
        walk.out.push_back(R::Truth(count >= back[i] && up[i] > down[i]));
        run = up[i] < down[i] ? run + 1 : 0;
    }
    return walk.Result();
}

DataExt LongCrossStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, LongCross, LongCross);
}
