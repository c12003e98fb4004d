// A node of the syntax tree: position, kind, text and ordered children.
// Made only by AstNode::Create, shared through std::shared_ptr, never changed
// once the parser has built the tree.
#ifndef FORMULA_COMPILER_AST_NODE_H
#define FORMULA_COMPILER_AST_NODE_H

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "compiler/token.h"

class AstNode {
public:
    enum Type : std::int32_t {
        Root = 0,
        Statement,
        Property,
        Identifier,
        Digit,
        String,
        Static,
        PropertyLiteral,
        Assignment,
        ReturnAssign,
        Or,
        And,
        Equal,
        Rel,
        Add,
        Mul,
        Fun,
    };

    AstNode(AstNode::Type const& type, std::string const& text);
    // Releases the subtree without recursion, so no tree shape can exhaust
    // the stack on destruction.
    ~AstNode();
    AstNode(AstNode const&) = delete;
    AstNode& operator=(AstNode const&) = delete;

    static std::shared_ptr<AstNode> Create(AstNode::Type const& type, std::string const& text);

    // An empty pointer appends nothing.
    void AddChild(std::shared_ptr<AstNode> child);
    // Empty pointer when index is negative or not below the child count.
    std::shared_ptr<AstNode> ChildAtIndex(int index) const;

    // Writes the subtree to standard output, one line per node.
    void Print(int depth, int index) const;
    void Dump() const;

    // Readers use these directly.
    LineInfo line_info_;
    Type type_;
    std::string text_;
    std::list<std::shared_ptr<AstNode>> children_;
};

// Printed name of a kind ("Root" ... "Fun"); empty outside the 17 kinds.
std::string Format(AstNode::Type type);

#endif
