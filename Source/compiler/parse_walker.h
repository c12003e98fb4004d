// Semantic check of a parsed tree, three passes: statement shapes, declared
// variables, argument counts. The first fault raises an Exception.
#ifndef FORMULA_COMPILER_PARSE_WALKER_H
#define FORMULA_COMPILER_PARSE_WALKER_H

#include <map>
#include <memory>
#include <string>

#include "compiler/ast_node.h"
#include "compiler/common.h"
#include "util/error_type.h"

class ParseWalker {
public:
    ParseWalker();

    // Returns true or raises.
    bool Walker(std::shared_ptr<AstNode> root);
    bool LookupStatement(std::shared_ptr<AstNode> root);
    bool LookupVariale(std::shared_ptr<AstNode> node);
    bool LookupFunction(std::shared_ptr<AstNode> node);
    [[noreturn]] void ThrowException(std::shared_ptr<AstNode> node, ErrorType type);

private:
    std::map<std::string, bool> variables_;
    Table* table_;
};

#endif
