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
const char kBuiltHead[] = "Built";
const char kPendingHead[] = "Not built yet, error 10002 when run";

// One list of the block: its head, the number its head gives, and every name
// of its entries (an alias counts as a name).
struct Listed {
    bool found = false;
    std::size_t count = 0;
    std::set<std::string> names;
};

std::string Trim(std::string const& text) {
    std::size_t const first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// "HEAD (N names): A, B (ALIAS), C." with the entries wrapped freely, up to the
// next head or the end of the block.
Listed ReadList(std::string const& block, std::string const& head, std::string const& next_head) {
    Listed listed;
    std::size_t at = block.find("\n" + head + " (");
    if (at == std::string::npos) {
        return listed;
    }
    at += 1 + head.size() + 2;
    std::size_t const colon = block.find(" names):", at);
    if (colon == std::string::npos) {
        return listed;
    }
    std::string const number = block.substr(at, colon - at);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        return listed;
    }
    listed.found = true;
    listed.count = std::stoul(number);
    std::size_t const stop = next_head.empty() ? block.size() : block.find("\n" + next_head + " (", colon);
    std::string entries = block.substr(colon + 8, stop == std::string::npos ? std::string::npos : stop - colon - 8);
    if (!entries.empty() && Trim(entries).back() == '.') {
        entries = Trim(entries);
        entries.pop_back();
    }
    std::istringstream in(entries);
    for (std::string entry; std::getline(in, entry, ',');) {
        std::string name = Trim(entry);
        std::string alias;
        std::size_t const open = name.find(" (");
        if (open != std::string::npos && name.back() == ')') {
            alias = name.substr(open + 2, name.size() - open - 3);
            name = name.substr(0, open);
        }
        for (std::string const& one : {name, alias}) {
            if (!one.empty()) {
                EXPECT_TRUE(listed.names.insert(one).second) << head << ": " << one << " twice";
            }
        }
    }
    return listed;
}

// "NAME" or "NAME (ALIAS)", entries joined by ", ", lines cut before 100 columns.
std::string Paragraph(std::string const& head, std::vector<std::string> const& items) {
    std::string text;
    std::string line = head;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string const item = items[i] + (i + 1 < items.size() ? "," : ".");
        if (line.size() + 1 + item.size() > 99) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + item;
    }
    return text + line + "\n";
}

// What the factory holds: an entry whose name makes an object is built.
struct FactoryLists {
    std::vector<std::string> built_items;
    std::vector<std::string> pending_items;
    std::set<std::string> built;
    std::set<std::string> pending;
};

FactoryLists FromFactory() {
    FactoryLists lists;
    std::vector<StrategyFactory::EntryNames> entries = StrategyFactory::Names();
    std::sort(entries.begin(), entries.end(),
              [](auto const& a, auto const& b) { return a.name < b.name; });
    for (StrategyFactory::EntryNames const& entry : entries) {
        bool const built = std::unique_ptr<Strategy>(StrategyFactory::StrategyByName(entry.name)) != nullptr;
        std::string const item = entry.alias.empty() ? entry.name : entry.name + " (" + entry.alias + ")";
        (built ? lists.built_items : lists.pending_items).push_back(item);
        std::set<std::string>& names = built ? lists.built : lists.pending;
        names.insert(entry.name);
        if (!entry.alias.empty()) {
            names.insert(entry.alias);
        }
    }
    return lists;
}

std::string ExpectedBlock(FactoryLists const& lists) {
    std::string text = std::string(kBegin) + "\n";
    text += Paragraph(std::string(kBuiltHead) + " (" + std::to_string(lists.built.size()) + " names):",
                      lists.built_items);
    if (!lists.pending.empty()) {
        text += "\n";
        text += Paragraph(std::string(kPendingHead) + " (" + std::to_string(lists.pending.size()) + " names):",
                          lists.pending_items);
    }
    return text + kEnd + "\n";
}

void ExpectSameSet(std::set<std::string> const& readme, std::set<std::string> const& factory,
                   std::string const& head) {
    for (std::string const& name : readme) {
        EXPECT_EQ(factory.count(name), 1u) << "README.md lists " << name << " under \"" << head
                                           << "\", the factory does not";
    }
    for (std::string const& name : factory) {
        EXPECT_EQ(readme.count(name), 1u) << "README.md lacks " << name << " under \"" << head << "\"";
    }
}

// The README's two lists hold the factory's names, built (a maker) and not
// built (none), each head giving its number of names; the second list is
// left out when every name is built. How the entries are ordered and wrapped
// is free, so a list can be edited by hand.
TEST(NameListsTest, ReadmeListsTheBuiltAndPendingFunctions) {
    std::string const readme = ReadFile("README.md");
    std::size_t const begin = readme.find(kBegin);
    std::size_t const end = readme.find(kEnd);
    FactoryLists const lists = FromFactory();
    std::string const hint = std::string("README.md: its block of function names (from \"") + kBegin +
                             "\" to \"" + kEnd + "\") may be replaced by these lines:\n" +
                             ExpectedBlock(lists);
    ASSERT_TRUE(begin != std::string::npos && end != std::string::npos && begin < end) << hint;
    std::string const block = readme.substr(begin, end - begin);
    Listed const built = ReadList(block, kBuiltHead, kPendingHead);
    Listed const pending = ReadList(block, kPendingHead, "");
    ASSERT_TRUE(built.found && (pending.found || lists.pending.empty())) << hint;
    ExpectSameSet(built.names, lists.built, kBuiltHead);
    ExpectSameSet(pending.names, lists.pending, kPendingHead);
    EXPECT_EQ(built.count, built.names.size())
        << "README.md: the number of names in the head \"" << kBuiltHead << " (...)\"";
    EXPECT_EQ(pending.count, pending.names.size())
        << "README.md: the number of names in the head \"" << kPendingHead << " (...)\"";
    if (testing::Test::HasFailure()) {
        ADD_FAILURE() << hint;
    }
}

}  // namespace
