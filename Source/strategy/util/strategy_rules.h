// Rules that many built-in functions share, written once: number-to-count
// and number-to-int conversion, the choice of a worker by the kind of a count
// argument, truth values as results, the first valid bar, widening a number
// to a series, the common length of several series and sliding windows. The
// no-value marker and the truth tests themselves are values:: (values.h),
// which the evaluator shares. None of them reads outside a series or has
// undefined behaviour for NaN, infinite or out-of-range input.
#ifndef FORMULA_STRATEGY_UTIL_STRATEGY_RULES_H
#define FORMULA_STRATEGY_UTIL_STRATEGY_RULES_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "compiler/data_ext.h"
#include "compiler/environment.h"
#include "compiler/values.h"

class StrategyRules {
public:
    // ---- Reading past the end -------------------------------------------

    // series[index], or the marker when index is past the end: for reading a
    // second series at the positions of a longer one.
    static double At(std::vector<double> const& series, std::size_t index) {
        return index < series.size() ? series[index] : values::kNoValue;
    }

    // ---- Conversions ----------------------------------------------------

    // A number used as a count of bars:
    //   -2^63 <= x < 2^63: truncated toward zero, taken modulo 2^64
    //                      (5.9 -> 5, -0.5 -> 0, -1 -> 2^64 - 1);
    //   2^63 <= x < 2^64:  truncated toward zero;
    //   x >= 2^64, +inf:   0;
    //   x < -2^63, -inf, NaN: 2^63.
    // So a negative count is larger than any number of bars.
    static std::uint64_t ToCount(double x);

    // A number used as a signed 32-bit int (window start, draw type, decimals,
    // colour component): truncated toward zero. NaN and values whose
    // truncation lies outside the int range give INT_MIN, as x86 does.
    static int ToInt(double x);
    // Whether x truncated toward zero fits a signed 32-bit int (false for NaN
    // and the infinities): only then does ToInt give its truncation rather
    // than its INT_MIN stand-in.
    static bool FitsInt(double x) { return x > -2147483649.0 && x < 2147483648.0; }

    // ---- Signed 64-bit conversion ----------------------------------------

    // A number as a signed 64-bit integer (a time in milliseconds), truncated
    // toward zero. False, leaving `out` unchanged, for NaN, infinities and
    // numbers whose truncation lies outside the int64 range.
    static bool ToInt64(double x, std::int64_t& out);

    // ---- Choice of the worker ------------------------------------------

    // A parameter that may be a number or a series: a series calls
    // by_series(parameter), a single number by_number(its double), a text or
    // a drawing gives DataExt() without calling either.
    template <typename ByNumber, typename BySeries>
    static DataExt NumberOrSeries(DataExt const& parameter, ByNumber&& by_number, BySeries&& by_series) {
        if (parameter.isListType()) {
            return by_series(parameter);
        }
        if (parameter.isSingleNumberType()) {
            return by_number(parameter.getSingleNumber());
        }
        return DataExt();
    }
    // The same for a count: a single number reaches by_count as ToCount of it.
    template <typename ByCount, typename BySeries>
    static DataExt CountOrSeries(DataExt const& parameter, ByCount&& by_count, BySeries&& by_series) {
        return NumberOrSeries(
            parameter, [&](double number) { return by_count(ToCount(number)); }, by_series);
    }

