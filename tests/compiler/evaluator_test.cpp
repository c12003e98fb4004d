// What case files cannot reach: trees that never passed the check (a name
// the factory does not know, a call with a count the table does not allow),
// the state a run leaves behind when it fails, and the debug printing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "compiler/ast_node.h"
#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/exception.h"
#include "compiler/parser.h"
#include "support/error_json.h"

namespace {

using error_json::ErrorJson;
using Node = std::shared_ptr<AstNode>;

Node Make(AstNode::Type type, std::string const& text, std::initializer_list<Node> children = {}) {
    Node node = AstNode::Create(type, text);
    for (Node const& child : children) {
        node->AddChild(child);
    }
    return node;
}

Node Statement(Node expression) {
    return Make(AstNode::Statement, "Statement", {expression, Make(AstNode::Property, "Property")});
}

Node Assign(AstNode::Type type, std::string const& name, Node value) {
    return Make(type, type == AstNode::Assignment ? ":=" : ":",
                {Make(AstNode::Identifier, name), value});
}

Environment::Rows Closes(std::initializer_list<const char*> closes) {
    Environment::Rows rows;
    for (const char* close : closes) {
        rows.push_back({{"c", close}});
    }
    return rows;
}

TEST(Evaluator, StartsEmpty) {
    Evaluator evaluator;
    EXPECT_EQ(evaluator.GetEnvironment().period, 0u);
    EXPECT_TRUE(evaluator.GetEnvironment().rows.empty());
    EXPECT_TRUE(evaluator.GetEnvironment().variables.empty());
}

TEST(Evaluator, LeavesKeepTheirKind) {
    // A number stays a number and a property name is a text; only operators
    // and constants make series.
    struct Row {
        Node node;
        int type;
        double number;
        std::string text;
        std::size_t length;
    };
    const Row rows[] = {
        {Make(AstNode::Digit, "5"), 1, 5.0, "", 0},
        {Make(AstNode::Digit, "2.50"), 1, 2.5, "", 0},
        {Make(AstNode::String, "a b"), 2, 0.0, "a b", 0},
        {Make(AstNode::PropertyLiteral, "COLORRED"), 2, 0.0, "COLORRED", 0},
        {Make(AstNode::Static, "DRAWNULL"), 0, 0.0, "", 3},
        {Make(AstNode::Static, "NULL"), 0, 0.0, "", 3},
        {Make(AstNode::Add, "+", {Make(AstNode::Digit, "1"), Make(AstNode::Digit, "2")}), 0, 0.0,
         "", 3},
        {Make(AstNode::Property, "Property"), 0, 0.0, "", 0},
        {Make(AstNode::Root, "Root"), 0, 0.0, "", 0},
    };
    Evaluator evaluator;
    evaluator.Evaluate(Make(AstNode::Root, "Root"), Closes({"1", "2", "3"}));
    for (Row const& row : rows) {
        DataExt value = evaluator.Evaluate(row.node);
        EXPECT_EQ(value.getType(), row.type) << row.node->text_;
        EXPECT_EQ(value.getSingleNumber(), row.number) << row.node->text_;
        EXPECT_EQ(value.m_string, row.text) << row.node->text_;
        EXPECT_EQ(value.getRawData().size(), row.length) << row.node->text_;
    }
}

TEST(Evaluator, BareCallStoresNoVariableAndPeriodSurvivesRuns) {
    Node root = Make(AstNode::Root, "Root",
                     {Statement(Make(AstNode::Fun, "C")),
                      Statement(Assign(AstNode::ReturnAssign, "X", Make(AstNode::Fun, "H")))});
    Evaluator evaluator;
    evaluator.GetEnvironment().period = 15;
    for (int run = 0; run < 2; ++run) {
        Result result = evaluator.Evaluate(root, Closes({"1"}));
        ASSERT_EQ(result.out_vars.size(), 2u);
        EXPECT_EQ(result.out_vars[0].name, "C");
        EXPECT_EQ(result.out_vars[0].datas, (std::vector<double>{1.0}));
    }
    auto const& variables = evaluator.GetEnvironment().variables;
    EXPECT_EQ(variables.size(), 1u);
    EXPECT_EQ(variables.count("X"), 1u);
    EXPECT_EQ(evaluator.GetEnvironment().period, 15u);
}

TEST(Evaluator, UnknownFunctionRaisesAfterItsArgumentsAndKeepsEarlierVariables) {
    // A := C; B: A; NOPE(Y);  - the third statement fails.
    Node root = Make(AstNode::Root, "Root",
                     {Statement(Assign(AstNode::Assignment, "A", Make(AstNode::Fun, "C"))),
                      Statement(Assign(AstNode::ReturnAssign, "B", Make(AstNode::Identifier, "A"))),
                      Statement(Make(AstNode::Fun, "NOPE", {Make(AstNode::Identifier, "Y")}))});
    Evaluator evaluator;
    ::testing::internal::CaptureStdout();
    try {
        evaluator.Evaluate(root, Closes({"1", "2"}));
        ::testing::internal::GetCapturedStdout();
        FAIL() << "no exception";
    } catch (Exception const& error) {
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Can not found var : Y\n");
        EXPECT_EQ(error.ToString(), ErrorJson(0, 0, 10002, "NOPE"));
    }
    auto const& variables = evaluator.GetEnvironment().variables;
    ASSERT_EQ(variables.count("A"), 1u);
    ASSERT_EQ(variables.count("B"), 1u);
    EXPECT_EQ(variables.at("B").m_raw_data, (std::vector<double>{1.0, 2.0}));
}

TEST(Evaluator, CallWithACountTheTableRejectsNeverReachesExec) {
    // MA(C) and MA() and C(C, C): counts no function may be called with.
    struct Row {
        Node call;
    };
    const Row rows[] = {
        {Make(AstNode::Fun, "MA", {Make(AstNode::Fun, "C")})},
        {Make(AstNode::Fun, "MA")},
        {Make(AstNode::Fun, "C", {Make(AstNode::Fun, "C"), Make(AstNode::Fun, "C")})},
        {Make(AstNode::Fun, "DRAWTEXT", {Make(AstNode::Fun, "C")})},
    };
    for (Row const& row : rows) {
        Evaluator evaluator;
        Node root = Make(AstNode::Root, "Root", {Statement(row.call)});
        try {
            evaluator.Evaluate(root, Closes({"1", "2"}));
            ADD_FAILURE() << row.call->text_ << ": no exception";
        } catch (Exception const& error) {
            EXPECT_EQ(error.type_.code, 90000) << row.call->text_;
            EXPECT_EQ(error.desc_, row.call->text_);
        }
    }
}

TEST(Evaluator, OddShapesGiveEmptyValues) {
    // Operators missing an operand, statements without children, null nodes.
    Evaluator evaluator;
    Node lone_add = Make(AstNode::Add, "+", {Make(AstNode::Fun, "C")});
    Node root = Make(AstNode::Root, "Root",
                     {Make(AstNode::Statement, "Statement"),
                      Statement(Assign(AstNode::ReturnAssign, "X", lone_add)),
                      Statement(Make(AstNode::Identifier, "Z"))});
    Result result = evaluator.Evaluate(root, Closes({"1"}));
    ASSERT_EQ(result.out_vars.size(), 1u);
    EXPECT_TRUE(result.out_vars[0].datas.empty());
    EXPECT_TRUE(evaluator.Evaluate(Node()).m_raw_data.empty());
    EXPECT_TRUE(evaluator.Evaluate(Node(), Environment::Rows()).out_vars.empty());
}

TEST(Evaluator, RunRowsReachTheEnvironment) {
    Evaluator evaluator;
    Node root = Make(AstNode::Root, "Root",
                     {Statement(Assign(AstNode::ReturnAssign, "X", Make(AstNode::Static, "NULL")))});
    Result result = evaluator.Evaluate(root, Closes({"1", "2", "3"}));
    EXPECT_EQ(evaluator.GetEnvironment().rows.size(), 3u);
    ASSERT_EQ(result.out_vars.size(), 1u);
    EXPECT_EQ(result.out_vars[0].datas, (std::vector<double>(3, -100000.0)));
}

// The deepest trees the parser lets through must evaluate: the evaluator
// recurses once per level and relies on that bound alone.
TEST(Compiler, DeepestAcceptedTreesEvaluate) {
    struct Shape {
        const char* name;
        std::string (*make)(int);
        const char* expected;
    };
    const Shape shapes[] = {
        {"additions",
         [](int n) {
             std::string f = "X: C";
             for (int i = 0; i < n; ++i) f += " + 0";
             return f + ";";
         },
         "[2.000000]"},
        {"parenthesised products",
         [](int n) {
             std::string f = "X: C";
             for (int i = 0; i < n; ++i) f += " * (1";
             return f + std::string(n, ')') + ";";
         },
         "[2.000000]"},
        {"nested calls",
         [](int n) {
             std::string f = "X: ";
             for (int i = 0; i < n; ++i) f += "MA(";
             f += "C";
             for (int i = 0; i < n; ++i) f += ",1)";
             return f + ";";
         },
         "[2.000000]"},
    };
    for (Shape const& shape : shapes) {
        int accepted = 0;
        for (int n = kMaxTreeDepth; n > 0; --n) {
            Compiler probe(shape.make(n));
            if (probe.Compile().empty()) {
                accepted = n;
                break;
            }
        }
        ASSERT_GT(accepted, kMaxTreeDepth / 3) << shape.name;
        Compiler compiler(shape.make(accepted));
        compiler.Data(Closes({"2"}));
        ASSERT_EQ(compiler.Compile(), "");
        const std::string text = compiler.Run();
        EXPECT_NE(text.find(std::string("\"datas\":") + shape.expected), std::string::npos)
            << shape.name << " at depth " << accepted << ": " << text.substr(0, 200);
        Compiler deeper(shape.make(accepted + 1));
        EXPECT_NE(deeper.Compile(), "") << shape.name;
    }
}

TEST(Compiler, DebugFlagPrintsTokensThenTree) {
    Compiler compiler("X: C;");
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(compiler.Compile(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    compiler.SetDebug(true);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(compiler.Compile(), "");
    const std::string printed = ::testing::internal::GetCapturedStdout();
    const std::size_t tokens = printed.find("[0] Identifier : X [ 1, 0 ] ");
    const std::size_t tree = printed.find("Root : Root");
    EXPECT_NE(tokens, std::string::npos) << printed;
    EXPECT_NE(tree, std::string::npos) << printed;
    EXPECT_LT(tokens, tree) << printed;
}

TEST(Compiler, DebugPrintsTheTreeOfAFormulaTheCheckRejects) {
    Compiler compiler("X: Y;");
    compiler.SetDebug(true);
    ::testing::internal::CaptureStdout();
    const std::string text = compiler.Compile();
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(text.find("10001"), std::string::npos);
    EXPECT_NE(printed.find("Identifier : Y"), std::string::npos) << printed;
}

TEST(Compiler, RowsSurviveRunsAndTheCallersRowsStayUnchanged) {
    Compiler compiler("X: C;");
    Environment::Rows rows = Closes({"1", "2"});
    compiler.Data(rows);
    rows[0]["c"] = "9";
    EXPECT_EQ(compiler.Compile(), "");
    const std::string first = compiler.Run();
    EXPECT_EQ(compiler.Run(), first);
    EXPECT_NE(first.find("[1.000000,2.000000]"), std::string::npos) << first;
}

}  // namespace
