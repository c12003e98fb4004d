// The semantic check's three passes over a parsed tree.
#include "compiler/parse_walker.h"

#include "compiler/exception.h"

ParseWalker::ParseWalker() : variables_(), table_(Table::Instance()) {}

bool ParseWalker::Walker(std::shared_ptr<AstNode> root) {
    // The order matters: the first pass fills variables_, which the second reads. A failed check
    // throws, so true is the only value returned.
    LookupStatement(root);
    LookupVariale(root);
    LookupFunction(root);
    return true;
}

bool ParseWalker::LookupStatement(std::shared_ptr<AstNode> root) {
    for (auto const& statement : root->children_) {
        if (statement->children_.empty()) {
            ThrowException(statement, ERR_ILLEGAL_STATEMENT);
        }
        const std::shared_ptr<AstNode> first = statement->children_.front();
        if (first->type_ != AstNode::Assignment && first->type_ != AstNode::ReturnAssign &&
            first->type_ != AstNode::Fun) {
            ThrowException(first, ERR_ILLEGAL_STATEMENT);
        }
        if (first->type_ == AstNode::Fun) {
            // A bare call is a complete statement and declares no name.
            continue;
        }
        const std::shared_ptr<AstNode> name = first->ChildAtIndex(0);
        if (!name || name->type_ != AstNode::Identifier) {
            ThrowException(first, ERR_ILLEGAL_STATEMENT);
        }
        if (first->children_.size() != 2) {
            ThrowException(first, ERR_ILLEGAL_STATEMENT);
        }
        // Assigning a name twice is allowed; emplace keeps the existing entry. All statements are
        // gathered before any use is checked, so a name assigned only in a later statement still
        // counts as declared.
        variables_.emplace(name->text_, true);
    }
    return true;
}

bool ParseWalker::LookupVariale(std::shared_ptr<AstNode> node) {
    // Depth first, each node before its children; the parser bounds the depth.
    for (auto const& child : node->children_) {
        // Assignment targets are Identifier nodes too and pass because the first pass entered
        // them.
        if (child->type_ == AstNode::Identifier && variables_.count(child->text_) == 0) {
            ThrowException(child, ERR_VARIABLE_NOT_DECLARED);
        }
        LookupVariale(child);
    }
    return true;
}

bool ParseWalker::LookupFunction(std::shared_ptr<AstNode> node) {
    for (auto const& child : node->children_) {
        // The children of a Fun node are its arguments, so their number is the count the table
        // judges; the recursion reaches calls nested inside arguments.
        if (child->type_ == AstNode::Fun &&
            !table_->AllowsParamsCount(child->text_, child->children_.size())) {
            ThrowException(child, ERR_PARAMS_LENGTH_DIFFERENT);
        }
        LookupFunction(child);
    }
    return true;
}

void ParseWalker::ThrowException(std::shared_ptr<AstNode> node, ErrorType type) {
    Exception::ThrowException(node->line_info_.line, node->line_info_.column, node->text_, type);
}
