/*
 * Turns text rows into numbers once, on entry, and keeps them as six double columns plus one byte
 * per bar for the time mark. These seven vectors share one length, and size() is read from the
 * mark alone, so each method that adds or drops bars must change them all. The methods that add
 * bars call Grow first and write afterwards, so an allocation can fail only while the lengths
 * still agree. FieldValue holds the key fallback that push_back, and through it the constructor,
 * relies on.
 */
#include "compiler/bar_store.h"

#include <algorithm>
#include <cstring>

#include "compiler/footprint.h"
#include "util/util.h"

namespace {

// Indexed by Field, so the order here must follow the enum.
char const* const kShortKeys[BarStore::kFieldCount] = {"c", "o", "h", "l", "t", "v"};
// Time has no long key: its empty text stays empty.
char const* const kLongKeys[BarStore::kFieldCount] = {"close", "open", "high", "low", nullptr,
                                                       "vol"};

// Looked up without inserting, so the rows given need no copy.
std::string const* Text(BarStore::Row const& row, char const* key) {
    auto const found = row.find(key);
    return found == row.end() ? nullptr : &found->second;
}

double ReadText(std::string const* text) {
    return text == nullptr ? 0.0 : Util::StringToDouble(*text);
}

// Equality of bytes, not of numbers: 0.0 and -0.0 differ, while two NaNs with the same bits match.
// Empty vectors skip memcmp because their data() may be null.
template <typename T>
bool SameBits(std::vector<T> const& a, std::vector<T> const& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

BarStore::BarStore(Rows const& rows) {
    reserve(rows.size());
    for (Row const& row : rows) {
        push_back(row);
    }
}

double BarStore::FieldValue(Row const& row, Field field) {
    std::string const* text = Text(row, kShortKeys[field]);
    // An empty short text counts as absent: a row with "c" empty and "close" set to "5" reads the
    // long key.
    if ((text == nullptr || text->empty()) && kLongKeys[field] != nullptr) {
        text = Text(row, kLongKeys[field]);
    }
    return ReadText(text);
}

void BarStore::push_back(Row const& row) {
    // Read into a local array first, so a failure while reading a text leaves the columns
    // untouched.
    double values[kFieldCount];
    for (int f = 0; f < kFieldCount; ++f) {
        values[f] = FieldValue(row, static_cast<Field>(f));
    }
    std::string const* time = Text(row, kShortKeys[kTime]);
    Grow(size() + 1);
    for (int f = 0; f < kFieldCount; ++f) {
        columns_[f].push_back(values[f]);
    }
    // The mark follows the text, not the number: a time of "0" counts as present.
    time_present_.push_back(time != nullptr && !time->empty() ? 1 : 0);
}

void BarStore::AppendColumns(double const* const (&columns)[kFieldCount], std::size_t count) {
    Grow(size() + count);
    // No column reallocates from here on.
    for (int f = 0; f < kFieldCount; ++f) {
        // The source pointers must not lead into this store's own columns, since Grow may just
        // have moved them.
        columns_[f].insert(columns_[f].end(), columns[f], columns[f] + count);
    }
    time_present_.insert(time_present_.end(), count, 1);
}

void BarStore::resize(std::size_t count) {
    if (count > size()) {
        Grow(count);
    }
    for (auto& column : columns_) {
        column.resize(count, 0.0);
    }
    time_present_.resize(count, 0);
}

void BarStore::clear() {
    for (auto& column : columns_) {
        column.clear();
    }
    time_present_.clear();
}

void BarStore::reserve(std::size_t count) {
    for (auto& column : columns_) {
        column.reserve(count);
    }
    time_present_.reserve(count);
}

void BarStore::Grow(std::size_t count) {
    std::size_t capacity = time_present_.capacity();
    for (auto const& column : columns_) {
        capacity = std::min(capacity, column.capacity());
    }
    // The smallest capacity decides. With room for 100 bars, asking for 101 reserves 150; asking
    // for 400 reserves 400.
    if (count <= capacity) {
        return;
    }
    // Every column is reserved before any grows, so a failure leaves the
    // sizes as they were; the capacities only ever grow together.
    reserve(std::max(count, capacity + capacity / 2));
}

void BarStore::Append(BarStore const& bars, bool front) {
    if (&bars == this) {
        // A vector's insert may not take its source range from itself, so a self-append works from
        // a copy. The inner call sees a different object and recurses no further.
        BarStore const copy(bars);
        Append(copy, front);
        return;
    }
    Grow(size() + bars.size());
    // No column reallocates from here on, and doubles copy without throwing.
    for (int f = 0; f < kFieldCount; ++f) {
        // Taken after Grow, which may invalidate earlier iterators. A front insert also shifts the
        // bars held.
        auto const at = front ? columns_[f].begin() : columns_[f].end();
        columns_[f].insert(at, bars.columns_[f].begin(), bars.columns_[f].end());
    }
    auto const at = front ? time_present_.begin() : time_present_.end();
    time_present_.insert(at, bars.time_present_.begin(), bars.time_present_.end());
}

void BarStore::ReplaceLast(BarStore const& bar) {
    if (bar.empty()) {
        return;
    }
    if (empty()) {
        Grow(1);
        for (int f = 0; f < kFieldCount; ++f) {
            columns_[f].push_back(bar.columns_[f][0]);
        }
        time_present_.push_back(bar.time_present_[0]);
        return;
    }
    std::size_t const last = size() - 1;
    for (int f = 0; f < kFieldCount; ++f) {
        columns_[f][last] = bar.columns_[f][0];
    }
    time_present_[last] = bar.time_present_[0];
}

std::size_t BarStore::HeldBytes() const {
    std::size_t bytes = Footprint::Buffer(time_present_);
    for (auto const& column : columns_) {
        bytes += Footprint::Buffer(column);
    }
    return bytes;
}

bool BarStore::operator==(BarStore const& other) const {
    for (int f = 0; f < kFieldCount; ++f) {
        if (!SameBits(columns_[f], other.columns_[f])) {
            return false;
        }
    }
    return SameBits(time_present_, other.time_present_);
}
