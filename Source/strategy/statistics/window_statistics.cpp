/*
 * Walks a series bar by bar and pushes one value per bar from the first valid bar on, either a
 * marker, an empty-window value or what the caller's function makes of the window. The count form
 * carries a running sum for the mean, while the series form takes each mean afresh because its
 * window can change at every bar. In both, the deviations are summed again over the whole window.
 * The pair and line helpers below serve the templates in the header.
 */
#include "strategy/statistics/window_statistics.h"

#include <cmath>

#include "compiler/values.h"

using R = StrategyRules;

double WindowStatistics::Deviations(std::vector<double> const& series, R::Window window, double mean,
                                   Spread spread) {
    // Capping the end at the series size keeps the reads in bounds; an empty window returns 0.0.
    std::size_t const end = std::min(window.end, series.size());
    double sum = 0.0;
    if (spread == Spread::kSquared) {
        for (std::size_t k = window.begin; k < end; ++k) {
            double const deviation = Read(series[k]) - mean;
            sum += deviation * deviation;
        }
    } else {
        for (std::size_t k = window.begin; k < end; ++k) {
            sum += std::fabs(Read(series[k]) - mean);
        }
    }
    return sum;
}

DataExt WindowStatistics::DispersionByCount(DataExt const& x, std::uint64_t n, Dispersion const& how) {
    std::vector<double> const& in = x.getRawData();
    SeriesWalk walk(in);
    double const divisor = static_cast<double>(n);
    double sum = 0.0;
    for (std::size_t i = walk.first; i < walk.length; ++i) {
        sum += Read(in[i]);
        // With n = 3 and the first valid bar at 2, bar 5 is the first to drop one: bar 2 leaves
        // and bars 3 to 5 remain. A NaN that enters this sum stays in it for every later bar.
        if (i - walk.first >= n) {
            sum -= Read(in[i - static_cast<std::size_t>(n)]);
        }
        // The sum is brought up to date even at a bar that gets the marker.
        if (how.marker_at_marker_bar && values::IsNoValue(in[i])) {
            walk.out.push_back(values::kNoValue);
            continue;
        }
        // This check must precede the window below, whose unsigned start i + 1 - n would wrap
        // while fewer than n bars are in.
        if (!R::CountWindowFull(i, walk.first, n)) {
            walk.out.push_back(values::kNoValue);
            continue;
        }
        // n == 0 gives the window of no bars after i.
        R::Window const window{i + 1 - static_cast<std::size_t>(n), i + 1};
        walk.out.push_back(how.value(Deviations(in, window, sum / divisor, how.spread), divisor));
    }
    return walk.Result();
}

DataExt WindowStatistics::DispersionBySeries(DataExt const& x, DataExt const& n, Dispersion const& how) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& periods = n.getRawData();
    SeriesWalk walk(in, R::CommonLength(in, periods));
    for (std::size_t i = walk.first; i < walk.length; ++i) {
        // Tested before the window, so a marker bar gets the marker even where its period gives an
        // empty window.
        if (how.marker_at_marker_bar && values::IsNoValue(in[i])) {
            walk.out.push_back(values::kNoValue);
            continue;
        }
        SeriesBarWindow const bar = SeriesWindowAt(i, walk.first, periods[i]);
        if (bar.empty) {
            walk.out.push_back(bar.next ? how.empty_next : how.empty_beyond);
            continue;
        }
        R::Window const window = bar.window;
        if (how.marker_for_one_bar && window.Length() == 1) {
            walk.out.push_back(values::kNoValue);
            continue;
        }
        // The divisor is the length after the cut, not the period: period 3 at bar 5 with the
        // first valid bar at 4 leaves bars 4 and 5, so 2.
        double const span = static_cast<double>(window.Length());
        walk.out.push_back(how.value(Deviations(in, window, Mean(in, window), how.spread), span));
    }
    return walk.Result();
}

WindowStatistics::CoDeviations WindowStatistics::JointDeviations(std::vector<double> const& x,
                                                               std::vector<double> const& y,
                                                               R::Window window, double mean_x,
                                                               double mean_y, bool squares) {
    std::size_t const end = std::min({window.end, x.size(), y.size()});
    CoDeviations sums{0.0, 0.0, 0.0};
    for (std::size_t k = window.begin; k < end; ++k) {
        double const dx = Read(x[k]) - mean_x;
        double const dy = Read(y[k]) - mean_y;
        sums.xy += dx * dy;
        // Without squares, xx and yy stay 0.0.
        if (squares) {
            sums.xx += dx * dx;
            sums.yy += dy * dy;
        }
    }
    return sums;
}

// Points (0,1), (1,3), (2,5) give sums 3, 9, 5 and 13, means 1 and 3, denominator 5 - 3 = 2 and
// slope (13 - 9) / 2 = 2.
WindowStatistics::Line WindowStatistics::Fit(LineSums const& sums, double length) {
    Line line{false, 0.0, sums.sx / length, sums.sy / length};
    double const denominator = sums.sxx - (line.mean_x * line.mean_x) * length;
    if (denominator == 0.0) {
        // Leaving here avoids a division by zero; the means are already set and usable, and the
        // slope stays 0.0.
        line.flat = true;
        return line;
    }
    line.slope = (sums.sxy - (line.mean_x * length) * line.mean_y) / denominator;
    return line;
}

WindowStatistics::LineSums WindowStatistics::WindowLineSums(std::vector<double> const& x,
                                                          R::Window window) {
    std::size_t const end = std::min(window.end, x.size());
    LineSums sums;
    for (std::size_t k = window.begin; k < end; ++k) {
        sums.Add(static_cast<double>(k), Read(x[k]));
    }
    return sums;
}
