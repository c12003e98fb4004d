// One point of a line whose colour can change from bar to bar (PARTLINE2).
#ifndef FORMULA_COMPILER_PART_LINE_ENTRY_H
#define FORMULA_COMPILER_PART_LINE_ENTRY_H

#include <string>

class PartLineEntry {
public:
    PartLineEntry(double price, std::string color);

    // {"price":1.000000,"color":"..."}
    std::string JsonString() const;
    void AppendJson(std::string& out) const;

    double price;
    std::string color;
};

#endif
