// The parser's precedence-climbing loop against the grammar written out
// literally, one function per operator level, on random formulas with fixed
// seeds: both give the same tree (Dump text and node positions) and stop at
// the same token, or both raise the same error JSON text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/ast_node.h"
#include "compiler/exception.h"
#include "compiler/lexer.h"
#include "compiler/parser.h"
#include "compiler/token.h"
#include "compiler/token_reader.h"
#include "util/error_type.h"

namespace {

// The reference: each operator level calls the next tighter one for its
// operands, exactly as the grammar reads. It has no depth bound, so the
// inputs below stay far from the parser's.
namespace literal {

using Node = std::shared_ptr<AstNode>;

[[noreturn]] void Fail(TokenReader& reader, ErrorType const& type) {
    Token token = reader.Peek();
    if (token.Empty()) {  // at the end, the last token carries the error
        reader.Unread();
        token = reader.Peek();
        reader.Read();
    }
    Exception::ThrowException(token.line_info.line, token.line_info.column, token.text, type);
}

Node Make(AstNode::Type type, Token const& token) {
    Node node = AstNode::Create(type, token.text);
    node->line_info_ = token.line_info;
    return node;
}

Node Or(TokenReader& reader);

Node Function(TokenReader& reader) {
    Node node = Make(AstNode::Fun, reader.Read());
    if (reader.Peek().state != Token::LeftParen) {
        return node;  // a bare name such as C
    }
    do {
        reader.Read();  // "(" or ","
        node->AddChild(Or(reader));
    } while (reader.Peek().state == Token::Comma);
    if (reader.Peek().state != Token::RightParen) {
        Fail(reader, ERR_RIGHT_PARENTHESIS_REQUIRED);
    }
    reader.Read();
    return node;
}

Node Primary(TokenReader& reader) {
    const Token token = reader.Peek();
    AstNode::Type type = AstNode::Identifier;
    switch (token.state) {
        case Token::Identifier: type = AstNode::Identifier; break;
        case Token::Digit: type = AstNode::Digit; break;
        case Token::StringLiteral: type = AstNode::String; break;
        case Token::Static: type = AstNode::Static; break;
        case Token::Property: type = AstNode::PropertyLiteral; break;
        case Token::Function: return Function(reader);
        case Token::LeftParen: {
            reader.Read();
            Node inner = Or(reader);
            // The token in place of ")" is consumed before it is tested.
            if (reader.Read().state != Token::RightParen) {
                Fail(reader, ERR_RIGHT_PARENTHESIS_REQUIRED);
            }
            return inner;
        }
        default: return nullptr;
    }
    reader.Read();
    if (reader.Peek().state == Token::LeftParen) {  // "X(": only functions take arguments
        reader.Unread();
        Fail(reader, ERR_ILLEGAL_STATEMENT);
    }
    return Make(type, token);
}

// One left-associative level over operands of the next tighter level.
Node Level(TokenReader& reader, Node (*operand)(TokenReader&),
           std::initializer_list<Token::State> operators, AstNode::Type type) {
    Node left = operand(reader);
    while (std::find(operators.begin(), operators.end(), reader.Peek().state) !=
           operators.end()) {
        const Token op = reader.Read();
        Node right = operand(reader);
        if (!left || !right) {
            Fail(reader, ERR_ILLEGAL_EXPRESSION);
        }
        Node node = Make(type, op);
        node->AddChild(left);
        node->AddChild(right);
        left = node;
    }
    return left;
}

Node Mul(TokenReader& r) { return Level(r, Primary, {Token::Multi, Token::Divide}, AstNode::Mul); }
Node Add(TokenReader& r) { return Level(r, Mul, {Token::Add, Token::Reduce}, AstNode::Add); }
Node Rel(TokenReader& r) {
    return Level(r, Add, {Token::GT, Token::GE, Token::LT, Token::LE}, AstNode::Rel);
}
Node Equal(TokenReader& r) {
    return Level(r, Rel, {Token::SingleEqual, Token::NoEqual}, AstNode::Equal);
}
Node And(TokenReader& r) {
    return Level(r, Equal, {Token::SingleAnd, Token::DoubleAnd}, AstNode::And);
}
Node Or(TokenReader& r) { return Level(r, And, {Token::SingleOr, Token::DoubleOr}, AstNode::Or); }

Node Assignment(TokenReader& reader) {
    Node left = Or(reader);
    const Token op = reader.Peek();
    if (op.state != Token::Colon && op.state != Token::Assignment) {
        return nullptr;  // the statement keeps only its Property node
    }
    if (!left || left->type_ != AstNode::Identifier) {
        Fail(reader, ERR_ILLEGAL_STATEMENT);
    }
    reader.Read();
    Node right = Or(reader);
    if (!right) {
        Fail(reader, ERR_ILLEGAL_EXPRESSION);
    }
    Node node = Make(op.state == Token::Colon ? AstNode::ReturnAssign : AstNode::Assignment, op);
    node->AddChild(left);
    node->AddChild(right);
    return node;
}

Node Declaration(TokenReader& reader) {
    Node statement = AstNode::Create(AstNode::Statement, "Statement");
    const Token::State first = reader.Peek().state;
    if (first == Token::Identifier) {
        statement->AddChild(Assignment(reader));
    } else if (first == Token::Function) {
        statement->AddChild(Function(reader));
    } else {
        Fail(reader, ERR_ILLEGAL_EXPRESSION);
    }
    Node properties = AstNode::Create(AstNode::Property, "Property");
    statement->AddChild(properties);
    while (reader.Peek().state == Token::Comma) {
        reader.Read();
        properties->AddChild(Or(reader));
    }
    if (reader.Peek().state != Token::Semicolon) {
        Fail(reader, ERR_ILLEGAL_STATEMENT);
    }
    reader.Read();
    return statement;
}

Node Formula(TokenReader& reader) {
    Node root = AstNode::Create(AstNode::Root, "Root");
    while (!reader.Peek().Empty()) {
        root->AddChild(Declaration(reader));
    }
    return root;
}

}  // namespace literal

// Random formulas as one piece per token, so that mutations act on tokens.
class FormulaGenerator {
public:
    explicit FormulaGenerator(unsigned seed) : random_(seed) {}

