/*
 * Holds one drawing and writes it out, as JSON for output or as plain lines for debugging. The
 * constructor overload, picked by the vector's element type, fills one list and leaves the others
 * empty. AppendJson then walks the lists in a fixed order, handing each to JsonWriter with a
 * function that writes one element. JsonString is the same path started on an empty string.
 */
#include "compiler/draw_entry.h"

#include <iostream>
#include <utility>

#include "util/json_writer.h"

DrawEntry::DrawEntry() : draw_type(0) {}

// The third argument selects between the position overloads: a string lands in draw_text with type
// 0, an int lands in draw_type with the text empty.
DrawEntry::DrawEntry(std::string name, std::vector<DrawPositionEntry> positions, std::string text)
    : draw_name(std::move(name)),
      draw_text(std::move(text)),
      draw_type(0),
      draw_positions(std::move(positions)) {}

// Arguments are taken by value and moved into place, so a temporary list is not copied element by
// element.
DrawEntry::DrawEntry(std::string name, std::vector<std::map<std::string, double>> klines)
    : draw_name(std::move(name)), draw_type(0), draw_kline_datas(std::move(klines)) {}

DrawEntry::DrawEntry(std::string name, std::vector<DrawPositionEntry> positions, int type)
    : draw_name(std::move(name)), draw_type(type), draw_positions(std::move(positions)) {}

DrawEntry::DrawEntry(std::string name, std::vector<PartLineEntry> lines)
    : draw_name(std::move(name)), draw_type(0), part_lines(std::move(lines)) {}

DrawEntry::DrawEntry(std::string name, std::vector<DrawPositionEntry> positions)
    : draw_name(std::move(name)), draw_type(0), draw_positions(std::move(positions)) {}

DrawEntry::DrawEntry(std::string name, std::vector<DrawNumberEntry> numbers)
    : draw_name(std::move(name)), draw_type(0), draw_numbers(std::move(numbers)) {}

DrawEntry::DrawEntry(std::string name, std::vector<DrawSLEntry> sls)
    : draw_name(std::move(name)), draw_type(0), draw_sls(std::move(sls)) {}

DrawEntry::DrawEntry(std::string name, std::vector<StickLineEntry> sticks)
    : draw_name(std::move(name)), draw_type(0), stick_lines(std::move(sticks)) {}

namespace {

// Entry records append their own JSON object.
const auto kRecord = [](std::string& out, auto const& record) { record.AppendJson(out); };

// A candle: its keys in the map's own (ascending) order.
void AppendCandle(std::string& out, std::map<std::string, double> const& candle) {
    // A candle is a plain map without an AppendJson of its own, hence this helper. Keys "o", "h",
    // "l", "c" come out as c, h, l, o.
    out += '{';
    bool first = true;
    for (auto const& [key, value] : candle) {
        // The comma goes before every pair but the first, so an empty map gives "{}".
        if (!first) out += ',';
        first = false;
        JsonWriter::AppendQuoted(out, key);
        out += ':';
        JsonWriter::AppendDouble(out, value);
    }
    out += '}';
}

void DumpLine(std::string const& fields) {
    std::cout << "     [ " << fields << "]" << std::endl;
}

std::string Field(char const* label, double value) {
    return std::string(label) + ":" + std::to_string(value) + " ";
}

// Keeps integers free of decimals: 1 prints as "1", where the double overload would print
// "1.000000".
std::string Field(char const* label, int value) {
    return std::string(label) + ":" + std::to_string(value) + " ";
}

// The text goes out raw, without quotes or escapes, which suits the debug print but not JSON.
std::string Field(char const* label, std::string const& value) {
    return std::string(label) + ":" + value + " ";
}

}  // namespace

std::string DrawEntry::JsonString() const {
    std::string out;
    AppendJson(out);
    return out;
}

// Appends without clearing, so a caller can build a larger text in one buffer. The keys are
// literals carrying their own separators; adding or moving a member means keeping the leading
// comma on every key but the first.
void DrawEntry::AppendJson(std::string& out) const {
    out += "{\"draw_name\":";
    JsonWriter::AppendQuoted(out, draw_name);
    out += ",\"draw_text\":";
    JsonWriter::AppendQuoted(out, draw_text);
    out += ",\"draw_type\":";
    out += std::to_string(draw_type);
    out += ",\"draw_kline_datas\":";
    // The lists are written whether or not they hold entries, so a reader finds the same keys for
    // every kind of drawing.
    JsonWriter::AppendArray(out, draw_kline_datas, AppendCandle);
    out += ",\"draw_positions\":";
    JsonWriter::AppendArray(out, draw_positions, kRecord);
    out += ",\"part_lines\":";
    JsonWriter::AppendArray(out, part_lines, kRecord);
    out += ",\"draw_numbers\":";
    JsonWriter::AppendArray(out, draw_numbers, kRecord);
    out += ",\"draw_sls\":";
    JsonWriter::AppendArray(out, draw_sls, kRecord);
    out += ",\"stick_lines\":";
    JsonWriter::AppendArray(out, stick_lines, kRecord);
    out += " }";
}

void DrawEntry::Dump() const {
    std::cout << "  name: " << draw_name << std::endl;
    std::cout << "  text: " << draw_text << std::endl;
    std::cout << "  type: " << draw_type << std::endl;
    std::cout << "  kline:" << std::endl;
    for (auto const& candle : draw_kline_datas) {
        std::string fields;
        // Each field ends in a space, so the joined pairs need no separator of their own.
        for (auto const& [key, value] : candle) fields += Field(key.c_str(), value);
        DumpLine(fields);
    }
    std::cout << "  positions:" << std::endl;
    for (auto const& e : draw_positions) DumpLine(Field("price", e.price) + Field("offset", e.offset));
    std::cout << "  part lines:" << std::endl;
    for (auto const& e : part_lines) DumpLine(Field("price", e.price) + Field("color", e.color));
    std::cout << "  numbers:" << std::endl;
    for (auto const& e : draw_numbers) DumpLine(Field("price", e.price) + Field("value", e.value));
    std::cout << "  sls:" << std::endl;
    for (auto const& e : draw_sls) {
        DumpLine(Field("price", e.price) + Field("slop", e.slop) + Field("len", e.len) +
                 Field("dir", e.dir));
    }
    std::cout << "  stick lines:" << std::endl;
    for (auto const& e : stick_lines) {
        DumpLine(Field("price1", e.price1_) + Field("price2", e.price2_) +
                 Field("width", e.width_) + Field("attr", e.attr_));
    }
}
