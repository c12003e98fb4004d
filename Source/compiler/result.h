// What one run of a formula yields: its outputs in statement order and an
// error text that a run never sets. Writes the result JSON text.
#ifndef FORMULA_COMPILER_RESULT_H
#define FORMULA_COMPILER_RESULT_H

#include <string>
#include <vector>

#include "compiler/var_model.h"

class Result {
public:
    Result() = default;

    // Appends at the end; same-named outputs are all kept.
    void Add(VarModel var);

    // {"out_vars":[...],"error_info":""}
    std::string JsonString() const;
    void AppendJson(std::string& out) const;

    // Debug prints on standard output.
    void DumpResult() const;
    void DumpDraw() const;

    std::vector<VarModel> out_vars;
    std::string error_info;
};

#endif
