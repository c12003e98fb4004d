// The name lists made from the rows of compiler/functions.def (the README's
// block of names, the fuzz dictionary's names, the index of
// docs/functions.md), as committed, against what `npm run gen-sources`
// writes now; and the faults that must stop the generator rather than let
// a list go quiet.
#include "name_lists.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(NameListsTest, CommittedListsAreWhatTheRowsGive) {
    std::vector<name_lists::File> const files = name_lists::Generate(FORMULA_SOURCE_DIR);
    EXPECT_EQ(files.size(), 3u);
    for (name_lists::File const& file : files) {
        EXPECT_EQ(file.error, "") << file.path;
        EXPECT_TRUE(file.text == file.expected)
            << file.path << " is not what the rows give; run npm run gen-sources ("
            << name_lists::FirstDifference(file.text, file.expected) << ")";
    }
}

std::string Docs() {
    std::ifstream in(std::string(FORMULA_SOURCE_DIR) + "/docs/functions.md", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// `text` without its first line that starts with `prefix`.
std::string WithoutLine(std::string text, std::string const& prefix) {
    std::size_t const at = text.find("\n" + prefix);
    EXPECT_NE(at, std::string::npos) << prefix;
    if (at != std::string::npos) {
        text.erase(at + 1, text.find('\n', at + 1) - at);
    }
    return text;
}

// Each fault gives an error that names it, and the file is left as it is.
TEST(NameListsTest, FaultsStopTheGenerator) {
    struct Case {
        const char* label;
        name_lists::File file;
        const char* error_part;
    };
    std::string const docs = Docs();
    Case const cases[] = {
        {"a function without a docs row", name_lists::FunctionIndex(WithoutLine(docs, "| `SQRT(X)`")),
         " SQRT"},
        {"an alias without a docs row",
         name_lists::FunctionIndex(WithoutLine(docs, "| `IF(C,A,B)`, `IFF`") +
                                   "\n## More\n\n| `IF(C,A,B)` | x |\n"),
         " IFF"},
        {"the index markers gone",
         name_lists::FunctionIndex(WithoutLine(docs, "<!-- function index: end")),
         "\"<!-- function index: end -->\""},
        {"the README markers gone", name_lists::Readme("# Title\n\n<!-- function names: end -->\n"),
         "\"<!-- function names: begin\""},
        {"the dictionary markers gone", name_lists::Dictionary("\"MA\"\n# names: end\n"),
         "\"# names: begin\""},
    };
    for (Case const& c : cases) {
        EXPECT_NE(c.file.error.find(c.error_part), std::string::npos)
            << c.label << ": " << c.file.error;
        EXPECT_TRUE(c.file.expected == c.file.text) << c.label << ": the file was changed";
    }
}

}  // namespace
