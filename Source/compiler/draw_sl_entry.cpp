/*
 * Renders one slope line as a compact JSON object appended to the caller's string, so output can
 * share one buffer; JsonString wraps the same routine around a fresh string.
 */
#include "compiler/draw_sl_entry.h"

#include "util/json_writer.h"

DrawSLEntry::DrawSLEntry(double price, double slop, int len, int dir)
    : price(price), slop(slop), len(len), dir(dir) {}

std::string DrawSLEntry::JsonString() const {
    std::string out;
    AppendJson(out);
    return out;
}

void DrawSLEntry::AppendJson(std::string& out) const {
    out += "{\"price\":";
    JsonWriter::AppendDouble(out, price);
    out += ",\"slop\":";
    JsonWriter::AppendDouble(out, slop);
    out += ",\"len\":";
    out += std::to_string(len);
    out += ",\"dir\":";
    out += std::to_string(dir);
    out += '}';
}
