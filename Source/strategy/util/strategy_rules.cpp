/*
 * Turns the numbers and series that built-in functions receive into counts, window bounds and
 * sums. The Exec forms bind the leading arguments and let the kind of the last one pick the
 * worker. The first-valid-bar searches give the index that the window functions take as their
 * lower bound. Windows are half-open ranges, summed either afresh or through a cache that carries
 * its total from call to call.
 */
#include "strategy/util/strategy_rules.h"

#include <climits>
#include <cmath>

#include "compiler/values.h"
#include "strategy/util/strategy_util.h"

namespace {

constexpr double kTwo63 = 9223372036854775808.0;   // 2^63
constexpr double kTwo64 = 18446744073709551616.0;  // 2^64

}  // namespace

std::uint64_t StrategyRules::ToCount(double x) {
    // NaN has to be caught here: it fails every comparison below and would reach the last cast,
    // which is undefined for it.
    if (std::isnan(x) || x < -kTwo63) {
        return std::uint64_t{1} << 63;
    }
    if (x >= kTwo64) {
        return 0;
    }
    // These values overflow int64, so they are cast straight to unsigned; negative ones cannot be,
    // which is why the last line goes through int64.
    if (x >= kTwo63) {
        return static_cast<std::uint64_t>(x);
    }
    // In range for int64; the conversion to unsigned wraps modulo 2^64.
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(x));
}

// FitsInt tests the untruncated number, so 2147483647.9 still gives 2147483647.
int StrategyRules::ToInt(double x) { return FitsInt(x) ? static_cast<int>(x) : INT_MIN; }

bool StrategyRules::ToInt64(double x, std::int64_t& out) {
    // -2^63 is a double and in range; 2^63 is the first double past the top.
    if (!(x >= -kTwo63 && x < kTwo63)) {
        return false;
    }
    out = static_cast<std::int64_t>(x);
    return true;
}

// Reads args[0] and args[1] unchecked, so the caller must have made sure of two arguments; the
// pair form below needs three.
DataExt StrategyRules::ExecCountOrSeries(std::vector<DataExt> const& args, CountForm by_count,
                                         SeriesForm by_series) {
    DataExt const& x = args[0];
    return CountOrSeries(
        args[1], [&](std::uint64_t n) { return by_count(x, n); },
        [&](DataExt const& n) { return by_series(x, n); });
}

DataExt StrategyRules::ExecCountOrSeries(std::vector<DataExt> const& args, PairCountForm by_count,
                                         PairSeriesForm by_series) {
    DataExt const& x = args[0];
    DataExt const& y = args[1];
    return CountOrSeries(
        args[2], [&](std::uint64_t n) { return by_count(x, y, n); },
        [&](DataExt const& n) { return by_series(x, y, n); });
}

DataExt StrategyRules::ExecNumberOrSeries(std::vector<DataExt> const& args, NumberForm by_number,
                                          SeriesForm by_series) {
    DataExt const& x = args[0];
    return NumberOrSeries(
        args[1], [&](double n) { return by_number(x, n); },
        [&](DataExt const& n) { return by_series(x, n); });
}

DataExt StrategyRules::ExecNumberOrSeries(std::vector<DataExt> const& args,
                                          PairNumberForm by_number, PairSeriesForm by_series) {
    DataExt const& x = args[0];
    DataExt const& y = args[1];
    return NumberOrSeries(
        args[2], [&](double n) { return by_number(x, y, n); },
        [&](DataExt const& n) { return by_series(x, y, n); });
}

std::size_t StrategyRules::FirstValidBar(std::vector<double> const& series, std::size_t length) {
    std::size_t const end = std::min(length, series.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (!values::IsNoValue(series[i])) {
            return i;
        }
    }
    // Returns `length`, not `end`: a series of 3 markers asked for 5 bars gives 5, so a loop
    // starting there does not run.
    return length;
}

std::size_t StrategyRules::FirstValidBar(std::initializer_list<std::vector<double> const*> series,
                                         std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        bool all = true;
        for (std::vector<double> const* one : series) {
            // At gives the marker past a series' end, so once the shortest series is over no later
            // bar can match. A null pointer counts as missing at every bar.
            if (one == nullptr || values::IsNoValue(At(*one, i))) {
                all = false;
                break;
            }
        }
        if (all) {
            return i;
        }
    }
    return length;
}

std::size_t StrategyRules::AppendLeadingNoValue(std::vector<double> const& input, std::size_t length,
                                                std::vector<double>& out) {
    std::size_t const first = FirstValidBar(input, length);
    // With `out` empty on entry, its size now equals `first`, and the caller's push for bar
    // `first` lands at that index.
    out.insert(out.end(), first, values::kNoValue);
    return first;
}

std::size_t StrategyRules::AppendLeadingNoValue(
    std::initializer_list<std::vector<double> const*> series, std::size_t length,
    std::vector<double>& out) {
    std::size_t const first = FirstValidBar(series, length);
    out.insert(out.end(), first, values::kNoValue);
    return first;
}

std::vector<double> StrategyRules::Widen(double value, std::size_t count) {
    return std::vector<double>(count, value);
}

std::vector<double> StrategyRules::WidenToBars(double value, Environment const& env) {
    return Widen(value, StrategyUtil::BarCount(env));
}

void StrategyRules::WidenNumber(DataExt& arg, std::size_t count) {
    if (arg.isSingleNumberType()) {
        arg = DataExt(Widen(arg.getSingleNumber(), count));
    }
}

void StrategyRules::WidenNumberToBars(DataExt& arg, Environment const& env) {
    WidenNumber(arg, StrategyUtil::BarCount(env));
}

