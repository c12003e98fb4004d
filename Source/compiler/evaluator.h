// Walks a checked syntax tree over the bars: statements store variables
// and collect outputs; expressions evaluate operators here and hand every
// function call to its Strategy. Recursion follows the tree, whose depth the
// parser bounds.
#ifndef FORMULA_COMPILER_EVALUATOR_H
#define FORMULA_COMPILER_EVALUATOR_H

#include <memory>
#include <string>

#include "compiler/ast_node.h"
#include "compiler/common.h"
#include "compiler/data_ext.h"
#include "compiler/environment.h"
#include "compiler/result.h"

class Evaluator {
public:
    // Period 0, no rows, no variables.
    Evaluator();

    // Runs every statement of a checked Root over `bars` (moved into the
    // environment). Exceptions of the expression level pass through; the
    // variables stored before them stay.
    Result Evaluate(std::shared_ptr<AstNode> const& root, BarStore bars);

    // The value of one expression node.
    DataExt Evaluate(std::shared_ptr<AstNode> const& node);
    // Evaluates the arguments under the Fun node and calls the named
    // function's Exec; 10002 when no function answers to the name.
    DataExt Call(std::string const& name, std::shared_ptr<AstNode> const& node);

    // The operators: always a series, as long as the shorter operand.
    DataExt Add(std::shared_ptr<AstNode> const& node);
    DataExt Mul(std::shared_ptr<AstNode> const& node);
    DataExt Rel(std::shared_ptr<AstNode> const& node);
    DataExt Equal(std::shared_ptr<AstNode> const& node);
    DataExt And(std::shared_ptr<AstNode> const& node);
    DataExt Or(std::shared_ptr<AstNode> const& node);
    // DRAWNULL and NULL: one no-value marker per bar.
    DataExt Static(std::shared_ptr<AstNode> const& node);

    Environment& GetEnvironment() { return environment_; }
    Environment const& GetEnvironment() const { return environment_; }

private:
    Table* table_;
    Environment environment_;
};

#endif
