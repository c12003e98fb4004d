/*
 * Sorts the bars once so that equal values share a rank, then counts holdings per rank in a
 * Fenwick tree: Add updates it, AtMost and KthLowest read it.
 */
#include "strategy/reference/value_ranks.h"

#include <algorithm>
#include <cmath>
#include <utility>

ValueRanks::ValueRanks(std::vector<double> const& x, std::size_t length) : rank_(length, kNan) {
    std::vector<std::pair<double, std::size_t>> order;
    order.reserve(length);
    for (std::size_t j = 0; j < length; ++j) {
        // A NaN would break the strict ordering std::sort needs.
        if (!std::isnan(x[j])) {
            order.emplace_back(x[j], j);
        }
    }
    std::sort(order.begin(), order.end(), [](auto const& a, auto const& b) { return a.first < b.first; });
    std::size_t distinct = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k == 0 || order[k - 1].first < order[k].first) {
            ++distinct;
        }
        rank_[order[k].second] = distinct;
    }
    tree_.assign(distinct + 1, 0);
    while (top_ * 2 <= distinct) {
        top_ *= 2;
    }
}

void ValueRanks::Add(std::size_t j, std::int64_t delta) {
    std::size_t const rank = rank_[j];
    if (rank == kNan) {
        return;
    }
    held_ += delta;
    // k & (~k + 1) is the lowest set bit of k: with 8 ranks, rank 3 updates nodes 3, 4 and 8.
    for (std::size_t k = rank; k < tree_.size(); k += k & (~k + 1)) {
        tree_[k] += delta;
    }
}

std::int64_t ValueRanks::AtMost(std::size_t rank) const {
    std::int64_t sum = 0;
    for (std::size_t k = rank; k > 0; k -= k & (~k + 1)) {
        sum += tree_[k];
    }
    return sum;
}

std::size_t ValueRanks::KthLowest(std::int64_t k) const {
    std::size_t position = 0;
    // Stops at the last position with fewer than k holdings up to it: single holdings at ranks 1
    // and 3 with k = 2 stop at 2 and give 3.
    for (std::size_t step = top_; step > 0; step /= 2) {
        if (position + step < tree_.size() && tree_[position + step] < k) {
            position += step;
            k -= tree_[position];
        }
    }
    return position + 1;
}
