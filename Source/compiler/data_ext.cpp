/*
 * Stores a value's payload in the member that belongs to its kind and marks that kind in m_type.
 * The constructors and the two setters are what set the tag here; the getters return their member
 * without checking it, so callers ask for the kind first. A setter leaves the other payloads in
 * place, so an old series can outlive a change to a number.
 */
#include "compiler/data_ext.h"

#include <iostream>
#include <utility>

DataExt::DataExt() : m_single_number(0.0), m_type(0) {}

DataExt::DataExt(std::vector<double> values)
    : m_raw_data(std::move(values)), m_single_number(0.0), m_type(0) {}

DataExt::DataExt(double number) : m_single_number(number), m_type(1) {}

DataExt::DataExt(std::string text) : m_single_number(0.0), m_type(2), m_string(std::move(text)) {}

DataExt::DataExt(DrawEntry entry)
    : m_single_number(0.0), m_type(3), m_draw_entry(std::move(entry)) {}

std::vector<double>& DataExt::getRawData() { return m_raw_data; }

std::vector<double> const& DataExt::getRawData() const { return m_raw_data; }

void DataExt::setRawData(std::vector<double> const& values) {
    if (&values != &m_raw_data) m_raw_data = values;
    m_type = 0;
}

double DataExt::getSingleNumber() const { return m_single_number; }

void DataExt::setSingleNumber(double number) {
    m_single_number = number;
    m_type = 1;
}

int DataExt::getType() const { return m_type; }

bool DataExt::isListType() const { return m_type == 0; }

bool DataExt::isSingleNumberType() const { return m_type == 1; }

bool DataExt::isStringType() const { return m_type == 2; }

void DataExt::toString() const {
    std::cout << "m_raw_data size:" << m_raw_data.size() << std::endl;
    // An empty series still prints "{}"; another kind without series data stops after the size.
    if (m_raw_data.empty() && m_type != 0) return;
    std::string line = "{";
    for (std::size_t i = 0; i < m_raw_data.size(); ++i) {
        if (i > 0) line += ',';
        line += std::to_string(m_raw_data[i]);
    }
    line += '}';
    std::cout << line << std::endl;
}
