// The context every built-in function receives beside its arguments: the bar
// rows of the current run, the bar period and the variables assigned so far.
// Only the evaluator writes it; functions only read it.
#ifndef FORMULA_COMPILER_ENVIRONMENT_H
#define FORMULA_COMPILER_ENVIRONMENT_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "compiler/data_ext.h"

struct Environment {
    using Row = std::map<std::string, std::string>;
    using Rows = std::vector<Row>;

    // Does nothing: the compiler calls it after every run, and rows, period
    // and variables are all meant to survive until the next compilation.
    void Reset();

    // The bar rows of the run in progress, oldest first.
    Rows rows;
    // Minutes per bar; 0 until the compiler stores one.
    std::uint64_t period = 0;
    // Every variable assigned so far, kept from one run to the next.
    std::map<std::string, DataExt> variables;
};

#endif
