// The two recursions behind the averages that build each bar from the one
// before (EMA, SMA; DMA, MEMA). Both keep the leading markers and start from
// the first valid bar's own value; they differ in what a later marker does.
#ifndef FORMULA_STRATEGY_REFERENCE_RECURSIVE_AVERAGE_H
#define FORMULA_STRATEGY_REFERENCE_RECURSIVE_AVERAGE_H

#include <cstddef>
#include <vector>

#include "compiler/data_ext.h"
#include "compiler/values.h"
#include "strategy/util/series_walk.h"

namespace recursive_average {

// EMA and SMA: a later bar with a value gives y = step(i, y, value); a marker
// bar gives the marker and leaves y as it was. Bars below `length`.
template <typename Step>
DataExt SkippingMarkers(std::vector<double> const& in, std::size_t length, Step&& step) {
    SeriesWalk walk(in, length);
    double y = 0.0;
    for (std::size_t i = walk.first; i < length; ++i) {
        double const value = in[i];
        if (values::IsNoValue(value)) {
            walk.out.push_back(values::kNoValue);
            continue;
        }
        y = i == walk.first ? value : step(i, y, value);
        walk.out.push_back(y);
    }
    return walk.Result();
}

// DMA and MEMA: every later bar i gives step(i, output of the bar before,
// in[i]), markers passed on as they are. Bars below `length`.
template <typename Step>
DataExt FromPrevious(std::vector<double> const& in, std::size_t length, Step&& step) {
    SeriesWalk walk(in, length);
    if (walk.first < length) {
        walk.out.push_back(in[walk.first]);
    }
    for (std::size_t i = walk.first + 1; i < length; ++i) {
        walk.out.push_back(step(i, walk.out.back(), in[i]));
    }
    return walk.Result();
}

}  // namespace recursive_average

#endif
