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
    // Fixed notation with exactly `decimals` digits after the point; past
    // 1074 places every digit of a double is 0, so more are not written (a
    // formula's huge count would otherwise make a text of gigabytes), and a
    // negative count gives none. NaN and infinities as printf writes them.
    static std::string DoubleToString(double value, int decimals);
    // Appends a finite value as DoubleToString writes it.
    static void AppendFixed(std::string& out, double value, int decimals);
    // The quick form of six decimals: writes the digits of a finite value at
    // `out`, which must have room for 21 bytes, and returns the end of them;
    // nullptr, writing nothing, where only AppendFixed's exact path
    // knows the digits.
    static char* WriteSixDecimals(double value, char* out);
};

#endif
