// Output records and the result JSON text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "compiler/result.h"
#include "support/draw_json.h"
#include "support/json_check.h"

namespace {

// Checks the output records and the result built from them, mostly as exact text. Table cases go
// through Result::Add and JsonString, a large set of doubles is compared with std::to_string, and
// the debug dumps are captured from stdout. The text of an empty drawing is kept once here because
// a series output still carries a draw object in its JSON.
const std::string kEmptyDraw = draw_json::Empty();

struct ResultCase {
    char const* label;
    std::vector<VarModel> outputs;
    std::string expected;
};

// Expected strings are joined from literals and the text of a drawing. In the row with a real
// drawing that text comes from JsonString itself, so the row checks where the drawing is placed,
// not how it is written.
std::vector<ResultCase> ResultCases() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    DrawEntry text("DRAWTEXT", std::vector<DrawPositionEntry>{DrawPositionEntry(10.5, 0.0)},
                   std::string("B"));
    return {
        {"no outputs", {}, "{\"out_vars\":[],\"error_info\":\"\"}"},
        {"one series output",
         {VarModel("X", std::vector<double>{1.5, -100000.0}, {"COLORRED"})},
         "{\"out_vars\":[{\"name\":\"X\",\"datas\":[1.500000,-100000.000000],\"draw\":" +
             kEmptyDraw + ",\"properties\":[\"COLORRED\"]}],\"error_info\":\"\"}"},
        {"series and drawing, two properties, none",
         {VarModel("MA5", std::vector<double>{1.0}, {"COLORRED", "LINETHICK2"}),
          VarModel("DRAWTEXT", text, {})},
         "{\"out_vars\":[{\"name\":\"MA5\",\"datas\":[1.000000],\"draw\":" + kEmptyDraw +
             ",\"properties\":[\"COLORRED\",\"LINETHICK2\"]},{\"name\":\"DRAWTEXT\",\"datas\":[],"
             "\"draw\":" + text.JsonString() + ",\"properties\":[]}],\"error_info\":\"\"}"},
        {"duplicates kept in order",
         {VarModel("A", std::vector<double>{}, {}), VarModel("B", std::vector<double>{}, {}),
          VarModel("A", std::vector<double>{2.0}, {})},
         "{\"out_vars\":[{\"name\":\"A\",\"datas\":[],\"draw\":" + kEmptyDraw +
             ",\"properties\":[]},{\"name\":\"B\",\"datas\":[],\"draw\":" + kEmptyDraw +
             ",\"properties\":[]},{\"name\":\"A\",\"datas\":[2.000000],\"draw\":" + kEmptyDraw +
             ",\"properties\":[]}],\"error_info\":\"\"}"},
        {"escaped name and properties",
         {VarModel("a\"b\\c\x1f", std::vector<double>{}, {"P\"", "\n"})},
         "{\"out_vars\":[{\"name\":\"a\\\"b\\\\c\\u001f\",\"datas\":[],\"draw\":" + kEmptyDraw +
             ",\"properties\":[\"P\\\"\",\"\\n\"]}],\"error_info\":\"\"}"},
        {"non-byte-ASCII name unchanged",
         {VarModel("\xe5\x9d\x87\xe7\xba\xbf", std::vector<double>{}, {})},
         "{\"out_vars\":[{\"name\":\"\xe5\x9d\x87\xe7\xba\xbf\",\"datas\":[],\"draw\":" +
             kEmptyDraw + ",\"properties\":[]}],\"error_info\":\"\"}"},
        {"non-finite values are null",
         {VarModel("N", std::vector<double>{nan, inf, -inf, 0.0}, {})},
         "{\"out_vars\":[{\"name\":\"N\",\"datas\":[null,null,null,0.000000],\"draw\":" +
             kEmptyDraw + ",\"properties\":[]}],\"error_info\":\"\"}"},
    };
}

TEST(ResultJson, ExactText) {
    for (auto const& c : ResultCases()) {
        SCOPED_TRACE(c.label);
        Result result;
        for (auto const& var : c.outputs) result.Add(var);
        std::string json = result.JsonString();
        EXPECT_EQ(json, c.expected);
        EXPECT_TRUE(json_check::IsValid(json)) << json;
    }
}

