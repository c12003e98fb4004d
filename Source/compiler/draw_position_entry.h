// One point of a drawing at one bar: where it sits (price) and how far it is
// moved from there (offset). Used by the text, icon and line drawings.
#ifndef FORMULA_COMPILER_DRAW_POSITION_ENTRY_H
#define FORMULA_COMPILER_DRAW_POSITION_ENTRY_H

#include <string>

class DrawPositionEntry {
public:
    DrawPositionEntry(double price, double offset);

    // {"price":1.000000,"offset":0.000000}
    std::string JsonString() const;
    void AppendJson(std::string& out) const;

    double price;
    double offset;
};

#endif