    // The whole Exec of a function F(X, N) or F(X, Y, N) whose last argument
    // is a count or a series and whose other arguments go to the worker as
    // they are: CountOrSeries over the last argument, with the worker's
    // count form and its series form.
    using CountForm = DataExt (*)(DataExt const&, std::uint64_t);
    using SeriesForm = DataExt (*)(DataExt const&, DataExt const&);
    using PairCountForm = DataExt (*)(DataExt const&, DataExt const&, std::uint64_t);
    using PairSeriesForm = DataExt (*)(DataExt const&, DataExt const&, DataExt const&);
    static DataExt ExecCountOrSeries(std::vector<DataExt> const& args, CountForm by_count,
                                     SeriesForm by_series);
    static DataExt ExecCountOrSeries(std::vector<DataExt> const& args, PairCountForm by_count,
                                     PairSeriesForm by_series);
    // The same for a last argument that is a number or a series
    // (NumberOrSeries): the number reaches the worker as it is.
    using NumberForm = DataExt (*)(DataExt const&, double);
    using PairNumberForm = DataExt (*)(DataExt const&, DataExt const&, double);
    static DataExt ExecNumberOrSeries(std::vector<DataExt> const& args, NumberForm by_number,
                                      SeriesForm by_series);
    static DataExt ExecNumberOrSeries(std::vector<DataExt> const& args, PairNumberForm by_number,
                                      PairSeriesForm by_series);

    // ---- Truth ----------------------------------------------------------

    // A truth value as a function returns it: 1.0 or 0.0.
    static double Truth(bool value) { return value ? 1.0 : 0.0; }

    // ---- First valid bar ------------------------------------------------

    // The first index below `length` (and below the series' size) whose value
    // is not kNoValue; `length` when there is none.
    static std::size_t FirstValidBar(std::vector<double> const& series, std::size_t length);
    static std::size_t FirstValidBar(std::vector<double> const& series) {
        return FirstValidBar(series, series.size());
    }
    // The first index below `length` at which every one of the series holds a
    // value; `length` when there is none. A series shorter than `length`
    // counts as missing past its end.
    static std::size_t FirstValidBar(std::initializer_list<std::vector<double> const*> series,
                                     std::size_t length);
    // Appends kNoValue to `out` for every bar before the first valid bar of
    // `input` (within `length`) and returns that bar (`length` when none):
    // the leading markers every function that applies the rule writes.
    static std::size_t AppendLeadingNoValue(std::vector<double> const& input, std::size_t length,
                                            std::vector<double>& out);
    // The same for the first bar at which every one of the series holds a
    // value.
    static std::size_t AppendLeadingNoValue(std::initializer_list<std::vector<double> const*> series,
                                            std::size_t length, std::vector<double>& out);

    // ---- Widening -------------------------------------------------------

    // A series repeating `value` `count` times.
    static std::vector<double> Widen(double value, std::size_t count);
    // A series repeating `value` once per bar of the environment (empty with
    // no bars).
    static std::vector<double> WidenToBars(double value, Environment const& env);
    // Replaces a single number by `count` copies of it; other kinds stay.
    static void WidenNumber(DataExt& arg, std::size_t count);
    // The same with one copy per bar of the environment.
    static void WidenNumberToBars(DataExt& arg, Environment const& env);
    // Replaces any value that is not a series by `count` copies of its number
    // (0.0 for a text or a drawing); a series stays.
    static void WidenToSeries(DataExt& arg, std::size_t count);
    // The series an argument stands for when a number may take its place: a
    // series argument gives its own series (no copy), a single number is
    // widened to `count` elements in `storage` and `storage` is returned, a
    // text or drawing gives its (empty) series.
    static std::vector<double> const& SeriesOrWidened(DataExt const& arg, std::size_t count,
                                                      std::vector<double>& storage);

    // ---- Result length --------------------------------------------------

    // The length of the shortest of the given series: how far a worker that
    // reads them bar by bar runs.
    template <typename... Rest>
    static std::size_t CommonLength(std::vector<double> const& first, Rest const&... rest) {
        std::size_t length = first.size();
        ((length = std::min(length, rest.size())), ...);
        return length;
    }

    // ---- Windows --------------------------------------------------------

    // The bars begin .. end-1 of one window, oldest first. Empty when
    // begin == end.
    struct Window {
        std::size_t begin;
        std::size_t end;
        bool Empty() const { return begin >= end; }
        std::size_t Length() const { return Empty() ? 0 : end - begin; }
    };

