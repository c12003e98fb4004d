// Recursive descent over the token list. Each level returns the subtree it
// built together with its height, so that the depth of the final tree can be
// bounded even where it grows in a loop (a long chain of additions builds a
// left-deep tree without any recursion here).
#include "compiler/parser.h"

#include <algorithm>

#include "compiler/exception.h"

namespace {

// Levels at which statement parts stand: Root is 1, Statement 2, the
// assignment, call or Property node 3, expressions under them 4.
constexpr int kStatementPartDepth = 3;
constexpr int kExpressionDepth = 4;

struct Parsed {
    std::shared_ptr<AstNode> node;
    int height = 0;  // levels of the subtree; 0 when nothing was parsed
};

[[noreturn]] void ThrowAt(Token const& token, ErrorType const& type) {
    Exception::ThrowException(token.line_info.line, token.line_info.column, token.text, type);
}

std::shared_ptr<AstNode> MakeNode(AstNode::Type type, Token const& token) {
    std::shared_ptr<AstNode> node = AstNode::Create(type, token.text);
    node->line_info_ = token.line_info;
    return node;
}

// The six operator levels, loosest first. A level's function parses every
// operator of its own level and of the tighter ones, so it is written once,
// by precedence climbing: one frame per operand instead of one per level,
// which keeps the stack cost of each nesting level small.
struct Level {
    Token::State first;
    Token::State second;
    Token::State third;
    Token::State fourth;
    AstNode::Type type;
};

constexpr int kLevelCount = 6;
constexpr Level kLevels[kLevelCount] = {
    {Token::SingleOr, Token::DoubleOr, Token::Initial, Token::Initial, AstNode::Or},
    {Token::SingleAnd, Token::DoubleAnd, Token::Initial, Token::Initial, AstNode::And},
    {Token::SingleEqual, Token::NoEqual, Token::Initial, Token::Initial, AstNode::Equal},
    {Token::GT, Token::GE, Token::LT, Token::LE, AstNode::Rel},
    {Token::Add, Token::Reduce, Token::Initial, Token::Initial, AstNode::Add},
    {Token::Multi, Token::Divide, Token::Initial, Token::Initial, AstNode::Mul},
};

// The level of a binary operator token, or -1.
int LevelOf(Token::State state) {
    if (state == Token::Initial) {
        return -1;
    }
    for (int level = 0; level < kLevelCount; ++level) {
        Level const& l = kLevels[level];
        if (state == l.first || state == l.second || state == l.third || state == l.fourth) {
            return level;
        }
    }
    return -1;
}

// `depth` is the level at which the returned subtree's root would stand
// (Root = 1). A parenthesis level counts as one, although it leaves no node,
// so the recursion here is bounded as well as the tree.
class Grammar {
public:
    explicit Grammar(TokenReader& reader) : reader_(reader) {}

    std::shared_ptr<AstNode> Formula();
    std::shared_ptr<AstNode> Declaration();
    Parsed Assignment(int depth);
    Parsed Or(int depth) { return Binary(depth, 0); }
    // Operators of `level` (0 Or ... 5 Mul) and tighter, left-associative.
    Parsed Binary(int depth, int level);
    Parsed Pri(int depth);
    Parsed Function(int depth);

private:
    Token::State PeekState() const { return reader_.Peek().state; }
    Parsed Leaf(AstNode::Type type);

