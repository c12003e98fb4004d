// Syntax tree nodes: construction, child access, printing and a release that
// does not recurse.
#include "compiler/ast_node.h"

#include <iostream>
#include <utility>
#include <vector>

// Nodes hold their children through shared pointers, so a subtree lives as long as something still
// points to it. AddChild keeps empty pointers out of the list, which Print relies on when it
// follows each child unchecked. Destruction works through an explicit list of pending nodes, while
// Print recurses one call per tree level.
AstNode::AstNode(AstNode::Type const& type, std::string const& text)
    : line_info_(), type_(type), text_(text), children_() {}

AstNode::~AstNode() {
    if (children_.empty()) {
        return;
    }
    // Take over the children of every node that dies with this one, so each
    // destructor below runs on a node that has no children left.
    std::vector<std::shared_ptr<AstNode>> pending;
    // For a chain a, b, c, destroying a queues b; b is popped, hands c to the queue and dies
    // childless, so the destructors never nest deeper than one level.
    for (auto& child : children_) {
        pending.push_back(std::move(child));
    }
    children_.clear();
    while (!pending.empty()) {
        std::shared_ptr<AstNode> node = std::move(pending.back());
        pending.pop_back();
        // A count of 1 means this local pointer is the last owner. A node still held elsewhere
        // must keep its children, so only this reference is dropped.
        if (node && node.use_count() == 1) {
            for (auto& child : node->children_) {
                pending.push_back(std::move(child));
            }
            node->children_.clear();
        }
    }
}

std::shared_ptr<AstNode> AstNode::Create(AstNode::Type const& type, std::string const& text) {
    return std::make_shared<AstNode>(type, text);
}

void AstNode::AddChild(std::shared_ptr<AstNode> child) {
    if (child) {
        children_.push_back(std::move(child));
    }
}

// Walks the list from the front, so the cost grows with the index.
std::shared_ptr<AstNode> AstNode::ChildAtIndex(int index) const {
    if (index < 0) {
        return nullptr;
    }
    int i = 0;
    for (auto const& child : children_) {
        if (i == index) {
            return child;
        }
        ++i;
    }
    return nullptr;
}

void AstNode::Print(int depth, int index) const {
    if (depth == 0) {
        std::cout << std::endl;
    }
    for (int i = 0; i < depth; ++i) {
        std::cout << '\t';
    }
    // Only direct children of the printed root, at depth 1, show their index.
    if (depth == 1) {
        std::cout << "[" << index << "] ";
    }
    std::cout << Format(type_) << " : " << text_ << std::endl;
    int i = 0;
    for (auto const& child : children_) {
        child->Print(depth + 1, i);
        ++i;
    }
}

void AstNode::Dump() const { Print(0, 0); }

std::string Format(AstNode::Type type) {
    switch (type) {
        case AstNode::Root: return "Root";
        case AstNode::Statement: return "Statement";
        case AstNode::Property: return "Property";
        case AstNode::Identifier: return "Identifier";
        case AstNode::Digit: return "Digit";
        case AstNode::String: return "String";
        case AstNode::Static: return "Static";
        case AstNode::PropertyLiteral: return "PropertyLiteral";
        case AstNode::Assignment: return "Assignment";
        case AstNode::ReturnAssign: return "ReturnAssign";
        case AstNode::Or: return "Or";
        case AstNode::And: return "And";
        case AstNode::Equal: return "Equal";
        case AstNode::Rel: return "Rel";
        case AstNode::Add: return "Add";
        case AstNode::Mul: return "Mul";
        case AstNode::Fun: return "Fun";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "";
}
