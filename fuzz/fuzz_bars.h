// Bar sets and the JSON oracle shared by the fuzz targets.
#ifndef FORMULA_FUZZ_FUZZ_BARS_H
#define FORMULA_FUZZ_FUZZ_BARS_H

#include <map>
#include <string>
#include <vector>

namespace fuzz {

using Row = std::map<std::string, std::string>;
using Rows = std::vector<Row>;

// A fixed set of awkward bars: ordinary prices, the no-value marker, NaN and
// infinite texts, zeros, empty and non-numeric texts, huge and negative
// times.
Rows AwkwardBars();

// Aborts, printing `what` and `text`, unless `text` is a JSON object.
// `allow_empty` admits the empty string (a successful compilation). The
// module copies the formula's bytes into names and descriptions unchanged, so
// well-formed UTF-8 is required only when the formula itself is UTF-8.
void CheckJson(const std::string& text, bool allow_empty, const char* what,
               const std::string& formula);

}  // namespace fuzz

#endif
