// The bars as columns: one double per bar for each of the six fields, each
// the number its text reads as, and whether the bar's time text is there.
// A text row is read once, when it comes in; no run reads a text again.
#ifndef FORMULA_COMPILER_BAR_STORE_H
#define FORMULA_COMPILER_BAR_STORE_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class BarStore {
public:
    using Row = std::map<std::string, std::string>;
    using Rows = std::vector<Row>;

    // Column order, which is also the order the fields are read from a bar.
    enum Field { kClose, kOpen, kHigh, kLow, kTime, kVolume, kFieldCount };

    BarStore() = default;
    // Reads every row's texts once (see FieldValue); implicit, so text rows
    // stand wherever bars are taken.
    BarStore(Rows const& rows);  // NOLINT(google-explicit-constructor)

    // The number of a text row's field: the short key's text unless it is
    // empty or absent, else the long key's ("close", "open", "high", "low",
    // "vol"; time has none); what neither holds reads as 0.0.
    static double FieldValue(Row const& row, Field field);

    std::size_t size() const { return time_present_.size(); }
    bool empty() const { return time_present_.empty(); }

    // The whole column of one field, oldest bar first.
    std::vector<double> const& Column(Field field) const { return columns_[field]; }
    // The field of bar `index`; the index must be below size().
    double Value(Field field, std::size_t index) const { return columns_[field][index]; }
    // Whether bar `index` has a non-empty time text; the index must be below size().
    bool HasTime(std::size_t index) const { return time_present_[index] != 0; }

    // Appends one text row, read as the constructor reads rows.
    void push_back(Row const& row);
    // Appends `count` bars given column by column (`columns` in column
    // order, each holding at least `count` values); every one has a time.
    // Either all go in or, when memory runs out, nothing changes.
    void AppendColumns(double const* const (&columns)[kFieldCount], std::size_t count);
    // Grows with bars whose fields read 0.0 and that have no time (empty
    // rows), or drops bars from the end.
    void resize(std::size_t count);
    void clear();
    void reserve(std::size_t count);

    // Writes one field, or the time mark, of bar `index` (below size()).
    void SetValue(Field field, std::size_t index, double value) { columns_[field][index] = value; }
    void SetHasTime(std::size_t index, bool has_time) { time_present_[index] = has_time ? 1 : 0; }

    // Inserts `bars` before the first bar (front) or after the last. Either
    // every bar goes in or, when memory runs out, nothing changes. At the
    // back the cost follows the bars brought, not the bars held.
    void Append(BarStore const& bars, bool front);
    // Puts the first bar of `bar` in place of the last one; with no bars
    // held it becomes the only one. Nothing happens when `bar` is empty.
    void ReplaceLast(BarStore const& bar);

    // Heap bytes the columns hold, room for bars to come included.
    std::size_t HeldBytes() const;

    bool operator==(BarStore const& other) const;
    bool operator!=(BarStore const& other) const { return !(*this == other); }

private:
    // Makes room for `count` bars in every column, growing geometrically so
    // that a run of single appends stays linear overall.
    void Grow(std::size_t count);

    std::vector<double> columns_[kFieldCount];
    std::vector<std::uint8_t> time_present_;
};

#endif
