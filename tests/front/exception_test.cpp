// Error kinds and the error JSON text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "compiler/exception.h"
#include "support/param_names.h"
#include "util/error_type.h"

namespace {

// Pins the error kinds and the JSON record an Exception prints. One test compares the code and
// message of each listed kind with literals; the other throws through Exception::ThrowException,
// catches the object and checks its fields and its text. The expected records are spelled out in
// full, so a change in spacing, key order or escaping fails here.
TEST(ErrorTypeTest, KindsAndMessages) {
    struct Kind {
        ErrorType type;
        int code;
        std::string message;
    };
    const Kind kinds[] = {
        {ERR_VARIABLE_NOT_DECLARED, 10001, "Variable not declared. "},
        {ERR_LOSS_METHOD_IMPL, 10002, "Method not implemented error. "},
        {ERR_RIGHT_PARENTHESIS_REQUIRED, 10003, "Right parenthesis required. "},
        {ERR_ILLEGAL_CHARACTER, 10005, "Illegal character. "},
        {ERR_ILLEGAL_EXPRESSION, 10006, "Illegal expression. "},
        {ERR_ILLEGAL_STATEMENT, 10007, "Illegal statement. "},
        {ERR_PARAMS_LENGTH_DIFFERENT, 90000,
         "The length of actual parameter list and formal parameter list is different. "},
    };
    for (auto const& kind : kinds) {
        EXPECT_EQ(kind.type.code, kind.code);
        EXPECT_EQ(std::string(kind.type.message), kind.message);
    }
    // The 76 characters include the blank at the end, which also appears inside err_exp in the
    // JSON rows.
    EXPECT_EQ(std::string(ERR_PARAMS_LENGTH_DIFFERENT.message).size(), 76u);
    const ErrorType none;
    EXPECT_EQ(none.code, 0);
    EXPECT_EQ(std::string(none.message), "");
}

struct JsonCase {
    // Line and column are 64 bits wide: one row uses 2^64 - 1 and 2^32, so narrowing to 32 bits or
    // printing as signed would change the text.
    std::uint64_t line;
    std::uint64_t column;
    ErrorType type;
    std::string desc;
    std::string json;
};

class ExceptionJson : public testing::TestWithParam<JsonCase> {};

TEST_P(ExceptionJson, ExactText) {
    JsonCase const& c = GetParam();
    try {
        Exception::ThrowException(c.line, c.column, c.desc, c.type);
        // Without this a ThrowException that returned would let the row pass with nothing checked.
        FAIL() << "ThrowException returned";
    } catch (Exception const& e) {
        EXPECT_EQ(e.line_, c.line);
        EXPECT_EQ(e.column_, c.column);
        EXPECT_EQ(e.type_.code, c.type.code);
        EXPECT_EQ(e.desc_, c.desc);
        EXPECT_EQ(e.ToString(), c.json);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, ExceptionJson,
    testing::Values(
        JsonCase{3, 7, ERR_ILLEGAL_EXPRESSION, ";",
                 "{ \"line\" : 3, \"column\" : 7, \"err_code\" : 10006, \"err_exp\" : \"Illegal "
                 "expression. \", \"desc\" : \";\" }"},
        JsonCase{0, 0, ERR_LOSS_METHOD_IMPL, "NOSUCH",
                 "{ \"line\" : 0, \"column\" : 0, \"err_code\" : 10002, \"err_exp\" : \"Method not "
                 "implemented error. \", \"desc\" : \"NOSUCH\" }"},
        JsonCase{1, 3, ERR_PARAMS_LENGTH_DIFFERENT, "MA",
                 "{ \"line\" : 1, \"column\" : 3, \"err_code\" : 90000, \"err_exp\" : \"The length "
                 "of actual parameter list and formal parameter list is different. \", \"desc\" : "
                 "\"MA\" }"},
        JsonCase{18446744073709551615ULL, 4294967296ULL, ERR_VARIABLE_NOT_DECLARED, "",
                 "{ \"line\" : 18446744073709551615, \"column\" : 4294967296, \"err_code\" : "
                 "10001, \"err_exp\" : \"Variable not declared. \", \"desc\" : \"\" }"},
        JsonCase{1, 0, ErrorType(-5, "odd \"kind\""), "x",
                 "{ \"line\" : 1, \"column\" : 0, \"err_code\" : -5, \"err_exp\" : \"odd "
                 "\\\"kind\\\"\", \"desc\" : \"x\" }"},
        // The description is escaped; bytes >= 0x80 pass unchanged.
        JsonCase{2, 1, ERR_ILLEGAL_STATEMENT, "a\"b\\c\nd\re\tf\bg\fh\x01i\x1fj\x7f\xE6\x94\xB6",
                 "{ \"line\" : 2, \"column\" : 1, \"err_code\" : 10007, \"err_exp\" : \"Illegal "
                 "statement. \", \"desc\" : \"a\\\"b\\\\c\\nd\\re\\tf\\bg\\fh\\u0001i\\u001fj\x7f"
                 "\xE6\x94\xB6\" }"}),
    [](testing::TestParamInfo<JsonCase> const& info) {
        // GoogleTest needs unique names of plain characters, but descriptions here hold quotes and
        // control bytes, so the name goes through the helper together with the row's index.
        return param_names::FromText(info.index, std::to_string(info.param.type.code) + " " + info.param.desc);
    });

}  // namespace
