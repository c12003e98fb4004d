// Number and text conversions between bar-row texts and doubles. Both
// directions use the C locale whatever the host process has set.
#ifndef FORMULA_UTIL_UTIL_H
#define FORMULA_UTIL_UTIL_H

#include <string>

class Util {
public:
    // atof's reading: leading white space skipped, longest numeric prefix
    // taken (hex, "inf" and "nan" included), anything else gives 0.0.
    static double StringToDouble(std::string const& text);
    // Fixed notation with exactly `decimals` digits after the point.
    static std::string DoubleToString(double value, int decimals);
};

#endif
