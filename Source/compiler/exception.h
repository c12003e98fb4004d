// The one error record of the compiler: thrown by value wherever a fault is
// found, caught only by the compiler facade, rendered as the error JSON text.
#ifndef FORMULA_COMPILER_EXCEPTION_H
#define FORMULA_COMPILER_EXCEPTION_H

#include <cstdint>
#include <string>

#include "util/error_type.h"

class Exception {
public:
    Exception(std::uint64_t line, std::uint64_t column, ErrorType const& type,
              std::string const& desc);
    ~Exception();

    // Note the order: description before kind here, kind before description
    // in the constructor. Every raiser goes through this.
    [[noreturn]] static void ThrowException(std::uint64_t line, std::uint64_t column,
                                            std::string const& desc, ErrorType const& type);

    // { "line" : 1, "column" : 0, "err_code" : 10006, "err_exp" : "...", "desc" : "..." }
    std::string ToString() const;

    std::uint64_t line_;    // from 1; 0 when the error has no position
    std::uint64_t column_;  // bytes from 0 within the line
    ErrorType type_;
    std::string desc_;      // what was found where the error arose
};

#endif
