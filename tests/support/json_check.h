// A small strict JSON reader for tests: tells whether a text is one valid
// JSON value (RFC 8259, UTF-8) and, if asked, gives its tree so a test can
// pick out members. Numbers keep their text as written.
#ifndef FORMULA_TESTS_SUPPORT_JSON_CHECK_H
#define FORMULA_TESTS_SUPPORT_JSON_CHECK_H

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace json_check {

struct Value {
    enum Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Null;
    // Number: the text as written; String: the decoded text (UTF-8);
    // Bool: "true" or "false".
    std::string text;
    std::vector<Value> items;                              // Array
    std::vector<std::pair<std::string, Value>> members;    // Object, in order
    // Where the value stands in the parsed text: [begin, end).
    std::size_t begin = 0;
    std::size_t end = 0;

    // The first member named `key`, or null (also for a non-object).
    Value const* Find(std::string const& key) const;
};

// True when `text` is exactly one JSON value with optional white space round
// it. On failure `error` (if given) names the fault and its byte offset.
bool Parse(std::string const& text, Value* out, std::string* error);
bool IsValid(std::string const& text, std::string* error = nullptr);

}  // namespace json_check

#endif
