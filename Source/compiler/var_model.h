// One output of a formula: a variable assigned with ":" or a bare function
// call, with its series or its drawing and its display properties.
#ifndef FORMULA_COMPILER_VAR_MODEL_H
#define FORMULA_COMPILER_VAR_MODEL_H

#include <string>
#include <vector>

#include "compiler/draw_entry.h"

class VarModel {
public:
    // A series output (kind 1) with the empty drawing.
    VarModel(std::string name, std::vector<double> datas, std::vector<std::string> properties);
    // A drawing output (kind 2) with no values.
    VarModel(std::string name, DrawEntry draw, std::vector<std::string> properties);

    VarModel(VarModel const&) = default;
    VarModel(VarModel&&) = default;
    VarModel& operator=(VarModel const&) = default;
    VarModel& operator=(VarModel&&) = default;
    ~VarModel() = default;

    // {"name":...,"datas":[...],"draw":{...},"properties":[...]}
    std::string JsonString() const;
    void AppendJson(std::string& out) const;

    std::string name;
    std::vector<double> datas;
    DrawEntry draw;
    int kind;  // 1 series, 2 drawing; not written to the JSON text
    std::vector<std::string> properties;
};

#endif