    // One or two statements, possibly mutated, joined into a text.
    std::string Formula() {
        std::vector<std::string> pieces;
        const int statements = 1 + Below(2);
        for (int i = 0; i < statements; ++i) {
            Statement(pieces);
        }
        Mutate(pieces);
        return Join(pieces);
    }

    // An expression, possibly mutated and followed by a tail that no
    // expression takes, for the grammar functions on their own.
    std::string Fragment() {
        std::vector<std::string> pieces;
        static const char* const kStarts[] = {"", "", "", "MA", "X", "("};
        pieces.push_back(Pick(kStarts));
        if (pieces.back().empty()) {
            pieces.pop_back();
        }
        Expression(pieces, Below(2));
        Mutate(pieces);
        static const char* const kTails[] = {"", "", ";", ", 1", ": 2", ") X", ":= Y"};
        pieces.push_back(Pick(kTails));
        return Join(pieces);
    }

private:
    static constexpr int kMaxNesting = 3;

    int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    template <std::size_t N>
    const char* Pick(const char* const (&choices)[N]) {
        return choices[Below(static_cast<int>(N))];
    }

    void Statement(std::vector<std::string>& pieces) {
        static const char* const kNames[] = {"X", "Y", "VAR1", "_t"};
        switch (Below(5)) {
            case 0:
            case 1:
                pieces.push_back(Pick(kNames));
                pieces.push_back(Below(2) ? ":" : ":=");
                Expression(pieces, 0);
                break;
            case 2:  // a value without a name: only the Property node stays
                pieces.push_back(Pick(kNames));
                pieces.push_back(Pick(kOperators));
                Expression(pieces, 1);
                break;
            case 3:
                Call(pieces, 0);
                break;
            default: {
                static const char* const kBare[] = {"C", "CLOSE", "O", "VOL"};
                pieces.push_back(Pick(kBare));
                break;
            }
        }
        const int properties = Below(3);
        for (int i = 0; i < properties; ++i) {
            pieces.push_back(",");
            if (Below(2)) {
                static const char* const kProperties[] = {"COLORRED", "LINETHICK2", "NODRAW",
                                                          "DOTLINE"};
                pieces.push_back(Pick(kProperties));
            } else {
                Expression(pieces, 2);
            }
        }
        pieces.push_back(";");
    }

    void Expression(std::vector<std::string>& pieces, int nesting) {
        const int kind = nesting >= kMaxNesting ? 0 : Below(10);
        if (kind <= 2) {
            static const char* const kOperands[] = {
                "X",   "Y",    "VAR1",     "_t",       "1",        "2.5",  "-3", "0.",
                "'a'", "''",   "'b c'",    "NULL",     "DRAWNULL", "COLORRED",
                "C",   "HIGH", "O",        "LINETHICK2"};
            pieces.push_back(Pick(kOperands));
        } else if (kind <= 6) {
            Expression(pieces, nesting + 1);
            pieces.push_back(Pick(kOperators));
            Expression(pieces, nesting + 1);
        } else if (kind == 7) {
            pieces.push_back("(");
            Expression(pieces, nesting + 1);
            pieces.push_back(")");
        } else {
            Call(pieces, nesting + 1);
        }
    }

