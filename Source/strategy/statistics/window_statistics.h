// The window walks the statistics functions share. Three shapes:
//   - the spread of one series around its window mean (AVEDEV, DEVSQ, VAR,
//     VARP, STD, STDP);
//   - the joint deviations of two series (COVAR, RELATE);
//   - the least-squares line of one series against the bar index (SLOPE,
//     FORCAST).
// Each has a count form, whose window sums run along the bars (add the new
// bar, drop the one that left, then divide: results depend on that order),
// and a series form, which sums each bar's window afresh. Inside a window a
// marker reads as 0.0 and still counts in the window length. The functions
// differ only in the value they make of a window and in what an empty window
// of the series form gives, which they pass in.
#ifndef FORMULA_STRATEGY_STATISTICS_WINDOW_STATISTICS_H
#define FORMULA_STRATEGY_STATISTICS_WINDOW_STATISTICS_H

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "compiler/data_ext.h"
#include "compiler/values.h"
#include "strategy/util/series_walk.h"
#include "strategy/util/strategy_rules.h"

class WindowStatistics {
public:
    using R = StrategyRules;

    // A window value as the sums read it: the marker reads as 0.0, NaN stays.
    static double Read(double value) { return values::IsNoValue(value) ? 0.0 : value; }

    // The window of bar i in a series form, as a signed start so that an
    // empty window still tells how far past i it starts (i + 1 for a period
    // above -1 and at most 0; i + 2 or more for -1 and below or the marker).
    static std::int64_t SeriesStart(std::size_t i, std::size_t first, double period) {
        return R::IntWindowStart(static_cast<double>(i) - period + 1.0, first);
    }
    // That window as the series forms use it; when it holds no bar, `next`
    // tells a start at i + 1 from a later one.
    struct SeriesBarWindow {
        R::Window window;
        bool empty;
        bool next;
    };
    static SeriesBarWindow SeriesWindowAt(std::size_t i, std::size_t first, double period) {
        std::int64_t const start = SeriesStart(i, first, period);
        std::int64_t const end = static_cast<std::int64_t>(i) + 1;
        if (start >= end) {
            return SeriesBarWindow{R::Window{i + 1, i + 1}, true, start == end};
        }
        return SeriesBarWindow{R::Window{static_cast<std::size_t>(start), i + 1}, false, false};
    }
    // The mean of a window with a bar, from its sum taken afresh.
    static double Mean(std::vector<double> const& series, R::Window window) {
        return R::WindowSum(series, window) / static_cast<double>(window.Length());
    }

    // ---- Spread of one series -------------------------------------------

    enum class Spread { kAbsolute, kSquared };

    // The sum of |Read(v) - mean| or (Read(v) - mean)^2 over the window,
    // from 0.0, oldest bar first.
    static double Deviations(std::vector<double> const& series, R::Window window, double mean,
                             Spread spread);

    // How one function makes its values of the spreads: Of(spread, value),
    // then only what differs from there, by name (no marker rule; an empty
    // window of the series form gives 0.0).
    struct Dispersion {
        using Value = double (*)(double deviations, double length);

        static constexpr Dispersion Of(Spread spread, Value value) {
            return Dispersion{spread, value, false, false, 0.0, 0.0};
        }
        constexpr Dispersion MarkerAtMarkerBar() const {
            Dispersion how = *this;
            how.marker_at_marker_bar = true;
            return how;
        }
        constexpr Dispersion MarkerForOneBar() const {
            Dispersion how = *this;
            how.marker_for_one_bar = true;
            return how;
        }
        constexpr Dispersion EmptyNext(double value) const {
            Dispersion how = *this;
            how.empty_next = value;
            return how;
        }
        constexpr Dispersion EmptyBeyond(double value) const {
            Dispersion how = *this;
            how.empty_beyond = value;
            return how;
        }

        Spread spread;
        // The function's value from the deviation sum and the window length.
        Value value;
        // STD and STDP: a bar whose own value is the marker gets the marker.
        bool marker_at_marker_bar;
        // VAR and STD: a one-bar window of the series form gives the marker.
        bool marker_for_one_bar;
        // What an empty window of the series form gives: starting at i + 1,
        // and starting at i + 2 or later.
        double empty_next;
        double empty_beyond;
    };

    // Count form past the function's own shortcuts for small counts: the
    // length of x; the marker before the first valid bar and until n bars
    // from it are in. Empty for an empty x.
    static DataExt DispersionByCount(DataExt const& x, std::uint64_t n, Dispersion const& how);
    // Series form: the length of the shorter of x and n; windows cut at the
    // first valid bar, which x alone decides.
    static DataExt DispersionBySeries(DataExt const& x, DataExt const& n, Dispersion const& how);

    // ---- Two series -----------------------------------------------------

    struct CoDeviations {
        double xy;
        double xx;
        double yy;
    };

    // The sums of dx*dy (and, with `squares`, dx^2 and dy^2) over the window,
    // dx = Read(x) - mean_x and dy = Read(y) - mean_y, from 0.0, oldest first.
    static CoDeviations JointDeviations(std::vector<double> const& x, std::vector<double> const& y,
                                        R::Window window, double mean_x, double mean_y,
                                        bool squares);

    // Count form: the length of the shorter of x and y; the first valid bar
    // is the first at which neither is the marker. value(deviations, n).
    template <typename Value>
    static DataExt PairByCount(DataExt const& x, DataExt const& y, std::uint64_t n, bool squares,
                               Value&& value);
    // Series form: the length of the shortest of x, y and n.
    // value(deviations, window length); an empty window gives empty_next when
    // it starts at i + 1 and empty_beyond when later.
    template <typename Value>
    static DataExt PairBySeries(DataExt const& x, DataExt const& y, DataExt const& n, bool squares,
                                Value&& value, double empty_next, double empty_beyond);

