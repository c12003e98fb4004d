/*
 * Writes one stick as a flat JSON object of four numbers, appended to whatever the caller's string
 * already holds. The keys are literal text, so renaming a member leaves the JSON unchanged.
 */
#include "compiler/stick_line_entry.h"

#include "util/json_writer.h"

StickLineEntry::StickLineEntry(double price1, double price2, double width, double attr)
    : price1_(price1), price2_(price2), width_(width), attr_(attr) {}

std::string StickLineEntry::JsonString() const {
    std::string out;
    AppendJson(out);
    return out;
}

void StickLineEntry::AppendJson(std::string& out) const {
    out += "{\"price1_\":";
    JsonWriter::AppendDouble(out, price1_);
    out += ",\"price2_\":";
    JsonWriter::AppendDouble(out, price2_);
    out += ",\"width_\":";
    JsonWriter::AppendDouble(out, width_);
    out += ",\"attr_\":";
    JsonWriter::AppendDouble(out, attr_);
    out += '}';
}
