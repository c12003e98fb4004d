// One stick of STICKLINE: its two ends, its width and its fill attribute.
#ifndef FORMULA_COMPILER_STICK_LINE_ENTRY_H
#define FORMULA_COMPILER_STICK_LINE_ENTRY_H

#include <string>

class StickLineEntry {
public:
    StickLineEntry(double price1, double price2, double width, double attr);

    // {"price1_":...,"price2_":...,"width_":...,"attr_":...}: the keys keep
    // the member names' trailing underscore.
    std::string JsonString() const;
    void AppendJson(std::string& out) const;

    double price1_;
    double price2_;
    double width_;
    double attr_;
};

#endif
