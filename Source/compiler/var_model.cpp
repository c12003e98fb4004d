/*
 * Builds an output as a series or as a drawing and writes either as JSON. The constructor sets
 * kind and leaves the other form's member default-constructed; AppendJson writes both without
 * looking at kind, so the object has the same four keys either way.
 */
#include "compiler/var_model.h"

#include <utility>

#include "util/json_writer.h"

VarModel::VarModel(std::string name, std::vector<double> datas, std::vector<std::string> properties)
    : name(std::move(name)), datas(std::move(datas)), kind(1), properties(std::move(properties)) {}

VarModel::VarModel(std::string name, DrawEntry draw, std::vector<std::string> properties)
    : name(std::move(name)), draw(std::move(draw)), kind(2), properties(std::move(properties)) {}

std::string VarModel::JsonString() const {
    std::string out;
    AppendJson(out);
    return out;
}

void VarModel::AppendJson(std::string& out) const {
    out += "{\"name\":";
    JsonWriter::AppendQuoted(out, name);
    out += ",\"datas\":";
    JsonWriter::AppendDoubles(out, datas);
    out += ",\"draw\":";
    draw.AppendJson(out);
    out += ",\"properties\":";
    JsonWriter::AppendArray(out, properties, JsonWriter::AppendQuoted);
    out += '}';
}
