// The one value type of the formula language: a series, a single number, a
// text or a drawing, told apart by a plain integer tag. Copied by value;
// every copy is deep.
#ifndef FORMULA_COMPILER_DATA_EXT_H
#define FORMULA_COMPILER_DATA_EXT_H

#include <string>
#include <vector>

#include "compiler/draw_entry.h"

class DataExt {
public:
    // Tags: 0 series, 1 single number, 2 text, 3 drawing.

    // The empty value: an empty series. What a function returns for
    // arguments of the wrong kinds.
    DataExt();
    // Series; the vector is moved in, not copied again.
    DataExt(std::vector<double> values);
    DataExt(double number);
    DataExt(std::string text);
    // Drawing; the caller's record is left unchanged (moved in only when the
    // caller hands over a temporary).
    DataExt(DrawEntry entry);

    DataExt(DataExt const&) = default;
    DataExt(DataExt&&) = default;
    DataExt& operator=(DataExt const&) = default;
    DataExt& operator=(DataExt&&) = default;
    ~DataExt() = default;

    std::vector<double>& getRawData();
    std::vector<double> const& getRawData() const;
    // Makes the value a series; number, text and drawing stay as they are.
    void setRawData(std::vector<double> const& values);

    double getSingleNumber() const;
    // Makes the value a number; series, text and drawing stay as they are.
    void setSingleNumber(double number);

    int getType() const;
    bool isListType() const;
    bool isSingleNumberType() const;
    bool isStringType() const;

    // Debug print of the series on standard output.
    void toString() const;

    std::vector<double> m_raw_data;
    double m_single_number;
    int m_type;
    std::string m_string;
    DrawEntry m_draw_entry;
};

#endif