    TokenReader& reader_;
};

std::shared_ptr<AstNode> Grammar::Formula() {
    std::shared_ptr<AstNode> root = AstNode::Create(AstNode::Root, "Root");
    while (PeekState() != Token::Initial) {
        root->AddChild(Declaration());
    }
    return root;
}

std::shared_ptr<AstNode> Grammar::Declaration() {
    std::shared_ptr<AstNode> statement = AstNode::Create(AstNode::Statement, "Statement");
    const Token::State first = PeekState();
    Parsed part;
    if (first == Token::Identifier) {
        part = Assignment(kStatementPartDepth);
    } else if (first == Token::Function) {
        part = Function(kStatementPartDepth);
    } else {
        ThrowException(reader_, ERR_ILLEGAL_EXPRESSION);
    }
    statement->AddChild(part.node);

    std::shared_ptr<AstNode> properties = AstNode::Create(AstNode::Property, "Property");
    statement->AddChild(properties);
    while (PeekState() == Token::Comma) {
        reader_.Read();
        properties->AddChild(Or(kExpressionDepth).node);
    }

    if (PeekState() != Token::Semicolon) {
        ThrowException(reader_, ERR_ILLEGAL_STATEMENT);
    }
    reader_.Read();
    return statement;
}

Parsed Grammar::Assignment(int depth) {
    const Parsed left = Or(depth + 1);
    const Token op = reader_.Peek();
    if (op.state != Token::Colon && op.state != Token::Assignment) {
        return Parsed();  // the statement keeps only its Property node
    }
    if (!left.node || left.node->type_ != AstNode::Identifier) {
        ThrowException(reader_, ERR_ILLEGAL_STATEMENT);
    }
    reader_.Read();
    const Parsed right = Or(depth + 1);
    if (!right.node) {
        ThrowException(reader_, ERR_ILLEGAL_EXPRESSION);
    }
    Parsed result;
    result.node =
        MakeNode(op.state == Token::Colon ? AstNode::ReturnAssign : AstNode::Assignment, op);
    result.node->AddChild(left.node);
    result.node->AddChild(right.node);
    result.height = 1 + std::max(left.height, right.height);
    return result;
}

Parsed Grammar::Binary(int depth, int min_level) {
    Parsed result = Pri(depth);
    for (;;) {
        const int level = LevelOf(PeekState());
        if (level < min_level) {
            return result;  // not an operator, or one of a looser level
        }
        // Made before the right operand so that no token copy stays on the
        // stack across the recursion.
        std::shared_ptr<AstNode> node = MakeNode(kLevels[level].type, reader_.Read());
        const Parsed right = Binary(depth + 1, level + 1);
        if (!result.node || !right.node) {
            ThrowException(reader_, ERR_ILLEGAL_EXPRESSION);
        }
        const int height = 1 + std::max(result.height, right.height);
        if (depth + height - 1 > kMaxTreeDepth) {
            Exception::ThrowException(node->line_info_.line, node->line_info_.column, node->text_,
                                      ERR_ILLEGAL_EXPRESSION);
        }
        node->AddChild(std::move(result.node));
        node->AddChild(right.node);
        result.node = std::move(node);
        result.height = height;
    }
}

Parsed Grammar::Pri(int depth) {
    AstNode::Type type = AstNode::Identifier;
    const Token::State state = PeekState();
    switch (state) {
        case Token::Identifier: type = AstNode::Identifier; break;
        case Token::Digit: type = AstNode::Digit; break;
        case Token::StringLiteral: type = AstNode::String; break;
        case Token::Static: type = AstNode::Static; break;
        case Token::Property: type = AstNode::PropertyLiteral; break;
        case Token::LeftParen:
        case Token::Function: break;
        default: return Parsed();  // the end, or no operand here
    }
    if (depth > kMaxTreeDepth) {
        ThrowException(reader_, ERR_ILLEGAL_EXPRESSION);
    }
    if (state == Token::Function) {
        return Function(depth);
    }
    if (state == Token::LeftParen) {
        reader_.Read();
        Parsed inner = Or(depth + 1);
        // The token in place of ")" is consumed before it is tested.
        if (reader_.Read().state != Token::RightParen) {
            ThrowException(reader_, ERR_RIGHT_PARENTHESIS_REQUIRED);
        }
        return inner;
    }
    return Leaf(type);
}

Parsed Grammar::Leaf(AstNode::Type type) {
    const Token token = reader_.Read();
    CheckLeftParen(reader_);
    Parsed result;
    result.node = MakeNode(type, token);
    result.height = 1;
    return result;
}

Parsed Grammar::Function(int depth) {
    Parsed result;
    result.node = MakeNode(AstNode::Fun, reader_.Read());
    int arguments_height = 0;
    if (PeekState() == Token::LeftParen) {
        do {
            reader_.Read();  // "(" or ","
            const Parsed argument = Or(depth + 1);
            result.node->AddChild(argument.node);
            arguments_height = std::max(arguments_height, argument.height);
        } while (PeekState() == Token::Comma);
        if (PeekState() != Token::RightParen) {
            ThrowException(reader_, ERR_RIGHT_PARENTHESIS_REQUIRED);
        }
        reader_.Read();
    }
    result.height = 1 + arguments_height;
    return result;
}

}  // namespace

std::shared_ptr<AstNode> Parser::Analyze(TokenReader& reader) { return Grammar(reader).Formula(); }

std::shared_ptr<AstNode> DeclarationExpress(TokenReader& reader) {
    return Grammar(reader).Declaration();
}

std::shared_ptr<AstNode> AssignmentExpress(TokenReader& reader) {
    return Grammar(reader).Assignment(kStatementPartDepth).node;
}

std::shared_ptr<AstNode> Express(TokenReader& reader) { return OrExpress(reader); }

std::shared_ptr<AstNode> OrExpress(TokenReader& reader) {
    return Grammar(reader).Or(kExpressionDepth).node;
}

std::shared_ptr<AstNode> AndExpress(TokenReader& reader) {
    return Grammar(reader).Binary(kExpressionDepth, 1).node;
}

std::shared_ptr<AstNode> EqualExpress(TokenReader& reader) {
    return Grammar(reader).Binary(kExpressionDepth, 2).node;
}

std::shared_ptr<AstNode> RelExpress(TokenReader& reader) {
    return Grammar(reader).Binary(kExpressionDepth, 3).node;
}

std::shared_ptr<AstNode> AddExpress(TokenReader& reader) {
    return Grammar(reader).Binary(kExpressionDepth, 4).node;
}

std::shared_ptr<AstNode> MulExpress(TokenReader& reader) {
    return Grammar(reader).Binary(kExpressionDepth, 5).node;
}

std::shared_ptr<AstNode> PriExpress(TokenReader& reader) {
    return Grammar(reader).Pri(kExpressionDepth).node;
}

std::shared_ptr<AstNode> FunctionExpress(TokenReader& reader) {
    return Grammar(reader).Function(kStatementPartDepth).node;
}

void ThrowException(TokenReader& reader, ErrorType type) {
    Token token = reader.Peek();
    if (token.Empty()) {
        // At the end of the text the error is reported at its last token.
        token = PeekPrevToken(reader);
    }
    ThrowAt(token, type);
}

Token PeekPrevToken(TokenReader& reader) {
    reader.Unread();
    Token token = reader.Peek();
    reader.Read();
    return token;
}

void CheckLeftParen(TokenReader& reader) {
    if (reader.Peek().state == Token::LeftParen) {
        reader.Unread();
        ThrowException(reader, ERR_ILLEGAL_STATEMENT);
    }
}
