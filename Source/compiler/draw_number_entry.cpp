/*
 * Writes a price and its label as one JSON object, the price as a number and the label as text
 * quoted by JsonWriter.
 */
#include "compiler/draw_number_entry.h"

#include <utility>

#include "util/json_writer.h"

DrawNumberEntry::DrawNumberEntry(double price, std::string value)
    : price(price), value(std::move(value)) {}

std::string DrawNumberEntry::JsonString() const {
    std::string out;
    AppendJson(out);
    return out;
}

void DrawNumberEntry::AppendJson(std::string& out) const {
    out += "{\"price\":";
    JsonWriter::AppendDouble(out, price);
    out += ",\"value\":";
    JsonWriter::AppendQuoted(out, value);
    out += '}';
}
