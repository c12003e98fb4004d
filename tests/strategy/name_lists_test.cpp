// The lists of names kept outside the code, held to the name table: the fuzz
// dictionary's names and the README's lists of built and pending functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/common.h"
#include "strategy/util/strategy_factory.h"

namespace {

std::string ReadFile(std::string const& relative) {
    std::ifstream in(std::string(FORMULA_SOURCE_DIR) + "/" + relative, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << relative;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(std::string const& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// Prints what one side holds and the other lacks, both ways.
void ExpectSameNames(std::vector<std::string> const& listed, std::vector<std::string> const& table,
                     std::string const& where) {
    std::set<std::string> const a(listed.begin(), listed.end());
    std::set<std::string> const b(table.begin(), table.end());
    EXPECT_EQ(a.size(), listed.size()) << where << " lists a name twice";
    for (std::string const& name : a) {
        EXPECT_EQ(b.count(name), 1u) << where << " lists " << name << ", not in the name table";
    }
    for (std::string const& name : b) {
        EXPECT_EQ(a.count(name), 1u) << where << " lacks the name table's " << name;
    }
}

// The dictionary's sections of names: each quoted entry under a "# Functions",
// "# Constants" or "# Display properties" line, up to the next comment line.
TEST(NameListsTest, FuzzDictionaryHasTheNamesOfTheTable) {
    std::vector<std::string> functions;
    std::vector<std::string> statics;
    std::vector<std::string> properties;
    std::vector<std::string>* section = nullptr;
    int sections = 0;
    for (std::string const& line : Lines(ReadFile("fuzz/formula.dict"))) {
        if (line.rfind("#", 0) == 0) {
            section = nullptr;
            if (line.rfind("# Functions", 0) == 0) {
                section = &functions;
            } else if (line.rfind("# Constants", 0) == 0) {
                section = &statics;
            } else if (line.rfind("# Display properties", 0) == 0) {
                section = &properties;
            }
            sections += section != nullptr;
            continue;
        }
        if (section != nullptr && line.size() >= 2 && line.front() == '"' && line.back() == '"') {
            section->push_back(line.substr(1, line.size() - 2));
        }
    }
    EXPECT_EQ(sections, 3) << "fuzz/formula.dict: a section heading is missing";
    Table const* table = Table::Instance();
    ExpectSameNames(functions, table->FunctionNames(), "fuzz/formula.dict (# Functions)");
    ExpectSameNames(statics, table->StaticNames(), "fuzz/formula.dict (# Constants)");
    ExpectSameNames(properties, table->PropertyNames(), "fuzz/formula.dict (# Display properties)");
}

const char kBegin[] = "<!-- function names: begin; checked by tests/strategy/name_lists_test.cpp -->";
const char kEnd[] = "<!-- function names: end -->";

// "NAME" or "NAME (ALIAS)", entries joined by ", ", lines cut before 100 columns.
std::string Paragraph(std::string const& head, std::vector<std::string> const& items) {
    std::string text = head;
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string const item = items[i] + (i + 1 < items.size() ? "," : ".");
        if (!line.empty() && line.size() + 1 + item.size() > 99) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + item;
    }
    return text + line + "\n";
}

// The block the README must hold, from the factory's entries: an entry whose
// name makes an object is built.
std::string ExpectedBlock() {
    std::vector<std::string> built;
    std::vector<std::string> pending;
    std::size_t built_names = 0;
    std::size_t pending_names = 0;
    std::vector<StrategyFactory::EntryNames> entries = StrategyFactory::Names();
    std::sort(entries.begin(), entries.end(),
              [](auto const& a, auto const& b) { return a.name < b.name; });
    for (StrategyFactory::EntryNames const& entry : entries) {
        std::string const item = entry.alias.empty() ? entry.name : entry.name + " (" + entry.alias + ")";
        std::size_t const names = entry.alias.empty() ? 1 : 2;
        if (std::unique_ptr<Strategy>(StrategyFactory::StrategyByName(entry.name)) != nullptr) {
            built.push_back(item);
            built_names += names;
        } else {
            pending.push_back(item);
            pending_names += names;
        }
    }
    std::string text = std::string(kBegin) + "\n";
    text += Paragraph("Built (" + std::to_string(built_names) + " names):\n", built);
    text += "\n";
    text += Paragraph("Not built yet, error 10002 when run (" + std::to_string(pending_names) +
                          " names):\n",
                      pending);
    return text + kEnd + "\n";
}

TEST(NameListsTest, ReadmeListsTheBuiltAndPendingFunctions) {
    std::string const readme = ReadFile("README.md");
    std::string block;
    std::size_t const begin = readme.find(kBegin);
    std::size_t const end = readme.find(kEnd);
    if (begin != std::string::npos && end != std::string::npos && begin < end) {
        block = readme.substr(begin, end - begin) + kEnd + "\n";
    }
    std::string const expected = ExpectedBlock();
    EXPECT_EQ(block, expected) << "README.md: replace its block of function names (from \"" << kBegin
                               << "\" to \"" << kEnd << "\") by these lines:\n"
                               << expected;
}

}  // namespace
