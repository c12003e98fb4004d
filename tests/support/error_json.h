// The error JSON text a test expects from the compiler, from the position,
// the code and the description; the message follows from the code.
#ifndef FORMULA_TESTS_SUPPORT_ERROR_JSON_H
#define FORMULA_TESTS_SUPPORT_ERROR_JSON_H

#include <cstdint>
#include <string>

namespace error_json {

inline const char* Message(int code) {
    switch (code) {
        case 10001: return "Variable not declared. ";
        case 10002: return "Method not implemented error. ";
        case 10003: return "Right parenthesis required. ";
        case 10005: return "Illegal character. ";
        case 10006: return "Illegal expression. ";
        case 10007: return "Illegal statement. ";
        case 90000: return "The length of actual parameter list and formal parameter list is different. ";
        default: return "(no message for this code)";
    }
}

// `desc` is written as given, so a test passes it already escaped.
inline std::string ErrorJson(std::uint64_t line, std::uint64_t column, int code,
                             std::string const& desc) {
    return "{ \"line\" : " + std::to_string(line) + ", \"column\" : " + std::to_string(column) +
           ", \"err_code\" : " + std::to_string(code) + ", \"err_exp\" : \"" + Message(code) +
           "\", \"desc\" : \"" + desc + "\" }";
}

}  // namespace error_json

#endif
