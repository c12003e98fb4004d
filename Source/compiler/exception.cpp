// Building and rendering the error record.
#include "compiler/exception.h"

#include "util/json_writer.h"

Exception::Exception(std::uint64_t line, std::uint64_t column, ErrorType const& type,
                     std::string const& desc)
    : line_(line), column_(column), type_(type), desc_(desc) {}

Exception::~Exception() = default;

void Exception::ThrowException(std::uint64_t line, std::uint64_t column, std::string const& desc,
                               ErrorType const& type) {
    throw Exception(line, column, type, desc);
}

std::string Exception::ToString() const {
    std::string out;
    out.reserve(96 + desc_.size());
    out += "{ \"line\" : ";
    out += std::to_string(line_);
    out += ", \"column\" : ";
    out += std::to_string(column_);
    out += ", \"err_code\" : ";
    out += std::to_string(type_.code);
    out += ", \"err_exp\" : \"";
    // Both texts are escaped so that any description (a stray quote or
    // control byte of the formula) still gives valid JSON.
    JsonWriter::AppendEscaped(out, type_.message != nullptr ? type_.message : "");
    out += "\", \"desc\" : \"";
    JsonWriter::AppendEscaped(out, desc_);
    out += "\" }";
    return out;
}
