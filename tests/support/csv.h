#pragma once
// Reads the reference and coefficient files of tests/data: a header row,
// comma-separated fields, no quoting. Each row maps column name to text.

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

using CsvRow = std::map<std::string, std::string>;

inline std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ','))
        fields.push_back(field);
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

// Rows of the file at TARNWICK_TEST_DATA/relativePath.
inline std::vector<CsvRow> ReadCsv(const std::string& relativePath) {
    const std::string path = std::string(TARNWICK_TEST_DATA) + "/" + relativePath;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = SplitCsvLine(line);
    std::vector<CsvRow> rows;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const std::vector<std::string> fields = SplitCsvLine(line);
        CsvRow row;
        for (size_t i = 0; i < header.size(); ++i)
            row[header[i]] = i < fields.size() ? fields[i] : "";
        rows.push_back(std::move(row));
    }
    return rows;
}

// The field as a number; empty fields are NaN.
inline double CsvNumber(const CsvRow& row, const std::string& column) {
    const auto it = row.find(column);
    if (it == row.end()) throw std::runtime_error("no column " + column);
    return it->second.empty() ? std::nan("") : std::stod(it->second);
}

}  // namespace testsupport
