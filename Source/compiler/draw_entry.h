// What a drawing function returns: a type name, an optional text, an integer
// draw type and one list of per-bar entries. Writes itself as the drawing
// JSON text carried under "draw" by every output.
#ifndef FORMULA_COMPILER_DRAW_ENTRY_H
#define FORMULA_COMPILER_DRAW_ENTRY_H

#include <map>
#include <string>
#include <vector>

#include "compiler/draw_number_entry.h"
#include "compiler/draw_position_entry.h"
#include "compiler/draw_sl_entry.h"
#include "compiler/part_line_entry.h"
#include "compiler/stick_line_entry.h"

class DrawEntry {
public:
    // The empty drawing of a series output.
    DrawEntry();
    // DRAWTEXT
    DrawEntry(std::string name, std::vector<DrawPositionEntry> positions, std::string text);
    // DRAWBARLINE, DRAWKLINE, DRAWKLINEEX: candles keyed "o", "h", "l", "c"
    DrawEntry(std::string name, std::vector<std::map<std::string, double>> klines);
    // DRAWICON, DRAWLINE, VERTLINE
    DrawEntry(std::string name, std::vector<DrawPositionEntry> positions, int type);
    // PARTLINE2
    DrawEntry(std::string name, std::vector<PartLineEntry> lines);
    // PARTLINE, POLYLINE
    DrawEntry(std::string name, std::vector<DrawPositionEntry> positions);
    // DRAWNUMBER
    DrawEntry(std::string name, std::vector<DrawNumberEntry> numbers);
    // DRAWSL
    DrawEntry(std::string name, std::vector<DrawSLEntry> sls);
    // STICKLINE
    DrawEntry(std::string name, std::vector<StickLineEntry> sticks);

    DrawEntry(DrawEntry const&) = default;
    DrawEntry(DrawEntry&&) = default;
    DrawEntry& operator=(DrawEntry const&) = default;
    DrawEntry& operator=(DrawEntry&&) = default;
    ~DrawEntry() = default;

    // All nine members always, in a fixed order, ending in " }".
    std::string JsonString() const;
    void AppendJson(std::string& out) const;

    // Debug print on standard output.
    void Dump() const;

    std::string draw_name;
    std::string draw_text;
    int draw_type;
    std::vector<std::map<std::string, double>> draw_kline_datas;
    std::vector<DrawPositionEntry> draw_positions;
    std::vector<PartLineEntry> part_lines;
    std::vector<DrawNumberEntry> draw_numbers;
    std::vector<DrawSLEntry> draw_sls;
    std::vector<StickLineEntry> stick_lines;
};

#endif
