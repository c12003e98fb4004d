/*
 * Collects a run's outputs and renders them as JSON text or as console listings. JsonString hands
 * an empty string to AppendJson, which lets each VarModel append itself to that same string. Both
 * listings ask DumpHeader first, so a non-empty error_info replaces the outputs there, whereas the
 * JSON carries outputs and error text side by side.
 */
#include "compiler/result.h"

#include <iostream>
#include <utility>

#include "util/json_writer.h"

void Result::Add(VarModel var) { out_vars.push_back(std::move(var)); }

std::string Result::JsonString() const {
    std::string out;
    AppendJson(out);
    return out;
}

void Result::AppendJson(std::string& out) const {
    out += "{\"out_vars\":";
    JsonWriter::AppendArray(out, out_vars,
                            [](std::string& text, VarModel const& var) { var.AppendJson(text); });
    out += ",\"error_info\":";
    JsonWriter::AppendQuoted(out, error_info);
    out += '}';
}

namespace {

// Both prints open the same way; false when the error text was printed
// instead of the outputs.
bool DumpHeader(std::string const& error_info) {
    if (!error_info.empty()) {
        std::cout << "error_info:" << std::endl;
        std::cout << error_info << std::endl;
        return false;
    }
    std::cout << "\n" << std::endl;
    std::cout << "============== Start printing results ==============" << std::endl;
    return true;
}

void DumpFooter() {
    std::cout << "============== End printing results ==============" << std::endl;
}

}  // namespace

void Result::DumpResult() const {
    // After an error text the footer is skipped too, since the opening banner was not printed
    // either.
    if (!DumpHeader(error_info)) return;
    for (auto const& var : out_vars) {
        std::string line = var.name + ":{";
        for (std::size_t i = 0; i < var.datas.size(); ++i) {
            if (i > 0) line += ',';
            // std::to_string gives six decimals, so 0.0000001 shows as 0.000000; the listing is no
            // exact copy of the value.
            line += std::to_string(var.datas[i]);
        }
        line += '}';
        std::cout << line << std::endl;
    }
    DumpFooter();
}

void Result::DumpDraw() const {
    if (!DumpHeader(error_info)) return;
    // Outputs are numbered by position because names may repeat.
    for (std::size_t n = 0; n < out_vars.size(); ++n) {
        VarModel const& var = out_vars[n];
        std::cout << "[" << n << "] : {" << std::endl;
        var.draw.Dump();
        std::string props;
        for (std::size_t i = 0; i < var.properties.size(); ++i) {
            if (i > 0) props += ", ";
            props += var.properties[i];
        }
        std::cout << "  property: " << props << std::endl;
        std::cout << "} " << std::endl;
        std::cout << std::endl;
    }
    DumpFooter();
}
