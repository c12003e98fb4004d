// Runs formulas over bar rows of texts through Compiler::Data, the C++ entry
// point, for the JavaScript tests that compare the binding against it.
// Input on stdin, every text as its byte length on a line, then its bytes
// and a newline: the number of formulas, the formulas, the number of rows,
// then six texts per row (c o h l t v). Output: one result text per formula
// (its Compile error text when it does not compile), each on its own line.
#include <cstddef>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "compiler/compiler.h"

namespace {

bool ReadText(std::istream& in, std::string& text) {
    std::size_t length = 0;
    if (!(in >> length) || in.get() != '\n') return false;
    text.assign(length, '\0');
    if (length != 0 && !in.read(&text[0], static_cast<std::streamsize>(length))) return false;
    return in.get() == '\n';
}

bool ReadCount(std::istream& in, std::size_t& count) {
    std::string text;
    if (!ReadText(in, text)) return false;
    try {
        count = static_cast<std::size_t>(std::stoull(text));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::size_t formulas = 0;
    if (!ReadCount(std::cin, formulas)) return 2;
    std::vector<std::string> texts(formulas);
    for (std::string& text : texts) {
        if (!ReadText(std::cin, text)) return 2;
    }
    std::size_t count = 0;
    if (!ReadCount(std::cin, count)) return 2;
    char const* const keys[] = {"c", "o", "h", "l", "t", "v"};
    std::vector<std::map<std::string, std::string>> rows(count);
    for (auto& row : rows) {
        for (char const* key : keys) {
            if (!ReadText(std::cin, row[key])) return 2;
        }
    }
    for (std::string const& text : texts) {
        Compiler compiler(text);
        compiler.Data(rows);
        std::string const error = compiler.Compile();
        std::cout << (error.empty() ? compiler.Run() : error) << '\n';
    }
    return 0;
}
