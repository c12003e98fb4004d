/*
 * Writes a price and an offset as one JSON object, appended to the caller's string so that many
 * points can share one buffer.
 */
#include "compiler/draw_position_entry.h"

#include "util/json_writer.h"

DrawPositionEntry::DrawPositionEntry(double price, double offset)
    : price(price), offset(offset) {}

std::string DrawPositionEntry::JsonString() const {
    std::string out;
    AppendJson(out);
    return out;
}

void DrawPositionEntry::AppendJson(std::string& out) const {
    out += "{\"price\":";
    JsonWriter::AppendDouble(out, price);
    out += ",\"offset\":";
    JsonWriter::AppendDouble(out, offset);
    out += '}';
}