    // A call with zero to three arguments; their count need not fit the
    // function, that is not the parser's concern.
    void Call(std::vector<std::string>& pieces, int nesting) {
        static const char* const kFunctions[] = {"MA", "IF", "REF", "ABS", "COLORRGB", "DRAWTEXT"};
        pieces.push_back(Pick(kFunctions));
        pieces.push_back("(");
        const int arguments = Below(4);
        for (int i = 0; i < arguments; ++i) {
            if (i > 0) {
                pieces.push_back(",");
            }
            Expression(pieces, nesting + 1);
        }
        pieces.push_back(")");
    }

    // Half the texts stay intact; the others lose, gain, double or swap
    // tokens or lose their tail: missing ")", dangling operators, stray
    // tokens, an end in mid-statement.
    void Mutate(std::vector<std::string>& pieces) {
        if (Below(2) == 0) {
            return;
        }
        const int mutations = 1 + Below(3);
        for (int i = 0; i < mutations && !pieces.empty(); ++i) {
            const std::size_t at = static_cast<std::size_t>(Below(static_cast<int>(pieces.size())));
            switch (Below(5)) {
                case 0: pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(at)); break;
                case 1: {
                    static const char* const kStray[] = {"(", ")", ",", ";", ":", ":=", "+", "*",
                                                         "AND", "|", "=", "!", "X", "7", "'s'",
                                                         "MA", "COLORRED", "NULL", "<>"};
                    pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(at), Pick(kStray));
                    break;
                }
                case 2:
                    pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(at), pieces[at]);
                    break;
                case 3:
                    if (at + 1 < pieces.size()) {
                        std::swap(pieces[at], pieces[at + 1]);
                    }
                    break;
                default: pieces.resize(at); break;
            }
        }
    }

    // Mostly blanks between tokens; line feeds vary the lines of the
    // positions, and no gap at all lets neighbours lex as one token.
    std::string Join(std::vector<std::string> const& pieces) {
        static const char* const kGaps[] = {" ", " ", " ", " ", "  ", "\n", ""};
        std::string text;
        for (std::string const& piece : pieces) {
            if (!text.empty()) {
                text += Pick(kGaps);
            }
            text += piece;
        }
        return text;
    }

    static constexpr const char* kOperators[] = {"+", "-",  "*",   "/",  ">", ">=", "<", "<=", "=",
                                                 "<>", "!=", "AND", "&&", "&", "OR", "||", "|"};
    std::mt19937 random_;
};

// What Dump prints, without a temporary file per call as CaptureStdout uses.
std::string DumpOf(AstNode const& node) {
    std::ostringstream out;
    std::streambuf* const saved = std::cout.rdbuf(out.rdbuf());
    node.Dump();
    std::cout.rdbuf(saved);
    return out.str();
}

// Dump leaves out the positions: every node's, in preorder.
void AppendPositions(AstNode const& node, std::string& out) {
    out += node.line_info_.Desc();
    for (auto const& child : node.children_) {
        AppendPositions(*child, out);
    }
}

using ParseFunction = std::function<std::shared_ptr<AstNode>(TokenReader&)>;

struct Outcome {
    std::string text;  // Dump, positions and the next token; or the error JSON text
    std::shared_ptr<AstNode> tree;
    int error_code = 0;
};

// The tree, its positions and the token the parse stopped at; or the error.
Outcome ParseWith(TokenReader reader, ParseFunction const& parse) {
    Outcome outcome;
    try {
        outcome.tree = parse(reader);
    } catch (Exception const& e) {
        outcome.text = e.ToString();
        outcome.error_code = e.type_.code;
        return outcome;
    }
    outcome.text = "nothing\n";
    if (outcome.tree) {
        outcome.text = DumpOf(*outcome.tree);
        AppendPositions(*outcome.tree, outcome.text);
    }
    const Token next = reader.Peek();
    outcome.text += "\nstopped at " + next.ToString() + " '" + next.text + "' " +
                    next.line_info.Desc();
    return outcome;
}

void CollectTypes(AstNode const& node, std::set<int>& types) {
    types.insert(node.type_);
    for (auto const& child : node.children_) {
        CollectTypes(*child, types);
    }
}

// Every level of a tree holds a token of its own (an operator, a "(", a
// function name, a leaf), below Root and Statement; so a text of fewer
// tokens than this can never reach the parser's depth bound.
constexpr std::size_t kShallowTokenCount = static_cast<std::size_t>(kMaxTreeDepth) - 3;

