// The interface of every built-in function: one stateless object per call,
// made by StrategyFactory, asked once through Exec, then deleted by its caller.
#ifndef FORMULA_STRATEGY_STRATEGY_H
#define FORMULA_STRATEGY_STRATEGY_H

#include <memory>
#include <vector>

#include "compiler/ast_node.h"
#include "compiler/data_ext.h"
#include "compiler/environment.h"

class Strategy {
public:
    // args: the evaluated call arguments in call order (the caller may move
    // them in), at least as many as the name table's least count for the
    // function's name: the evaluator checks every call against the table
    // first, and callers that skip it go through ExecByName. Exec reads them
    // by position and looks at their number only for optional trailing
    // arguments. env: the run's bars and period; the reference is not const,
    // but no function writes through it, and none reads its variables (they
    // arrive as arguments). node: the call's node, unused by the library.
    // Never throws; arguments of kinds a function does not take give
    // DataExt().
    virtual DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) = 0;

    // Callers delete objects through this interface.
    virtual ~Strategy() {}
};

#endif
