// Syntax tree nodes: child access, printing, and release of any tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "compiler/ast_node.h"
#include "front_helpers.h"

namespace {

std::string Printed(std::shared_ptr<AstNode> const& node, int depth, int index) {
    testing::internal::CaptureStdout();
    node->Print(depth, index);
    return testing::internal::GetCapturedStdout();
}

TEST(AstNodeTest, NewNodeHasNoPositionAndNoChildren) {
    auto node = AstNode::Create(AstNode::Digit, "5");
    EXPECT_EQ(node->type_, AstNode::Digit);
    EXPECT_EQ(node->text_, "5");
    EXPECT_EQ(node->line_info_.line, 0u);
    EXPECT_EQ(node->line_info_.column, 0u);
    EXPECT_TRUE(node->children_.empty());
}

TEST(AstNodeTest, ChildAtIndex) {
    auto node = AstNode::Create(AstNode::Fun, "MA");
    EXPECT_FALSE(node->ChildAtIndex(0));
    auto a = AstNode::Create(AstNode::Fun, "C");
    auto b = AstNode::Create(AstNode::Digit, "5");
    node->AddChild(a);
    node->AddChild(nullptr);  // appends nothing
    node->AddChild(b);
    ASSERT_EQ(node->children_.size(), 2u);
    EXPECT_EQ(node->ChildAtIndex(0), a);
    EXPECT_EQ(node->ChildAtIndex(1), b);
    EXPECT_FALSE(node->ChildAtIndex(2));
    EXPECT_FALSE(node->ChildAtIndex(-1));
    node->AddChild(a);  // the same child twice is listed twice
    EXPECT_EQ(node->children_.size(), 3u);
    EXPECT_EQ(node->ChildAtIndex(2), a);
}

TEST(AstNodeTest, FormatNames) {
    const char* const names[] = {"Root", "Statement", "Property", "Identifier", "Digit", "String",
                                 "Static", "PropertyLiteral", "Assignment", "ReturnAssign", "Or",
                                 "And", "Equal", "Rel", "Add", "Mul", "Fun"};
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(Format(static_cast<AstNode::Type>(i)), names[i]);
    }
    EXPECT_EQ(Format(static_cast<AstNode::Type>(17)), "");
    EXPECT_EQ(Format(static_cast<AstNode::Type>(-1)), "");
}

TEST(AstNodeTest, PrintIndentAndNumbering) {
    auto leaf = AstNode::Create(AstNode::Identifier, "X");
    EXPECT_EQ(Printed(leaf, 1, 3), "\t[3] Identifier : X\n");
    EXPECT_EQ(Printed(leaf, 2, 3), "\t\tIdentifier : X\n");
    EXPECT_EQ(Printed(leaf, 0, 3), "\nIdentifier : X\n");
    EXPECT_EQ(Printed(leaf, -2, 3), "Identifier : X\n");
    auto odd = AstNode::Create(static_cast<AstNode::Type>(17), "t");
    EXPECT_EQ(Printed(odd, 2, 0), "\t\t : t\n");

    auto root = AstNode::Create(AstNode::Root, "Root");
    auto statement = AstNode::Create(AstNode::Statement, "Statement");
    auto assign = AstNode::Create(AstNode::ReturnAssign, ":");
    assign->AddChild(AstNode::Create(AstNode::Identifier, "X"));
    assign->AddChild(AstNode::Create(AstNode::Fun, "C"));
    statement->AddChild(assign);
    statement->AddChild(AstNode::Create(AstNode::Property, "Property"));
    root->AddChild(statement);
    root->AddChild(AstNode::Create(AstNode::Statement, "Statement"));
    EXPECT_EQ(front_test::DumpText(root),
              "\nRoot : Root\n"
              "\t[0] Statement : Statement\n"
              "\t\tReturnAssign : :\n"
              "\t\t\tIdentifier : X\n"
              "\t\t\tFun : C\n"
              "\t\tProperty : Property\n"
              "\t[1] Statement : Statement\n");
}

// Releasing a tree never recurses, whatever its depth; subtrees still held
// elsewhere survive.
TEST(AstNodeTest, ReleaseOfAVeryDeepTree) {
    std::shared_ptr<AstNode> kept;
    {
        auto root = AstNode::Create(AstNode::Root, "Root");
        std::shared_ptr<AstNode> tip = root;
        for (int i = 0; i < 300000; ++i) {
            auto next = AstNode::Create(AstNode::Add, "+");
            next->AddChild(AstNode::Create(AstNode::Digit, "1"));
            tip->AddChild(next);
            tip = next;
            if (i == 150000) {
                kept = next;
            }
        }
    }
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept.use_count(), 1);
    ASSERT_EQ(kept->children_.size(), 2u);
    EXPECT_EQ(kept->ChildAtIndex(0)->text_, "1");
    kept.reset();  // the kept half goes the same way
}

}  // namespace
