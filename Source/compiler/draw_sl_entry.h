// One slope line of DRAWSL: start price, slope, length and direction.
#ifndef FORMULA_COMPILER_DRAW_SL_ENTRY_H
#define FORMULA_COMPILER_DRAW_SL_ENTRY_H

#include <string>

class DrawSLEntry {
public:
    DrawSLEntry(double price, double slop, int len, int dir);

    // {"price":1.000000,"slop":0.500000,"len":3,"dir":1}
    std::string JsonString() const;
    void AppendJson(std::string& out) const;

    double price;
    double slop;
    int len;
    int dir;
};

#endif
