// Recursive-descent parser from tokens to the syntax tree: statements, six
// left-associative operator levels (loosest first), operands and calls. The
// first fault raises an Exception.
#ifndef FORMULA_COMPILER_PARSER_H
#define FORMULA_COMPILER_PARSER_H

#include <memory>

#include "compiler/ast_node.h"
#include "compiler/token.h"
#include "compiler/token_reader.h"
#include "util/error_type.h"

// Deepest syntax tree the parser builds, the Root counting as level 1; a
// parenthesis level counts as one level too, although it leaves no node.
// Everything that walks a tree recursively (check, evaluator, printing)
// relies on this bound. Crossing it raises 10006 "Illegal expression. " at
// the token that would cross it. Parsing costs about 0.4 to 0.6 KiB of stack
// per nesting level in an optimised build, so the whole bound stays far
// inside a 1 MiB stack.
constexpr int kMaxTreeDepth = 256;

class Parser {
public:
    std::shared_ptr<AstNode> Analyze(TokenReader& reader);
};

// The grammar levels. Each returns an empty pointer when nothing was parsed.
// Called on their own they parse as if at the top of a statement.
std::shared_ptr<AstNode> DeclarationExpress(TokenReader& reader);
std::shared_ptr<AstNode> AssignmentExpress(TokenReader& reader);
std::shared_ptr<AstNode> Express(TokenReader& reader);
std::shared_ptr<AstNode> OrExpress(TokenReader& reader);
std::shared_ptr<AstNode> AndExpress(TokenReader& reader);
std::shared_ptr<AstNode> EqualExpress(TokenReader& reader);
std::shared_ptr<AstNode> RelExpress(TokenReader& reader);
std::shared_ptr<AstNode> AddExpress(TokenReader& reader);
std::shared_ptr<AstNode> MulExpress(TokenReader& reader);
std::shared_ptr<AstNode> PriExpress(TokenReader& reader);
std::shared_ptr<AstNode> FunctionExpress(TokenReader& reader);

// Raises `type` at the current token, or at the last token at the end.
[[noreturn]] void ThrowException(TokenReader& reader, ErrorType type);
Token PeekPrevToken(TokenReader& reader);
void CheckLeftParen(TokenReader& reader);

#endif