    // Whether a window of `count` bars ending at bar i fits between the first
    // valid bar and i (i - first + 1 >= count), computed without wrap-around
    // so a count near 2^64 is never full. False when i is before `first`.
    static bool CountWindowFull(std::size_t i, std::size_t first, std::uint64_t count);
    // The window of `count` bars ending at bar i, cut at `first` when it
    // would reach back before it. Empty for count 0 or i before `first`.
    static Window CountWindow(std::size_t i, std::size_t first, std::uint64_t count);
    // The window of bar i for a period read from a series: it starts at
    // IntWindowStart(i - period + 1) and ends at i. Empty when the start lies
    // after i (a period of 0 or less, or kNoValue). A NaN period, or a start
    // outside the int range either way, reads as INT_MIN: the window then
    // begins at `first`, as the plain int conversion of x86 gives.
    static Window SeriesWindow(std::size_t i, std::size_t first, double period);
    // A window start computed in double precision and taken as an int, the
    // way the condition functions read a start from a series: truncated by
    // ToInt (NaN and starts outside the int range give INT_MIN), then raised
    // to `first`. May lie after the current bar.
    static std::int64_t IntWindowStart(double start, std::size_t first) {
        return std::max(static_cast<std::int64_t>(first), static_cast<std::int64_t>(ToInt(start)));
    }

    // The true bars (IsTrue) among the last `count` bars pushed, for the
    // number forms of the window conditions: each bar enters and leaves once.
    class TrailingTrueBars {
    public:
        explicit TrailingTrueBars(std::uint64_t count) : count_(count) {}
        // Drops the bars `count` or more before bar i, then adds bar i when it
        // is true (bars come in increasing order). With count 0 that leaves
        // at most bar i itself, which the window conditions rely on.
        void Push(std::size_t i, double value);
        std::uint64_t Count() const { return static_cast<std::uint64_t>(bars_.size()); }

    private:
        std::uint64_t count_;
        std::deque<std::size_t> bars_;
    };

    // Calls visit(value, offset) for every bar of the window, oldest first;
    // offset counts from 0 at the window's first bar. Bars past the end of
    // the series are not visited.
    template <typename Visit>
    static void WalkWindow(std::vector<double> const& series, Window window, Visit&& visit) {
        std::size_t const end = std::min(window.end, series.size());
        for (std::size_t j = window.begin; j < end; ++j) {
            visit(series[j], j - window.begin);
        }
    }
    // The sum of the window's values taken afresh from 0.0, oldest first,
    // with kNoValue adding nothing.
    static double WindowSum(std::vector<double> const& series, Window window);

    // The linearly weighted sum of a window: weights 1, 2, ... from its
    // oldest bar, each product and each weight added afresh from 0.0, oldest
    // first. kNoValue adds nothing to `weighted` but its weight still counts.
    struct WeightedSum {
        double weighted;
        double weights;
    };
    static WeightedSum WindowWeightedSum(std::vector<double> const& series, Window window);

    // Successive WindowSum / WindowWeightedSum results of one series, equal to
    // them bit for bit. Summing oldest first, a window that starts where the
    // previous one did and ends no earlier continues the previous sum, so
    // windows that grow from a fixed start cost one step per bar instead of
    // their length. Any other window is summed afresh.
    class WindowSumCache {
    public:
        explicit WindowSumCache(std::vector<double> const& series) : series_(series) {}
        double Sum(Window window);

    private:
        std::vector<double> const& series_;
        Window last_{0, 0};
        double sum_ = 0.0;
    };
    class WeightedWindowSumCache {
    public:
        explicit WeightedWindowSumCache(std::vector<double> const& series) : series_(series) {}
        WeightedSum Sum(Window window);

    private:
        std::vector<double> const& series_;
        Window last_{0, 0};
        WeightedSum sum_{0.0, 0.0};
    };
};

#endif
