// The drawing JSON text a test expects, built from its parts, so that a test
// spells out only the lists it fills.
#ifndef FORMULA_TESTS_SUPPORT_DRAW_JSON_H
#define FORMULA_TESTS_SUPPORT_DRAW_JSON_H

#include <string>

namespace draw_json {

// Each list is the JSON text of its entries joined by commas; `name` and
// `text` are written as given (already escaped).
inline std::string Drawing(std::string const& name, std::string const& text, int type,
                           std::string const& klines, std::string const& positions,
                           std::string const& part_lines, std::string const& numbers,
                           std::string const& sls, std::string const& sticks) {
    return "{\"draw_name\":\"" + name + "\",\"draw_text\":\"" + text +
           "\",\"draw_type\":" + std::to_string(type) + ",\"draw_kline_datas\":[" + klines +
           "],\"draw_positions\":[" + positions + "],\"part_lines\":[" + part_lines +
           "],\"draw_numbers\":[" + numbers + "],\"draw_sls\":[" + sls + "],\"stick_lines\":[" +
           sticks + "] }";
}

// The drawing of an output that draws nothing.
inline std::string Empty() { return Drawing("", "", 0, "", "", "", "", "", ""); }

}  // namespace draw_json

#endif
