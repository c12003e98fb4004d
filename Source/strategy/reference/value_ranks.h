// Bars of a series held in a Fenwick tree over the ranks of their values
// among the distinct non-NaN values of the series (-0 and +0 are one value),
// for the window searches that count or pick values by order: HOD and LOD,
// and FINDHIGH and FINDLOW over long windows. A NaN bar has no rank and is
// never held.
#ifndef FORMULA_STRATEGY_REFERENCE_VALUE_RANKS_H
#define FORMULA_STRATEGY_REFERENCE_VALUE_RANKS_H

#include <cstddef>
#include <cstdint>
#include <vector>

class ValueRanks {
public:
    // The rank of a NaN bar.
    static constexpr std::size_t kNan = 0;

    // Ranks the first `length` bars of x (length <= x.size()); none held.
    ValueRanks(std::vector<double> const& x, std::size_t length);

    // From 1 for the lowest value; kNan for a NaN bar.
    std::size_t Rank(std::size_t j) const { return rank_[j]; }
    // Adds `delta` holdings of bar j's rank; nothing for a NaN bar.
    void Add(std::size_t j, std::int64_t delta);
    // How many holdings there are, and how many have a rank of at most `rank`.
    std::int64_t Held() const { return held_; }
    std::int64_t AtMost(std::size_t rank) const;
    // The rank of the k-th lowest holding, 1 <= k <= Held().
    std::size_t KthLowest(std::int64_t k) const;

private:
    std::vector<std::size_t> rank_;
    std::vector<std::int64_t> tree_;
    std::size_t top_ = 1;  // the highest power of two within the tree
    std::int64_t held_ = 0;
};

#endif
