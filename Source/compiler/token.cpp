// Printed names and descriptions of tokens and positions.
#include "compiler/token.h"

std::string LineInfo::Desc() const {
    std::string out = "[ ";
    out += std::to_string(line);
    out += ", ";
    out += std::to_string(column);
    out += " ]";
    return out;
}

std::string Token::ToString() const {
    // Indexed by the numeric value of the state, so the order must match enum State exactly: Colon
    // is 8 and finds kNames[8]. A state added to the enum needs its name at the same place here.
    static const char* const kNames[] = {
        "Initial",    "Identifier", "Digit",     "StringLiteral", "GT",
        "GE",         "LT",         "LE",        "Colon",         "Comma",
        "Semicolon",  "LeftParen",  "RightParen", "SingleAnd",    "SingleOr",
        "DoubleAnd",  "DoubleOr",   "SingleEqual", "ExclamatoryMark", "NoEqual",
        "Add",        "Reduce",     "Multi",     "Divide",        "Assignment",
        "Function",   "Static",     "Property",
    };
    const auto index = static_cast<std::int64_t>(state);
    // The enum has a fixed underlying type and can hold numbers without an enumerator; those
    // outside 0 to 27 get the fallback text.
    if (index < 0 || index >= static_cast<std::int64_t>(sizeof(kNames) / sizeof(kNames[0]))) {
        return "Disable...";
    }
    return kNames[index];
}

std::string Token::Description() const {
    std::string out = " in ";
    out += line_info.Desc();
    out += " is \"";
    out += text;
    out += "\"";
    return out;
}
