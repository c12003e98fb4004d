// Error kinds: a fixed pair of code and message. Each raiser copies one of
// the constants below into the Exception it throws.
#ifndef FORMULA_UTIL_ERROR_TYPE_H
#define FORMULA_UTIL_ERROR_TYPE_H

struct ErrorType {
    int code = 0;
    const char* message = "";  // static text, never freed

    constexpr ErrorType() = default;
    constexpr ErrorType(int error_code, const char* error_message)
        : code(error_code), message(error_message) {}
};

// Namespace-scope constexpr objects have internal linkage: one copy per
// source file that includes this header.
constexpr ErrorType ERR_VARIABLE_NOT_DECLARED{10001, "Variable not declared. "};
constexpr ErrorType ERR_LOSS_METHOD_IMPL{10002, "Method not implemented error. "};
constexpr ErrorType ERR_RIGHT_PARENTHESIS_REQUIRED{10003, "Right parenthesis required. "};
constexpr ErrorType ERR_ILLEGAL_CHARACTER{10005, "Illegal character. "};
constexpr ErrorType ERR_ILLEGAL_EXPRESSION{10006, "Illegal expression. "};
constexpr ErrorType ERR_ILLEGAL_STATEMENT{10007, "Illegal statement. "};
constexpr ErrorType ERR_PARAMS_LENGTH_DIFFERENT{
    90000, "The length of actual parameter list and formal parameter list is different. "};

#endif
