// The context every built-in function receives beside its arguments: the bars
// of the current run, the bar period and the variables assigned so far.
// Only the evaluator writes it; functions only read it.
#ifndef FORMULA_COMPILER_ENVIRONMENT_H
#define FORMULA_COMPILER_ENVIRONMENT_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "compiler/bar_store.h"
#include "compiler/data_ext.h"

struct Environment {
    // The text rows C++ callers hand to the compiler; they become `rows`.
    using Row = BarStore::Row;
    using Rows = BarStore::Rows;

    // Does nothing: the compiler calls it after every run that ends without
    // an error. The period and the variables stay until the next
    // compilation; the bars are only lent for the run and go back to the
    // compiler when it ends.
    void Reset();

    // The bars of the run in progress, oldest first, as columns of numbers
    // (each text read once, when it came in). The market functions take whole
    // columns; functions that walk single bars or their times read them
    // through StrategyUtil.
    BarStore rows;
    // Minutes per bar; 0 until the compiler stores one.
    std::uint64_t period = 0;
    // Every variable assigned so far, kept from one run to the next.
    std::map<std::string, DataExt> variables;
};

#endif
