// What the pipe and the junction output tables build alike: the cells of the chosen parameters' columns, their
// headings and widths, and the values of the rows taken from an extractor's all-object array.
#pragma once

#include "solver/results/OutputTableRows.h"
#include "solver/results/OutputTextTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class COutputParam;

namespace SOLVMOD {

// A value of the extractor's all-object array, or "N/A" for an index it does not hold.
double OutputValueAt(const std::vector<double>& values, int32_t index);
// The values of the rows whose all-object indexes are given, in that order.
std::vector<double> OutputValuesAt(const std::vector<double>& values, const std::vector<int32_t>& indexes);
// The extractors convert to a unit only when one is given.
int16_t OutputConvertFlag(const std::string& unit);

// Sizes the table to the rows and columns 1..n, the row labels in column 0, each column's cells from `column`
// (a row the column has no text for shows "N/A").
void FillOutputColumns(OutputTextTable& table, const std::vector<std::string>& labels,
                       const std::vector<COutputParam*>& columns,
                       const std::function<std::vector<std::string>(const COutputParam&)>& column);

struct OutputColumnHeadings {
    // Each column headed by its parameter; otherwise by the kept heading of that column (columns 1..n).
    bool Rebuild = true;
    // A column whose data is narrower than its parameter's name breaks the name over two lines.
    bool Wrap = true;
    // The name measured against the data: without its units, or the heading as shown.
    bool NameWithoutUnits = false;
    std::vector<std::string> Kept;
};

// The widest of the cells as measured.
float MeasuredDataWidth(const std::vector<std::string>& cells, const OutputTextMeasure& measure);
// The heading of column j + 1 (j counted from 0 among the parameter columns), given the widest of its data cells
// as measured; returns the width the column needs.
int HeadOutputColumn(std::string& heading, const COutputParam& param, size_t j, const OutputColumnHeadings& headings,
                     float dataWidth, const OutputTextMeasure& measure);
// Heads columns 1..n and puts `corner` above the row labels; returns the width each column 0..n needs.
std::vector<int> HeadOutputColumns(OutputTextTable& table, const std::vector<COutputParam*>& columns,
                                   const OutputColumnHeadings& headings, const std::string& corner,
                                   const OutputTextMeasure& measure);
// A table kept as its columns under the row labels: a text-only parameter's column as the words `texts` gives,
// every other one added by `numbers`.
KeptColumnTable KeepOutputColumns(std::vector<std::string> labels, const std::vector<COutputParam*>& columns,
                                  const std::function<std::vector<std::string>(int16_t)>& texts,
                                  const std::function<void(KeptColumnTable&, const COutputParam&)>& numbers);
// The same headings for a table kept as its columns: each column's texts are made to be measured, then kept as its
// cells in place of its numbers.
void HeadKeptColumns(KeptColumnTable& table, const std::vector<COutputParam*>& columns,
                     const OutputColumnHeadings& headings, const std::string& corner, const OutputTextMeasure& measure);

}  // namespace SOLVMOD
