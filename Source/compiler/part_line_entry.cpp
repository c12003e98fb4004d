/*
 * Appends a point to the caller's string as a JSON object, so a list of points can grow in one
 * buffer; JsonString starts from an empty string.
 */
#include "compiler/part_line_entry.h"

#include <utility>

#include "util/json_writer.h"

PartLineEntry::PartLineEntry(double price, std::string color)
    : price(price), color(std::move(color)) {}

std::string PartLineEntry::JsonString() const {
    std::string out;
    AppendJson(out);
    return out;
}

void PartLineEntry::AppendJson(std::string& out) const {
    out += "{\"price\":";
    JsonWriter::AppendDouble(out, price);
    out += ",\"color\":";
    JsonWriter::AppendQuoted(out, color);
    out += '}';
}
