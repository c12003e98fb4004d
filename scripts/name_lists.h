// The name lists made from the rows of compiler/functions.def: the README's
// block of names, the names of the fuzz dictionary, and the index at the
// top of docs/functions.md. Each is one block between two marker lines of
// its file; the rest of the file is written by hand and kept as it is.
// scripts/write_name_lists.cpp writes them (npm run gen-sources), and
// tests/strategy/name_lists_test.cpp holds the committed files to them.
#ifndef FORMULA_SCRIPTS_NAME_LISTS_H
#define FORMULA_SCRIPTS_NAME_LISTS_H

#include <string>
#include <vector>

namespace name_lists {

struct File {
    std::string path;      // relative to the repository root
    std::string text;      // as it stands
    std::string expected;  // the same text with its block made afresh
    std::string error;     // why no block could be made (then expected == text)
};

// Each makes the file's block from its current text.
File Readme(std::string const& text);
File Dictionary(std::string const& text);
File FunctionIndex(std::string const& text);  // docs/functions.md

// The three files under `root`, read and made afresh.
std::vector<File> Generate(std::string const& root);

// Where two texts first differ, as "line N: ..." for a message.
std::string FirstDifference(std::string const& a, std::string const& b);

}  // namespace name_lists

#endif
