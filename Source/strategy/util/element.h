// One candidate of a window search: a bar position and the value there.
#ifndef FORMULA_STRATEGY_UTIL_ELEMENT_H
#define FORMULA_STRATEGY_UTIL_ELEMENT_H

class Element {
public:
    Element(int const& index, double const& value) : index(index), value(value) {}

    int index;
    double value;
};

#endif
