// One Exec of a built-in function for callers that skip the evaluator (tests,
// tools). No Exec checks how many arguments it got: the evaluator holds every
// call to the counts of the name table first, and this does the same for a
// direct call that brings too few.
#ifndef FORMULA_STRATEGY_UTIL_EXEC_BY_NAME_H
#define FORMULA_STRATEGY_UTIL_EXEC_BY_NAME_H

#include <string>
#include <vector>

#include "compiler/data_ext.h"
#include "compiler/environment.h"

// Makes the object for `name` as the evaluator does and calls its Exec once.
// The empty value DataExt() instead when no function has that name, or when
// `args` holds fewer arguments than the least count the name table admits
// for it. More arguments than that reach Exec, which reads only those it
// knows.
DataExt ExecByName(std::string const& name, std::vector<DataExt> args, Environment& env);

#endif