void StrategyRules::WidenToSeries(DataExt& arg, std::size_t count) {
    if (!arg.isListType()) {
        arg = DataExt(Widen(arg.getSingleNumber(), count));
    }
}

// The result refers to `arg` or to `storage`, so both must outlive its use, and reusing `storage`
// for another argument overwrites the earlier series.
std::vector<double> const& StrategyRules::SeriesOrWidened(DataExt const& arg, std::size_t count,
                                                          std::vector<double>& storage) {
    if (arg.isSingleNumberType()) {
        storage.assign(count, arg.getSingleNumber());
        return storage;
    }
    return arg.getRawData();
}

bool StrategyRules::CountWindowFull(std::size_t i, std::size_t first, std::uint64_t count) {
    if (i < first) {
        return false;
    }
    // i - first + 1 >= count, written so that nothing wraps.
    return count == 0 || static_cast<std::uint64_t>(i - first) >= count - 1;
}

StrategyRules::Window StrategyRules::CountWindow(std::size_t i, std::size_t first,
                                                 std::uint64_t count) {
    if (i < first || count == 0) {
        return Window{i + 1, i + 1};
    }
    std::uint64_t const available = static_cast<std::uint64_t>(i - first) + 1;
    // With first 2 and i 6, 5 bars are available: count 3 begins at 4, count 9 is cut to begin at
    // 2. The cast and subtraction run only for a count below `available`, so neither can wrap.
    std::size_t const begin = count >= available ? first : i + 1 - static_cast<std::size_t>(count);
    return Window{begin, i + 1};
}

StrategyRules::Window StrategyRules::SeriesWindow(std::size_t i, std::size_t first, double period) {
    // The start is truncated, not the period: i 10 and period 2.5 give 8.5, so the window covers
    // bars 8 to 10, three bars. Since the start is raised to `first`, it is never negative, and a
    // bar before `first` gets an empty window.
    std::int64_t const start = IntWindowStart(static_cast<double>(i) - period + 1.0, first);
    if (start > static_cast<std::int64_t>(i)) {
        return Window{i + 1, i + 1};
    }
    return Window{static_cast<std::size_t>(start), i + 1};
}

double StrategyRules::WindowSum(std::vector<double> const& series, Window window) {
    double sum = 0.0;
    WalkWindow(series, window, [&sum](double value, std::size_t) {
        if (!values::IsNoValue(value)) {
            sum += value;
        }
    });
    return sum;
}

StrategyRules::WeightedSum StrategyRules::WindowWeightedSum(std::vector<double> const& series,
                                                           Window window) {
    WeightedSum sum{0.0, 0.0};
    WalkWindow(series, window, [&sum](double value, std::size_t offset) {
        // The weight follows the position in the window, marker or not: values 4, marker, 6 give
        // weighted 1*4 + 3*6 = 22 and weights 1 + 2 + 3 = 6.
        double const weight = static_cast<double>(offset + 1);
        if (!values::IsNoValue(value)) {
            sum.weighted += weight * value;
        }
        sum.weights += weight;
    });
    return sum;
}

// Between calls sum_ holds the total of the bars in last_, so values already summed must not
// change while the cache is in use.
double StrategyRules::WindowSumCache::Sum(Window window) {
    std::size_t const end = std::min(window.end, series_.size());
    if (window.begin >= end) {  // empty, or wholly past the series' end
        return 0.0;
    }
    // After window 2..5 (end exclusive), 2..6 adds bar 5 alone, while 3..6 or 2..4 starts over.
    // Subtracting the bars that left would round differently from a fresh sum.
    if (last_.Empty() || window.begin != last_.begin || end < last_.end) {
        sum_ = 0.0;
        last_ = Window{window.begin, window.begin};
    }
    for (std::size_t j = last_.end; j < end; ++j) {
        if (!values::IsNoValue(series_[j])) {
            sum_ += series_[j];
        }
    }
    // Stores the end cut to the series' size, so a later window reaching further past it adds
    // nothing.
    last_.end = end;
    return sum_;
}

StrategyRules::WeightedSum StrategyRules::WeightedWindowSumCache::Sum(Window window) {
    std::size_t const end = std::min(window.end, series_.size());
    if (window.begin >= end) {  // empty, or wholly past the series' end
        return WeightedSum{0.0, 0.0};
    }
    // A bar's weight depends on the window's begin, so the products already added stay right only
    // while begin is unchanged; a moved begin needs a fresh sum.
    if (last_.Empty() || window.begin != last_.begin || end < last_.end) {
        sum_ = WeightedSum{0.0, 0.0};
        last_ = Window{window.begin, window.begin};
    }
    for (std::size_t j = last_.end; j < end; ++j) {
        double const weight = static_cast<double>(j - window.begin + 1);
        if (!values::IsNoValue(series_[j])) {
            sum_.weighted += weight * series_[j];
        }
        sum_.weights += weight;
    }
    last_.end = end;
    return sum_;
}

void StrategyRules::TrailingTrueBars::Push(std::size_t i, double value) {
    // Bars are stored in increasing order, so checking the front is enough. With count 3, pushing
    // bar 7 drops bar 4 (7 - 4 >= 3) and keeps bar 5. A bar lower than the front would make the
    // unsigned difference wrap and drop bars wrongly.
    while (!bars_.empty() && static_cast<std::uint64_t>(i - bars_.front()) >= count_) {
        bars_.pop_front();
    }
    // False bars are not stored, so the deque's size is the count; the dropping above still runs
    // for them, as old bars expire on every push.
    if (values::IsTrue(value)) {
        bars_.push_back(i);
    }
}
