// One number label of DRAWNUMBER: where to put it and the text to show.
#ifndef FORMULA_COMPILER_DRAW_NUMBER_ENTRY_H
#define FORMULA_COMPILER_DRAW_NUMBER_ENTRY_H

#include <string>

class DrawNumberEntry {
public:
    DrawNumberEntry(double price, std::string value);

    // {"price":1.000000,"value":"..."}
    std::string JsonString() const;
    void AppendJson(std::string& out) const;

    double price;
    std::string value;
};

#endif