    // ---- Least-squares line against the bar index -----------------------

    struct LineSums {
        double sx = 0.0;
        double sy = 0.0;
        double sxx = 0.0;
        double sxy = 0.0;
        // The point (bar, y) joins or leaves the sums, each in this order.
        void Add(double bar, double y) {
            sx += bar;
            sy += y;
            sxx += bar * bar;
            sxy += y * bar;
        }
        void Remove(double bar, double y) {
            sx -= bar;
            sy -= y;
            sxx -= bar * bar;
            sxy -= y * bar;
        }
    };
    // The line through the window's points (k, Read(x[k])).
    struct Line {
        bool flat;      // the slope's denominator is exactly 0.0 (one bar, for one)
        double slope;   // only when not flat
        double mean_x;  // sx / length
        double mean_y;  // sy / length
    };
    static Line Fit(LineSums const& sums, double length);
    // The four sums over the window taken afresh, oldest first.
    static LineSums WindowLineSums(std::vector<double> const& x, R::Window window);

    // Count form: the length of x. value(line, i, Read(x[i])).
    template <typename Value>
    static DataExt LineByCount(DataExt const& x, std::uint64_t n, Value&& value);
    // Series form: the length of the shorter of x and n. An empty window
    // starting at i + 1 gives NaN; one starting later counts as flat.
    template <typename Value>
    static DataExt LineBySeries(DataExt const& x, DataExt const& n, Value&& value);
};

template <typename Value>
DataExt WindowStatistics::PairByCount(DataExt const& x, DataExt const& y, std::uint64_t n,
                                     bool squares, Value&& value) {
    std::vector<double> const& xs = x.getRawData();
    std::vector<double> const& ys = y.getRawData();
    SeriesWalk walk({&xs, &ys}, R::CommonLength(xs, ys));
    double const divisor = static_cast<double>(n);
    double sum_x = 0.0;
    double sum_y = 0.0;
    for (std::size_t i = walk.first; i < walk.length; ++i) {
        sum_x += Read(xs[i]);
        sum_y += Read(ys[i]);
        if (i - walk.first >= n) {
            std::size_t const leaving = i - static_cast<std::size_t>(n);
            sum_x -= Read(xs[leaving]);
            sum_y -= Read(ys[leaving]);
        }
        if (!R::CountWindowFull(i, walk.first, n)) {
            walk.out.push_back(values::kNoValue);
            continue;
        }
        R::Window const window{i + 1 - static_cast<std::size_t>(n), i + 1};
        walk.out.push_back(
            value(JointDeviations(xs, ys, window, sum_x / divisor, sum_y / divisor, squares), n));
    }
    return walk.Result();
}

template <typename Value>
DataExt WindowStatistics::PairBySeries(DataExt const& x, DataExt const& y, DataExt const& n,
                                      bool squares, Value&& value, double empty_next,
                                      double empty_beyond) {
    std::vector<double> const& xs = x.getRawData();
    std::vector<double> const& ys = y.getRawData();
    std::vector<double> const& periods = n.getRawData();
    SeriesWalk walk({&xs, &ys}, R::CommonLength(xs, ys, periods));
    for (std::size_t i = walk.first; i < walk.length; ++i) {
        SeriesBarWindow const bar = SeriesWindowAt(i, walk.first, periods[i]);
        if (bar.empty) {
            walk.out.push_back(bar.next ? empty_next : empty_beyond);
            continue;
        }
        R::Window const window = bar.window;
        walk.out.push_back(value(JointDeviations(xs, ys, window, Mean(xs, window), Mean(ys, window), squares),
                                 static_cast<std::uint64_t>(window.Length())));
    }
    return walk.Result();
}

template <typename Value>
DataExt WindowStatistics::LineByCount(DataExt const& x, std::uint64_t n, Value&& value) {
    std::vector<double> const& in = x.getRawData();
    SeriesWalk walk(in);
    double const divisor = static_cast<double>(n);
    LineSums sums;
    for (std::size_t i = walk.first; i < walk.length; ++i) {
        double const bar = static_cast<double>(i);
        double const y = Read(in[i]);
        sums.Add(bar, y);
        if (i - walk.first >= n) {
            std::size_t const leaving = i - static_cast<std::size_t>(n);
            sums.Remove(static_cast<double>(leaving), Read(in[leaving]));
        }
        if (!R::CountWindowFull(i, walk.first, n)) {
            walk.out.push_back(values::kNoValue);
            continue;
        }
        walk.out.push_back(value(Fit(sums, divisor), bar, y));
    }
    return walk.Result();
}

template <typename Value>
DataExt WindowStatistics::LineBySeries(DataExt const& x, DataExt const& n, Value&& value) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& periods = n.getRawData();
    SeriesWalk walk(in, R::CommonLength(in, periods));
    for (std::size_t i = walk.first; i < walk.length; ++i) {
        double const bar = static_cast<double>(i);
        double const y = Read(in[i]);
        SeriesBarWindow const window = SeriesWindowAt(i, walk.first, periods[i]);
        if (window.empty) {
            walk.out.push_back(window.next ? std::numeric_limits<double>::quiet_NaN()
                                           : value(Line{true, 0.0, 0.0, 0.0}, bar, y));
            continue;
        }
        double const span = static_cast<double>(window.window.Length());
        walk.out.push_back(value(Fit(WindowLineSums(in, window.window), span), bar, y));
    }
    return walk.Result();
}

#endif
