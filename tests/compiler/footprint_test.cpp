// What the compiler tells its owner it holds: every part that grows with the
// bars, the formula or the run's variables is counted, and dropped again when
// the part goes.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "compiler/ast_node.h"
#include "compiler/bar_store.h"
#include "compiler/compiler.h"
#include "compiler/data_ext.h"
#include "compiler/footprint.h"

namespace {

constexpr std::size_t kBars = 100000;
constexpr std::size_t kStore = kBars * (BarStore::kFieldCount * sizeof(double) + 1);
constexpr std::size_t kSeries = kBars * sizeof(double);
// Room for blocks of bookkeeping that no step is about.
constexpr std::size_t kSmall = 8192;

TEST(FootprintTest, HeldBytesFollowWhatTheCompilerHolds) {
    Compiler compiler("A:C;B:C+1;");
    struct Step {
        char const* label;
        std::function<void()> act;
        // Bounds of the change from the previous step; negative shrinks.
        long long least;
        long long most;
    };
    std::vector<Step> const steps = {
        {"bars", [&] { compiler.Bars().resize(kBars); }, kStore, kStore + kSmall},
        {"the compiled tree", [&] { EXPECT_EQ(compiler.Compile(), ""); },
         static_cast<long long>(10 * sizeof(AstNode)), kSmall},
        {"a run's two series", [&] { compiler.Run(); }, 2 * kSeries, 2 * kSeries + kSmall},
        {"a second run replaces them", [&] { compiler.Run(); }, 0, 0},
        {"a new compilation drops them", [&] { EXPECT_EQ(compiler.Compile(), ""); },
         -static_cast<long long>(2 * kSeries + kSmall), -static_cast<long long>(2 * kSeries)},
        {"the bars go", [&] { compiler.Bars() = BarStore(); }, -static_cast<long long>(kStore + kSmall),
         -static_cast<long long>(kStore)},
    };
    long long before = static_cast<long long>(compiler.HeldBytes());
    EXPECT_GE(before, static_cast<long long>(sizeof(Compiler)));
    for (Step const& step : steps) {
        step.act();
        long long const now = static_cast<long long>(compiler.HeldBytes());
        EXPECT_GE(now - before, step.least) << step.label;
        EXPECT_LE(now - before, step.most) << step.label;
        before = now;
    }
}

TEST(FootprintTest, ValuesCountWhatTheyOwn) {
    std::string const long_text(10000, 'x');
    std::vector<DrawNumberEntry> numbers(100, DrawNumberEntry(1.0, std::string(100, 'n')));
    std::vector<std::map<std::string, double>> candles(
        100, {{"o", 1.0}, {"h", 2.0}, {"l", 0.5}, {"c", 1.5}});
    struct Case {
        char const* label;
        DataExt value;
        std::size_t least;
    };
    Case const cases[] = {
        {"series", DataExt(std::vector<double>(1000, 1.0)), 1000 * sizeof(double)},
        {"text", DataExt(long_text), long_text.size()},
        {"number", DataExt(5.0), 0},
        {"numbers with texts", DataExt(DrawEntry("DRAWNUMBER", numbers)),
         numbers.size() * (sizeof(DrawNumberEntry) + 100)},
        // A map node holds its pair and at least three links.
        {"candles", DataExt(DrawEntry("DRAWKLINE", candles)),
         candles.size() * 4 * (sizeof(std::pair<std::string const, double>) + 3 * sizeof(void*))},
    };
    for (Case const& c : cases) {
        std::size_t const bytes = Footprint::Value(c.value);
        EXPECT_GE(bytes, c.least) << c.label;
        EXPECT_LE(bytes, 2 * c.least + 512) << c.label;
    }
}

TEST(FootprintTest, TreesOfAnyDepthAreCountedWithoutRecursion) {
    constexpr int kDepth = 200000;
    std::shared_ptr<AstNode> root = AstNode::Create(AstNode::Root, "Root");
    AstNode* tip = root.get();
    for (int i = 0; i < kDepth; ++i) {
        std::shared_ptr<AstNode> child = AstNode::Create(AstNode::Add, "+");
        AstNode* next = child.get();
        tip->AddChild(std::move(child));
        tip = next;
    }
    std::size_t const bytes = Footprint::Tree(root);
    EXPECT_GE(bytes, (kDepth + 1) * sizeof(AstNode));
    EXPECT_LE(bytes, (kDepth + 1) * (sizeof(AstNode) + 128));
    EXPECT_EQ(Footprint::Tree(nullptr), 0u);
}

}  // namespace
