// Names for the cases of value-parameterised suites. GTest numbers them by
// default, which says nothing about the case; these names show its text and
// stay the same from build to build, so CTest's list does too.
#ifndef FORMULA_TESTS_SUPPORT_PARAM_NAMES_H
#define FORMULA_TESTS_SUPPORT_PARAM_NAMES_H

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace param_names {

// The case's index, which keeps names unique, then the ASCII letters and
// digits of `text` with every run of other bytes as one '_', at most 40 of
// them; "empty" for an empty text.
inline std::string FromText(std::size_t index, std::string const& text) {
    std::string name = (index < 10 ? "0" : "") + std::to_string(index);
    if (text.empty()) {
        return name + "_empty";
    }
    std::string readable;
    bool gap = true;
    for (char c : text) {
        bool const word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (word) {
            if (gap) {
                readable += '_';
            }
            readable += c;
            gap = false;
        } else {
            gap = true;
        }
        if (readable.size() >= 40) {
            break;
        }
    }
    return name + readable;
}

// A name generator for INSTANTIATE_TEST_SUITE_P: each case named by one of
// its text members, `&Case::text`.
template <auto Field>
struct ByText {
    template <typename Case>
    std::string operator()(::testing::TestParamInfo<Case> const& info) const {
        return FromText(info.index, std::string(info.param.*Field));
    }
};

}  // namespace param_names

#endif