// Every finite double comes out exactly as std::to_string writes it (the C
// locale's "%f"), whatever its magnitude and rounding.
TEST(ResultJson, NumbersAreWrittenAsToStringWritesThem) {
    // Picked for edges: -0.0 keeps its sign, halves of a millionth sit next to the rounding
    // border, and the largest double has 309 digits before the point, which a small fixed buffer
    // would not hold. 9007199254740993 is 2^53 + 1, which a double cannot hold, so it is stored as
    // 2^53. The smallest denormal prints as zero.
    std::vector<double> values = {0.0, -0.0, 0.5e-6, -0.5e-6, 1.5e-6, 2.5e-6, 0.0000005000000001,
                                  0.1, 0.125, 1e-7, 123456.0000005, 9007199254740993.0,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::denorm_min()};
    // The fixed seed makes each run draw the same bits, since the standard defines this
    // generator's output, so a failure can be repeated.
    std::mt19937_64 random(20261231);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double value;
        // Random bits read as a double spread over all exponents, which a uniform draw from a
        // range would not do. memcpy does this without breaking the aliasing rules.
        std::memcpy(&value, &bits, sizeof value);
        // Bit patterns for NaN and infinity are dropped, because the writer gives null for them
        // where std::to_string does not.
        if (std::isfinite(value)) {
            values.push_back(value);
        }
        // Decimal-looking values near the sixth decimal, where rounding decides.
        const double scaled = static_cast<double>(static_cast<std::int64_t>(random() % 20000001) -
                                                  10000000) / 1e7;
        // The draw runs from -1 to 1 in steps of 1e-7, one digit finer than the output. A draw of
        // 10000005 gives 5e-7, right at half of the last printed decimal.
        values.push_back(scaled);
        // The same draw scaled up to a million, with half a millionth added: 0.1234567 becomes
        // about 123456.7000005, so rounding is also tried with many digits before the point.
        values.push_back(scaled * 1e6 + 0.5e-6);
    }
    for (double value : values) {
        VarModel var("X", std::vector<double>{value}, {});
        EXPECT_EQ(var.JsonString(), "{\"name\":\"X\",\"datas\":[" + std::to_string(value) +
                                        "],\"draw\":" + kEmptyDraw + ",\"properties\":[]}");
    }
}

TEST(ResultJson, ErrorInfoIsEscaped) {
    Result result;
    // The error is set directly with no outputs added; out_vars is still written, as an empty
    // list.
    result.error_info = "bad \"x\"";
    EXPECT_EQ(result.JsonString(), "{\"out_vars\":[],\"error_info\":\"bad \\\"x\\\"\"}");
}

// kind is 1 for a series and 2 for a drawing. The half that was not given must be empty: a series
// has the empty drawing's text, a drawing has no datas.
TEST(VarModel, ConstructorsSetKindAndLeaveTheOtherHalfEmpty) {
    DrawEntry draw("STICKLINE", std::vector<StickLineEntry>{StickLineEntry(1, 2, 3, 4)});
    VarModel series("S", std::vector<double>{1.0, 2.0}, {"COLORRED"});
    VarModel drawing("D", draw, {"COLORBLUE"});

    EXPECT_EQ(series.kind, 1);
    EXPECT_EQ(series.draw.JsonString(), kEmptyDraw);
    EXPECT_EQ(drawing.kind, 2);
    EXPECT_TRUE(drawing.datas.empty());
    EXPECT_EQ(drawing.draw.JsonString(), draw.JsonString());

    // The result keeps its own copy.
    Result result;
    result.Add(series);
    // The source is changed after Add, so a result that only referred to it would show 99 in the
    // check below.
    series.datas[0] = 99.0;
    EXPECT_EQ(result.out_vars[0].datas[0], 1.0);
    EXPECT_EQ(result.out_vars[0].kind, 1);
}

}  // namespace

namespace {

TEST(ResultDump, DebugPrints) {
    Result result;
    result.Add(VarModel("X", std::vector<double>{1.5, 2.0}, {"COLORRED", "DOTLINE"}));
    DrawEntry sl("DRAWSL", std::vector<DrawSLEntry>{DrawSLEntry(1.0, 0.5, 3, -1)});
    // The candle is given as o, c but the dump is expected to list c first, following the map's
    // key order.
    sl.draw_kline_datas.push_back({{"o", 1.0}, {"c", 2.0}});
    result.Add(VarModel("DRAWSL", sl, {}));

    testing::internal::CaptureStdout();
    // DumpResult shows only names and series values, so the drawing output appears as an empty
    // pair of braces; its contents are left to DumpDraw.
    result.DumpResult();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\n\n============== Start printing results ==============\n"
              "X:{1.500000,2.000000}\n"
              "DRAWSL:{}\n"
              "============== End printing results ==============\n");

    testing::internal::CaptureStdout();
    result.DumpDraw();
    // The drawing part of a series output, with each heading printed even though nothing follows
    // it. It is spliced into entry [0] below, while entry [1] is spelled out because it has a
    // candle and a slope line.
    const std::string emptyDump =
        "  name: \n  text: \n  type: 0\n  kline:\n  positions:\n  part lines:\n  numbers:\n"
        "  sls:\n  stick lines:\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\n\n============== Start printing results ==============\n"
              "[0] : {\n" + emptyDump +
              "  property: COLORRED, DOTLINE\n} \n\n"
              "[1] : {\n  name: DRAWSL\n  text: \n  type: 0\n  kline:\n"
              "     [ c:2.000000 o:1.000000 ]\n  positions:\n  part lines:\n  numbers:\n  sls:\n"
              "     [ price:1.000000 slop:0.500000 len:3 dir:-1 ]\n  stick lines:\n"
              "  property: \n} \n\n"
              "============== End printing results ==============\n");

    // Both outputs are still in the result, yet once error_info is set each dump must print the
    // error alone, without banners or values. The two calls share one capture, so the error text
    // is expected twice.
    result.error_info = "oops";
    testing::internal::CaptureStdout();
    result.DumpResult();
    result.DumpDraw();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "error_info:\noops\nerror_info:\noops\n");
}

}  // namespace