std::size_t TokenCount(TokenReader reader) {
    std::size_t count = 0;
    while (!reader.Read().Empty()) {
        ++count;
    }
    return count;
}

// Empty for a text the lexer rejects: its errors are not the parser's.
std::optional<TokenReader> Tokenize(std::string const& text) {
    try {
        Lexer lexer;
        return lexer.Tokenize(text);
    } catch (Exception const&) {
        return std::nullopt;
    }
}

constexpr unsigned kSeeds[] = {1, 2, 3, 4};
// Planted faults in the parser show up within the first few hundred
// inputs; these counts keep a sanitizer build near a second.
constexpr int kFormulasPerSeed = 3000;
constexpr int kFragmentsPerSeed = 250;
constexpr int kMaxReported = 5;

TEST(ParserDifferentialTest, WholeFormulasMatchTheLiteralGrammar) {
    const ParseFunction real = [](TokenReader& reader) { return Parser().Analyze(reader); };
    const ParseFunction reference = [](TokenReader& reader) { return literal::Formula(reader); };
    int compared = 0;
    int parsed = 0;
    int mismatches = 0;
    std::set<int> error_codes;
    std::set<int> node_types;
    for (const unsigned seed : kSeeds) {
        FormulaGenerator generator(seed);
        for (int i = 0; i < kFormulasPerSeed; ++i) {
            const std::string text = generator.Formula();
            const std::optional<TokenReader> tokens = Tokenize(text);
            if (!tokens) {
                continue;
            }
            ASSERT_LT(TokenCount(*tokens), kShallowTokenCount) << text;
            const Outcome expected = ParseWith(*tokens, reference);
            const Outcome actual = ParseWith(*tokens, real);
            ++compared;
            if (expected.text != actual.text && ++mismatches <= kMaxReported) {
                ADD_FAILURE() << "seed " << seed << ", formula " << i << ": [" << text
                              << "]\nliteral grammar:\n"
                              << expected.text << "\nparser:\n"
                              << actual.text;
            }
            if (expected.tree) {
                CollectTypes(*expected.tree, node_types);
                ++parsed;
            } else {
                error_codes.insert(expected.error_code);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    // The generator reaches both outcomes, every parse error and every node.
    EXPECT_GT(compared, static_cast<int>(std::size(kSeeds)) * kFormulasPerSeed * 9 / 10);
    EXPECT_GT(parsed, compared / 4);
    EXPECT_GT(compared - parsed, compared / 4);
    EXPECT_EQ(error_codes, (std::set<int>{ERR_RIGHT_PARENTHESIS_REQUIRED.code,
                                          ERR_ILLEGAL_EXPRESSION.code, ERR_ILLEGAL_STATEMENT.code}));
    EXPECT_EQ(node_types.size(), 17u);
}

TEST(ParserDifferentialTest, GrammarFunctionsOnTheirOwnMatchTheLiteralGrammar) {
    struct Pair {
        const char* name;
        ParseFunction real;
        ParseFunction reference;
    };
    const std::vector<Pair> pairs = {
        {"Declaration", DeclarationExpress, literal::Declaration},
        {"Assignment", AssignmentExpress, literal::Assignment},
        {"Express", Express, literal::Or},
        {"Or", OrExpress, literal::Or},
        {"And", AndExpress, literal::And},
        {"Equal", EqualExpress, literal::Equal},
        {"Rel", RelExpress, literal::Rel},
        {"Add", AddExpress, literal::Add},
        {"Mul", MulExpress, literal::Mul},
        {"Pri", PriExpress, literal::Primary},
        {"Function", FunctionExpress, literal::Function},
    };
    int mismatches = 0;
    for (const unsigned seed : kSeeds) {
        FormulaGenerator generator(seed);
        for (int i = 0; i < kFragmentsPerSeed; ++i) {
            const std::string text = generator.Fragment();
            const std::optional<TokenReader> tokens = Tokenize(text);
            if (!tokens) {
                continue;
            }
            ASSERT_LT(TokenCount(*tokens), kShallowTokenCount) << text;
            for (Pair const& pair : pairs) {
                const std::string expected = ParseWith(*tokens, pair.reference).text;
                const std::string actual = ParseWith(*tokens, pair.real).text;
                if (expected != actual && ++mismatches <= kMaxReported) {
                    ADD_FAILURE() << pair.name << ", seed " << seed << ", fragment " << i << ": ["
                                  << text << "]\nliteral grammar:\n"
                                  << expected << "\nparser:\n"
                                  << actual;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
